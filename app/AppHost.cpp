/*
 * Hosts the program in one native window: it opens SDL and the services, builds the demo or game
 * that the options name, and drives it frame by frame. run() calls start(), then loops over input,
 * network, clock, drawing, end checks and presentation. Scripted taps, moves, keys and text are
 * pushed into SDL's own queue, so they reach the stage by the same path as the user's input.
 * frame_ and gameTime_ are the time base that the script, the limits and the --until check share.
 * The scene borrows the stage and the services, so stop() must release things in a fixed order.
 */
#include "app/AppHost.hpp"
#include "app/BattleDemo.hpp"
#include "app/ConquestDemo.hpp"
#include "app/EngineDemo.hpp"
#include "app/KitDemo.hpp"
#include "app/UiDemo.hpp"
#include "app/WidgetsDemo.hpp"

#include "AssetPaths.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/native/LocalIosStore.hpp"
#include "engine/native/LocalSocialNetwork.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "engine/wiring/Container.hpp"
#include "game/GameMain.hpp"
#include "game/Mobile.hpp"
#include "game/data/PurchasePackageVO.hpp"
#include "game/controllers/CommController.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace app {
namespace {

// Until the game's root view is attached: a banner, and a dot where the last touch began.
struct Placeholder {
    std::shared_ptr<engine::Sprite> root = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Quad> dot = std::make_shared<engine::Quad>(6, 6, 0xFF4C16);
    // The handler captures this, so its subscription is kept here and ends with the object.
    engine::Subscription touch;

    explicit Placeholder(engine::Stage& stage) {
        // Centred on the 480 x 320 stage: (480 - 200) / 2 = 140 and (320 - 100) / 2 = 110. The
        // inner quad is 20 smaller each way and offset by 10, which leaves an even border.
        auto banner = std::make_shared<engine::Quad>(200, 100, 0x7A3E1D);
        banner->setPosition(140, 110);
        auto inner = std::make_shared<engine::Quad>(180, 80, 0xE7B83B);
        inner->setPosition(150, 120);
        // With the pivot in the middle of the 6 x 6 quad, setPosition puts the dot's centre on the
        // touch.
        dot->setPivot(3, 3);
        dot->setVisible(false);
        dot->setTouchable(false);
        root->addChild(banner);
        root->addChild(inner);
        root->addChild(dot);
        stage.addChild(root);
        touch =
            stage.on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this, &stage](engine::TouchEvent& e) {
                // The pointer is null unless a touch has just begun, so moves and releases leave
                // the dot where it is.
                if (const engine::Touch* t = e.getTouch(&stage, engine::TouchPhase::Began)) {
                    dot->setPosition(t->globalX, t->globalY);
                    dot->setVisible(true);
                }
            });
    }
    // The stage outlives this object, because stop() resets the scene before it, so the sprites
    // have to be taken off here.
    ~Placeholder() { root->removeFromParent(true); }
};

} // namespace

AppHost::AppHost(Options options, game::DeploymentSettings settings, std::vector<InputStep> script)
    : options_(std::move(options)), settings_(std::move(settings)) {
    // A tap is a press now and a release one frame later; a wait listed after a tap comes after
    // its release, so that it never holds the release of the tap it waits on.
    double lastRelease = 0, lastWait = 0;
    // Example: a tap at 1.0 followed by a wait at 1.0 becomes a press at 1.0, a release at 1.0 +
    // kFrameSeconds, and the wait moved to the time of that release.
    for (InputStep s : script) {
        // A step listed after a wait must not come due before it, even when the wait itself was
        // moved later.
        s.t = std::max(s.t, lastWait);
        if (s.kind == InputStep::Kind::Wait) {
            s.t = lastWait = std::max(s.t, lastRelease);
            script_.push_back(s);
            continue;
        }
        if (s.kind != InputStep::Kind::Tap) {
            script_.push_back(s);
            continue;
        }
        InputStep down = s, up = s;
        down.kind = InputStep::Kind::Down;
        up.kind = InputStep::Kind::Up;
        up.t += kFrameSeconds;
        lastRelease = up.t;
        script_.push_back(down);
        script_.push_back(up);
    }
    // A release can lie later than steps listed after its tap, so the list has to be sorted again.
    // The sort must be stable: a release and a wait moved onto the same time have to keep that
    // order.
    std::stable_sort(script_.begin(), script_.end(),
                     [](const InputStep& a, const InputStep& b) { return a.t < b.t; });
}

