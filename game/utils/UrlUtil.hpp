#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Browser;
}

namespace game {

// Opening web pages, and the checks on server values that become parts of addresses or file
// names.
class UrlUtil {
public:
    // Opens the address in the system browser; the app stays where it is. Only http and https
    // addresses are opened; anything else is refused and reported. False when not opened.
    static bool navigateTo(const std::string& url);

    // The browser navigateTo uses (the app's, set at start; null: a default one).
    static void useBrowser(engine::Browser* browser);

    // A file name or one path segment: letters, digits, ".", "_" and "-", not starting with "."
    // (so no "..", no folders, no query), at most 128 characters.
    static bool isSafeFileName(std::string_view name);
    // A language code such as "en" or "pt_BR": 2 to 16 letters, digits, "_" or "-".
    static bool isLanguageCode(std::string_view code);

    // A picture address to load from the network: http or https with a host, no spaces, quotes or
    // control characters, at most MAX_PICTURE_ADDRESS characters.
    static constexpr std::size_t MAX_PICTURE_ADDRESS = 2048;
    static bool isPictureAddress(const std::string& url);
};

} // namespace game
