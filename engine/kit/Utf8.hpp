#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The text with malformed sequences (bad bytes, overlong forms, surrogates, values past U+10FFFF)
// and control characters left out. *hadBad tells whether anything was left out.
std::string sanitize(std::string_view text, bool* hadBad = nullptr);
// Code points of well-formed text.
size_t length(std::string_view text);
// Byte offset of the code point boundary before / after `offset` (0 and size() at the ends).
size_t previous(std::string_view text, size_t offset);
size_t next(std::string_view text, size_t offset);
// Byte offset after the first `count` code points (size() when there are fewer).
size_t offsetOf(std::string_view text, size_t count);

} // namespace engine::utf8
