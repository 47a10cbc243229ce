/*
 * Exercises the rank badge and the battle tile inside a `HomeScene`, where time moves only when a
 * test advances it. The make helpers put a component on the scene's sub layer and call `create()`,
 * and the tests then change its state, advance the clock and read the display objects back. Taps
 * go through the scene, and the game events they cause are collected in `scene.sent`. A count or
 * an index in that list therefore depends on the taps made earlier in the same test.
 */
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/RankIndicator.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <gtest/gtest.h>

using game::BattlePanel;
using game::BattleRankBadge;
using game::MainGameEvent;

namespace {

class TilesTest : public ::testing::Test {
protected:
    TilesTest() {
        // These are the two requests the tile can answer a tap with, so `scene.sent` tells by its
        // type which branch a tap took.
        scene.record({MainGameEvent::GOTO_BATTLE_LOBBY_REQUEST, MainGameEvent::FACEBOOK_LOGIN_REQUEST});
    }

    std::shared_ptr<BattleRankBadge> makeBadge(bool local, bool category, int rank) {
        auto badge = std::make_shared<BattleRankBadge>(local, category, rank, 20);
        // The badge joins the display tree before `create()`, as its size is a share of the
        // viewport: the 20 passed above gives a shield 64 high, which means a viewport height of
        // 320.
        scene.ui.subLayer->addChild(badge);
        badge->create();
        return badge;
    }
    std::shared_ptr<BattlePanel> makePanel() {
        auto panel = std::make_shared<BattlePanel>();
        scene.ui.subLayer->addChild(panel);
        panel->create();
        panel->setPosition(100, 100);
        panel->addNotifications();
        panel->isActive(true);
        // One second outlasts the fade that `isActive(true)` may start, so a test begins with a
        // settled tile that can be tapped.
        scene.ui.advance(1);
        return panel;
    }
    bool badgeShown(const BattlePanel& p) const {
        // Shown means both the badge and its number. A false result needs just one of them hidden,
        // so it doesn't prove that both are.
        return hometest::HomeScene::shown(*p.notificationBadge) &&
               hometest::HomeScene::shown(*p.notificationText);
    }

