/*
 * Gathers the device facts from SDL once and answers layout questions from them. Without a window
 * the size and density stay 0. A forced device decides the layout first; the diagonal counts only
 * for Auto.
 */
#include "engine/system/PlatformInfo.hpp"

#include "BuildInfo.hpp"

#include <cmath>

namespace engine {

PlatformInfo PlatformInfo::fromWindow(SDL_Window* window, Device device) {
    Facts facts;
    facts.appVersion = build_info::appVersion;
    facts.osText = SDL_GetPlatform();
    facts.device = device;
    if (window) {
        SDL_GetWindowSizeInPixels(window, &facts.screenWidth, &facts.screenHeight);
        int display = SDL_GetWindowDisplayIndex(window);
        float ddpi = 0;
        // An unknown or non-finite density leaves dpi at 0, so that dpi() falls back to 96.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi))
            facts.dpi = ddpi;
    }
    facts.multitouch = SDL_GetNumTouchDevices() > 0;
    return PlatformInfo(std::move(facts));
}

PlatformInfo::Device PlatformInfo::deviceFromText(const std::string& text) {
    if (text == "phone") return Device::Phone;
    if (text == "tablet") return Device::Tablet;
    return Device::Auto;
}

float PlatformInfo::diagonalInches() const {
    float w = static_cast<float>(facts_.screenWidth), h = static_cast<float>(facts_.screenHeight);
    // For example, 1280 by 800 pixels at 160 dpi is about 1509 / 160 = 9.4 inches, a tablet under
    // Auto.
    return std::sqrt(w * w + h * h) / dpi();
}

bool PlatformInfo::isTablet() const {
    switch (facts_.device) {
    case Device::Phone:
        return false;
    case Device::Tablet:
        return true;
    case Device::Auto:
        break;
    }
    return diagonalInches() >= kTabletMinimumInches;
}

} // namespace engine
