#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <string>

namespace engine {
class EventDispatcher;
}

namespace game {

class BattleModel;
class LocaleController;
class TutorialEvent;

// The battle tutorial: which static message comes before a question, and the dynamic hint when
// the player has been asked to pick a unit and has not done so for 5 s. The server turns each
// kind on or off per battle (showStaticTutorial, showDynamicTutorial of the battle model).
//
// Heard for the whole run, only while the dynamic tutorial is on: the start events
// "SELECTABLE_UNITS_SHOWN", "TARGETABLE_UNITS_SHOWN", "SELECT_RESTORE_TARGET" and
// "SELECT_DESTROY_TARGET" (each restarts the 5 s for its own hint) and the end events
// "ATTACK_UNIT_SELECTED", "UNIT_SELECTED", "UNIT_RESTORE" and "UNIT_DESTROY" (each cancels the
// pending hint; nothing else does). Sent: "SHOW_DYNAMIC_TUTORIAL".
class TutorialController : public engine::Injectable {
public:
    static constexpr double DYNAMIC_TUTORIAL_DELAY = 5;

    void inject(engine::Container& container) override;

    // The "SHOW_STATIC_TUTORIAL" message for the current question, or null: id 1 before a
    // multiple-choice question when none has been shown since the battle was opened, id 2 when
    // one has, id 3 before a first question that is numeric when the player is not the round's
    // attacker. Null while static messages are off.
    std::shared_ptr<TutorialEvent> getStaticBattleEvent() const;

    void onDynamicTutorialStart(engine::Event& event);
    void onDynamicTutorialEnd(engine::Event& event);

    // The start event whose hint is pending; empty when none is.
    const std::string& pendingHint() const { return pendingStart_; }

private:
    void showDynamicHint();
    std::shared_ptr<TutorialEvent> message(const char* type, int id) const;

    engine::EventDispatcher* dispatcher_ = nullptr;
    const BattleModel* battleModel_ = nullptr;
    const LocaleController* locale_ = nullptr;
    std::string pendingStart_;
    engine::OwnerToken owner_;
};

} // namespace game
