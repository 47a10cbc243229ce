#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// What the game may ask of the device: the app's version, the operating system, the screen in
// pixels and in inches, and whether touches may come several at a time.
class PlatformInfo {
public:
    enum class Device { Auto, Phone, Tablet };

    struct Facts {
        std::string appVersion;
        std::string osText;  // "Linux", "iOS", "Android", ...
        int screenWidth = 0; // full-screen size in pixels
        int screenHeight = 0;
        float dpi = 0; // pixels per inch; 0 when unknown
        bool multitouch = false;
        Device device = Device::Auto; // a forced layout instead of the screen's own
    };

    // A diagonal of at least this many inches counts as a tablet.
    static constexpr float kTabletMinimumInches = 7.0f;
    // Assumed when the screen does not tell its density.
    static constexpr float kFallbackDpi = 96.0f;

    explicit PlatformInfo(Facts facts) : facts_(std::move(facts)) {}

    // Facts from SDL: the window's size stands for the full screen on a desktop.
    static PlatformInfo fromWindow(SDL_Window* window, Device device);
    // "phone", "tablet" or "" (decided by the screen).
    static Device deviceFromText(const std::string& text);

    const std::string& appVersion() const { return facts_.appVersion; }
    const std::string& osText() const { return facts_.osText; }
    int screenWidth() const { return facts_.screenWidth; }
    int screenHeight() const { return facts_.screenHeight; }
    float dpi() const { return facts_.dpi > 0 ? facts_.dpi : kFallbackDpi; }
    bool multitouch() const { return facts_.multitouch; }
    float diagonalInches() const;
    bool isTablet() const;

private:
    Facts facts_;
};

} // namespace engine
