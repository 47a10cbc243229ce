#pragma once
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"

#include <memory>
#include <string>
#include <vector>

namespace liststest {

// A 480 x 320 stage on a manual clock with touches processed at once; error reports collected.
struct StageScene {
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::TouchProcessor touches{stage};
    std::vector<std::string> errors;
    engine::ErrorHandler previous;

    StageScene() {
        stage->setViewport(480, 320);
        previous = engine::setErrorHandler([this](std::string_view where, std::string_view what) {
            errors.push_back(std::string(where) + ": " + std::string(what));
        });
    }
    ~StageScene() { engine::setErrorHandler(previous); }

    void frames(int n = 1) { clock.advanceFrames(n); }
    void touch(engine::TouchPhase phase, double x, double y) {
        touches.enqueue(1, phase, x, y);
        touches.process(clock.now());
    }
    void down(double x, double y) { touch(engine::TouchPhase::Began, x, y); }
    void move(double x, double y) { touch(engine::TouchPhase::Moved, x, y); }
    void up(double x, double y) { touch(engine::TouchPhase::Ended, x, y); }
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    // A drag in steps one frame apart, then the release and time to settle.
    void drag(double x0, double y0, double x1, double y1, int steps = 8) {
        down(x0, y0);
        for (int i = 1; i <= steps; ++i) {
            frames();
            move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        }
        up(x1, y1);
        clock.advance(3);
    }
};

} // namespace liststest
