/*
 * Tests the cutting of a byte stream into lines, whatever pieces the stream arrives in. feed()
 * appends each finished line to the caller's list without its line end and keeps the unfinished
 * rest as the tail for the next call. A line over the limit makes feed() return false, and from
 * then on the framer takes nothing more.
 */
#include "engine/net/LineFramer.hpp"

#include <gtest/gtest.h>

using engine::LineFramer;

namespace {

// Feeds `stream` cut at the given offsets and returns every line that came out.
std::vector<std::string> frame(const std::string& stream, const std::vector<std::size_t>& cuts,
                               LineFramer& framer) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The cuts must ascend and stay within the stream, since cut - from is unsigned and would wrap
    // around. For "abc" and the cut 1 the pieces are "a" and "bc".
    for (std::size_t cut : cuts) {
        EXPECT_TRUE(framer.feed(std::string_view(stream).substr(from, cut - from), lines));
        from = cut;
    }
    // The piece after the last cut is empty when that cut is the end of the stream, so feed() has
    // to accept empty input.
    EXPECT_TRUE(framer.feed(std::string_view(stream).substr(from), lines));
    return lines;
}

} // namespace

TEST(LineFramer, SameLinesWhereverTheStreamIsCut) {
    // Two UTF-8 lines, an empty one, and an unfinished tail.
    const std::string stream = "{\"key\":\"caf\xC3\xA9\"}\n\n{\"key\":\"\xF0\x9F\x8E\xB2\"}\n{\"par";
    const std::vector<std::string> expected = {"{\"key\":\"caf\xC3\xA9\"}", "",
                                               "{\"key\":\"\xF0\x9F\x8E\xB2\"}"};
    // Tries every position, including both ends and the inside of the multi-byte characters, with
    // a new framer each time so that no tail is left over.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        LineFramer framer;
        EXPECT_EQ(frame(stream, {cut}, framer), expected) << "cut at " << cut;
        EXPECT_EQ(framer.tail(), "{\"par");
    }
    LineFramer byteByByte;
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < stream.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(frame(stream, everyByte, byteByByte), expected);
}

TEST(LineFramer, TailWaitsForItsLineEnd) {
    LineFramer framer;
    std::vector<std::string> lines;
    ASSERT_TRUE(framer.feed("{\"key\":", lines));
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(framer.feed("1}\n{", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"{\"key\":1}"});
    EXPECT_EQ(framer.tail(), "{");
}

TEST(LineFramer, LineAtTheCapPassesOneByteMoreOverflows) {
    struct Case {
        std::vector<std::string> chunks;
        bool ok;
        std::vector<std::string> lines;
    };
    // The limit is 8 bytes without the line end: "12345678" passes although nine bytes are fed,
    // and "123456789" does not. Lines finished before the overflow are still delivered, as the
    // last case shows.
    const Case cases[] = {
        {{"12345678\n"}, true, {"12345678"}},
        {{"1234", "5678\n"}, true, {"12345678"}},
        {{"123456789\n"}, false, {}},
        {{"ok\n12345", "6789"}, false, {"ok"}}, // the tail outgrows the cap before its "\n"
    };
    for (const auto& c : cases) {
        LineFramer framer(8);
        std::vector<std::string> lines;
        bool ok = true;
        // feed() stands on the left of && so that it runs for each chunk, even after one has
        // failed.
        for (const auto& chunk : c.chunks) ok = framer.feed(chunk, lines) && ok;
        EXPECT_EQ(ok, c.ok) << c.chunks.front();
        EXPECT_EQ(lines, c.lines) << c.chunks.front();
        EXPECT_EQ(framer.overflowed(), !c.ok);
    }
}

TEST(LineFramer, RefusesEverythingAfterAnOverflow) {
    LineFramer framer(4);
    std::vector<std::string> lines;
    EXPECT_FALSE(framer.feed("toolong", lines));
    // "ok" alone would fit the limit of 4. It is refused because the framer stays in its
    // overflowed state, and the tail is emptied too.
    EXPECT_FALSE(framer.feed("ok\n", lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(framer.tail().empty());
}

TEST(LineFramer, TheDefaultCapIsOneMebibyte) {
    // Written out, so that a change of the constant shows here.
    constexpr std::size_t kMebibyte = 1048576;
    for (std::size_t length : {kMebibyte, kMebibyte + 1}) {
        SCOPED_TRACE(length);
        LineFramer framer;
        std::vector<std::string> lines;
        // The line end comes on top of the length, so the longest accepted input is 1048577 bytes.
        bool ok = framer.feed(std::string(length, 'x') + "\n", lines);
        EXPECT_EQ(ok, length == kMebibyte);
        EXPECT_EQ(lines.size(), ok ? 1u : 0u);
    }
}
