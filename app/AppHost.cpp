#include "app/AppHost.hpp"

#include "engine/core/Clock.hpp"

#include <SDL_image.h>
#include <dlfcn.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace app {
namespace {

constexpr float kStageWidth = 480.f;
constexpr float kStageHeight = 320.f;

void fillCircle(SDL_Renderer* r, int cx, int cy, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        int dx = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        SDL_RenderDrawLine(r, cx - dx, cy + dy, cx + dx, cy + dy);
    }
}

// The offscreen driver loads Mesa through EGL and unloads it at exit; memory it keeps in its
// globals then shows up as leaks without a module name. Keeping the driver resident keeps the
// leak reports of sanitizer runs about our own code.
void keepGraphicsDriverLoaded() {
    void* egl = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    if (!egl) return;
    Dl_info info{};
    if (dladdr(dlsym(egl, "__egl_Main"), &info) && info.dli_fname) {
        std::string dir = info.dli_fname;
        dir = dir.substr(0, dir.find_last_of('/'));
        dlopen((dir + "/dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
}

} // namespace

AppHost::AppHost(Options options) : options_(std::move(options)) {}

AppHost::~AppHost() { stop(); }

bool AppHost::start() {
    if (!options_.input.empty()) {
        script_ = loadInputScript(options_.input);
        if (!script_.ok()) {
            std::fprintf(stderr, "thanecraft: bad input script %s: %s\n", options_.input.c_str(),
                         script_.error.c_str());
            return false;
        }
        // A tap is a press now and a release one frame later.
        std::vector<InputStep> expanded;
        for (const auto& s : script_.steps) {
            if (s.kind != InputStep::Kind::Tap) {
                expanded.push_back(s);
                continue;
            }
            InputStep down = s, up = s;
            down.kind = InputStep::Kind::Down;
            up.kind = InputStep::Kind::Up;
            up.t += kFrameSeconds;
            expanded.push_back(down);
            expanded.push_back(up);
        }
        std::stable_sort(expanded.begin(), expanded.end(),
                         [](const InputStep& a, const InputStep& b) { return a.t < b.t; });
        script_.steps = std::move(expanded);
    }

    if (options_.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (options_.headless) keepGraphicsDriverLoaded();
    const char* drivers[] = {"offscreen", "dummy"};
    bool videoUp = false;
    for (const char* driver : drivers) {
        if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            if (!options_.headless) break;
            continue;
        }
        Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow("Thanecraft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, flags);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_) {
            videoUp = true;
            break;
        }
        stop();
        if (!options_.headless) break;
    }
    if (!videoUp) {
        std::fprintf(stderr, "thanecraft: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    services_ = std::make_unique<engine::SystemServices>(
        window_, engine::SystemServices::Settings{options_.dataDir, options_.headless,
                                                  engine::PlatformInfo::deviceFromText(options_.device)});
    int flagsImg = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(flagsImg) & flagsImg) != flagsImg)
        std::fprintf(stderr, "thanecraft: image codecs incomplete: %s\n", IMG_GetError());
    return true;
}

void AppHost::stop() {
    services_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    IMG_Quit();
    SDL_Quit();
}

SDL_Point AppHost::designToWindow(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // "No border": the stage fills the window, cropping one axis, centred.
    float scale = std::max(w / kStageWidth, h / kStageHeight);
    float ox = (w - kStageWidth * scale) / 2.f, oy = (h - kStageHeight * scale) / 2.f;
    return {static_cast<int>(std::lround(ox + x * scale)), static_cast<int>(std::lround(oy + y * scale))};
}

void AppHost::pushStep(const InputStep& step) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    Uint32 windowId = SDL_GetWindowID(window_);
    SDL_Point p = designToWindow(step.x, step.y);
    switch (step.kind) {
    case InputStep::Kind::Tap:
    case InputStep::Kind::Down:
    case InputStep::Kind::Up:
        e.type = step.kind == InputStep::Kind::Up ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = step.kind == InputStep::Kind::Up ? SDL_RELEASED : SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
        break;
    case InputStep::Kind::Move:
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = p.x;
        e.motion.y = p.y;
        SDL_PushEvent(&e);
        break;
    case InputStep::Kind::Key: {
        SDL_Keycode key = SDL_GetKeyFromName(step.text.c_str());
        if (key == SDLK_UNKNOWN) {
            std::fprintf(stderr, "thanecraft: input script: unknown key \"%s\"\n", step.text.c_str());
            break;
        }
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            std::memset(&e, 0, sizeof e);
            e.type = type;
            e.key.windowID = windowId;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
        }
        break;
    }
    case InputStep::Kind::Text: {
        // SDL text events hold at most 31 bytes: split on UTF-8 character boundaries.
        const std::string& t = step.text;
        size_t i = 0;
        while (i < t.size()) {
            size_t end = std::min(t.size(), i + sizeof(e.text.text) - 1);
            while (end > i && end < t.size() && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) --end;
            std::memset(&e, 0, sizeof e);
            e.type = SDL_TEXTINPUT;
            e.text.windowID = windowId;
            std::memcpy(e.text.text, t.data() + i, end - i);
            SDL_PushEvent(&e);
            i = end;
        }
        break;
    }
    case InputStep::Kind::Screenshot:
        pendingShot_ = step.text;
        break;
    }
}

