#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/BattleScreen.hpp"

#include <functional>
#include <memory>

namespace engine {
class Event;
}

namespace game {

class BattleModel;

// The one mediator of the battle screen. The battle controller never touches a view: it plays the
// server's screens back as events on the shared dispatcher, and this mediator turns each into
// calls on the attached screen, its question display and its booster panel. It forwards the
// booster panel's requests and the question rating to the controller, plays the opponent's turn
// back (every duel, then every army booster of the opponent, then "ALL_SUMMARY_COMPLETE") and
// opens the end-of-battle window.
//
// Heard while a screen is attached (payloads are the event's data):
//   "SHOW_BATTLE_INTRO"                     showBattleIntro
//   "DRAW_BATTLE_UNITS"                     updatePlayerUnits for slot 0, then 1, when the model has
//                                           the army (a slot is drawn once per screen)
//   "UPDATE_UNITS", "SHOW_UNITS_DESTROYED", "SHOW_UNIT_DEFENSE"
//     a UnitRef (or JSON {playerId, unitId}) addUnit, killUnit, playDefenseAnim
//   "QUESTION_UNIT_SELECTION"               the opponent's attacker selected at once, the local
//                                           defender targeted at 1.5 s, the attacker deselected at 4 s
//   "BATTLE_PHASE_CHANGE" (phase name)      showPhaseMessage with the text of "LOC_" + phase
//   "SHOW_STATIC_TUTORIAL", "SHOW_DYNAMIC_TUTORIAL" (a TutorialEvent)  showTutorialMessage
//   "SHOW_BATTLE_QUESTION"                  showQuestion (current question), then hideTutorial
//   "HIDE_BATTLE_QUESTION"                  hideQuestion
//   "QUESTION_TIME_OVER"                    a numeric question the local player answers submits
//                                           what is typed, an empty field too
//   "SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER"    the numeric or the multiple-choice reveal of the answers
//   "LIKE_QUESTION", "DISLIKE_QUESTION"     the controller's rateQuestion (true / false)
//   "ACTIVATE_BOOSTER" {type, currency, price, usable} (JSON, or a BoosterOffer)
//                                           activateBooster with the gold coin whatever the currency
//   "HIDE_BOOSTERS"                         hideAllBoosters
//   "BOOSTER_USE_REQUEST" / "BOOSTER_USE_CANCEL" (type)  requestBoosterUse / cancelArmyBoosterUse
//   "SHOW_BATTLE_BOOSTER_RESULT" (type)     the booster's result (see onBoosterResult)
//   "SELECT_RESTORE_TARGET", "SELECT_DESTROY_TARGET" (bool: towers)  the choice mode, the cancel
//                                           control on the booster used, the other army booster gone
//   "RESTORE_UNIT", "DESTROY_UNIT"          the army booster gone, the model's armyBoosterUnitId
//                                           restored (own) or killed (opponent's)
//   "START_TARGET_SELECTION"                the attack choice when the model asks for a target, else
//                                           the units take no touches
//   "UNIT_SELECTED" (BattleSelectionEvent)  endAttackTargetSelection
//   "SHOW_RECRUIT_ARMY_PROMPT", "CLOSE_RECRUIT_WIN"  the recruit window opened (priced by the own
//                                           living units) and closed
//   "SHOW_BOOSTER_REPLAY" (BoosterInfo)     showBoosterReplay
//   "SHOW_QUESTION_SUMMARY", "QUESTION_SUMMARY_COMPLETE", "BOOSTER_REPLAY_COMPLETE"
//                                           one step of the opponent's turn replay
//   "ACTIVE_BATTLES_LOADED_AT_ENDTURN"      addEndTurnWindow
//   "SHOW_BATTLE_END"                       the end-of-battle window 3 s later
//
// The replay runs from "SHOW_QUESTION_SUMMARY" to its "ALL_SUMMARY_COMPLETE"; a completion heard
// outside it (a battlefield's own booster replays) advances nothing, so the controller is told
// once per replay. A payload of the wrong kind is reported and the event skipped.
//
// Everything it scheduled ends with the screen: viewRemoved cancels its delayed calls and its
// listeners before destroying the screen, so a battle left mid-question gets no later calls.
class BattleScreenMediator : public BaseMediator {
public:
    static constexpr double TARGET_MARK_DELAY = 1.5;
    static constexpr double DESELECT_DELAY = 4;
    static constexpr double RECRUIT_SHOW_DELAY = 1;
    static constexpr double RECRUIT_SELECTION_DELAY = 2;
    static constexpr double BATTLE_END_DELAY = 3;
    // The soldier places of the recruit offer; an army of n living units fills n - 3 of them.
    static constexpr int RECRUIT_PLACES = 4;

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<BattleScreen>& view);
    void viewRemoved(const std::shared_ptr<BattleScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<BattleScreen>& view() const { return battleScreen_; }
    // A replay of the opponent's turn is under way.
    bool replaying() const { return replaying_; }

private:
    void mapEvents();
    void later(double seconds, std::function<void()> step);

    void onShowBattleIntro(engine::Event& e);
    void onDrawBattleUnits(engine::Event& e);
    void onUpdateUnits(engine::Event& e);
    void onUnitsDestroyed(engine::Event& e);
    void onUnitDefense(engine::Event& e);
    void onQuestionUnitSelection(engine::Event& e);
    void onPhaseChange(engine::Event& e);
    void onTutorialEvent(engine::Event& e);
    void onShowBattleQuestion(engine::Event& e);
    void onHideBattleQuestion(engine::Event& e);
    void onQuestionTimeOver(engine::Event& e);
    void onShowBattleAnswer(engine::Event& e);
    void onLikeQuestion(engine::Event& e);
    void onDislikeQuestion(engine::Event& e);
    void activateBooster(engine::Event& e);
    void hideBoosters(engine::Event& e);
    void onBoosterUseRequest(engine::Event& e);
    void onBoosterUseCancel(engine::Event& e);
    // Interval and average over their buttons, distribution and 50/50 on the question display,
    // each button then gone with its overlay left; a recruit shows the soldiers at 1 s and goes
    // on with the target choice at 2 s.
    void onBoosterResult(engine::Event& e);
    void onSelectRestoreTarget(engine::Event& e);
    void onSelectDestroyTarget(engine::Event& e);
    void onRestoreUnit(engine::Event& e);
    void onDestroyUnit(engine::Event& e);
    void onStartTargetSelection(engine::Event& e);
    void onUnitSelected(engine::Event& e);
    void onRecruitArmyPrompt(engine::Event& e);
    void onCloseRecruitWin(engine::Event& e);
    void onShowBoosterReplay(engine::Event& e);
    void onShowQuestionSummary(engine::Event& e);
    void onReplayStepComplete(engine::Event& e);
    void onEndTurnBattlesLoaded(engine::Event& e);
    void onBattleEnd(engine::Event& e);

    void startTargetSelection();
    // The next duel, else the next opponent booster, else "ALL_SUMMARY_COMPLETE".
    void showNextQuestionSummaryOrBoosterReplay();
    void showBattleWindow();

    BattleModel* battleModel_ = nullptr;
    std::shared_ptr<BattleScreen> battleScreen_;
    bool replaying_ = false;
    // The owner of the calls scheduled for the attached screen.
    engine::OwnerToken scheduled_;
};

} // namespace game
