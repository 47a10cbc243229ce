#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits a byte stream into lines ending at "\n". The unfinished tail is kept across feeds, so a
// line (or a UTF-8 character) split between reads comes out whole. Lines come out without their
// "\n"; empty lines come out as empty strings.
class LineFramer {
public:
    static constexpr std::size_t kDefaultMaxLineBytes = 1024 * 1024;

    explicit LineFramer(std::size_t maxLineBytes = kDefaultMaxLineBytes);

    // Appends bytes and adds every line they complete to `lines`. Returns false once a line is
    // longer than the cap: the lines completed before it were still added, the framer keeps
    // nothing and refuses everything from then on.
    bool feed(std::string_view bytes, std::vector<std::string>& lines);

    bool overflowed() const { return overflowed_; }
    const std::string& tail() const { return tail_; }
    std::size_t maxLineBytes() const { return maxLineBytes_; }

private:
    std::size_t maxLineBytes_;
    std::string tail_;
    bool overflowed_ = false;
};

} // namespace engine
