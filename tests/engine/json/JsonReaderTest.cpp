/*
 * Feeds texts to JsonReader::read() and checks the Result: good text must give the same value as
 * nlohmann's json::parse, and bad text must give an error, a byte position and a null value
 * instead of an exception. Each table row goes through the same checks, with SCOPED_TRACE naming
 * the text that failed. Nesting has its own test because depth is refused before the rest of the
 * text is looked at.
 */
#include "engine/json/JsonReader.hpp"
#include "tests/support/HostileInput.hpp"

#include <gtest/gtest.h>

using engine::JsonReader;
using nlohmann::json;
using testing_support::nestedArrays;

namespace {

TEST(JsonReader, ReadsWhatTheDefaultParserReads) {
    // The two long integers sit at the ends of the unsigned and signed 64-bit ranges.
    const char* texts[] = {
        R"({"data": {"id": 4, "name": "caf\u00e9", "list": [1, 2.5, -3, true, null, "x"]}, "errors": []})",
        R"([])",
        R"("text")",
        R"(18446744073709551615)",
        R"(-9223372036854775808)",
        " {} ",
        R"({"a": 1, "a": 2})", // a repeated key keeps the last value, as before
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        JsonReader::Result r = JsonReader::read(text);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.value, json::parse(text));
    }
}

TEST(JsonReader, RefusesNestingBeyondTheBoundBeforeBuildingIt) {
    // Exactly the bound is still accepted; the first row below has one level more and is refused.
    EXPECT_TRUE(JsonReader::read(nestedArrays(JsonReader::kMaxDepth)).ok());
    struct Case {
        std::string text;
        std::string why;
    };
    // The unclosed objects must fail on depth, not on their missing ends. The last row shows that
    // arrays and objects share one count: 30 arrays, one object and 40 arrays make 71 levels,
    // though neither run of arrays passes 64 alone.
    const Case cases[] = {
        {nestedArrays(JsonReader::kMaxDepth + 1), "nested deeper than 64 levels"},
        // The users/info reply that took the normal build down, and the socket line of the
        // sanitizer build: refused at level 65, whatever follows.
        {R"({"data":)" + nestedArrays(100000) + "}", "nested deeper than 64 levels"},
        {nestedArrays(400000), "nested deeper than 64 levels"},
        {[] {
             std::string objects;
             for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
             return objects;
         }(),
         "nested deeper than 64 levels"},
        {std::string(30, '[') + R"({"a":)" + nestedArrays(40) + "}" + std::string(30, ']'),
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Only the start is traced, as some texts are hundreds of thousands of characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        JsonReader::Result r = JsonReader::read(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.why);
        EXPECT_TRUE(r.value.is_null());
    }
    // The second argument replaces the default bound, so five levels fail against four.
    EXPECT_FALSE(JsonReader::read(nestedArrays(5), 4).ok());
}

TEST(JsonReader, BadTextIsAnErrorNeverAnException) {
    struct Case {
        std::string text;
        std::string why;
        std::size_t byte;
    };
    // Bytes count from 1 and name the character where reading stopped. In "{} trailing" the t and
    // r could still begin "true", so the a at byte 6 is the one refused. Text that ends too early
    // gives one past its length: 10 characters, byte 11.
    const Case cases[] = {
        {"", "not valid JSON", 1},
        {"{\"musicVol", "not valid JSON", 11},
        {"<html>", "not valid JSON", 1},
        {"{} trailing", "not valid JSON", 6},
        {R"({"data": 1e999})", "a number is out of range", 14},
        {"[-1e400]", "a number is out of range", 7},
        {"\"\xFF\"", "not valid JSON", 2},                 // not UTF-8
        {std::string("[1,\0 2]", 7), "not valid JSON", 4}, // a NUL byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReader::Result r;
        ASSERT_NO_THROW(r = JsonReader::read(c.text));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.why);
        EXPECT_EQ(r.byte, c.byte);
        EXPECT_TRUE(r.value.is_null());
    }
    // Errors never quote the text, which may hold a session id.
    JsonReader::Result r = JsonReader::read(R"({"sessionId": "s3cr3t" oops})");
    // The text breaks after the quoted value has been read, so the reader has already seen it when
    // it words the error.
    EXPECT_EQ(r.error.find("s3cr3t"), std::string::npos);
}

} // namespace
