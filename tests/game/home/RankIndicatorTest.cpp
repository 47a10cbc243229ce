/*
 * Checks a row of three marks, stars or swords, whose count changes at once or through an
 * animation. Each place has a back that stays and a front that is shown, hidden or moved; homeOf()
 * gives the front's resting place. An animation call sets the count immediately, while the fronts
 * catch up as the clock advances. The tests therefore look at the count right after the call, at
 * single fronts on the way, and at the marks shown once the time is over.
 */
#include "game/views/components/RankIndicator.hpp"

#include "engine/display/Image.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using game::RankIndicator;

namespace {

class RankIndicatorTest : public ::testing::Test {
protected:
    // The indicator is placed away from its parent's origin, so mixing up its own coordinates with
    // those outside would show. The count is set after create() and without animation, which gives
    // each test a settled row to start from.
    std::shared_ptr<RankIndicator> make(bool swords, int count) {
        auto indicator = std::make_shared<RankIndicator>(3, swords);
        scene.ui.subLayer->addChild(indicator);
        indicator->create();
        indicator->setPosition(100, 100);
        indicator->setActiveStars(count);
        return indicator;
    }
    // Position has a small tolerance, but rotation and scale must be exactly 0 and 1, so an
    // animation has to end on its final values and not merely near them. Visibility is not part of
    // this check.
    static bool atHome(const RankIndicator& r, int i) {
        const auto& front = *r.fronts()[i];
        engine::Point home = r.homeOf(i);
        return std::abs(front.x() - home.x) < 1e-6 && std::abs(front.y() - home.y) < 1e-6 &&
               front.rotation() == 0 && front.scaleX() == 1;
    }
    static bool shows(const RankIndicator& r, int i) { return hometest::HomeScene::shown(*r.fronts()[i]); }

    hometest::HomeScene scene;
};

TEST_F(RankIndicatorTest, SettingTheCountShowsThatManyMarksWithinTheThreePlaces) {
    auto stars = make(false, 0);
    ASSERT_EQ(stars->fronts().size(), 3u);
    struct Case {
        int value, count;
    };
    // One indicator goes through all the values in turn, so each also starts from the count before
    // it. Values are held within 0 to 3: 5 gives 3 and -1 gives 0.
    for (const Case& c : {Case{5, 3}, Case{-1, 0}, Case{2, 2}, Case{0, 0}, Case{3, 3}}) {
        stars->setActiveStars(c.value);
        EXPECT_EQ(stars->activeStars(), c.count) << c.value;
        EXPECT_EQ(stars->marksShown(), c.count) << c.value;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shows(*stars, i), i < c.count) << c.value << " place " << i;
    }
    // Swords stand on half-transparent swords, stars on their empty picture.
    auto swords = make(true, 1);
    // The backs of swords are dimmed by a fixed amount, those of stars are drawn in full.
    EXPECT_EQ(swords->backs()[0]->alpha(), RankIndicator::SWORD_BACK_ALPHA);
    EXPECT_EQ(stars->backs()[0]->alpha(), 1);
}

// Whatever the animation, once it is over the marks shown are exactly the count and every mark is
// at its place, also where the call skipped places or moved the count without animating.
TEST_F(RankIndicatorTest, AfterEveryAnimationTheMarksShownAreTheCount) {
    // A starting count, the call to make and the count expected after it; what names the case in a
    // failure message.
    struct Case {
        const char* what;
        bool swords;
        int from;
        std::function<void(RankIndicator&)> play;
        int count;
    };
    // Captured by reference in one of the cases, so it has to outlive the table.
    const engine::Point origin{10, 10};
    const Case cases[] = {
        {"star gained 1 to 2", false, 1, [](RankIndicator& r) { r.playGainStarAnim(2); }, 2},
        {"stars gained 0 to 2 at once", false, 0, [](RankIndicator& r) { r.playGainStarAnim(2); }, 2},
        {"sword gained 0 to 3 at once", true, 0, [&](RankIndicator& r) { r.playGainStarAnim(3, origin); }, 3},
        {"a gain below the count", false, 2, [](RankIndicator& r) { r.playGainStarAnim(1); }, 1},
        {"a gain above three", false, 3, [](RankIndicator& r) { r.playGainStarAnim(7); }, 3},
        {"star lost 2 to 1", false, 2, [](RankIndicator& r) { r.playLoseStarAnim(1); }, 1},
        {"swords lost 3 to 1 at once", true, 3, [](RankIndicator& r) { r.playLoseStarAnim(1); }, 1},
        {"a loss to three", false, 3, [](RankIndicator& r) { r.playLoseStarAnim(3); }, 3},
        {"rank gained with two", false, 2, [](RankIndicator& r) { r.playGainRankAnim(); }, 0},
        {"rank gained with swords", true, 3, [](RankIndicator& r) { r.playGainRankAnim(); }, 0},
    };
    for (const Case& c : cases) {
        auto indicator = make(c.swords, c.from);
        c.play(*indicator);
        // The count is already final here, before any time has passed. It is the call's target
        // held within the three places, so a gain to 7 leaves 3, and a gain to 1 from 2 leaves 1.
        EXPECT_EQ(indicator->activeStars(), c.count) << c.what;
        // Just over the 3 s that a falling mark needs, so each animation in the table has ended.
        scene.ui.advance(3.1);
        EXPECT_EQ(indicator->marksShown(), c.count) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(atHome(*indicator, i)) << c.what << " place " << i;
            EXPECT_EQ(shows(*indicator, i), i < c.count) << c.what << " place " << i;
        }
    }
}

