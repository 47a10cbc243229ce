#pragma once
#include "engine/core/Clock.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <memory>

namespace testing_support {

// A 480 x 320 stage driven by a manual clock: touches are queued and processed at once, frames
// advance the clock (which validates the controls). Error reports are collected.
struct StageScene : ErrorCapture {
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::TouchProcessor touches{stage};

    StageScene() { stage->setViewport(480, 320); }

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

} // namespace testing_support
