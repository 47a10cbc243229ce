#pragma once
#include "engine/system/ErrorReporter.hpp"
#include "engine/system/NativeAlert.hpp"

#include <SDL.h>

namespace engine {

// SDL_ShowMessageBox: waits until the player presses a button, then calls back.
class DesktopNativeAlert : public NativeAlert {
public:
    explicit DesktopNativeAlert(SDL_Window* parent = nullptr, ErrorReporter reporter = {})
        : parent_(parent), reporter_(std::move(reporter)) {}

    bool isSupported() const override { return true; }
    bool show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              Callback callback) override;

private:
    SDL_Window* parent_;
    ErrorReporter reporter_;
};

} // namespace engine
