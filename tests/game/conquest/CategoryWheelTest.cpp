/*
 * Runs the category wheel in a simulated scene: each test creates a wheel, spins it, orders a stop
 * and advances time until it rests, then compares its angle, label colours and click count. A
 * wheel has to be created before it is spun, and stopOn is where the final angle is settled. The
 * click counter belongs to the scene and not to the wheel, so it keeps growing over the wheels of
 * one test; checks for silence after a spin therefore compare two readings. Angles are compared up
 * to whole turns, because the wheel may rest after extra ones.
 */
#include "game/views/components/CategoryWheel.hpp"

#include "ConquestScene.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/SoundController.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using conquesttest::ConquestScene;
using game::CategoryWheel;

namespace {

constexpr double kPi = std::numbers::pi;

// The same angle, up to whole turns.
double turnsApart(double a, double b) {
    // std::remainder folds the difference into -pi to pi, so angles just below and just above a
    // whole turn both come out near 0. With fmod, a difference of 2 * pi - 0.001 would look like
    // almost a full turn.
    return std::abs(std::remainder(a - b, 2 * kPi));
}

class CategoryWheelTest : public ::testing::Test {
public:
    std::shared_ptr<CategoryWheel> wheel(std::vector<std::string> ids) {
        auto w = scene.attach(std::make_shared<CategoryWheel>(std::move(ids)));
        w->create();
        return w;
    }
    size_t clicks() const { return scene.ui.sounds.count("wheelClick"); }
    // Runs frame by frame until the wheel rests (at most `limit` seconds), checking that it never
    // turns backwards and that the icons stay upright.
    double runToRest(CategoryWheel& w, double limit = 4) {
        double t = 0, last = w.angle();
        // The limit keeps a wheel that never rests from hanging the test; the check after the loop
        // then fails instead.
        while (w.isStopping() && t < limit) {
            scene.ui.frames(1);
            t += 1.0 / 60;
            EXPECT_GE(w.angle(), last - 1e-9) << "turned backwards";
            last = w.angle();
            // An icon is upright when its own rotation cancels that of the layer carrying it.
            for (auto& icon : w.icons())
                EXPECT_NEAR(turnsApart(icon->rotation(), -w.iconLayer()->rotation()), 0, 1e-9);
        }
        EXPECT_FALSE(w.isStopping());
        return t;
    }

    ConquestScene scene;
    const std::vector<std::string> three = {"Category1", "Category2", "Category3"};
};

TEST_F(CategoryWheelTest, TheWheelIsBuiltHiddenWithItsCategoryZeroAtNineOClock) {
    auto w = wheel(three);
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->alpha(), 0);
    ASSERT_EQ(w->icons().size(), 3u);
    EXPECT_LT(w->icons()[0]->x(), 0);
    EXPECT_NEAR(w->icons()[0]->y(), 0, 1e-9);
    // The icon sits 0.306 * 320 = 97.92 units left of the wheel's centre.
    EXPECT_NEAR(w->icons()[0]->x(), -0.306 * 320, 1e-9);
    EXPECT_GT(w->icons()[1]->y(), 0) << "counter-clockwise on screen: from 9 o'clock downwards";
    EXPECT_EQ(w->labels()[0]->text(), "History");
    EXPECT_NEAR(turnsApart(w->labels()[0]->rotation(), 0), 0, 1e-9);
    EXPECT_NEAR(w->backLayer()->x(), 240, 1e-9);
}