TEST_F(RankIndicatorTest, AGainedStarFliesInFromAboveRightAtTwiceItsSize) {
    auto stars = make(false, 0);
    stars->playGainStarAnim(2);
    const auto& first = *stars->fronts()[0];
    const engine::Point home = stars->homeOf(0);
    // Only place 0 moves; place 1 waits hidden for the end.
    EXPECT_GT(first.x(), home.x);
    EXPECT_LT(first.y(), home.y);
    EXPECT_EQ(first.scaleX(), 2);
    EXPECT_FALSE(shows(*stars, 1));
    // The fade and the flight overlap: at 1 s the star is partly visible and still at double size,
    // at 2 s it is shrinking on its way, and by 3.05 s it is home.
    scene.ui.advance(1);
    EXPECT_GT(first.alpha(), 0.3); // half way through its fade
    EXPECT_LT(first.alpha(), 0.9);
    EXPECT_NEAR(first.scaleX(), 2, 1e-9); // the move starts at 1 s
    scene.ui.advance(1);
    EXPECT_GT(first.scaleX(), 1);
    EXPECT_LT(first.scaleX(), 2);
    EXPECT_FALSE(shows(*stars, 1));
    scene.ui.advance(1.05);
    EXPECT_TRUE(atHome(*stars, 0));
    // The skipped place is filled without a flight of its own, so that the row matches the count.
    EXPECT_TRUE(shows(*stars, 1));
}

TEST_F(RankIndicatorTest, AGainedSwordFliesFromItsOriginThenDropsIntoPlace) {
    auto swords = make(true, 1);
    const engine::Point origin{20, 40}; // stage coordinates
    swords->playGainStarAnim(2, origin);
    // With one sword already in the row, the gained one is at index 1.
    const auto& sword = *swords->fronts()[1];
    const engine::Point home = swords->homeOf(1);
    // The fronts live in the indicator's own coordinates, so the stage point must be converted
    // before it can be compared.
    const engine::Point start = swords->globalToLocal(origin);
    EXPECT_DOUBLE_EQ(sword.x(), start.x);
    EXPECT_DOUBLE_EQ(sword.y(), start.y);
    EXPECT_EQ(sword.alpha(), 0);
    scene.ui.advance(0.5);
    EXPECT_NEAR(sword.alpha(), 1, 1e-9);
    // At 1.5 s the sword has finished its way across but is still at its starting height; the last
    // 0.45 s cover the drop.
    scene.ui.advance(1.0);
    EXPECT_NEAR(sword.x(), home.x, 1e-6);
    EXPECT_NEAR(sword.y(), start.y, 1e-6); // the drop comes last
    scene.ui.advance(0.45);
    EXPECT_TRUE(atHome(*swords, 1));
}

TEST_F(RankIndicatorTest, ALostMarkFallsTurnsAndFadesInItsLastSecond) {
    auto stars = make(false, 2);
    stars->playLoseStarAnim(1);
    const auto& falling = *stars->fronts()[1];
    const engine::Point home = stars->homeOf(1);
    // Two of the three seconds: the mark has moved and turned but is not yet fading, and its
    // neighbour has not been touched.
    scene.ui.advance(2);
    EXPECT_GT(falling.y(), home.y);
    EXPECT_GT(falling.x(), home.x);
    EXPECT_GT(falling.rotation(), 0);
    EXPECT_NEAR(falling.alpha(), 1, 1e-9);
    EXPECT_TRUE(atHome(*stars, 0));
    scene.ui.advance(0.5);
    EXPECT_LT(falling.alpha(), 1);
    // The full turn is pi / 10, or 18 degrees, spread over 3 s. After 2.5 s the easing is asked
    // for 2.5 / 3 of the way.
    EXPECT_NEAR(falling.rotation(), std::numbers::pi / 10 * engine::ease::strongIn(2.5 / 3), 1e-6);
}

TEST_F(RankIndicatorTest, ARankGainedRaisesGathersAndEmptiesTheRow) {
    auto stars = make(false, 2);
    stars->playGainRankAnim();
    // The count drops at once although both stars are still on show for the animation.
    EXPECT_EQ(stars->activeStars(), 0);
    scene.ui.advance(0.5);
    // A smaller y is higher up, so both stars have been raised.
    EXPECT_LT(stars->fronts()[0]->y(), stars->homeOf(0).y);
    EXPECT_LT(stars->fronts()[1]->y(), stars->homeOf(1).y);
    scene.ui.advance(1.1); // 1.6 s: gathered at the middle place
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(stars->fronts()[i]->x(), stars->homeOf(1).x, 1e-6);
    EXPECT_FALSE(shows(*stars, 2)); // the empty place stays empty throughout
    // At 1.95 s in all the gathered stars are gone too.
    scene.ui.advance(0.35);
    EXPECT_EQ(stars->marksShown(), 0);
}

TEST_F(RankIndicatorTest, SettingTheCountStopsAnAnimationWhereItIs) {
    auto stars = make(false, 0);
    stars->playGainStarAnim(1);
    scene.ui.advance(1.5);
    // Set while the star is in flight. If the old animation ran on, it would move the first front
    // or bring the row back to one mark.
    stars->setActiveStars(3);
    // Time enough for the interrupted flight to have ended, had it not been stopped.
    scene.ui.advance(3);
    EXPECT_EQ(stars->marksShown(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(atHome(*stars, i));
}

} // namespace