AppHost::~AppHost() {
    // run() does not tear down by itself, so both a finished loop and a failed start() rely on
    // this call.
    stop();
}

// Builds the parts in order of dependence: SDL, window, stage, input, services, then the scene
// that uses them all. On failure the members made so far stay set and the others stay null, which
// stop() can handle.
bool AppHost::start() {
    // SDL reads this hint when it picks an audio driver, so it has to be set before audio is
    // opened.
    if (options_.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "thanecraft: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // From here on stop() owes SDL a matching SDL_Quit, even if the window fails to open.
    sdlUp_ = true;
    std::string why;
    window_ = engine::RenderWindow::open(
        {"Thanecraft", options_.width, options_.height, options_.headless, true}, &why);
    if (!window_) {
        std::fprintf(stderr, "thanecraft: cannot open a window: %s\n", why.c_str());
        return false;
    }
    // A missing font table does not stop the start; its loading is just skipped.
    if (std::filesystem::exists(asset_paths::fontTable))
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
    stage_ = std::make_shared<engine::Stage>(480, 320);
    stage_->setColor(0xF3E3C0); // parchment behind whatever the scene leaves uncovered
    painter_ = std::make_unique<engine::Painter>(window_->renderer());
    touches_ = std::make_unique<engine::TouchProcessor>(stage_);
    pointer_ = std::make_unique<engine::SdlTouchInput>(*touches_, *stage_);
    keys_ = std::make_unique<engine::SdlKeyInput>(*stage_);
    kitInput_ = std::make_unique<engine::KitInput>(stage_, *touches_);
    // Uses window_, stage_ and pointer_, so it cannot run before these three exist.
    updateViewport();
    services_ = std::make_unique<engine::SystemServices>(
        window_->window(),
        engine::SystemServices::Settings{options_.dataDir, options_.headless,
                                         engine::PlatformInfo::deviceFromText(options_.device)});
    // Stays null unless the settings ask for the local network; the store below follows the same
    // rule.
    std::unique_ptr<engine::SocialNetwork> social;
    if (settings_.socialNetwork == "local")
        social = std::make_unique<engine::LocalSocialNetwork>(
            engine::LocalSocialNetwork::TestProfile{settings_.localSocialId, settings_.localSocialName,
                                                    settings_.localSocialToken},
            services_->nativeAlert());
    std::unique_ptr<engine::IosStore> store;
    if (settings_.iosStore == "local") {
        // Package numbers start at 1 while the list starts at 0, so the price at index 0 is filed
        // under the store id of package 1.
        std::map<std::string, std::string> prices;
        for (std::size_t i = 0; i < settings_.localStorePrices.size(); ++i)
            prices[game::PurchasePackageVO::storeIdFor(settings_.productIdPrefix, static_cast<int>(i) + 1)] =
                settings_.localStorePrices[i];
        store = std::make_unique<engine::LocalIosStore>(std::move(prices), services_->nativeAlert());
    }
    native_ = engine::NativeServices::desktop(services_->storage(), std::move(social), std::move(store));
    int flagsImg = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns the codecs that are ready, so the mask finds a partial success too. The run
    // goes on with whatever codecs there are.
    if ((IMG_Init(flagsImg) & flagsImg) != flagsImg)
        std::fprintf(stderr, "thanecraft: image codecs incomplete: %s\n", IMG_GetError());
    buildScene();
    return true;
}

void AppHost::buildScene() {
    if (options_.demo == "engine") {
        auto demo = std::make_shared<EngineDemo>(*stage_, window_->renderer());
        // The callback holds a plain pointer while scene_ owns the demo. Capturing the shared
        // pointer would keep the demo alive after scene_ is reset, so stop() clears the callback
        // first instead.
        afterFrame_ = [d = demo.get()] { d->afterFrame(); };
        scene_ = demo;
    } else if (options_.demo == "kit") {
        scene_ = std::make_shared<KitDemo>(*stage_);
    } else if (options_.demo == "widgets") {
        scene_ = std::make_shared<WidgetsDemo>(*stage_, services_->storage().folder());
    } else if (options_.demo == "conquest") {
        scene_ = std::make_shared<ConquestDemo>(*stage_, services_->storage().folder());
    } else if (options_.demo == "battle") {
        scene_ = std::make_shared<BattleDemo>(*stage_, services_->storage().folder());
    } else if (options_.demo == "ui") {
        scene_ = std::make_shared<UiDemo>(*stage_, platformServices());
    } else if (options_.demo.empty()) {
        // game_ and scene_ share ownership of one object. The demos leave game_ null, which is why
        // code that wants the game's dispatcher tests game_ first.
        game_ = std::make_shared<game::Mobile>(platformServices(), &services_->errorGuard());
        if (options_.devServerClock)
            devServerClock_ = std::make_unique<DevServerClock>(
                settings_.serverUrl,
                [this]() -> std::shared_ptr<game::CommunicatorSocket> {
                    // The clock can ask before the game has a root or a CommController; null then
                    // stands for no socket yet.
                    if (!game_ || !game_->root()) return nullptr;
                    engine::Container& c = game_->root()->container();
                    return c.has<game::CommController>() ? c.get<game::CommController>().api.socket()
                                                         : nullptr;
                },
                [this] { network_.poll(); });
        scene_ = game_;
    } else {
        scene_ = std::make_shared<Placeholder>(*stage_);
    }
}

// Apart from the copied settings and the quit callback, these are plain pointers to what the host
// owns. The receiver must therefore be gone before native_, services_ and stage_ are reset.
game::PlatformServices AppHost::platformServices() {
    game::PlatformServices platform;
    platform.settings = settings_;
    platform.stage = stage_.get();
    platform.platform = &services_->platform();
    platform.storage = &services_->storage();
    platform.nativeAlert = &services_->nativeAlert();
    platform.browser = &services_->browser();
    platform.audio = &services_->audio();
    platform.activation = &services_->activation();
    platform.keepAwake = &services_->keepAwake();
    platform.network = &network_;
    platform.background = &background_;
    platform.native = native_.get();
    // Only raises the flag: run() still finishes the current frame, with its screenshot and
    // statistics, before it leaves the loop.
    platform.quit = [this] { quit_ = true; };
    return platform;
}

// On high-density screens the window size and the drawable size differ. The stage is laid out in
// drawable pixels, while the pointer input needs both sizes to convert mouse positions.
void AppHost::updateViewport() {
    SDL_Point out = window_->outputSize(), win = window_->windowSize();
    stage_->setViewport(out.x, out.y);
    pointer_->setWindowSize(win.x, win.y, out.x, out.y);
}

bool AppHost::untilReached() {
    // The game's root may not exist yet when the loop starts, so this tries again each frame until
    // it can subscribe. The connected() test keeps it to one listener.
    if (!untilAt_ && !untilHeard_.connected() && game_ && game_->root()) {
        untilHeard_ =
            game_->root()->container().dispatcher().addEventListener(options_.until, [this](engine::Event&) {
                // Only the first arrival counts; a repeat must not push the end of the run back.
                if (!untilAt_) untilAt_ = gameTime_;
            });
    }
    // With the event at 2.0 and a linger of 0.5 this turns true from game time 2.5, once no
    // request or background task is pending. The 1e-9 absorbs rounding, which could otherwise cost
    // one more frame.
    return untilAt_ && gameTime_ + 1e-9 >= *untilAt_ + options_.linger && network_.http().pending() == 0 &&
           background_.pending() == 0;
}

// Releases users before what they use. It also works after a start() that failed halfway, since
// resetting null members does nothing and the stage is tested first.
void AppHost::stop() {
    // Goes first because it may hold a plain pointer into the scene.
    afterFrame_ = nullptr;
    background_.cancelAll();
    untilHeard_.reset();
    waitListeners_.clear();
    // The game is freed only when both game_ and scene_ let go, and both must do so while native_
    // and services_ still exist.
    game_.reset();
    scene_.reset();
    subscriptions_.clear();
    // Built on the storage and alerts of services_, so it goes before them.
    native_.reset();
    services_.reset();
    keys_.reset();
    kitInput_.reset();
    // The pointer and kit inputs were given a reference to touches_, so they are destroyed before
    // it.
    pointer_.reset();
    touches_.reset();
    painter_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    // Tweens and calls may hold textures; free them while the renderer still exists.
    engine::Clock::main().juggler().clear();
    // The renderer goes with the window, so the painter, stage and tweens had to be cleared by
    // now. SDL itself closes last.
    window_.reset();
    IMG_Quit();
    if (sdlUp_) SDL_Quit();
    sdlUp_ = false;
}

SDL_Point AppHost::designToWindow(float x, float y) const {
    // Stage units to drawable pixels, then to the units of SDL's mouse events.
    engine::Point px = stage_->stageToPixels(x, y);
    SDL_Point out = window_->outputSize(), win = window_->windowSize();
    // With an output 960 wide in a window 480 wide the ratio is 0.5, so pixel 600 becomes mouse
    // position 300. An output size of zero falls back to a ratio of 1 rather than dividing by
    // zero.
    double rx = out.x > 0 ? double(win.x) / out.x : 1, ry = out.y > 0 ? double(win.y) / out.y : 1;
    return {static_cast<int>(std::lround(px.x * rx)), static_cast<int>(std::lround(px.y * ry))};
}

// Carries out one step that is due. Input kinds are only queued here; pumpEvents(), which runs
// right after replayScript(), delivers them in the same frame.
void AppHost::pushStep(const InputStep& step) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    Uint32 windowId = SDL_GetWindowID(window_->window());
    SDL_Point p = designToWindow(step.x, step.y);
    switch (step.kind) {
    // The constructor has split taps into a press and a release; a Tap that came here would act as
    // a press alone.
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
        // Marks the left button as held, so the motion reads as a drag.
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
        // One Key step makes both the press and the release, so a script cannot hold a key down.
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
            // One byte of the buffer is left for the terminating zero. If the cut falls inside a
            // character, end moves back to its first byte: 30 ASCII letters and a two-byte
            // character are sent as 30 bytes, then 2.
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
        // Only noted here, because this frame has not been drawn yet; run() writes the file after
        // draw().
        pendingShot_ = step.text;
        break;
    case InputStep::Kind::Alert:
        // The cast gives null when the alerts are not the scripted kind, and the step then does
        // nothing.
        if (auto* alert = dynamic_cast<engine::ScriptedNativeAlert*>(&services_->nativeAlert())) {
            if (!alert->press(step.button))
                std::fprintf(stderr, "thanecraft: input script: no alert button %d to press\n", step.button);
        }
        break;
    case InputStep::Kind::Wait: // replayScript holds the script; nothing to push
        break;
    case InputStep::Kind::Quit:
        quit_ = true;
        break;
    }
}

