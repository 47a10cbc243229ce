/*
 * Checks when the battle tutorial speaks. Static messages are asked for: getStaticBattleEvent
 * chooses one from the model's flag, current question, question counter and attacker flag. Dynamic
 * hints come by themselves as events, 5 seconds after a selection starts, unless a choice or a
 * newer selection comes first. The fixture sends those events through the scene's dispatcher,
 * moves the scene's clock by hand and collects the hints in a list.
 */
#include "game/controllers/TutorialController.hpp"

#include "game/controllers/LocaleController.hpp"
#include "game/data/Question.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::MainGameEvent;
using game::TutorialEvent;

namespace {

class TutorialTest : public ::testing::Test {
protected:
    // The scene runs the callback while it is being built, which fills model and tutorial. The
    // body runs after that, so the texts and the listener can use a finished scene.
    TutorialTest()
        : scene([this](engine::Container& c) {
              model = c.make<game::BattleModel>();
              tutorial = c.make<game::TutorialController>();
          }) {
        game::LocaleController::Table texts;
        // Each stem gives two entries, such as "LOC_RestoreSelectionTutorial_Title" and "_Text",
        // with different words, so a mixed-up title and text would be noticed.
        for (const char* stem : {"LOC_TutorialBeforeFirstQuestion", "LOC_TutorialBeforeSecondQuestion",
                                 "LOC_TutorialBeforeFirstAttackQuestion", "LOC_AttackerSelectionTutorial",
                                 "LOC_DefenderSelectionTutorial", "LOC_RestoreSelectionTutorial",
                                 "LOC_DestroySelectionTutorial"}) {
            texts[std::string(stem) + "_Title"].text = std::string(stem) + " title";
            texts[std::string(stem) + "_Text"].text = std::string(stem) + " text";
        }
        scene.locale().setTexts("en", texts);
        hints = scene.dispatcher().addEventListener(
            TutorialEvent::SHOW_DYNAMIC_TUTORIAL, [this](engine::Event& e) {
                // The cast is unchecked and relies on this event type being sent with a
                // TutorialEvent.
                auto& hint = static_cast<TutorialEvent&>(e);
                shown.push_back({hint.id, hint.title, hint.text, scene.clock.now()});
            });
    }

    // shownBefore counts the questions that came earlier, so 0 stands for the first one.
    void ask(int kind, int shownBefore, bool attacker) {
        model->currentQuestion = std::make_shared<game::Question>(kind);
        model->questionCounter = shownBefore;
        model->isQuestionAttacker = attacker;
    }
    // 0 stands for "no message", which works because the ids expected in the tests start at 1.
    int staticId() const {
        auto event = tutorial->getStaticBattleEvent();
        return event ? event->id : 0;
    }
    void send(const char* type) { scene.dispatcher().dispatchEventWith(type); }

    struct Shown {
        int id;
        std::string title, text;
        double at;
    };

    // Made by the scene's set-up, so declared before it.
    std::shared_ptr<game::BattleModel> model;
    std::shared_ptr<game::TutorialController> tutorial;
    test_support::UiScene scene;
    std::vector<Shown> shown;
    // Declared after shown and the scene, so it is destroyed before them; its listener writes to
    // shown and reads the scene's clock.
    engine::Subscription hints;
};

constexpr int CHOICE = game::Question::MULTIPLE_SELECTION;
constexpr int NUMERIC = game::Question::DIGITAL_INPUT;

} // namespace