void AppHost::replayScript() {
    while (nextStep_ < script_.steps.size() && script_.steps[nextStep_].t <= gameTime_ + 1e-9)
        pushStep(script_.steps[nextStep_++]);
}

void AppHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        services_->activation().handle(e);
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            lastTouch_ = {e.button.x, e.button.y};
            break;
        default:
            break;
        }
    }
}

void AppHost::draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_SetRenderDrawColor(renderer_, 0xF3, 0xE3, 0xC0, 0xFF); // parchment
    SDL_RenderClear(renderer_);
    SDL_Point a = designToWindow(140, 110), b = designToWindow(340, 210);
    SDL_Rect banner{a.x, a.y, b.x - a.x, b.y - a.y};
    SDL_SetRenderDrawColor(renderer_, 0x7A, 0x3E, 0x1D, 0xFF);
    SDL_RenderFillRect(renderer_, &banner);
    SDL_Rect inner{banner.x + banner.w / 20, banner.y + banner.h / 10, banner.w - banner.w / 10,
                   banner.h - banner.h / 5};
    SDL_SetRenderDrawColor(renderer_, 0xE7, 0xB8, 0x3B, 0xFF);
    SDL_RenderFillRect(renderer_, &inner);
    if (lastTouch_.x >= 0) {
        SDL_SetRenderDrawColor(renderer_, 0xFF, 0x4C, 0x16, 0xFF);
        fillCircle(renderer_, lastTouch_.x, lastTouch_.y, std::max(3, h / 60));
    }
}

bool AppHost::writeScreenshot(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) std::fprintf(stderr, "thanecraft: cannot write screenshot %s: %s\n", file.c_str(), SDL_GetError());
    return ok;
}

int AppHost::run() {
    if (!start()) return 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 begin = SDL_GetPerformanceCounter();
    int status = 0;
    while (!quit_) {
        // Each phase is a callback boundary: a failure is reported and the loop goes on.
        engine::UncaughtErrorGuard& guard = services_->errorGuard();
        guard.run("input", [this] {
            replayScript();
            pumpEvents();
        });
        // The network runs even while inactive, so that replies and time-outs keep their course.
        guard.run("network", [this] { network_.poll(); });
        // An inactive app (unfocused, minimised, in the background) stops its time and drawing.
        if (services_->activation().isActive()) {
            guard.run("frame", [] { engine::Clock::main().tick(); });
            guard.run("draw", [this] { draw(); });
        }
        ++frame_;
        gameTime_ = frame_ * kFrameSeconds;
        bool last = quit_ || (options_.frames && frame_ >= *options_.frames) ||
                    (options_.seconds && gameTime_ + 1e-9 >= *options_.seconds);
        if (!pendingShot_.empty()) {
            if (!writeScreenshot(pendingShot_)) status = 1;
            pendingShot_.clear();
        }
        if (last && !options_.screenshot.empty() && !writeScreenshot(options_.screenshot)) status = 1;
        SDL_RenderPresent(renderer_);
        if (last) break;
        if (!options_.unpaced) {
            double due = static_cast<double>(frame_) * kFrameSeconds;
            double now = static_cast<double>(SDL_GetPerformanceCounter() - begin) / static_cast<double>(frequency);
            if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
        }
    }
    return status;
}

} // namespace app
