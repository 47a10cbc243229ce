/*
 * Cleans UTF-8 text and moves through it by code point. The cleaning decodes each sequence
 * strictly, while counting and stepping only look for continuation bytes, so they give right
 * answers for text that is already well formed.
 */
#include "engine/kit/Utf8.hpp"

namespace engine::utf8 {
namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at i, or 0.
size_t sequenceAt(std::string_view s, size_t i, char32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC
    // gives 0x2, 0x82, then 0x20AC.
    cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < len; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if (!continuation(n)) return 0;
        cp = (cp << 6) | (n & 0x3F);
    }
    // Smallest value allowed for each length. C0 80 decodes to 0, below 0x80, so it is refused as
    // overlong.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

} // namespace

std::string sanitize(std::string_view text, bool* hadBad) {
    std::string out;
    out.reserve(text.size());
    bool bad = false;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t len = sequenceAt(text, i, cp);
        if (len == 0) {
            bad = true;
            // Skips a single byte, so good text after a broken lead survives: E2 41 loses E2 and
            // keeps the 41.
            ++i;
            continue;
        }
        // Tabs and line breaks are below 0x20 too, so they are removed and reported as bad.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
            bad = true;
        } else {
            out.append(text.substr(i, len));
        }
        i += len;
    }
    if (hadBad) *hadBad = bad;
    return out;
}

size_t length(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

size_t previous(std::string_view text, size_t offset) {
    if (offset > text.size()) offset = text.size();
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && continuation(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

size_t next(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && continuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

// Stepping stops at the end of the text, so a count that is too large gives size().
size_t offsetOf(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t k = 0; k < count && offset < text.size(); ++k) offset = next(text, offset);
    return offset;
}

} // namespace engine::utf8
