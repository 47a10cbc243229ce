// BattleController, second concern: the playback of the server's screen list as a timed chain of
// events, the turn phases, the replay of the opponent's turn, the end of a turn and of a battle.
#include "game/controllers/BattleController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/constants/C_BattleScreen.hpp"
#include "game/constants/C_Timing.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/data/Question.hpp"
#include "game/data/UnitRef.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/utils/JsonRead.hpp"

namespace game {
namespace {

using json = nlohmann::json;

// Tags of the playback's own delayed calls (clean cancels them with everything else).
constexpr const char* kPrepareTag = "preparePendingScreen";
constexpr const char* kQuestionStepTag = "showQuestionOrTutorial";
constexpr const char* kTargetTag = "startTargetSelection";
constexpr const char* kSummaryTag = "showQuestionSummary";
constexpr const char* kQuestionTag = "showBattleQuestion";

// Between a battlefield's last replay and the target choice.
constexpr double kTargetAfterBattlefield = 0.5;
// Between a battlefield's last replay and the opponent's unit aiming at the duel's unit.
constexpr double kAimAfterBattlefield = 2;
// Between the start of a question screen and its drawing of the armies.
constexpr double kQuestionScreenDraw = 0.2;
// Between the drawing of the armies and the question step of a question screen.
constexpr double kQuestionAfterDraw = 2;
// Between reading a battlefield and drawing it.
constexpr double kDrawDelay = 0.2;
// Between a battlefield's start and its first replay.
constexpr double kFirstReplay = 0.5;
// After the replay of the opponent's turn: to the aiming and to the target choice.
constexpr double kAfterSummary = 1;

void report(const std::string& message) {
    engine::reportError("battle playback", message);
}

const json* screenAt(const json& screens, std::size_t index) {
    if (!screens.is_array() || index >= screens.size() || !screens[index].is_object()) return nullptr;
    return &screens[index];
}

std::string typeOf(const json* screen) {
    return screen ? JsonRead::text(*screen, "type", "battle screen") : C_BattleScreen::NULL_SCREEN;
}

const json& dataOf(const json& screen) {
    static const json kNone = json::object();
    const json* data = JsonRead::member(screen, "data");
    return data && data->is_object() ? *data : kNone;
}

} // namespace

// Preparing --------------------------------------------------------------------------------------

void BattleController::preparePendingScreen(const json& reply) {
    const json* data = JsonRead::member(reply, "data");
    const json* screens = data ? JsonRead::member(*data, "screens") : nullptr;
    const json* first = screens ? screenAt(*screens, 0) : nullptr;
    if (!first) {
        onUnplayableBattle("a battle reply without screens to play");
        return;
    }
    const json* second = screenAt(*screens, 1);
    BattleModel& model = *battleModel_;
    model.pendingScreen = typeOf(first);
    model.nextScreen = typeOf(second);

    if (model.pendingScreen == C_BattleScreen::BATTLEFIELD) {
        model.setBattlefield(dataOf(*first));
        if (second) readScreenAfter(*second);
        dispatchAt(kDrawDelay, MainGameEvent::DRAW_BATTLE_UNITS);
    } else if (model.pendingScreen == C_BattleScreen::ANSWER_QUESTION) {
        model.initBattlefield(*first);
        model.setQuestions(*first);
    } else if (model.pendingScreen == C_BattleScreen::ARMY_SUMMARY) {
        // The armies after the opponent's turn stand in the screen after the summary.
        if (typeOf(second) != C_BattleScreen::BATTLEFIELD) {
            onUnplayableBattle("an army summary without the battlefield after it");
            return;
        }
        model.setBattlefield(dataOf(*second));
        model.setQuestionSummaries(dataOf(*first));
        const json* third = screenAt(*screens, 2);
        model.nextScreen = typeOf(third);
        if (third) readScreenAfter(*third);
        dispatchAt(kDrawDelay, MainGameEvent::DRAW_BATTLE_UNITS);
    } else if (model.pendingScreen == C_BattleScreen::END) {
        readEndScreen(*first);
    }
    executePendingScreen();
}

void BattleController::readScreenAfter(const json& screen) {
    std::string type = typeOf(&screen);
    if (type == C_BattleScreen::ANSWER_QUESTION)
        battleModel_->setQuestions(screen);
    else if (type == C_BattleScreen::END)
        readEndScreen(screen);
}

void BattleController::readEndScreen(const json& screen) {
    battleModel_->setEndGameData(screen);
    commController_->updateUserInfo(); // the gold, rank and stars the battle brought
}

// Playing ----------------------------------------------------------------------------------------

void BattleController::executePendingScreen() {
    BattleModel& model = *battleModel_;
    const std::string& screen = model.pendingScreen;

    if (screen == C_BattleScreen::BATTLEFIELD) {
        double t = kFirstReplay;
        for (const BoosterInfo& booster : model.opponentBoosters) {
            dispatchAt(t, MainGameEvent::SHOW_BOOSTER_REPLAY, booster);
            t += C_Timing::BOOSTER_REPLAY_DURATION;
        }
        model.opponentBoosters.clear();
        if (!model.destroyedArmies.empty()) {
            // The model has reported an unknown id already; nothing is shown for it.
            if (std::optional<int> unit = BattleModel::serverToLocalUnitId(model.destroyedArmies.front())) {
                dispatchAt(t, MainGameEvent::SHOW_UNITS_DESTROYED,
                           UnitRef{BattleModel::LOCAL_PLAYER_ID, *unit});
                t += C_Timing::DESTROY_ANIMATION_DURATION;
            }
        } else if (model.answers.size() == 2) {
            dispatchAt(t, MainGameEvent::SHOW_UNIT_DEFENSE,
                       UnitRef{BattleModel::LOCAL_PLAYER_ID, model.defendingUnitId});
            t += C_Timing::DEFENSE_ANIMATION_DURATION;
        }
        dispatchNow(MainGameEvent::HIDE_BOOSTERS);
        const ShortGameInfo* battle = model.currentBattle.get();
        bool waitingAcceptAsAttacker =
            battle && battle->state == BattleModel::BATTLE_WAITING_ACCEPT && battle->playerIsAttacker;
        if (model.canUseRecruitBooster && !waitingAcceptAsAttacker)
            dispatchNow(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT);

        if (model.shouldChooseTarget) {
            if (model.phase != BattleModel::ATTACK_PHASE && !model.canUseRecruitBooster) {
                model.phase = BattleModel::ATTACK_PHASE;
                dispatchAt(t, MainGameEvent::BATTLE_PHASE_CHANGE, model.phase);
                t += C_Timing::BATTLE_PHASES_MESSAGE;
            }
            later(
                t + kTargetAfterBattlefield, [this] { startTargetSelection(); }, kTargetTag);
        } else if (model.nextScreen == C_BattleScreen::ANSWER_QUESTION) {
            dispatchAt(t + kAimAfterBattlefield, MainGameEvent::QUESTION_UNIT_SELECTION);
            later(
                t + kAimAfterBattlefield + C_Timing::QUESTION_UNITS_SELECT_AND_TARGET,
                [this] { showQuestionOrTutorial(); }, kQuestionStepTag);
        } else if (model.nextScreen == C_BattleScreen::HOME_SCREEN) {
            onEndTurnScreenReceived();
        } else if (model.nextScreen == C_BattleScreen::END) {
            dispatchNow(MainGameEvent::SHOW_BATTLE_END);
        }
    } else if (screen == C_BattleScreen::ANSWER_QUESTION) {
        double t = kQuestionScreenDraw;
        if (model.firstBattleQuestion) {
            dispatchAt(t, MainGameEvent::SHOW_BATTLE_INTRO);
            model.firstBattleQuestion = false;
            t += C_Timing::BATTLE_INTRO;
        }
        dispatchAt(t, MainGameEvent::DRAW_BATTLE_UNITS);
        later(
            t + kQuestionAfterDraw, [this] { showQuestionOrTutorial(); }, kQuestionStepTag);
    } else if (screen == C_BattleScreen::ARMY_SUMMARY) {
        dispatchNow(MainGameEvent::BATTLE_PHASE_CHANGE, std::string(BattleModel::SUMMARY_PHASE));
        later(
            C_Timing::BATTLE_PHASES_MESSAGE,
            [this] {
                // The replay may end inside this dispatch, when there is nothing to replay.
                summaryRunning_ = true;
                dispatchNow(MainGameEvent::SHOW_QUESTION_SUMMARY);
            },
            kSummaryTag);
    } else if (screen == C_BattleScreen::HOME_SCREEN) {
        onEndTurnScreenReceived();
    } else if (screen == C_BattleScreen::END) {
        dispatchNow(MainGameEvent::SHOW_BATTLE_END);
    } else {
        report("a battle screen of the unknown type \"" + screen + "\" is not played");
    }
}

void BattleController::showScreenAfterSummary(engine::Event&) {
    // A booster replayed outside the replay of the opponent's turn ends with the same event.
    if (!summaryRunning_) return;
    summaryRunning_ = false;
    const std::string& next = battleModel_->nextScreen;
    if (next == C_BattleScreen::ANSWER_QUESTION) {
        dispatchAt(kAfterSummary, MainGameEvent::QUESTION_UNIT_SELECTION);
        later(
            kAfterSummary + C_Timing::QUESTION_UNITS_SELECT_AND_TARGET, [this] { showQuestionOrTutorial(); },
            kQuestionStepTag);
    } else if (next == C_BattleScreen::BATTLEFIELD) {
        later(
            kAfterSummary, [this] { startTargetSelection(); }, kTargetTag);
    } else if (next == C_BattleScreen::HOME_SCREEN) {
        onEndTurnScreenReceived();
    } else if (next == C_BattleScreen::END) {
        dispatchNow(MainGameEvent::SHOW_BATTLE_END);
    }
}

// The question step --------------------------------------------------------------------------------

void BattleController::showQuestionOrTutorial() {
    if (!battleModel_->currentQuestion) {
        onUnplayableBattle("a question screen without a question");
        return;
    }
    std::shared_ptr<TutorialEvent> message =
        tutorialController_ ? tutorialController_->getStaticBattleEvent() : nullptr;
    if (!message) {
        checkForPhaseChange();
        return;
    }
    waitingForTutorial_ = true;
    delayedEventDispatch(*message);
}

void BattleController::onTutorialMessageDismissed(engine::Event&) {
    // A dismissed dynamic hint sends the same event; only a static message holds the battle.
    if (!waitingForTutorial_) return;
    waitingForTutorial_ = false;
    checkForPhaseChange();
}

void BattleController::checkForPhaseChange() {
    BattleModel& model = *battleModel_;
    if (!model.currentQuestion) return;
    std::string phase = model.phase;
    if (model.currentQuestion->kind == Question::MULTIPLE_SELECTION &&
        phase != BattleModel::PRELIMINARY_PHASE)
        phase = BattleModel::PRELIMINARY_PHASE;
    else if (model.attackQuestion && !model.isQuestionAttacker && phase != BattleModel::DEFEND_PHASE)
        phase = BattleModel::DEFEND_PHASE;
    if (phase == model.phase) {
        showBattleQuestion();
        return;
    }
    model.phase = phase;
    dispatchNow(MainGameEvent::BATTLE_PHASE_CHANGE, phase);
    later(
        C_Timing::BATTLE_PHASES_MESSAGE, [this] { showBattleQuestion(); }, kQuestionTag);
}

// The end of a turn --------------------------------------------------------------------------------

bool BattleController::recruitOfferOpen() const {
    const BattleModel& model = *battleModel_;
    const ShortGameInfo* battle = model.currentBattle.get();
    return model.canUseRecruitBooster && playerIsAttacker() && battle &&
           battle->state != BattleModel::BATTLE_WAITING_ACCEPT;
}

void BattleController::onEndTurnScreenReceived() {
    if (!recruitOfferOpen()) {
        endTurn();
        return;
    }
    // Without a price for the soldiers missing there is no offer to wait for.
    if (!recruitPrice()) {
        endTurn();
        return;
    }
    waitingForRecruitAnswer_ = true;
}

void BattleController::onRecruitBoosterRejected(engine::Event&) {
    if (!waitingForRecruitAnswer_) return;
    waitingForRecruitAnswer_ = false;
    endTurn();
}

void BattleController::endTurn() {
    BattleModel& model = *battleModel_;
    const ShortGameInfo* battle = model.currentBattle.get();
    model.pokePlayer =
        battle && (battle->state == BattleModel::BATTLE_WAITING_OPPONENT ||
                   (battle->state == BattleModel::BATTLE_WAITING_ACCEPT && battle->playerIsAttacker));
    std::uint64_t generation = battleGeneration_;
    requestBattlesList(
        [this, generation] {
            if (generation == battleGeneration_) dispatchNow(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN);
        },
        false);
}

} // namespace game
