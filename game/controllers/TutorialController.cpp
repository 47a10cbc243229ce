/*
 * Supplies the tutorial messages of a battle by two routes. The static route is a query:
 * getStaticBattleEvent reads the battle model and returns a message without sending it. The
 * dynamic route runs on events: a start event is kept in pendingStart_ and starts a delayed call,
 * an end event cancels both, and when the delay runs out showDynamicHint turns the kept event into
 * an id and dispatches the hint. Both routes build their text in message(). Until inject has run,
 * the model pointer is null and the query and the handlers do nothing.
 */
#include "game/controllers/TutorialController.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Question.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"

#include <array>

namespace game {
namespace {

// Scheduling and cancelling must use this same tag with the same owner, or a cancelled hint would
// still appear.
constexpr const char* kHintTag = "showDynamicHint";

struct Message {
    int id;
    const char* stem; // the localisation id without "_Title" / "_Text"
};

// showDynamicHint dereferences what message() returns, so each id that hintFor can give needs a
// row here; for an id without one message() returns null.
constexpr std::array<Message, 7> kMessages = {{
    {TutorialEvent::FIRST_QUESTION, "LOC_TutorialBeforeFirstQuestion"},
    {TutorialEvent::SECOND_QUESTION, "LOC_TutorialBeforeSecondQuestion"},
    {TutorialEvent::FIRST_ATTACK_QUESTION, "LOC_TutorialBeforeFirstAttackQuestion"},
    {TutorialEvent::ATTACKER_SELECTION, "LOC_AttackerSelectionTutorial"},
    {TutorialEvent::DEFENDER_SELECTION, "LOC_DefenderSelectionTutorial"},
    {TutorialEvent::RESTORE_SELECTION, "LOC_RestoreSelectionTutorial"},
    {TutorialEvent::DESTROY_SELECTION, "LOC_DestroySelectionTutorial"},
}};

// The hint each start event leads to.
int hintFor(const std::string& startType) {
    if (startType == MainGameEvent::SELECTABLE_UNITS_SHOWN) return TutorialEvent::ATTACKER_SELECTION;
    if (startType == MainGameEvent::TARGETABLE_UNITS_SHOWN) return TutorialEvent::DEFENDER_SELECTION;
    if (startType == MainGameEvent::SELECT_RESTORE_TARGET) return TutorialEvent::RESTORE_SELECTION;
    if (startType == MainGameEvent::SELECT_DESTROY_TARGET) return TutorialEvent::DESTROY_SELECTION;
    // 0 means no hint, and showDynamicHint then sends nothing. A start event added in inject needs
    // its own case above, or its wait ends silently.
    return 0;
}

} // namespace

void TutorialController::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    battleModel_ = &c.get<BattleModel>();
    locale_ = &c.get<LocaleController>();
    for (const char* type : {MainGameEvent::SELECTABLE_UNITS_SHOWN, MainGameEvent::TARGETABLE_UNITS_SHOWN,
                             MainGameEvent::SELECT_RESTORE_TARGET, MainGameEvent::SELECT_DESTROY_TARGET})
        c.handle(this, type, &TutorialController::onDynamicTutorialStart);
    for (const char* type :
         {MainGameEvent::ATTACK_UNIT_SELECTED, BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED,
          BattleSelectionEvent::UNIT_RESTORE, BattleSelectionEvent::UNIT_DESTROY})
        c.handle(this, type, &TutorialController::onDynamicTutorialEnd);
}

std::shared_ptr<TutorialEvent> TutorialController::getStaticBattleEvent() const {
    if (!battleModel_ || !battleModel_->showStaticTutorial || !battleModel_->currentQuestion) return nullptr;
    int shown = battleModel_->questionCounter;
    // Stays 0, and so gives null, for a multiple-choice question once the counter is 2 or more,
    // and for any other kind once it is above 0.
    int id = 0;
    if (battleModel_->currentQuestion->kind == Question::MULTIPLE_SELECTION) {
        if (shown == 0) id = TutorialEvent::FIRST_QUESTION;
        if (shown == 1) id = TutorialEvent::SECOND_QUESTION;
    } else if (shown == 0 && !battleModel_->isQuestionAttacker) {
        id = TutorialEvent::FIRST_ATTACK_QUESTION;
    }
    return id ? message(TutorialEvent::SHOW_STATIC_TUTORIAL, id) : nullptr;
}

void TutorialController::onDynamicTutorialStart(engine::Event& e) {
    if (!battleModel_ || !battleModel_->showDynamicTutorial) return;
    // Cancelling first keeps at most one hint waiting. With a second start event 3 s after the
    // first, the hint comes 8 s after the first, for the second event.
    engine::Juggler::main().cancelDelayedCalls(owner_, kHintTag);
    pendingStart_ = e.type();
    engine::Juggler::main().delayedCall(
        owner_, DYNAMIC_TUTORIAL_DELAY, [this] { showDynamicHint(); }, kHintTag);
}

void TutorialController::onDynamicTutorialEnd(engine::Event&) {
    if (!battleModel_ || !battleModel_->showDynamicTutorial) return;
    engine::Juggler::main().cancelDelayedCalls(owner_, kHintTag);
    pendingStart_.clear();
}

void TutorialController::showDynamicHint() {
    int id = hintFor(pendingStart_);
    // Cleared after the id is worked out but before the dispatch, so listeners that ask
    // pendingHint() already find it empty.
    pendingStart_.clear();
    if (!id || !dispatcher_) return;
    dispatcher_->dispatchEvent(*message(TutorialEvent::SHOW_DYNAMIC_TUTORIAL, id));
}

std::shared_ptr<TutorialEvent> TutorialController::message(const char* type, int id) const {
    for (const Message& m : kMessages) {
        if (m.id != id) continue;
        std::string stem = m.stem;
        // Without a locale controller the bare localisation id is shown, for example
        // "LOC_RestoreSelectionTutorial_Title".
        std::string title = locale_ ? locale_->getString(stem + "_Title") : stem + "_Title";
        std::string text = locale_ ? locale_->getString(stem + "_Text") : stem + "_Text";
        return std::make_shared<TutorialEvent>(type, std::move(title), std::move(text), id);
    }
    return nullptr;
}

} // namespace game
