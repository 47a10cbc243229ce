// Update and draw submission of a busy scene: 2,000 images of one atlas, 200 of them tweened,
// drawn headless (offscreen OpenGL, else software).
#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

std::shared_ptr<TextureAtlas> atlas16() {
    Bitmap sheet(128, 128);
    // Doubling keeps each coordinate inside its own byte (127 becomes 254), so the two shifted
    // values never overlap. The low 16 bits are the same for every pixel.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            sheet.setPixel(x, y, (uint32_t(x * 2) << 24) | (uint32_t(y * 2) << 16) | 0x80FF);
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(sheet), 2));
    for (int i = 0; i < 16; ++i)
        atlas->addRegion("cell" + std::to_string(i), {(i % 4) * 32.0, (i / 4) * 32.0, 32, 32});
    return atlas;
}

// Members are built in this order: scope takes a reference to clock, so clock must stay declared
// before it. The window and painter stay null until open() succeeds.
struct Scene {
    Clock clock;
    Clock::MainScope scope{clock};
    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::unique_ptr<Painter> painter;

    // On failure the benchmark is already marked as skipped, so the caller only has to return. The
    // painter is built on the window's renderer and therefore comes after the window check.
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
        auto atlas = atlas16();
        for (int i = 0; i < 2000; ++i) {
            auto img = std::make_shared<Image>(atlas->getTexture("cell" + std::to_string(i % 16)));
            // The two multipliers scatter the images without randomness, so every run draws the
            // same layout. Image 100 lands at 3700 % 470 = 410 and 5300 % 310 = 30.
            img->setPosition((i * 37) % 470, (i * 53) % 310);
            img->setPivot(8, 8);
            stage->addChild(img);
            // Every tenth image gives 200 tweens. Their durations run from 1.0 to 1.6 and differ
            // between neighbours (image 10 gets 1.3, image 20 gets 1.6), so they drift out of
            // step.
            if (i % 10 == 0) {
                clock.juggler()
                    .tween(img, 1 + (i % 7) * 0.1)
                    .to(DisplayProps::x(*img), img->x() + 40)
                    .to(DisplayProps::rotation(*img), 3)
                    .autoAlpha(DisplayProps::autoAlpha(*img), 0.3)
                    .ease(ease::quadInOut)
                    .yoyo()
                    .repeat(-1)
                    .start();
            }
        }
        return true;
    }
    // Teardown order matters: tweens go before the images they move, and the painter before the
    // window whose renderer it uses. SDL_Quit() comes last, which is why the window is reset here
    // by hand instead of being left to member destruction. After a failed open() the two resets do
    // nothing.
    ~Scene() {
        clock.juggler().clear();
        stage->dispose();
        painter.reset();
        window.reset();
        SDL_Quit();
    }
};

// CPU time of one frame's update and draw submission; the GPU work is outside the timing.
void BM_Scene2000ImagesUpdateAndSubmit(benchmark::State& state) {
    Scene scene;
    if (!scene.open(state)) return;
    double calls = 0;
    for (auto _ : state) {
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        // Read before present() and summed, so the counter below is a mean over all timed frames.
        calls += scene.window->renderer().drawCalls();
        state.PauseTiming();
        scene.window->renderer().present();
        state.ResumeTiming();
    }
    state.counters["draw_calls_per_frame"] = calls / static_cast<double>(state.iterations());
    state.SetLabel(scene.window->renderer().name());
}
BENCHMARK(BM_Scene2000ImagesUpdateAndSubmit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole frame, the driver's presentation included (headless: Mesa rasterises on the CPU).
void BM_Scene2000ImagesWholeFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.open(state)) return;
    for (auto _ : state) {
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        scene.window->renderer().present();
    }
    // Taken once after the loop, so this is the count of the last presented frame, not a mean.
    state.counters["draw_calls_per_frame"] = scene.window->renderer().lastFrameDrawCalls();
    state.SetLabel(scene.window->renderer().name());
}
BENCHMARK(BM_Scene2000ImagesWholeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
