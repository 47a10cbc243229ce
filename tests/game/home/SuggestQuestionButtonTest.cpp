#include "game/views/components/SuggestQuestionButton.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/system/Browser.hpp"
#include "game/utils/UrlUtil.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <gtest/gtest.h>

using game::SuggestQuestionButton;

namespace {

class SuggestQuestionButtonTest : public ::testing::Test {
protected:
    SuggestQuestionButtonTest() {
        // UrlUtil is given the address of a fixture member, so the destructor takes it back before
        // that member is destroyed.
        game::UrlUtil::useBrowser(&browser);
        button = std::make_shared<SuggestQuestionButton>(80, 40);
        scene.ui.subLayer->addChild(button);
        button->create();
        button->setPosition(200, 10);
    }
    ~SuggestQuestionButtonTest() override { game::UrlUtil::useBrowser(nullptr); }

    double scrollWidth() const { return button->scroll->width(); }
    // Queues a hover and processes it at the current time, so its effect can be checked without
    // advancing the clock.
    void hover(double x, double y) {
        scene.ui.touches.enqueue(0, engine::TouchPhase::Hover, x, y);
        scene.ui.touches.process(scene.ui.clock.now());
    }

    hometest::HomeScene scene;
    std::vector<std::string> opened;
    engine::Browser browser{{}, [this](const std::string& url) {
                                opened.push_back(url);
                                return true;
                            }};
    std::shared_ptr<SuggestQuestionButton> button;
};

TEST_F(SuggestQuestionButtonTest, ATapUnrollsTheScrollAndOpensTheSuggestPageOnceEachTime) {
    // Rolled up, the scroll has 80 percent of the button's width, 0.8 * 80 = 64, and is centred:
    // (80 - 64) / 2 = 8.
    EXPECT_DOUBLE_EQ(scrollWidth(), 64); // 80 % closed
    EXPECT_DOUBLE_EQ(button->scroll->x(), 8);
    EXPECT_DOUBLE_EQ(button->quill->x(), 40);
    scene.ui.tap(240, 30);
    EXPECT_TRUE(button->animationStarted());
    scene.ui.advance(0.2);
    scene.ui.tap(240, 30); // a second tap: a second page, the unrolling goes on
    // The taps come at 0 and 0.2 seconds. At 0.39 no page is open, at 0.44 the first is, and at
    // 0.64 the second: each tap runs its own delay.
    scene.ui.advance(0.19);
    EXPECT_TRUE(opened.empty());
    EXPECT_GT(scrollWidth(), 70);
    scene.ui.advance(0.05);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://web.test/suggest");
    scene.ui.advance(0.2);
    EXPECT_EQ(opened.size(), 2u);
    scene.ui.advance(0.5);
    EXPECT_FALSE(button->animationStarted());
    EXPECT_NEAR(scrollWidth(), 64, 0.5);
    // The two taps and the two pages.
    EXPECT_EQ(scene.ui.sounds.count("clickSnd"), 4u);
}

TEST_F(SuggestQuestionButtonTest, ATouchElsewhereRollsItUpAndThePageStillOpens) {
    scene.ui.tap(240, 30);
    scene.ui.advance(0.1);
    scene.ui.tap(20, 300);
    EXPECT_FALSE(button->animationStarted());
    // The page opens by 0.1 + 0.35 = 0.45 seconds after the tap, although the scroll was rolled up
    // at 0.1.
    scene.ui.advance(0.35);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SuggestQuestionButtonTest, APointerRestingOnItUnrollsItWithoutOpeningAnything) {
    hover(240, 30);
    EXPECT_TRUE(button->animationStarted());
    scene.ui.advance(0.5);
    // Fully unrolled, the scroll fills the button's width of 80.
    EXPECT_NEAR(scrollWidth(), 80, 0.5);
    hover(20, 300);
    EXPECT_FALSE(button->animationStarted());
    scene.ui.advance(1);
    EXPECT_NEAR(scrollWidth(), 64, 0.5);
    EXPECT_TRUE(opened.empty());
}

TEST_F(SuggestQuestionButtonTest, APageStillToOpenWhenTheButtonGoesDoesNotOpen) {
    scene.ui.tap(240, 30);
    // Destroyed before the delay is over, the button must drop the pending page; a full second
    // would be ample for it to open.
    button->destroy();
    scene.ui.advance(1);
    EXPECT_TRUE(opened.empty());
    scene.ui.tap(20, 300); // no stage listener left behind
    EXPECT_TRUE(scene.reports.empty());
}

} // namespace
