/*
 * Checks the accordion: bars that unfold their content with an animation, and the menu that
 * decides which of them are open. A tap makes the bar report `ACCORDION_BAR_TOUCH`, and the menu
 * reacts by toggling it, unless it was built as not toggleable. A bar's open state changes at
 * once, while its height, fade and icon follow over time, so the tests advance the scene before
 * they read sizes. The helpers build menus and bars of fixed sizes, on which the expected numbers
 * rest.
 */
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/AccordionMenu.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using game::AccordionBar;
using game::AccordionMenu;

namespace {

class AccordionTest : public ::testing::Test {
public:
    AccordionTest() {
        scene.addTexture("accordionBarOpenIcon", 20, 20);
        // The titles passed to `bar()` are keys into this table, not the texts shown.
        game::LocaleController::Table texts;
        texts["ActiveGames"].text = "Your battles";
        texts["GameBuddies"].text = "Friends";
        scene.locale().setTexts("en", texts);
    }

    // The default height of 300 leaves room for two bars with one of them open: 136 + 40 = 176.
    std::shared_ptr<AccordionMenu> menu(bool autoClose = true, bool toggleable = true, double height = 300) {
        auto m = std::make_shared<AccordionMenu>(400, height, autoClose, toggleable);
        m->setPosition(40, 10);
        scene.subLayer->addChild(m);
        return m;
    }

    // A bar 400 x 40 with content 100 high, added to the menu and then created.
    std::shared_ptr<AccordionBar> bar(AccordionMenu& m, const std::string& title = "ActiveGames",
                                      bool touchable = true) {
        // Content is set after `create()`. At 100 high it accounts for the `contentOpenHeight` and
        // the open height that the tests expect.
        auto b = std::make_shared<AccordionBar>();
        m.addBar(b);
        b->create(title, 400, 40, "BaseButtonBlue", "accordionBarActive", 0, touchable);
        b->setContent(std::make_shared<engine::Quad>(380, 100));
        return b;
    }

    void tapBar(const AccordionBar& b) {
        // Runs a frame first, so that the bars stand where the last change put them before the tap
        // point is worked out.
        m_validate();
        // The centre of a closed bar of 400 x 40. It is converted because the menu itself is
        // shifted by (40, 10).
        engine::Point p = b.localToGlobal({200, 20});
        scene.tap(p.x, p.y);
        // Longer than the animation, so the next step starts with bars at rest.
        scene.advance(0.5);
    }
    void m_validate() { scene.frames(1); }

    // One letter per bar in the given order: "O-" means that the first is open and the second
    // closed.
    static std::string states(const std::vector<std::shared_ptr<AccordionBar>>& bars) {
        std::string s;
        for (const auto& b : bars) s += b->isOpen() ? "O" : "-";
        return s;
    }

