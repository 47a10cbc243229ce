// A conquest-like map: 18 territories, each a tint picture shown through a pixel mask of its
// shape, with a number label, pulsing, bobbing and changing colour all the time; drawn headless
// at 960 x 640 (offscreen OpenGL, else software). Reports the CPU time of update and draw
// submission, and per frame the draw calls, render-target switches, GPU textures made and alive.
#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kTerritories = 18;

// Cells of 64 x 64 pixels: 0 the map ground, 1 a territory's tint (white, tinted when drawn),
// 2 a territory's shape (an opaque blob with soft edges), 3 a stripe pattern.
std::shared_ptr<TextureAtlas> mapAtlas() {
    Bitmap sheet(256, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            sheet.setPixel(x, y, 0xC8B080FF - (uint32_t((x ^ y) & 8) << 24));
            sheet.setPixel(64 + x, y, 0xFFFFFFFF);
            double dx = (x - 31.5) / 30, dy = (y - 31.5) / 24;
            double d = std::sqrt(dx * dx + dy * dy) + 0.15 * std::sin(std::atan2(dy, dx) * 5);
            double a = std::clamp((1 - d) * 8, 0.0, 1.0);
            sheet.setPixel(128 + x, y, 0xFFFFFF00 | uint32_t(a * 255));
            sheet.setPixel(192 + x, y, ((x + y) / 6) % 2 ? 0xFFFFFF60 : 0x00000000);
        }
    }
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(sheet), 2));
    const char* names[] = {"ground", "tint", "shape", "stripes"};
    for (int i = 0; i < 4; ++i) atlas->addRegion(names[i], {i * 32.0, 0, 32, 32});
    return atlas;
}

struct Scene {
    Clock clock;
    Clock::MainScope scope{clock};
    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::unique_ptr<Painter> painter;
    std::vector<std::shared_ptr<Sprite>> contents; // what each mask shows

    bool open(benchmark::State& state) {
        std::string error;
        window = RenderWindow::open({"bench", 960, 640, true, false}, &error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return false;
        }
        SDL_Point size = window->outputSize();
        stage->setViewport(size.x, size.y);
        painter = std::make_unique<Painter>(window->renderer());
        auto atlas = mapAtlas();
        auto ground = std::make_shared<Image>(atlas->getTexture("ground"));
        ground->setScale(15);
        stage->addChild(ground);
        const uint32_t colours[3] = {0xFF4C16, 0x9DD711, 0x58A3FF};
        for (int i = 0; i < kTerritories; ++i) {
            auto territory = std::make_shared<Sprite>();
            territory->setPosition(50 + (i % 6) * 76, 60 + (i / 6) * 100);
            auto content = std::make_shared<Sprite>();
            content->addChild(std::make_shared<Image>(atlas->getTexture("tint")));
            auto stripes = std::make_shared<Image>(atlas->getTexture("stripes"));
            content->addChild(stripes);
            auto shape = std::make_shared<Image>(atlas->getTexture("shape"));
            auto masked = std::make_shared<Sprite>();
            masked->addChild(content);
            masked->setMask(shape);
            masked->setScale(2);
            masked->setPivot(16, 16);
            territory->addChild(masked);
            auto label =
                std::make_shared<TextField>(40, 20, std::to_string(100 + i * 25), "MyriadBold", 12, 0xFFFFFF);
            label->setPivot(20, 10);
            territory->addChild(label);
            stage->addChild(territory);
            contents.push_back(content);

            const double period = 0.5 + (i % 5) * 0.1;
            clock.juggler()
                .tween(territory, period)
                .to(DisplayProps::scale(*territory), 1.2)
                .to(DisplayProps::y(*territory), territory->y() + 6)
                .ease(ease::quadInOut)
                .yoyo()
                .repeat(-1)
                .start();
            masked->setTint(colours[i % 3]);
            clock.juggler()
                .tween(masked, period * 2)
                .toColor(DisplayProps::tint(*masked), colours[(i + 1) % 3])
                .to(DisplayProps::alpha(*masked), 0.6)
                .yoyo()
                .repeat(-1)
                .start();
        }
        return true;
    }
    // Moves something inside every mask, so each masked picture changes every frame.
    void moveContents() {
        for (auto& c : contents) {
            const auto& stripes = c->children()[1];
            stripes->setX(std::fmod(stripes->x() + 0.5, 8));
        }
    }
    ~Scene() {
        clock.juggler().clear();
        stage->dispose();
        painter.reset();
        window.reset();
        SDL_Quit();
    }
};

void run(benchmark::State& state, bool moveContents) {
    Scene scene;
    if (!scene.open(state)) return;
    SdlRenderer& renderer = scene.window->renderer();
    for (int i = 0; i < 30; ++i) { // the first frames make the caches
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        renderer.present();
    }
    double calls = 0, switches = 0, made = 0;
    for (auto _ : state) {
        if (moveContents) scene.moveContents();
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        state.PauseTiming();
        calls += renderer.frameCounts().drawCalls;
        switches += renderer.frameCounts().targetSwitches;
        made += renderer.frameCounts().texturesMade;
        renderer.present();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] = calls / frames;
    state.counters["target_switches_per_frame"] = switches / frames;
    state.counters["textures_made_per_frame"] = made / frames;
    state.counters["textures_alive"] = static_cast<double>(renderer.texturesAlive());
    state.SetLabel(renderer.name());
}

// CPU time of one frame's update and draw submission; the GPU work is outside the timing.
void BM_MaskedTerritoriesUpdateAndSubmit(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_MaskedTerritoriesUpdateAndSubmit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with the pictures inside the masks moving every frame (the masks must be redrawn).
void BM_MaskedTerritoriesChangingContents(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_MaskedTerritoriesChangingContents)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole frame, the driver's presentation included (headless: Mesa rasterises on the CPU).
void BM_MaskedTerritoriesWholeFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.open(state)) return;
    for (auto _ : state) {
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        scene.window->renderer().present();
    }
    state.counters["draw_calls_per_frame"] = scene.window->renderer().lastFrameDrawCalls();
    state.SetLabel(scene.window->renderer().name());
}
BENCHMARK(BM_MaskedTerritoriesWholeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
