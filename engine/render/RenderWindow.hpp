#pragma once
#include "engine/render/SdlRenderer.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// A window with its SDL renderer and our backend on it. Headless windows are hidden and use the
// offscreen video driver (OpenGL through EGL), falling back to the dummy (software) driver.
class RenderWindow {
public:
    struct Config {
        std::string title = "Thanecraft";
        int width = 960;
        int height = 640;
        bool headless = false;
        bool resizable = true;
    };

    // Initialises SDL video for the window's life. Null (with the reason in *error) on failure.
    static std::unique_ptr<RenderWindow> open(const Config& config, std::string* error = nullptr);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SdlRenderer& renderer() { return *backend_; }
    // The drawable size in pixels, and the window size in the units of SDL's mouse events.
    SDL_Point outputSize() const;
    SDL_Point windowSize() const;
    const std::string& videoDriver() const { return driver_; }

    // The offscreen driver loads Mesa through EGL and unloads it at exit; memory it keeps in its
    // globals would then show up in leak reports without a module name, and stale thread-local
    // storage of the unloaded GL libraries can crash the leak checker. Keeping them resident keeps
    // the leak reports of sanitizer runs about our own code. Called by open() for headless windows.
    static void keepGraphicsDriverLoaded();

private:
    RenderWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> backend_;
    std::string driver_;
};

} // namespace engine