    test_support::UiScene scene;
};

TEST_F(AccordionTest, AnOpenBarGrowsByItsContentAndShrinksBackWhenClosed) {
    auto m = menu();
    auto b = bar(*m);
    EXPECT_DOUBLE_EQ(b->height(), 40);
    EXPECT_DOUBLE_EQ(b->contentOpenHeight, 100);
    EXPECT_FALSE(b->contentLayer()->visible());
    EXPECT_NEAR(b->openIcon()->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(b->titleTF()->text(), "Your battles");

    b->open();
    EXPECT_TRUE(b->isOpen());
    EXPECT_TRUE(b->barButton()->isSelected());
    EXPECT_DOUBLE_EQ(b->barButton()->x(), 4); // inset by 10 % of the closed height
    EXPECT_DOUBLE_EQ(b->barButton()->y(), 4);
    // Applies the pending layout now, so the new size can be read without waiting for a frame. The
    // inset of 4 on each side leaves 400 - 8 = 392 by 40 - 8 = 32.
    b->barButton()->validate();
    EXPECT_DOUBLE_EQ(b->barButton()->width(), 392);
    EXPECT_DOUBLE_EQ(b->barButton()->height(), 32);
    scene.advance(0.15);
    // Halfway through, the height lies strictly between the closed 40 and the open 136, which
    // shows that it is animated and doesn't jump.
    EXPECT_GT(b->height(), 40);
    EXPECT_LT(b->height(), 136);
    scene.advance(0.2);
    // The open height is 136 and not 40 + 100 = 140: it is the top inset of 4, the shrunken button
    // of 32 and the content of 100.
    EXPECT_DOUBLE_EQ(b->height(), 136);
    EXPECT_DOUBLE_EQ(b->contentSkin()->height(), 136);
    EXPECT_DOUBLE_EQ(b->contentLayer()->y(), 40);
    EXPECT_DOUBLE_EQ(b->contentLayer()->alpha(), 1);
    EXPECT_TRUE(b->titleContentLayer()->visible());
    EXPECT_NEAR(b->openIcon()->rotation(), 0, 1e-9);

    b->close();
    EXPECT_FALSE(b->isOpen());
    EXPECT_FALSE(b->barButton()->isSelected());
    EXPECT_DOUBLE_EQ(b->barButton()->x(), 0);
    scene.advance(0.35);
    EXPECT_DOUBLE_EQ(b->height(), 40);
    EXPECT_FALSE(b->contentLayer()->visible());
    EXPECT_DOUBLE_EQ(b->contentLayer()->y(), 40); // it fades where it stands
    EXPECT_FALSE(b->titleContentLayer()->visible());
    EXPECT_NEAR(b->openIcon()->rotation(), std::numbers::pi / 2, 1e-9);
}

TEST_F(AccordionTest, ClosingDuringTheOpeningGoesBackFromWhereItIs) {
    auto m = menu();
    auto b = bar(*m);
    b->open();
    scene.advance(0.15);
    double midway = b->height();
    b->close();
    // Larger than any real height, so the first comparison can't fail on the starting value.
    double previous = 1e9;
    for (int frame = 1; frame <= 21; ++frame) {
        scene.frames(1);
        if (frame == 1) {
            // The first frame may differ a little from the height at the moment of closing, but
            // must stay near it. Starting over from the full 136 or dropping to 40 would both be
            // wrong.
            EXPECT_GT(b->height(), midway - 10); // no jump to either end
        } else if (frame > 2) {
            // From the third frame on the height may only shrink or stay. The second frame is left
            // out of both checks.
            EXPECT_LE(b->height(), previous);
        }
        previous = b->height();
    }
    EXPECT_DOUBLE_EQ(b->height(), 40);
}

TEST_F(AccordionTest, TheBarsOfTheMenuFollowTheRuleOfOneOpenAtATime) {
    auto m = menu();
    auto a = bar(*m, "ActiveGames");
    auto b = bar(*m, "GameBuddies");
    std::vector<std::shared_ptr<AccordionBar>> bars{a, b};
    struct Step {
        AccordionBar* tapped;
        const char* expected;
    };
    // The sequence covers opening, switching to the other bar, closing the open one, opening it
    // again and switching back. The second tap shows the rule: opening B closes A without a tap on
    // A.
    const Step steps[] = {
        {a.get(), "O-"}, {b.get(), "-O"}, {b.get(), "--"}, {b.get(), "-O"}, {a.get(), "O-"}};
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("tap " + std::to_string(++n));
        tapBar(*step.tapped);
        EXPECT_EQ(states(bars), step.expected);
    }
    // The column follows the heights: B stands under the open A.
    EXPECT_DOUBLE_EQ(b->y(), a->y() + 136);
}

TEST_F(AccordionTest, WithoutAutoCloseEveryBarTogglesByItself) {
    auto m = menu(false);
    auto a = bar(*m, "ActiveGames");
    auto b = bar(*m, "GameBuddies");
    std::vector<std::shared_ptr<AccordionBar>> bars{a, b};
    tapBar(*a);
    tapBar(*b);
    EXPECT_EQ(states(bars), "OO");
    tapBar(*a);
    EXPECT_EQ(states(bars), "-O");
    // One bar is open, but without auto-close the menu doesn't track a current one, so null here
    // doesn't mean that all bars are closed.
    EXPECT_FALSE(m->currentBar());
}

TEST_F(AccordionTest, ANonToggleableMenuIgnoresTapsButOpensBarsFromCode) {
    auto m = menu(true, false);
    auto a = bar(*m, "ActiveGames");
    auto b = bar(*m, "GameBuddies");
    std::vector<std::shared_ptr<AccordionBar>> bars{a, b};
    int touches = 0;
    auto sub = a->addEventListener(AccordionBar::ACCORDION_BAR_TOUCH, [&](engine::Event&) { ++touches; });
    tapBar(*a);
    // The touch is reported by the bar and ignored by the menu, so other listeners still learn of
    // it.
    EXPECT_EQ(touches, 1); // the bar still reports it
    EXPECT_EQ(states(bars), "--");
    m->toggleBar(a);
    scene.advance(0.5);
    EXPECT_EQ(states(bars), "O-");
    m->toggleBar(b);
    // Read without advancing the scene: switching bars changes both states inside the call, and
    // only the heights lag behind.
    EXPECT_EQ(states(bars), "-O");
    EXPECT_EQ(m->currentBar(), b);
}

TEST_F(AccordionTest, AnUntouchableBarAndADragOverABarDoNotReport) {
    // Two closed bars take 2 * 40 = 80, more than the height of 60, which gives the menu something
    // to scroll.
    auto m = menu(true, true, 60); // shorter than its bars: it can be dragged
    auto a = bar(*m, "ActiveGames", false);
    auto b = bar(*m, "GameBuddies");
    int reports = 0;
    auto subA = a->addEventListener(AccordionBar::ACCORDION_BAR_TOUCH, [&](engine::Event&) { ++reports; });
    auto subB = b->addEventListener(AccordionBar::ACCORDION_BAR_TOUCH, [&](engine::Event&) { ++reports; });
    tapBar(*a);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(a->isOpen());

    scene.frames(1);
    // Ten below the top edge of B and not at its centre: B spans 40 to 80 in the column and only
    // the part above 60 is visible, so the press lands at 50.
    engine::Point start = b->localToGlobal({200, 10});
    scene.press(start.x, start.y);
    for (int i = 1; i <= 6; ++i) {
        scene.frames(1);
        // Six moves of 5 add up to 30 upwards, one per frame, and the release happens at the same
        // point. The gesture counts as scrolling and not as a tap.
        scene.move(start.x, start.y - 5 * i);
    }
    scene.release(start.x, start.y - 30);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(b->isOpen());
}

TEST_F(AccordionTest, TheTitleIsReadAgainAfterAChangeOfLanguage) {
    auto m = menu();
    auto a = bar(*m, "ActiveGames");
    game::LocaleController::Table german;
    german["ActiveGames"].text = "Deine Schlachten";
    scene.locale().setTexts("de", german);
    // The bar has to look its title up again from the key, so it must keep the key and not just
    // the text it showed.
    a->swapLanguage();
    EXPECT_EQ(a->titleTF()->text(), "Deine Schlachten");
}

TEST_F(AccordionTest, DestroyStopsTheAnimationAndReleasesTheBars) {
    auto m = menu();
    auto a = bar(*m, "ActiveGames");
    m->toggleBar(a);
    // Stops in the middle of the opening, so that `destroy()` meets a running animation.
    scene.advance(0.1);
    m->destroy();
    // A second call must do no harm, as the bars have been released by then.
    m->destroy();
    // The test's own pointer keeps the bar alive after the menu has let go of it, so its state can
    // still be read.
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_EQ(a->numChildren(), 0u);
    EXPECT_TRUE(m->bars().empty());
    scene.advance(1); // nothing runs for the released bar
}

} // namespace