void AppHost::listenForWaits() {
    // A filled waitListeners_ means the work is done. Until the game has a root there is nothing
    // to listen to, so replayScript() calls this each frame.
    if (!waitListeners_.empty() || !game_ || !game_->root()) return;
    engine::EventDispatcher& dispatcher = game_->root()->container().dispatcher();
    // The set leaves one listener for each event name; two for the same name would count every
    // event twice.
    std::set<std::string> events;
    for (const InputStep& step : script_)
        if (step.kind == InputStep::Kind::Wait) events.insert(step.text);
    for (const std::string& type : events)
        waitListeners_.push_back(
            dispatcher.addEventListener(type, [this, type](engine::Event&) { ++heard_[type]; }));
}

void AppHost::replayScript() {
    listenForWaits();
    // Runs all steps due by now, so several can fall in one frame. A wait that is not met ends the
    // loop and thereby holds everything behind it.
    while (nextStep_ < script_.size()) {
        const InputStep& step = script_[nextStep_];
        const double due = step.t + scriptDelay_;
        if (due > gameTime_ + 1e-9) break;
        if (step.kind == InputStep::Kind::Wait) {
            // Held until the event has come and the network is quiet; later steps move on as long.
            auto heard = heard_.find(step.text);
            // heard_ counts from the moment of listening, not from the start of this wait. A step
            // with count 2 passes at once if the event has already come twice.
            if (heard == heard_.end() || heard->second < step.count || network_.http().pending() != 0) break;
            // A wait due at 3.0 that is met at 5.0 adds 2.0, so a step written for 4.0 runs at 6.0
            // and the script keeps its spacing.
            scriptDelay_ += gameTime_ - due;
            ++nextStep_;
            continue;
        }
        pushStep(script_[nextStep_++]);
    }
}

void AppHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Sees every event before the handlers below, because one of them may claim it and end its
        // turn.
        services_->activation().handle(e);
        if (pointer_->handle(e) || keys_->handle(e) || kitInput_->handle(e) ||
            window_->renderer().handleEvent(e))
            continue;
        if (e.type == SDL_QUIT) quit_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateViewport();
    }
    // Runs once the queue is empty, so the touches gathered from all of this frame's events are
    // handled together.
    touches_->process(engine::Clock::main().now());
}

void AppHost::draw() {
    stage_->drawFrame(*painter_);
}

bool AppHost::writeScreenshot(const std::string& file) {
    // An empty error text means success.
    std::string error = window_->renderer().screenshot(file);
    // Said once for each file, however often a script asks for it.
    if (!error.empty() && failedShots_.insert(file).second)
        std::fprintf(stderr, "thanecraft: %s\n", error.c_str());
    return error.empty();
}

int AppHost::run() {
    // Opened before start(), so a bad path ends the run with status 2 before any window appears.
    if (!options_.stats.empty()) {
        stats_ = std::make_unique<FrameStats>(options_.stats);
        if (!stats_->ok()) {
            std::fprintf(stderr, "thanecraft: cannot write the --stats file %s: %s\n", options_.stats.c_str(),
                         stats_->error().c_str());
            return 2;
        }
    }
    if (!start()) return 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 begin = SDL_GetPerformanceCounter();
    auto msSince = [frequency](Uint64 from) {
        return static_cast<double>(SDL_GetPerformanceCounter() - from) * 1000.0 /
               static_cast<double>(frequency);
    };
    engine::SdlRenderer& renderer = window_->renderer();
    // Becomes 1 when a screenshot fails or the --until condition is not met within the limit.
    int status = 0;
    while (!quit_) {
        FrameStats::Frame figures;
        Uint64 mark = SDL_GetPerformanceCounter();
        // Each phase is a callback boundary: a failure is reported and the loop goes on.
        engine::UncaughtErrorGuard& guard = services_->errorGuard();
        guard.run("input", [this] {
            replayScript();
            pumpEvents();
        });
        // The network runs even while inactive, so that replies and time-outs keep their course.
        guard.run("network", [this] {
            network_.poll();
            background_.poll(); // pictures decoded in the background come in here
        });
        // An inactive app (unfocused, minimised, in the background) stops its time and drawing.
        const bool active = services_->activation().isActive();
        // Only the clock and the drawing stop here. frame_ and gameTime_ go on, so the script and
        // the limits still work in an inactive app.
        if (active) guard.run("frame", [] { engine::Clock::main().tick(); });
        if (devServerClock_)
            guard.run("server clock", [this] { devServerClock_->sync(engine::Clock::main().now()); });
        figures.updateMs = msSince(mark);
        mark = SDL_GetPerformanceCounter();
        if (active) guard.run("draw", [this] { draw(); });
        figures.drawMs = msSince(mark);
        ++frame_;
        // Multiplied afresh from the frame number rather than summed, so rounding errors do not
        // pile up over a long run.
        gameTime_ = frame_ * kFrameSeconds;
        const bool reached = !options_.until.empty() && untilReached();
        const bool limit = (options_.frames && frame_ >= *options_.frames) ||
                           (options_.seconds && gameTime_ + 1e-9 >= *options_.seconds);
        if (limit && !options_.until.empty() && !reached) {
            std::fprintf(stderr, "thanecraft: %s within the limit of the run\n",
                         untilAt_ ? ("the network was still busy after " + options_.until).c_str()
                                  : (options_.until + " did not come").c_str());
            status = 1;
        }
        // Decided before the screenshots and the presentation, so the last frame is still saved,
        // shown and counted.
        bool last = quit_ || reached || limit;
        // Has to come before present(), after which SDL no longer guarantees the contents of the
        // back buffer.
        if (!pendingShot_.empty()) {
            if (!writeScreenshot(pendingShot_)) status = 1;
            pendingShot_.clear();
        }
        if (last && !options_.screenshot.empty() && !writeScreenshot(options_.screenshot)) status = 1;
        mark = SDL_GetPerformanceCounter();
        const engine::Renderer::FrameCounts counts = renderer.frameCounts();
        renderer.present();
        // Unpaced, nothing else stops the driver from queueing frames without bound.
        if (options_.unpaced && frame_ % kFramesBetweenDriverWaits == 0) renderer.finish();
        figures.presentMs = msSince(mark);
        if (stats_) {
            figures.drawCalls = counts.drawCalls;
            figures.targetSwitches = counts.targetSwitches;
            figures.texturesMade = counts.texturesMade;
            figures.texturesAlive = renderer.texturesAlive();
            stats_->add(figures);
        }
        if (afterFrame_) guard.run("frame end", afterFrame_);
        if (last) break;
        if (!options_.unpaced) {
            // The due time is measured from the start of the loop, not from the last frame, so a
            // slow frame is made up by shorter waits later. With 4.5 ms left the delay is cut to 4
            // ms, and the next due time does not inherit the difference.
            double due = static_cast<double>(frame_) * kFrameSeconds;
            double now = msSince(begin) / 1000.0;
            if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
        }
    }
    if (stats_) std::printf("frame stats: %s\n", FrameStats::describe(stats_->finish()).c_str());
    return status;
}

} // namespace app
