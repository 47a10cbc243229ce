#include "game/utils/TouchUtil.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/TouchEvent.hpp"

#include <gtest/gtest.h>

using engine::TouchPhase;
using game::TouchUtil;

namespace {

bool step(const std::shared_ptr<engine::Quad>& row, TouchPhase phase, double x, double y) {
    engine::Touch touch;
    touch.phase = phase;
    touch.globalX = x;
    touch.globalY = y;
    touch.target = row;
    engine::TouchEvent event({touch});
    return TouchUtil::isClick(event, *row);
}

} // namespace

TEST(TouchUtil, TapsAndDrags) {
    auto row = std::make_shared<engine::Quad>(200, 30);
    struct Move {
        double dx, dy;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves; // from the start point, then it ends at the last one
        bool tap;
    };
    const Case cases[] = {
        {"no move", {}, true},
        {"15 units across", {{15, 0}}, true},
        {"15 units down and back", {{0, 15}, {0, 0}}, true},
        {"16 units and back", {{16, 0}, {0, 0}}, false},
        {"16 units up", {{0, -16}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(step(row, TouchPhase::Began, 100, 100));
        for (const Move& m : c.moves) EXPECT_FALSE(step(row, TouchPhase::Moved, 100 + m.dx, 100 + m.dy));
        Move end = c.moves.empty() ? Move{0, 0} : c.moves.back();
        EXPECT_EQ(step(row, TouchPhase::Ended, 100 + end.dx, 100 + end.dy), c.tap);
    }
    // An end far from its start, with no move reported in between, is no tap.
    step(row, TouchPhase::Began, 100, 100);
    EXPECT_FALSE(step(row, TouchPhase::Ended, 130, 100));
    // Hover and a touch on another object say no.
    EXPECT_FALSE(step(row, TouchPhase::Hover, 100, 100));
    auto other = std::make_shared<engine::Quad>(10, 10);
    engine::Touch elsewhere;
    elsewhere.phase = TouchPhase::Ended;
    elsewhere.target = other;
    EXPECT_FALSE(TouchUtil::isClick(engine::TouchEvent({elsewhere}), *row));
}
