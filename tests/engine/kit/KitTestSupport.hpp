#pragma once
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"
#include "engine/kit/ListItemRenderer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kittest {

// A 480 x 320 stage driven by a manual clock: touches are queued and processed at once, frames
// advance the clock (which validates the controls). Error reports are collected.
struct Scene {
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::TouchProcessor touches{stage};
    std::vector<std::string> errors;
    engine::ErrorHandler previous;

    Scene() {
        stage->setViewport(480, 320);
        previous = engine::setErrorHandler([this](std::string_view where, std::string_view what) {
            errors.push_back(std::string(where) + ": " + std::string(what));
        });
    }
    ~Scene() { engine::setErrorHandler(previous); }

    void frames(int n = 1) { clock.advanceFrames(n); }
    void touch(engine::TouchPhase phase, double x, double y, int id = 1) {
        touches.enqueue(id, phase, x, y);
        touches.process(clock.now());
    }
    void down(double x, double y, int id = 1) { touch(engine::TouchPhase::Began, x, y, id); }
    void move(double x, double y, int id = 1) { touch(engine::TouchPhase::Moved, x, y, id); }
    void up(double x, double y, int id = 1) { touch(engine::TouchPhase::Ended, x, y, id); }
    void tap(double x, double y, int id = 1) {
        down(x, y, id);
        up(x, y, id);
    }
    // A drag in steps, one frame apart.
    void drag(double x0, double y0, double x1, double y1, int steps, bool release = true, int id = 1) {
        down(x0, y0, id);
        for (int i = 1; i <= steps; ++i) {
            frames();
            move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, id);
        }
        if (release) up(x1, y1, id);
    }
};

inline std::shared_ptr<engine::Quad> box(double w, double h, uint32_t color = 0xFFFFFF) {
    return std::make_shared<engine::Quad>(w, h, color);
}

// A list row of a fixed size that counts how often it shows its record.
class CountingRow : public engine::ListItemRenderer {
public:
    CountingRow(double w, double h, bool selectsOnTap = false) : w_(w), h_(h), tap_(selectsOnTap) {
        ++made;
        ++alive;
    }
    int commits = 0;
    std::string shown;

    static int made;
    static int alive;
    ~CountingRow() override { --alive; }

protected:
    void initialize() override {
        setSize(w_, h_);
        auto half = box(w_ / 2, h_, 0x808080); // the right half is bare: the row takes touches there too
        half->setName("picture");
        addChild(half);
        setSelectsOnTap(tap_);
    }
    void commitData() override {
        ++commits;
        auto s = data().as<std::string>();
        shown = s ? *s : "";
    }

private:
    double w_, h_;
    bool tap_;
};

} // namespace kittest
