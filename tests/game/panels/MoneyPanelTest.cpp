// The gold counter and its mediator: the count on the manual clock, placement, taps, and the
// mediator's listener ending with the counter.
#include "game/views/components/MoneyPanel.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "tests/game/panels/PanelScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using game::MainGameEvent;
using game::MoneyPanel;

namespace {

class MoneyPanelTest : public ::testing::Test {
protected:
    explicit MoneyPanelTest(bool phone = true) : scene(phone) {}

    // The counter added as a game screen adds it: its mediator builds and feeds it.
    void addPanel(std::int64_t gold) {
        scene.userModel->localPlayer->gold = gold;
        scene.subLayer->addChild(panel);
    }
    void setGold(std::int64_t gold) { scene.userModel->setMoney(gold, 0); }
    std::string shown() const { return panel->goldTF()->text(); }
    // The numbers shown frame by frame over the seconds.
    std::vector<long long> watch(double seconds) {
        std::vector<long long> values;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            scene.frames(1);
            values.push_back(std::stoll(shown()));
        }
        return values;
    }

    panels_test::PanelScene scene;
    std::shared_ptr<MoneyPanel> panel = std::make_shared<MoneyPanel>();
};

TEST_F(MoneyPanelTest, TheFirstDisplayCountsFromNothingToTheBalanceInASecond) {
    addPanel(350);
    EXPECT_EQ(scene.moneyMediator->moneyPanel(), panel);
    EXPECT_EQ(shown(), "0");
    std::vector<long long> values = watch(1);
    EXPECT_EQ(values.back(), 350);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](long long v) { return v > 0 && v < 350; }), 3);
    EXPECT_EQ(panel->gold(), 350);
}

TEST_F(MoneyPanelTest, EveryUpdateCountsToTheGoldFromTheLastAmountGiven) {
    addPanel(350);
    scene.advance(1.5);

    // The same balance again: the same number, no visible count.
    setGold(350);
    for (long long v : watch(1.2)) EXPECT_EQ(v, 350);

    // An update half way through a count: it jumps to the last target and counts on from there.
    setGold(0);
    scene.advance(1.2);
    setGold(350);
    scene.advance(0.5);
    const long long before = std::stoll(shown());
    ASSERT_LT(before, 350);
    setGold(500);
    std::vector<long long> values = watch(1);
    // The counter writes every third frame: the first new number is the last target or above.
    auto first = std::find_if(values.begin(), values.end(), [&](long long v) { return v != before; });
    ASSERT_NE(first, values.end());
    EXPECT_LT(first - values.begin(), 3);
    EXPECT_GE(*first, 350);
    EXPECT_TRUE(std::is_sorted(first, values.end()));
    EXPECT_EQ(values.back(), 500);

    // A lower balance counts down.
    setGold(120);
    scene.advance(1.1);
    setGold(90);
    values = watch(1);
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
    EXPECT_GT(values.front(), 90);
    EXPECT_EQ(values.back(), 90);
}

TEST_F(MoneyPanelTest, ATapClicksAndTellsTheDispatcher) {
    addPanel(10);
    scene.listen(MainGameEvent::MONEY_PANEL_TOUCHED);
    scene.tapOn(*panel->background());
    EXPECT_EQ(scene.heard(MainGameEvent::MONEY_PANEL_TOUCHED).size(), 1u);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 1u);
}

TEST_F(MoneyPanelTest, RemovedWithItsScreenTheCounterHearsNoMoreUpdates) {
    addPanel(200);
    scene.advance(1.1);
    scene.subLayer->removeChild(panel.get());
    EXPECT_EQ(scene.moneyMediator->moneyPanel(), nullptr);
    EXPECT_TRUE(panel->isDestroyed());
    setGold(999);
    scene.advance(1.1);
    EXPECT_EQ(panel->gold(), 200);

    // The next game screen's counter starts from nothing again.
    auto next = std::make_shared<MoneyPanel>();
    scene.subLayer->addChild(next);
    scene.advance(1.1);
    EXPECT_EQ(next->goldTF()->text(), "999");
}

TEST_F(MoneyPanelTest, ThePhoneCounterLiesInTheBottomLeftCorner) {
    addPanel(0);
    const engine::Rectangle& vp = scene.layout().visVP;
    engine::Rectangle r = panel->background()->getBounds(scene.stage.get());
    // Fitted into (1, 84, 16, 15): the 2:1 picture fills the height... or the width.
    EXPECT_GE(r.x, vp.width * 0.01 - 0.01);
    EXPECT_LE(r.right(), vp.width * 0.17 + 0.01);
    EXPECT_GE(r.y, vp.height * 0.84 - 0.01);
    EXPECT_LE(r.bottom(), vp.height * 0.99 + 0.01);
    EXPECT_TRUE(std::abs(r.width - vp.width * 0.16) < 0.01 || std::abs(r.height - vp.height * 0.15) < 0.01);
    // The number on the right part of the picture.
    engine::Rectangle t = panel->goldTF()->getBounds(scene.stage.get());
    EXPECT_NEAR(t.x, r.x + 0.51 * r.width, 0.5);
}

class TabletMoneyPanelTest : public MoneyPanelTest {
protected:
    TabletMoneyPanelTest() : MoneyPanelTest(false) {}
};

TEST_F(TabletMoneyPanelTest, TheTabletCounterStandsUprightInTheBottomLeftCorner) {
    addPanel(0);
    const engine::Rectangle& vp = scene.layout().visVP;
    engine::Rectangle r = panel->background()->getBounds(scene.stage.get());
    EXPECT_GT(r.height, r.width);
    EXPECT_GE(r.y, vp.height * 0.75 - 0.01);
    EXPECT_LE(r.bottom(), vp.height * 0.975 + 0.01);
    engine::Rectangle t = panel->goldTF()->getBounds(scene.stage.get());
    EXPECT_NEAR(t.y, r.y + 0.2 * r.height, 0.5);
    EXPECT_NEAR(t.width, r.width, 0.5);
}

} // namespace
