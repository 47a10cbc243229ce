// A busy battle frame: both armies on the battlefield with the players' panel, an attacker chosen
// (the targets' glows and the towers' hit zones pulsing), and an opponent tower exploding at 18
// frames per second and rising again every 2 s, on the built art at 960 x 640, drawn headless
// (offscreen OpenGL, else software).
#include "AssetPaths.hpp"
#include "app/BattleDemo.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace engine;

struct Scene {
    Clock clock;
    Clock::MainScope scope{clock};
    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 320);
    std::unique_ptr<Painter> painter;
    std::unique_ptr<app::BattleDemo> demo;
    std::filesystem::path storage = std::filesystem::temp_directory_path() / "thanecraft-bench-battle";

    bool open(benchmark::State& state) {
        if (!std::filesystem::is_directory(asset_paths::textures)) {
            state.SkipWithError("assets not built");
            return false;
        }
        std::string error;
        window = RenderWindow::open({"bench", 960, 640, true, false}, &error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return false;
        }
        FontTable::instance().loadTable(asset_paths::fontTable);
        SDL_Point size = window->outputSize();
        stage->setViewport(size.x, size.y);
        painter = std::make_unique<Painter>(window->renderer());
        std::filesystem::create_directories(storage);
        demo = std::make_unique<app::BattleDemo>(*stage, storage, false);
        demo->loopIdle();
        // Past the units' fade-in and the portraits' arrival; every text drawn once.
        for (int i = 0; i < 120; ++i) frame();
        return true;
    }
    void frame() {
        clock.tick();
        stage->drawFrame(*painter);
        window->renderer().present();
    }
    ~Scene() {
        demo.reset();
        clock.juggler().clear();
        stage->dispose();
        painter.reset();
        window.reset();
        SDL_Quit();
        std::error_code ignored;
        std::filesystem::remove_all(storage, ignored);
    }
};

// CPU time of one frame's update and draw submission; the GPU work is outside the timing.
void BM_BattleScreenUpdateAndSubmit(benchmark::State& state) {
    Scene scene;
    if (!scene.open(state)) return;
    double calls = 0;
    int most = 0;
    for (auto _ : state) {
        scene.clock.tick();
        scene.stage->drawFrame(*scene.painter);
        const int n = scene.window->renderer().drawCalls();
        calls += n;
        most = std::max(most, n);
        state.PauseTiming();
        scene.window->renderer().present();
        state.ResumeTiming();
    }
    state.counters["draw_calls_per_frame"] = calls / static_cast<double>(state.iterations());
    state.counters["most_draw_calls"] = most;
    state.SetLabel(scene.window->renderer().name());
}
// A fixed count of frames: the untimed presents cost far more than the timed work (50 s of
// game time, 25 explosions).
BENCHMARK(BM_BattleScreenUpdateAndSubmit)->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
