/*
 * Opens addresses through the installed browser or a default one, and tests names, codes and
 * picture addresses by length and content.
 */
#include "game/utils/UrlUtil.hpp"

#include "engine/system/Browser.hpp"

#include <cctype>

namespace game {
namespace {

// A plain pointer that is not owned here: the browser must outlive its use or be replaced by null
// first.
engine::Browser* installedBrowser = nullptr;

bool isWordChar(char c) {
    // The cast matters because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

} // namespace

void UrlUtil::useBrowser(engine::Browser* browser) {
    installedBrowser = browser;
}

bool UrlUtil::navigateTo(const std::string& url) {
    if (installedBrowser) return installedBrowser->open(url);
    // Built on the first call that needs it, then kept.
    static engine::Browser fallback;
    return fallback.open(url);
}

bool UrlUtil::isSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name)
        if (!isWordChar(c) && c != '.') return false;
    // Catches dots inside a name, such as "a..b", which pass the loop.
    return name.find("..") == std::string_view::npos;
}

bool UrlUtil::isLanguageCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 16) return false;
    for (char c : code)
        if (!isWordChar(c)) return false;
    return true;
}

bool UrlUtil::isPictureAddress(const std::string& url) {
    return url.size() <= MAX_PICTURE_ADDRESS && engine::Browser::isAllowedAddress(url);
}

} // namespace game
