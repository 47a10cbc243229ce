#pragma once
#include "tests/support/StageScene.hpp"

namespace liststest {

// The stage scene whose drags end with time to settle.
struct StageScene : testing_support::StageScene {
    // A drag in steps one frame apart, then the release and time to settle.
    void drag(double x0, double y0, double x1, double y1, int steps = 8) {
        testing_support::StageScene::drag(x0, y0, x1, y1, steps);
        clock.advance(3);
    }
};

} // namespace liststest
