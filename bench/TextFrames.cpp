// Frames of busy text, drawn headless: a battle-like scene whose 14 labels change every frame,
// and the widgets demo (ranking list, accordion, fold-out, portraits, profile card). Reports the
// main thread's CPU time per frame (update and draw submission; the driver's presentation is
// outside), draw calls per frame, GPU textures made per frame and alive.
#include "app/WidgetsDemo.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A headless 960 x 640 window under a 480 x 320 stage (two pixels a unit, as the game runs).
struct Window {
    Clock clock;
    Clock::MainScope scope{clock};
    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 320);
    std::unique_ptr<Painter> painter;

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
        return true;
    }
    ~Window() {
        clock.juggler().clear();
        stage->dispose();
        painter.reset();
        if (window) {
            window.reset();
            SDL_Quit();
        }
    }
};

// Per-frame figures: CPU of update and submission, draw calls, GPU textures made (the growth of
// live textures between the renderer's clean-ups) and alive.
struct FrameFigures {
    double cpu = 0;
    double calls = 0;
    double made = 0;
    int madeFrames = 0;
    size_t aliveMost = 0;
    int frames = 0;

    void frame(Window& w, const std::function<void()>& update) {
        size_t before = w.window->renderer().textureCount();
        double t0 = threadSeconds();
        update();
        w.clock.tick();
        w.stage->drawFrame(*w.painter);
        cpu += threadSeconds() - t0;
        calls += w.window->renderer().drawCalls();
        w.window->renderer().present();
        size_t after = w.window->renderer().textureCount();
        if (after >= before) {
            made += static_cast<double>(after - before);
            ++madeFrames;
        }
        aliveMost = std::max(aliveMost, after);
        ++frames;
    }
    void report(benchmark::State& state, Window& w) const {
        state.counters["cpu_ms_per_frame"] = 1000 * cpu / std::max(1, frames);
        state.counters["draw_calls_per_frame"] = calls / std::max(1, frames);
        state.counters["textures_made_per_frame"] = made / std::max(1, madeFrames);
        state.counters["textures_alive_most"] = static_cast<double>(aliveMost);
        state.SetLabel(w.window->renderer().name());
    }
};

std::shared_ptr<TextureAtlas> unitAtlas() {
    Bitmap sheet(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            int cx = x % 32 - 16, cy = y % 32 - 16;
            uint32_t hue = (x / 32 + y / 32 * 4) * 0x1F3B5700;
            sheet.setPixel(x, y, cx * cx + cy * cy < 14 * 14 ? (hue | 0x404040FF) : 0);
        }
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(sheet), 2));
    for (int i = 0; i < 8; ++i)
        atlas->addRegion("unit" + std::to_string(i), {(i % 4) * 32.0, (i / 4) * 32.0, 32, 32});
    return atlas;
}

// Two armies of seven units, each with a label of its strength over it; every label shows a new
// number every frame (a count-up of damage, as a battle does).
void BM_BattleLabelsChangingEveryFrame(benchmark::State& state) {
    Window w;
    if (!w.open(state)) return;
    auto atlas = unitAtlas();
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 14; ++i) {
        double x = 40 + (i % 7) * 60, y = i < 7 ? 70 : 200;
        auto unit = std::make_shared<Image>(atlas->getTexture("unit" + std::to_string(i % 8)));
        unit->setPosition(x, y);
        w.stage->addChild(unit);
        auto label = std::make_shared<TextField>(50, 16, "", "MyriadBold", 12, i < 7 ? 0x2040A0 : 0xA02020);
        label->setPosition(x - 17, y - 18);
        w.stage->addChild(label);
        labels.push_back(label);
    }
    FrameFigures figures;
    long n = 0;
    auto update = [&] {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(std::to_string(1000 + (n * 37 + static_cast<long>(i) * 101) % 9000));
        ++n;
    };
    for (int i = 0; i < 30; ++i) figures.frame(w, update); // warm-up: glyphs met for the first time
    figures = {};
    for (auto _ : state) figures.frame(w, update);
    figures.report(state, w);
}
BENCHMARK(BM_BattleLabelsChangingEveryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The widgets demo after it has settled (pages and portraits arrived), then scrolled a little
// each frame by its own list being idle: what a player sees standing on that screen.
void BM_WidgetsDemoFrame(benchmark::State& state) {
    Window w;
    if (!w.open(state)) return;
    auto folder = std::filesystem::temp_directory_path() / ("bench-widgets-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        app::WidgetsDemo demo(*w.stage, folder);
        FrameFigures figures;
        auto idle = [] {};
        for (int i = 0; i < 120; ++i) figures.frame(w, idle);
        figures = {};
        for (auto _ : state) figures.frame(w, idle);
        figures.report(state, w);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_WidgetsDemoFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

// Laying out a question of N characters with no space in a question box (wrapped, shrunk to fit).
void BM_LayoutTextWithoutSpaces(benchmark::State& state) {
    std::string text(static_cast<size_t>(state.range(0)), 'w');
    for (auto _ : state) {
        TextField field(400, 90, text, "Myriad", 16);
        field.setAutoScale(true);
        benchmark::DoNotOptimize(field.lineCount());
    }
}
BENCHMARK(BM_LayoutTextWithoutSpaces)->Arg(2000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
