/*
 * Turns a raw query string or form body into a flat JSON object of strings: decode cuts the text
 * at "&" and at the first "=" and passes each piece to unescape. Cutting comes before unescaping,
 * so a %26 or %3D inside a value stays part of it.
 */
#include "tools/devserver/FormDecoder.hpp"

namespace devserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string FormDecoder::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // Two hex digits make one byte: "%41" gives 4 * 16 + 1 = 65, "A"; "%4" at the end is
            // too short and is copied unchanged.
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

nlohmann::json FormDecoder::decode(std::string_view text) {
    nlohmann::json out = nlohmann::json::object();
    while (!text.empty()) {
        std::size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        if (!pair.empty()) {
            std::size_t eq = pair.find('=');
            std::string name = unescape(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? std::string() : unescape(pair.substr(eq + 1));
            out[name] = value;
        }
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return out;
}

} // namespace devserver
