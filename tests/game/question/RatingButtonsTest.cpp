/*
 * Drives a RatingButtons pair in a QuestionScene with simulated taps and checks which vote events
 * reach the shared dispatcher. The fixture starts listening for both vote types before a test body
 * runs, so the scene's event list holds the votes in the order they were heard. Tests advance the
 * scene after show, hide or a vote, so that alpha has settled before it is read.
 */
#include "game/views/components/RatingButtons.hpp"

#include "engine/display/TouchProcessor.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/game/question/QuestionScene.hpp"

#include <gtest/gtest.h>

using game::MainGameEvent;
using game::RatingButtons;
using question_test::QuestionScene;

namespace {

class RatingButtonsTest : public ::testing::Test {
protected:
    RatingButtonsTest() {
        scene.listen(MainGameEvent::LIKE_QUESTION);
        scene.listen(MainGameEvent::DISLIKE_QUESTION);
        scene.subLayer->addChild(rating);
        rating->create();
    }
    size_t votes() const { return scene.events.size(); }

    QuestionScene scene;
    std::shared_ptr<RatingButtons> rating = std::make_shared<RatingButtons>();
};

TEST_F(RatingButtonsTest, StartsHiddenAndAHiddenPairSendsNothing) {
    EXPECT_FALSE(rating->visible());
    EXPECT_EQ(rating->alpha(), 0);
    scene.tapOn(*rating->upButton());
    scene.advance(0.5);
    rating->show();
    scene.advance(0.3);
    rating->hide();
    scene.advance(0.3);
    scene.tapOn(*rating->downButton());
    EXPECT_EQ(votes(), 0u);
}

TEST_F(RatingButtonsTest, OneVotePerShowingThenBrightAgainForTheNextQuestion) {
    rating->show();
    scene.advance(0.3);
    scene.tapOn(*rating->upButton());
    EXPECT_EQ(scene.events, std::vector<std::string>{"LIKE_QUESTION"});
    scene.advance(0.3);
    // A vote dims the pair to half and ends its touchability but leaves it visible, so the two
    // taps below add nothing to the count.
    EXPECT_NEAR(rating->alpha(), 0.5, 1e-9);
    EXPECT_TRUE(rating->visible());
    EXPECT_FALSE(rating->touchable());
    scene.tapOn(*rating->downButton());
    scene.tapOn(*rating->upButton());
    EXPECT_EQ(votes(), 1u);

    rating->show();
    scene.advance(0.3);
    EXPECT_NEAR(rating->alpha(), 1, 1e-9);
    EXPECT_TRUE(rating->touchable());
    scene.tapOn(*rating->downButton());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"LIKE_QUESTION", "DISLIKE_QUESTION"}));
}

TEST_F(RatingButtonsTest, TwoFingersOnBothButtonsGiveOneVote) {
    rating->show();
    scene.advance(0.3);
    // Both fingers go down in one process call, before either lifts. Finger 1 lifts first and
    // votes with the down button; finger 2's release then finds the vote spent, so no
    // LIKE_QUESTION follows.
    auto [dx, dy] = QuestionScene::centreOf(*rating->downButton());
    auto [ux, uy] = QuestionScene::centreOf(*rating->upButton());
    scene.touches.enqueue(1, engine::TouchPhase::Began, dx, dy);
    scene.touches.enqueue(2, engine::TouchPhase::Began, ux, uy);
    scene.touches.process(scene.clock.now());
    scene.touches.enqueue(1, engine::TouchPhase::Ended, dx, dy);
    scene.touches.process(scene.clock.now());
    scene.touches.enqueue(2, engine::TouchPhase::Ended, ux, uy);
    scene.touches.process(scene.clock.now());
    EXPECT_EQ(scene.events, std::vector<std::string>{"DISLIKE_QUESTION"});
}

} // namespace
