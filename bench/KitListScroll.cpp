// Scrolling a list of 10,000 records one frame at a time: the rows that leave the view take the
// records that come in (commitData sets three texts), then the frame is drawn headless. Reports
// the milliseconds per frame and the row objects alive.
#include "engine/core/Clock.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/List.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace engine;

struct Record {
    int rank;
    std::string name;
    int gold;
};

int rowsAlive = 0;

// A ranking row: a band, rank, name and gold.
class Row : public ListItemRenderer {
public:
    Row() { ++rowsAlive; }
    ~Row() override { --rowsAlive; }

protected:
    void initialize() override {
        setSize(226, 24);
        addChild(std::make_shared<Quad>(226, 24, 0xF3E2BC));
        for (auto* field : {&rank_, &name_, &gold_}) {
            *field = std::make_shared<TextField>(70, 20, "", "Myriad", 12, 0x523C22);
            (*field)->setTouchable(false);
            addChild(*field);
        }
        name_->setX(70);
        gold_->setX(150);
    }
    void commitData() override {
        auto r = data().as<Record>();
        rank_->setText(r ? std::to_string(r->rank) : "");
        name_->setText(r ? r->name : "");
        gold_->setText(r ? std::to_string(r->gold) : "");
    }

private:
    std::shared_ptr<TextField> rank_, name_, gold_;
};

struct Scene {
    Clock clock;
    Clock::MainScope scope{clock};
    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::unique_ptr<Painter> painter;
    std::shared_ptr<List> list = std::make_shared<List>();

    explicit Scene(bool draw) {
        if (draw) {
            window = RenderWindow::open({"bench", 960, 640, true, false});
            if (window) {
                SDL_Point size = window->outputSize();
                stage->setViewport(size.x, size.y);
                painter = std::make_unique<Painter>(window->renderer());
            }
        } else {
            stage->setViewport(960, 640);
        }
        std::vector<ListItem> items;
        for (int i = 0; i < 10000; ++i)
            items.push_back(
                ListItem::of(Record{i + 1, "Player " + std::to_string(i * 7919 % 10007), 100000 - i}));
        list->setSize(226, 270);
        list->setItemRendererFactory([] { return std::make_shared<Row>(); });
        list->setDataProvider(std::make_shared<ListCollection>(std::move(items)));
        stage->addChild(list);
        clock.tick();
    }
    ~Scene() {
        clock.juggler().clear();
        stage->dispose();
        painter.reset();
        if (window) {
            window.reset();
            SDL_Quit();
        }
    }
    // One frame: the list moves on by `step` units (back to the top at the end).
    void frame(double step) {
        double next = list->verticalScrollPosition() + step;
        list->setVerticalScrollPosition(next > list->maxVerticalScrollPosition() ? 0 : next);
        clock.tick(); // validates the list: rows are rebound
        if (painter) stage->drawFrame(*painter);
    }
};

void report(benchmark::State& state, const Scene& scene, double seconds) {
    state.counters["ms_per_frame"] = 1000 * seconds / static_cast<double>(state.iterations());
    state.counters["rows_alive"] = rowsAlive;
    state.counters["list_rows"] = static_cast<double>(scene.list->rendererCount());
}

// Update only: scrolling and rebinding rows. Arg: units per frame (3: a slow drag, 60: a fling).
void BM_List10000ScrollUpdate(benchmark::State& state) {
    Scene scene(false);
    double step = static_cast<double>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        scene.frame(step);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, scene, seconds);
}
BENCHMARK(BM_List10000ScrollUpdate)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond);

// Update and draw submission (texts of rebound rows are laid out and rasterised again).
void BM_List10000ScrollUpdateAndDraw(benchmark::State& state) {
    Scene scene(true);
    if (!scene.painter) {
        state.SkipWithError("no headless window");
        return;
    }
    double step = static_cast<double>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        scene.frame(step);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        scene.window->renderer().present();
        state.ResumeTiming();
    }
    report(state, scene, seconds);
    state.counters["draw_calls_per_frame"] = scene.window->renderer().lastFrameDrawCalls();
    state.SetLabel(scene.window->renderer().name());
}
BENCHMARK(BM_List10000ScrollUpdateAndDraw)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
