#pragma once
#include "engine/system/ErrorReporter.hpp"
#include "engine/system/NativeAlert.hpp"

#include <SDL.h>

namespace engine {

// The system's message box (SDL_ShowMessageBox): waits until the player presses a button, then
// calls back. Where the system has none (an X server without its core fonts, for one), the alert
// is drawn in the parent window instead (WindowAlert), so it is always seen.
class DesktopNativeAlert : public NativeAlert {
public:
    // `systemBox` false: always draw in the window (tests, where a system box would wait for a
    // person).
    explicit DesktopNativeAlert(SDL_Window* parent = nullptr, ErrorReporter reporter = {},
                                bool systemBox = true)
        : parent_(parent), reporter_(std::move(reporter)), systemBox_(systemBox) {}

    bool isSupported() const override { return true; }
    bool show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              Callback callback) override;

private:
    SDL_Window* parent_;
    ErrorReporter reporter_;
    bool systemBox_;
};

} // namespace engine
