/*
 * Opens an SDL window with a renderer and wraps both for the engine, or reports why it could not.
 * open() tries one or more video drivers, undoing a failed attempt before the next, and the
 * destructor takes down what a successful one built.
 */
#include "engine/render/RenderWindow.hpp"

#include <dlfcn.h>

#include <cstring>

namespace engine {

// The handles are deliberately not closed, and a library that is absent is simply passed over.
void RenderWindow::keepGraphicsDriverLoaded() {
    // SDL unloads the GL dispatch libraries with the window; libGLdispatch has thread-local
    // storage, and a stale entry of it makes the leak checker read garbage at exit.
    for (const char* lib :
         {"libGLdispatch.so.0", "libEGL.so.1", "libGLESv2.so.2", "libGL.so.1", "libOpenGL.so.0"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    void* egl = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    if (!egl) return;
    Dl_info info{};
    // Finds the folder Mesa's library was loaded from, because the software driver is looked for
    // in the dri folder beside it.
    if (dladdr(dlsym(egl, "__egl_Main"), &info) && info.dli_fname) {
        std::string dir = info.dli_fname;
        dir = dir.substr(0, dir.find_last_of('/'));
        dlopen((dir + "/dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
}

std::unique_ptr<RenderWindow> RenderWindow::open(const Config& config, std::string* error) {
    if (config.headless) keepGraphicsDriverLoaded();
    std::unique_ptr<RenderWindow> w(new RenderWindow());
    const char* headlessDrivers[] = {"offscreen", "dummy"};
    const int attempts = config.headless ? 2 : 1;
    std::string why;
    const char* noDisplay = "no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); "
                            "run with --headless to play without a window";
    // An explicit SDL_VIDEODRIVER skips this test, as that driver may need no display.
    if (!config.headless && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
        !SDL_getenv("WAYLAND_DISPLAY")) {
        if (error) *error = noDisplay;
        return nullptr;
    }
    for (int i = 0; i < attempts; ++i) {
        if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, headlessDrivers[i]);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = SDL_GetError();
            continue;
        }
        if (!config.headless && !SDL_getenv("SDL_VIDEODRIVER")) {
            // Without a display SDL falls back to a driver that shows nothing.
            const char* driver = SDL_GetCurrentVideoDriver();
            if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
                why = noDisplay;
                break;
            }
        }
        Uint32 flags = config.headless
                           ? SDL_WINDOW_HIDDEN
                           : SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
        w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config.width, config.height, flags);
        if (w->window_) {
            w->sdlRenderer_ =
                SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            // Falls back to software drawing when no accelerated renderer with target support can
            // be made.
            if (!w->sdlRenderer_) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (w->sdlRenderer_) {
            const char* d = SDL_GetCurrentVideoDriver();
            w->driver_ = d ? d : "";
            w->backend_ = std::make_unique<SdlRenderer>(w->sdlRenderer_);
            return w;
        }
        // The error is read before the cleanup, whose SDL calls could replace it.
        why = SDL_GetError();
        if (w->window_) SDL_DestroyWindow(w->window_);
        // Cleared so that the destructor neither destroys the window again nor quits the video
        // subsystem a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (error) *error = why;
    return nullptr;
}

// Goes in reverse order of creation: the backend uses the SDL renderer, which belongs to the
// window.
RenderWindow::~RenderWindow() {
    backend_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || sdlRenderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in pixels; on a high-DPI display this can exceed windowSize(), which is in screen
// coordinates.
SDL_Point RenderWindow::outputSize() const {
    SDL_Point p{0, 0};
    SDL_GetRendererOutputSize(sdlRenderer_, &p.x, &p.y);
    return p;
}

SDL_Point RenderWindow::windowSize() const {
    SDL_Point p{0, 0};
    SDL_GetWindowSize(window_, &p.x, &p.y);
    return p;
}

} // namespace engine