TEST_F(CategoryWheelTest, ItStopsOnEachCategoryAndFallsSilent) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto w = wheel(three);
        w->startSpin();
        EXPECT_TRUE(w->backLayer()->isFlattened());
        // Each category gets a different spin time (0.7, 0.8 and 0.9 s), so the stops do not all
        // start from the same angle.
        scene.advance(0.7 + 0.1 * k);
        EXPECT_TRUE(w->visible());
        const size_t spinning = clicks();
        EXPECT_GE(spinning, 7u); // every 0.1 s
        w->stopOn(three[k]);
        // The wheel takes 0.2 s per radian, so half a turn lasts 0.2 * pi, about 0.63 s.
        EXPECT_GE(w->lastStopDuration(), 0.2 * kPi - 1e-9) << "at least half a turn";
        runToRest(*w);
        // Three sectors of 120 degrees: category 0 rests at 0, category 1 at 120 and category 2 at
        // 240 degrees.
        EXPECT_NEAR(turnsApart(w->backLayer()->rotation(), k * 2 * kPi / 3), 0, 1e-6);
        EXPECT_FALSE(w->backLayer()->isFlattened());
        // The click delay is kept in the scene's sound controller, which outlives the wheel, so it
        // must be back at its resting value.
        EXPECT_EQ(scene.ui.sound().wheelClickDelay, CategoryWheel::REST_CLICK_INTERVAL);
        const size_t atRest = clicks();
        scene.advance(0.5);
        EXPECT_EQ(clicks(), atRest);
        EXPECT_EQ(w->labels()[k]->color(), CategoryWheel::LABEL_BLINK_COLOR) << "blinking";
        scene.advance(2.6);
        EXPECT_EQ(w->labels()[k]->color(), CategoryWheel::LABEL_COLOR) << "ends on the text colour";
        for (int other = 0; other < 3; ++other)
            if (other != k) {
                EXPECT_EQ(w->labels()[other]->color(), CategoryWheel::LABEL_COLOR);
            }
        w->hide();
        scene.advance(0.2);
        EXPECT_FALSE(w->visible());
        w->destroy();
    }
}

TEST_F(CategoryWheelTest, StopsRightAfterTheStartTakeAFullExtraTurn) {
    auto w = wheel(three);
    w->startSpin();
    w->stopOn("Category1");
    EXPECT_NEAR(w->lastStopDuration(), 0.2 * 2 * kPi, 1e-9); // about 1.26 s
    // runToRest counts whole frames, hence a tolerance of one and a half frames.
    EXPECT_NEAR(runToRest(*w), 0.4 * kPi, 1.5 / 60);

    auto single = wheel({"Category7"});
    EXPECT_NEAR(single->sectorAngle(), 2 * kPi, 1e-12);
    single->startSpin();
    scene.advance(0.3);
    single->stopOn("Category7");
    runToRest(*single);
    EXPECT_NEAR(turnsApart(single->backLayer()->rotation(), 0), 0, 1e-6);
}

TEST_F(CategoryWheelTest, AWheelNeverStartedTurnsUnseenAndStaysSilent) {
    auto w = wheel(three);
    w->stopOn("Category3");
    runToRest(*w);
    EXPECT_FALSE(w->visible());
    EXPECT_NEAR(turnsApart(w->backLayer()->rotation(), 2 * 2 * kPi / 3), 0, 1e-6);
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(CategoryWheelTest, AMissingCategoryOrAnEmptyWheelStopsAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::string stopOn;
    };
    const Case cases[] = {{"not on the wheel", three, "Category9"}, {"no categories", {}, "Category1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = wheel(c.ids);
        w->startSpin();
        scene.advance(0.3);
        const double angle = w->angle();
        w->stopOn(c.stopOn);
        EXPECT_FALSE(w->isSpinning());
        EXPECT_FALSE(w->isStopping());
        EXPECT_FALSE(w->backLayer()->isFlattened());
        // A full turn divided among no categories would be infinite; the empty wheel must not let
        // that reach its angle.
        EXPECT_TRUE(std::isfinite(w->angle()));
        const size_t stopped = clicks();
        scene.advance(1);
        EXPECT_EQ(w->angle(), angle);
        EXPECT_EQ(clicks(), stopped);
        for (auto& label : w->labels()) EXPECT_EQ(label->color(), CategoryWheel::LABEL_COLOR);
        w->destroy();
    }
}

TEST_F(CategoryWheelTest, DestroyStopsTheSpinAndTheClicks) {
    for (bool stopping : {false, true}) {
        SCOPED_TRACE(stopping ? "while stopping" : "while spinning");
        auto w = wheel(three);
        w->startSpin();
        scene.advance(0.4);
        if (stopping) w->stopOn("Category2");
        scene.advance(0.2);
        w->destroy();
        // The second call checks that destroying twice is harmless.
        w->destroy();
        const size_t before = clicks();
        scene.advance(1);
        EXPECT_EQ(clicks(), before);
        EXPECT_FALSE(w->isSpinning());
    }
}

} // namespace
