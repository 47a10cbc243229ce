/*
 * Checks a web address and hands it to an opener, by default SDL's. open() returns false for a
 * refused address, a failing opener and one that throws, and reports each case.
 */
#include "engine/system/Browser.hpp"

#include <SDL.h>

#include <cctype>

namespace engine {
namespace {

bool openWithSdl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

// An empty opener is replaced here, so open() can call opener_ without a check.
Browser::Browser(ErrorReporter reporter, Opener opener)
    : reporter_(std::move(reporter)), opener_(opener ? std::move(opener) : Opener(openWithSdl)) {}

bool Browser::isAllowedAddress(const std::string& url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "http://"))
        rest = 7;
    else if (startsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    // Spaces, quotes and control characters have no place in an address we hand on.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    // A host must follow the scheme.
    size_t hostEnd = url.find_first_of("/?#", rest);
    std::string authority =
        url.substr(rest, hostEnd == std::string::npos ? std::string::npos : hostEnd - rest);
    // Drops user data before the host, taking the last '@'. An authority of "me@:80" leaves ":80",
    // a port without a host, and is refused.
    size_t at = authority.rfind('@');
    std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool Browser::open(const std::string& url) {
    if (!isAllowedAddress(url)) {
        deliverReport(reporter_,
                      {"browser", "refused to open \"" + url + "\" (only http and https addresses)", {}});
        return false;
    }
    bool opened = false;
    // The opener may be a caller's own function, so its exceptions become a report and false.
    try {
        opened = opener_(url);
    } catch (const std::exception& e) {
        deliverReport(reporter_, {"browser", e.what(), {}});
        return false;
    }
    if (!opened) deliverReport(reporter_, {"browser", "cannot open " + url + ": " + SDL_GetError(), {}});
    return opened;
}

} // namespace engine
