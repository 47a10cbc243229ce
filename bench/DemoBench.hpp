#pragma once
// A demo scene of the game on the built art at 960 x 640, drawn headless (offscreen OpenGL, else
// software), and the measure of its frames' update and draw submission.
#include "AssetPaths.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace bench_support {

template <class Demo>
struct DemoScene {
    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    std::unique_ptr<engine::RenderWindow> window;
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(480, 320);
    std::unique_ptr<engine::Painter> painter;
    std::unique_ptr<Demo> demo;
    std::filesystem::path storage;

    explicit DemoScene(const std::string& name) : storage(std::filesystem::temp_directory_path() / name) {}

    // Builds the demo unscripted, lets `start` set it going, then draws `warmFrames` frames.
    bool open(benchmark::State& state, const std::function<void(Demo&)>& start, int warmFrames) {
        if (!std::filesystem::is_directory(asset_paths::textures)) {
            state.SkipWithError("assets not built");
            return false;
        }
        std::string error;
        window = engine::RenderWindow::open({"bench", 960, 640, true, false}, &error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return false;
        }
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        SDL_Point size = window->outputSize();
        stage->setViewport(size.x, size.y);
        painter = std::make_unique<engine::Painter>(window->renderer());
        std::filesystem::create_directories(storage);
        demo = std::make_unique<Demo>(*stage, storage, false);
        start(*demo);
        for (int i = 0; i < warmFrames; ++i) frame();
        return true;
    }
    void frame() {
        clock.tick();
        stage->drawFrame(*painter);
        window->renderer().present();
    }
    ~DemoScene() {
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
template <class Demo>
void measureUpdateAndSubmit(benchmark::State& state, DemoScene<Demo>& scene) {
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

} // namespace bench_support