TEST_F(TutorialTest, StaticMessagesComeBeforeTheFirstQuestionsOnly) {
    struct Case {
        int kind, shownBefore;
        bool attacker;
        int id;
    };
    // Multiple choice gives message 1 and then 2, then nothing, and the first one does not depend
    // on the attacker flag. A numeric question gives message 3 when it is the first and the player
    // is not its attacker.
    const Case cases[] = {
        {CHOICE, 0, false, 1},  {CHOICE, 0, true, 1},  {CHOICE, 1, false, 2},  {CHOICE, 2, false, 0},
        {NUMERIC, 0, false, 3}, {NUMERIC, 0, true, 0}, {NUMERIC, 1, false, 0},
    };
    model->showStaticTutorial = true;
    for (const Case& c : cases) {
        ask(c.kind, c.shownBefore, c.attacker);
        EXPECT_EQ(staticId(), c.id) << "kind " << c.kind << ", " << c.shownBefore << " shown, attacker "
                                    << c.attacker;
    }

    ask(CHOICE, 0, false);
    auto event = tutorial->getStaticBattleEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type(), TutorialEvent::SHOW_STATIC_TUTORIAL);
    EXPECT_EQ(event->title, "LOC_TutorialBeforeFirstQuestion title");
    EXPECT_EQ(event->text, "LOC_TutorialBeforeFirstQuestion text");

    // Opening a battle again counts from 0: the first message comes again.
    model->questionCounter = 2;
    // A counter of 2 would give no message, so id 1 below shows that clean() sets it back. The
    // flag and the question are set again after the call, since the check needs both.
    model->clean();
    model->showStaticTutorial = true;
    model->currentQuestion = std::make_shared<game::Question>(CHOICE);
    EXPECT_EQ(staticId(), 1);

    model->showStaticTutorial = false;
    EXPECT_EQ(staticId(), 0);
    model->showStaticTutorial = true;
    // Between questions there is none to look at, and the answer is then no message.
    model->currentQuestion = nullptr;
    EXPECT_EQ(staticId(), 0);
}

TEST_F(TutorialTest, AHintComesAfterFiveSecondsWithoutAChoice) {
    model->showDynamicTutorial = true;
    // An attacker chosen at 4.9 s: no hint. The targets then shown: a new wait of 5 s.
    send(MainGameEvent::SELECTABLE_UNITS_SHOWN);
    scene.advance(4.9);
    send(MainGameEvent::ATTACK_UNIT_SELECTED);
    // Noted before the event is sent, so the delay is measured from the second wait and not from
    // the first.
    double targets = scene.clock.now();
    send(MainGameEvent::TARGETABLE_UNITS_SHOWN);
    scene.advance(4.9);
    // This is 9.8 s after the first start, so a hint left over from that wait would already be in
    // the list.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(tutorial->pendingHint(), MainGameEvent::TARGETABLE_UNITS_SHOWN);
    // 4.9 + 0.2 = 5.1 s, just past the limit.
    scene.advance(0.2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, TutorialEvent::DEFENDER_SELECTION);
    EXPECT_EQ(shown[0].title, "LOC_DefenderSelectionTutorial title");
    EXPECT_EQ(shown[0].text, "LOC_DefenderSelectionTutorial text");
    EXPECT_NEAR(shown[0].at - targets, 5.0, 0.02);
    EXPECT_TRUE(tutorial->pendingHint().empty());

    // Each start event leads to its own hint; a new one restarts the wait; each end event cancels.
    struct Case {
        const char* start;
        int id;
    };
    // The first wait would end 2 s into the advance of 4, so an unchanged count shows that the new
    // event replaced it. Another 1.1 s makes 5.1 s for the new wait. Removing the hint afterwards
    // brings the list back to one entry for the next round.
    for (Case c :
         {Case{MainGameEvent::SELECTABLE_UNITS_SHOWN, 4}, Case{MainGameEvent::SELECT_RESTORE_TARGET, 6},
          Case{MainGameEvent::SELECT_DESTROY_TARGET, 7}}) {
        send(MainGameEvent::TARGETABLE_UNITS_SHOWN);
        scene.advance(3);
        send(c.start);
        scene.advance(4);
        EXPECT_EQ(shown.size(), 1u) << c.start;
        scene.advance(1.1);
        ASSERT_EQ(shown.size(), 2u) << c.start;
        EXPECT_EQ(shown[1].id, c.id);
        shown.pop_back();
    }
    // 2 s before the cancelling event and 6 s after it make 8 s, well past the limit. The one
    // entry left is the hint from the first part.
    for (const char* end :
         {MainGameEvent::ATTACK_UNIT_SELECTED, game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED,
          game::BattleSelectionEvent::UNIT_RESTORE, game::BattleSelectionEvent::UNIT_DESTROY}) {
        send(MainGameEvent::SELECT_DESTROY_TARGET);
        scene.advance(2);
        send(end);
        scene.advance(6);
        EXPECT_EQ(shown.size(), 1u) << end;
    }
}

// With the flag off a start event does not even leave a pending hint, so there is nothing that
// could come later.
TEST_F(TutorialTest, WithDynamicHintsOffNoHintEverComes) {
    model->showDynamicTutorial = false;
    send(MainGameEvent::SELECTABLE_UNITS_SHOWN);
    send(MainGameEvent::SELECT_RESTORE_TARGET);
    scene.advance(60);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(tutorial->pendingHint().empty());
}