    hometest::HomeScene scene;
};

TEST_F(TilesTest, TheBadgeShowsItsKindAndItsRankOnTheShield) {
    struct Case {
        bool local, category;
        const char* caption;
        bool swords;
    };
    for (const Case& c : {Case{true, false, "Your rank", true}, Case{false, true, "Category rank", false},
                          Case{false, false, "Rank", true}}) {
        auto badge = makeBadge(c.local, c.category, 7);
        EXPECT_EQ(badge->caption()->text(), c.caption);
        EXPECT_EQ(badge->rankTF()->text(), "7");
        EXPECT_EQ(badge->rank(), 7);
        // Stops the test here if the stars are absent, as the next check dereferences them.
        ASSERT_TRUE(badge->rankStars);
        EXPECT_EQ(badge->rankStars->battleRank, c.swords) << c.caption;
        // 20 % of the viewport's height.
        EXPECT_NEAR(badge->shield()->height(), 64, 1e-6);
    }
    auto badge = makeBadge(true, false, 1);
    badge->setLabelText("Rank", 0.8);
    EXPECT_EQ(badge->caption()->text(), "Rank");
    EXPECT_EQ(badge->caption()->parent(), badge.get());
}

TEST_F(TilesTest, ANewRankPulsesGreenUpRedDownAndNotAtAllUnasked) {
    auto badge = makeBadge(true, false, 5);
    const std::uint32_t plain = badge->rankTF()->color();

    badge->setRank(5); // the same rank: no pulse
    scene.ui.advance(1);
    EXPECT_EQ(badge->rankTF()->color(), plain);
    EXPECT_EQ(badge->rankTF()->scaleX(), 1);

    badge->setRank(3, false); // lower, not shown as a change
    EXPECT_EQ(badge->rankTF()->text(), "3");
    scene.ui.advance(1);
    EXPECT_EQ(badge->rankTF()->color(), plain);

    // Odd legs end in the pulse colour and even legs in the plain one. After 1 s leg 1 ends green,
    // after 2 s leg 2 ends plain, and at 15.1 s the pulse is over with leg 15, an odd one, so the
    // number stays green and enlarged.
    badge->setRank(4); // higher: fifteen legs of 1 s, ending green and large
    EXPECT_EQ(badge->rankTF()->text(), "4");
    EXPECT_EQ(badge->rank(), 4);
    scene.ui.advance(1);
    EXPECT_EQ(badge->rankTF()->color(), BattleRankBadge::RISE_COLOR);
    scene.ui.advance(1);
    EXPECT_EQ(badge->rankTF()->color(), plain); // back again
    scene.ui.advance(13.1);
    EXPECT_EQ(badge->rankTF()->color(), BattleRankBadge::RISE_COLOR);
    EXPECT_NEAR(badge->rankTF()->scaleX(), BattleRankBadge::PULSE_SCALE, 1e-9);

    // A fresh badge is used because the first one keeps its green end state, which would blur the
    // check of the falling colour.
    auto falling = makeBadge(true, false, 5);
    falling->setRank(2);
    scene.ui.advance(1);
    EXPECT_EQ(falling->rankTF()->color(), BattleRankBadge::FALL_COLOR);
}

TEST_F(TilesTest, TheBattleTileCountsWaitingBattlesOnlyWhileUnlocked) {
    auto panel = makePanel();
    panel->unlocked(true);
    // A count of zero shows no badge even on an unlocked tile, so visibility depends on both the
    // lock and the count.
    panel->setNotifications(0);
    scene.ui.advance(1);
    EXPECT_FALSE(badgeShown(*panel));

    panel->setNotifications(3);
    scene.ui.advance(1);
    EXPECT_TRUE(badgeShown(*panel));
    EXPECT_EQ(panel->notificationText->text(), "3");

    panel->unlocked(false); // locking hides the badge and keeps the count
    scene.ui.advance(1);
    EXPECT_FALSE(badgeShown(*panel));
    EXPECT_EQ(panel->notifications(), 3);
    EXPECT_EQ(panel->lockIcon->texture(), scene.ui.store->getTexture("battleLockedIcon"));

    panel->unlocked(true);
    scene.ui.advance(1);
    EXPECT_TRUE(badgeShown(*panel));
    EXPECT_EQ(panel->lockIcon->texture(), scene.ui.store->getTexture("battleUnlockedIcon"));
}

TEST_F(TilesTest, ATapAsksForTheSocialLoginWhileLockedAndOpensTheLobbyOnceUnlocked) {
    auto panel = makePanel();
    panel->unlocked(false);
    scene.tapCentreOf(*panel->backgroundButton);
    // The request leaves with a delay: nothing has been sent 0.15 s after the tap, and it is there
    // at 0.25 s. A check made straight after the tap would miss it.
    scene.ui.advance(0.15);
    EXPECT_TRUE(scene.sent.empty());
    scene.ui.advance(0.1);
    ASSERT_EQ(scene.sent.size(), 1u);
    EXPECT_EQ(scene.sent[0].type, MainGameEvent::FACEBOOK_LOGIN_REQUEST);
    EXPECT_EQ(scene.ui.sounds.count("clickSnd"), 1u);

    panel->unlocked(true);
    scene.tapCentreOf(*panel->backgroundButton);
    scene.ui.advance(0.3);
    ASSERT_EQ(scene.sent.size(), 2u);
    EXPECT_EQ(scene.sent[1].type, MainGameEvent::GOTO_BATTLE_LOBBY_REQUEST);

    // Inactive, it fades away and takes no touch.
    panel->isActive(false);
    scene.ui.advance(0.6);
    EXPECT_FALSE(panel->visible());
    scene.tapCentreOf(*panel->backgroundButton);
    scene.ui.advance(0.3);
    // Still the two events from before: the tap on the inactive tile added none, even after the
    // time a request needs to leave.
    EXPECT_EQ(scene.sent.size(), 2u);
    panel->isActive(true);
    scene.ui.advance(0.6);
    EXPECT_TRUE(hometest::HomeScene::shown(*panel));
    EXPECT_TRUE(panel->touchable());
}

} // namespace
