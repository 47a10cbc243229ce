// BattleController, third concern: the moments of a turn in which the player acts: answering a
// question within its time, boosters, the recruit offer, the choice of attacker and target, and
// rating a question.
#include "game/controllers/BattleController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/constants/C_Timing.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/data/UnitRef.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/UnitModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/utils/NumericText.hpp"

#include <algorithm>

namespace game {
namespace {

using json = nlohmann::json;

// The tags name delayed calls for cancelling. The playback code uses the same strings for
// preparePendingScreen and startTargetSelection, so a cancel by one of those tags would match
// calls queued from either place.
constexpr const char* kAutoAnswerTag = "sendAutoAnswer";
constexpr const char* kPrepareTag = "preparePendingScreen";
constexpr const char* kUnitWonTag = "showUnitWon";
constexpr const char* kEndTurnTag = "endTurn";
constexpr const char* kTargetTag = "startTargetSelection";

// A preliminary answer: the question hides, a unit won shows (with its sound and the music
// muted), and the next screens play.
constexpr double kPreliminaryHide = 3;
// Counted from the reply, like the hiding at 3: the unit appears one second after the question has
// gone, and the next screens follow at 6.5, which leaves it 2.5 seconds on show.
constexpr double kUnitWonShow = 4;
// Counted from the moment the unit shows, so the mute runs from 4 to 10 seconds after the reply
// and reaches into the next screens.
constexpr double kUnitWonMusicMute = 6;
constexpr double kPreliminaryNext = 5;
constexpr double kPreliminaryNextAfterUnitWon = 6.5;
// A duel's answer: the next screens play this long after the reply.
constexpr double kDuelNext = 10;
// A recruit bought by the battle's attacker ends the turn this long after the reply.
constexpr double kRecruitEndTurn = 5;
// A restore or destroy reply: the target choice starts again this long after it.
constexpr double kArmyBoosterRestart = 1;

constexpr const char* kUnitWonSound = "knightRecruited";

void report(const std::string& message) {
    engine::reportError("battle", message);
}

// These boosters act on the open question and need no target, so requestBoosterUse sends them at
// once.
bool isQuestionBooster(const std::string& type) {
    return type == C_Booster::AVERAGE || type == C_Booster::INTERVAL || type == C_Booster::FIFTY_FIFTY ||
           type == C_Booster::DISTRIBUTION;
}

// These boosters need a unit picked first. The request goes out from useArmyBooster, and until
// then cancelArmyBoosterUse can still withdraw it.
bool isArmyBooster(const std::string& type) {
    return type == C_Booster::RESTORE_TOWER || type == C_Booster::DESTROY_TOWER;
}

// The number an answer travels as: a numeric question's typed digits ("" is 0), a multiple-choice
// option's id.
double answerValue(const Question& question, const Answer& answer) {
    // An option's id has to parse as a number too, since both kinds of answer go through the same
    // conversion.
    const std::string& text = question.isNumeric() ? answer.text : answer.id;
    std::optional<NumericText::Value> number = NumericText::parse(text);
    if (!number) {
        report("the answer \"" + text + "\" is not a number; 0 is sent");
        return 0;
    }
    // A whole part of 12 and a fraction of 0.5 travel as 12.5.
    return static_cast<double>(number->whole) + number->fraction;
}

} // namespace

// Questions ------------------------------------------------------------------------------------------

void BattleController::showBattleQuestion() {
    // The local shared_ptr keeps the question alive through the dispatches below, even if a
    // listener makes the model drop it.
    std::shared_ptr<Question> question = battleModel_->currentQuestion;
    if (!question || !battleModel_->currentBattle) {
        onUnplayableBattle("a question step without a question");
        return;
    }
    dispatchNow(MainGameEvent::SHOW_BATTLE_QUESTION);
    // Hiding comes before the activations; the other way round it would take away the boosters
    // just offered for this question.
    dispatchNow(MainGameEvent::HIDE_BOOSTERS);
    if (question->isNumeric()) {
        activateBooster(C_Booster::AVERAGE);
        activateBooster(C_Booster::INTERVAL);
    } else {
        activateBooster(C_Booster::DISTRIBUTION);
        activateBooster(C_Booster::FIFTY_FIFTY);
    }
    // From here on an answer is accepted. The flag stays up until sendAnswer lowers it, and both
    // the player's answer and the automatic one check it first.
    answerPending_ = true;
    // The reply is checked for a fatal error and nothing else. The countdown below does not wait
    // for it, so the question's time runs from its display on this client.
    commController_->api.battle.battleAnswerStart(battleModel_->currentBattle->id,
                                                  inBattle([this](const json& reply) { fatal(reply); }));
    later(
        C_Timing::BATTLE_QUESTION_DURATION, [this] { sendAutoAnswer(); }, kAutoAnswerTag);
    ++battleModel_->questionCounter;
}

void BattleController::onQuestionAnswer(engine::Event& e) {
    // One answer per question: a second tap, or a tap after the automatic answer, sends nothing.
    if (!battleListeners_ || !answerPending_) return;
    auto* event = dynamic_cast<QuestionEvent*>(&e);
    std::shared_ptr<Question> question = battleModel_->currentQuestion;
    if (!event || !event->answer || !question) {
        report("QUESTION_ANSWER without an answer");
        return;
    }
    // Cancelling by owner and tag removes just the time-out and leaves the other delayed calls of
    // the battle running.
    engine::Juggler::main().cancelDelayedCalls(owner, kAutoAnswerTag);
    sendAnswer(answerValue(*question, *event->answer));
    dispatchNow(MainGameEvent::HIDE_BOOSTERS);
}

// Runs when the question's time is up. For a numeric question the dispatch can lead back into
// onQuestionAnswer, which sends the typed digits and lowers answerPending_; the second check of
// the flag then keeps a 0 from following the real answer.
void BattleController::sendAutoAnswer() {
    if (!answerPending_ || !battleModel_->currentQuestion) return;
    if (battleModel_->currentQuestion->isNumeric()) {
        // The question display submits what was typed, as "QUESTION_ANSWER", inside this dispatch.
        dispatchNow(MainGameEvent::QUESTION_TIME_OVER);
        // No display took the time-out (none shown, or the player not active in it): the empty
        // answer it would have sent.
        if (answerPending_) sendAnswer(0);
    } else {
        // Without a tapped option there is nothing to collect from the display, so 0 goes out
        // directly.
        sendAnswer(0);
    }
    dispatchNow(MainGameEvent::HIDE_BOOSTERS);
}

// Both ways of answering end here. The flag drops before the request is made, so a tap while the
// reply is under way finds the question closed. The battle must be set, which showBattleQuestion
// checks before it opens the question.
void BattleController::sendAnswer(double value) {
    answerPending_ = false;
    commController_->api.battle.battleAnswer(battleModel_->currentBattle->id, value,
                                             inBattle([this](const json& reply) { onResponse(reply); }));
}

// Takes the replies to an answer and to a target choice. Both must carry a non-empty screen list;
// a "question" member in the data marks the reply to an answer, whose result is shown before the
// next screens play.
void BattleController::onResponse(const json& reply) {
    if (fatal(reply)) return;
    const json* data = JsonRead::member(reply, "data");
    const json* screens = data ? JsonRead::member(*data, "screens") : nullptr;
    if (!screens || !screens->is_array() || screens->empty()) {
        onUnplayableBattle("a battle reply without its next screens");
        return;
    }
    // The reply is captured by value because the delayed call runs seconds after this handler has
    // returned, when the reference may no longer be valid.
    auto playNext = [this, reply](double seconds) {
        later(
            seconds, [this, reply] { preparePendingScreen(reply); }, kPrepareTag);
    };
    if (!JsonRead::member(*data, "question")) { // a target reply
        preparePendingScreen(reply);
        return;
    }
    BattleModel& model = *battleModel_;
    // The model takes the answer data before the dispatch, so listeners that draw the result from
    // the model find it there.
    model.setAnswerData(*data);
    dispatchNow(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER);
    if (!model.preliminaryQuestion) {
        dispatchAt(C_Timing::DIGITAL_ANSWER_DURATION, MainGameEvent::HIDE_BATTLE_QUESTION);
        playNext(kDuelNext);
        return;
    }
    dispatchAt(kPreliminaryHide, MainGameEvent::HIDE_BATTLE_QUESTION);
    // Stays empty both when no unit was won and when the id is unknown. Either way the next
    // screens play after 5 seconds, and just the unknown id is reported.
    std::optional<int> won;
    if (!model.armyWon.empty()) won = BattleModel::serverToLocalUnitId(model.armyWon.front());
    if (!won) {
        if (!model.armyWon.empty()) report("a unit won with an unknown id is not shown");
        playNext(kPreliminaryNext);
        return;
    }
    // The model owns the unit at once, while the display hears of it 4 seconds later. Code that
    // reads the army in between already counts the new unit.
    model.addUnit(BattleModel::LOCAL_PLAYER_ID, *won);
    int unit = *won;
    later(
        kUnitWonShow,
        [this, unit] {
            dispatchNow(MainGameEvent::UPDATE_UNITS, UnitRef{BattleModel::LOCAL_PLAYER_ID, unit});
            if (soundController_) {
                soundController_->muteMusicFor(kUnitWonMusicMute);
                soundController_->playSound(kUnitWonSound);
            }
        },
        kUnitWonTag);
    playNext(kPreliminaryNextAfterUnitWon);
}

void BattleController::rateQuestion(bool likeQuestion) {
    std::shared_ptr<Question> question = battleModel_->currentQuestion;
    if (!question) {
        report("a rating without a question");
        return;
    }
    commController_->api.battle.rateQuestion(question->id, likeQuestion ? "up" : "down",
                                             inBattle([this](const json& reply) { fatal(reply); }));
}

// Boosters -------------------------------------------------------------------------------------------

void BattleController::activateBooster(const std::string& type) {
    // Looks up the price and sends an offer to the display. A booster the player can't afford is
    // still offered, with usable set to false; one without a price entry is left out.
    std::optional<BoosterInfo> price = battleModel_->getBoosterPrice(type);
    if (!price) {
        report("the booster " + type + " has no price and is not offered");
        return;
    }
    BoosterOffer offer;
    offer.type = type;
    // Gold wins when both prices are set. With a gold price of 0 and a diamond price of 3, the
    // offer reads 3 diamonds and is usable from 3 gold upwards.
    bool inGold = price->goldPrice > 0;
    offer.currency = inGold ? C_Booster::CURRENCY_GOLD : C_Booster::CURRENCY_DIAMONDS;
    offer.price = inGold ? price->goldPrice : price->diamondsPrice;
    // Either currency is paid for with gold on this client.
    offer.usable = offer.price <= playerGold();
    dispatchNow(MainGameEvent::ACTIVATE_BOOSTER, offer);
}

// Clears the old offers, then offers again what the model's flags still allow. A booster whose
// flag was lowered after its use therefore disappears at the next target choice.
void BattleController::activateArmyBoosters() {
    dispatchNow(MainGameEvent::HIDE_BOOSTERS);
    if (battleModel_->canUseDestroyTowerBooster) activateBooster(C_Booster::DESTROY_TOWER);
    if (battleModel_->canUseRestoreTowerBooster) activateBooster(C_Booster::RESTORE_TOWER);
}

// A non-empty requestedBoosterType is the lock that holds back further boosters. It is set before
// the type is examined, so each branch that neither sends a request nor opens a target choice has
// to clear it again.
void BattleController::requestBoosterUse(const std::string& type) {
    BattleModel& model = *battleModel_;
    if (!battleListeners_ || !model.currentBattle) {
        report("the booster " + type + " was asked for outside a battle");
        return;
    }
    // One booster at a time.
    if (!model.requestedBoosterType.empty()) return;
    model.requestedBoosterType = type;

    engine::Owner self(owner);
    std::uint64_t generation = battleGeneration_;
    // The owner is tested first because the other checks read members of this object, which may be
    // gone by then. The generation keeps a late failure from an earlier battle from releasing a
    // lock taken in the current one.
    auto release = [this, self, generation] {
        // A request that got no reply does not hold the next booster back.
        if (self.expired() || generation != battleGeneration_) return;
        battleModel_->requestedBoosterType.clear();
        armyBoosterSent_ = false;
    };
    if (isQuestionBooster(type)) {
        commController_->api.battle.useBooster(
            model.currentBattle->id, type, json::array(),
            inBattle([this](const json& reply) { onBoosterUseResponse(reply); }), release);
    } else if (type == C_Booster::RECRUIT_ARMY) {
        std::optional<BoosterInfo> price = recruitPrice();
        if (!price) {
            model.requestedBoosterType.clear();
        } else if (price->goldPrice <= playerGold()) {
            // The flag must fall before CLOSE_RECRUIT_WIN: if closing the window also raises a
            // rejection, onRecruitBoosterRejected then ignores it instead of ending the turn
            // early.
            waitingForRecruitAnswer_ = false; // the turn ends after the recruit's reply
            commController_->api.battle.useBooster(
                model.currentBattle->id, type, json::array(),
                inBattle([this](const json& reply) { onBoosterUseResponse(reply); }), release);
            dispatchNow(MainGameEvent::CLOSE_RECRUIT_WIN);
        } else {
            // The lock is released so that the player can ask again after a purchase.
            // waitingForRecruitAnswer_ is left alone, so a turn held open for this offer stays
            // open.
            model.requestedBoosterType.clear();
            dispatchNow(MainGameEvent::SHOW_PURCHASE_WINDOW); // the recruit window stays open
        }
    } else if (type == C_Booster::RESTORE_TOWER) {
        // Nothing is sent yet. The lock stays on while the player picks a unit, and useArmyBooster
        // later compares it with the type of the pick.
        if (model.hasRestorableUnits(BattleModel::LOCAL_PLAYER_ID))
            dispatchNow(MainGameEvent::SELECT_RESTORE_TARGET);
        else
            model.requestedBoosterType.clear();
    } else if (type == C_Booster::DESTROY_TOWER) {
        // Targetable towers come first; soldiers are offered, with the value false, when no tower
        // can be targeted. With neither, the request lapses and the lock is released.
        if (model.areTowersTargetable(BattleModel::OPPONENT_ID))
            dispatchNow(MainGameEvent::SELECT_DESTROY_TARGET, true);
        else if (model.hasSoldiers(BattleModel::OPPONENT_ID))
            dispatchNow(MainGameEvent::SELECT_DESTROY_TARGET, false);
        else
            model.requestedBoosterType.clear();
    } else {
        report("Unknown booster type " + type);
        model.requestedBoosterType.clear();
    }
}

void BattleController::onBoosterUseResponse(const json& reply) {
    // A fatal reply keeps the booster lock until the next battle is opened.
    if (fatal(reply)) return;
    BattleModel& model = *battleModel_;
    // A copy of the type, taken before the model processes the reply and before the lock is
    // cleared below.
    std::string type = model.requestedBoosterType;
    model.setBoosterData(reply);
    dispatchNow(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, type);
    // For the attacker the recruit is the last act of the turn. The defender's turn goes on, as
    // closing the window leads to the attack phase.
    if (type == C_Booster::RECRUIT_ARMY && playerIsAttacker())
        later(
            kRecruitEndTurn, [this] { endTurn(); }, kEndTurnTag);
    if (const json* data = JsonRead::member(reply, "data")) setMoneyFrom(*data);
    // Released after the dispatch, so a booster asked for by a listener while the result is being
    // shown is still refused.
    model.requestedBoosterType.clear();
}

void BattleController::cancelArmyBoosterUse() {
    BattleModel& model = *battleModel_;
    // Only a target choice not yet sent can be cancelled.
    if (!isArmyBooster(model.requestedBoosterType) || armyBoosterSent_) return;
    model.requestedBoosterType.clear();
    // Starting the choice again also brings back the army booster offers, since
    // startTargetSelection activates them first.
    startTargetSelection();
}

// The picked unit travels in the event's attacker field. An event of another type passes on a null
// unit, which useArmyBooster refuses.
void BattleController::onUnitRestore(engine::Event& e) {
    auto* event = dynamic_cast<BattleSelectionEvent*>(&e);
    useArmyBooster(event ? event->attacker : nullptr, C_Booster::RESTORE_TOWER, BattleModel::LOCAL_PLAYER_ID);
}

// Here too the attacker field holds the picked unit, although it belongs to the opponent; the
// owner id passed along makes useArmyBooster check that.
void BattleController::onUnitDestroy(engine::Event& e) {
    auto* event = dynamic_cast<BattleSelectionEvent*>(&e);
    useArmyBooster(event ? event->attacker : nullptr, C_Booster::DESTROY_TOWER, BattleModel::OPPONENT_ID);
}

void BattleController::useArmyBooster(const std::shared_ptr<UnitModel>& unit, const char* type, int ownerId) {
    BattleModel& model = *battleModel_;
    // The target of a paid booster goes out once, however fast the taps.
    if (!battleListeners_ || model.requestedBoosterType != type || armyBoosterSent_) return;
    // A wrong pick leaves the lock in place, so the player can pick another unit or cancel. Valid
    // unit ids run from 0 to NUM_UNITS - 1.
    if (!unit || unit->ownerId != ownerId || unit->unitId < 0 || unit->unitId >= BattleModel::NUM_UNITS) {
        report(std::string("the ") + type + " booster's target is not a unit of the right army");
        return;
    }
    armyBoosterSent_ = true;
    // The reply handler reads the unit from the model, so the id must be stored before the request
    // goes out.
    model.armyBoosterUnitId = unit->unitId;
    engine::Owner self(owner);
    std::uint64_t generation = battleGeneration_;
    commController_->api.battle.useBooster(
        model.currentBattle->id, type, json{{"army", BattleModel::localToServerUnitId(unit->unitId)}},
        inBattle([this](const json& reply) { onArmyBoosterResponse(reply); }), [this, self, generation] {
            if (self.expired() || generation != battleGeneration_) return;
            battleModel_->requestedBoosterType.clear();
            armyBoosterSent_ = false;
        });
}

void BattleController::onArmyBoosterResponse(const json& reply) {
    armyBoosterSent_ = false;
    if (fatal(reply)) return;
    BattleModel& model = *battleModel_;
    const json* data = JsonRead::member(reply, "data");
    // Missing data counts as a refusal, just like a false result: neither the army, the booster
    // flags nor the balance change.
    bool done = data && JsonRead::flag(*data, "result", "booster reply");
    int unit = model.armyBoosterUnitId;
    if (done && model.requestedBoosterType == C_Booster::RESTORE_TOWER) {
        // The event goes out before the model changes, so listeners still see the army as it was.
        // The destroy branch keeps the same order.
        dispatchNow(MainGameEvent::RESTORE_UNIT);
        model.addUnit(BattleModel::LOCAL_PLAYER_ID, unit);
        model.activateUnit(BattleModel::LOCAL_PLAYER_ID, unit);
        // Lowered before the target choice restarts, so activateArmyBoosters does not offer the
        // booster again.
        model.canUseRestoreTowerBooster = false;
    } else if (done && model.requestedBoosterType == C_Booster::DESTROY_TOWER) {
        dispatchNow(MainGameEvent::DESTROY_UNIT);
        model.killUnit(BattleModel::OPPONENT_ID, unit);
        model.canUseDestroyTowerBooster = false;
    }
    if (done && data) setMoneyFrom(*data);
    model.requestedBoosterType.clear();
    // The choice restarts after a refusal as well; otherwise the player would be left without a
    // way to go on with the turn.
    later(
        kArmyBoosterRestart, [this] { startTargetSelection(); }, kTargetTag);
}

// The price depends on how many soldiers are dead: the count is appended to the booster's name, so
// two missing soldiers look up the RECRUIT_ARMY name followed by "2". An empty result also tells
// onEndTurnScreenReceived to end the turn without waiting for an offer.
std::optional<BoosterInfo> BattleController::recruitPrice() const {
    BattleModel::Army army = battleModel_->getUnits(BattleModel::LOCAL_PLAYER_ID);
    // Only soldiers are recruited: towers and the king lost do not count.
    auto missing = std::count_if(army.begin(), army.end(), [](const std::shared_ptr<UnitModel>& unit) {
        return unit->type == UnitModel::SOLDIER && !unit->alive();
    });
    if (army.empty() || missing == 0) {
        report("a recruit was asked for with no soldier missing");
        return std::nullopt;
    }
    std::string name = std::string(C_Booster::RECRUIT_ARMY) + std::to_string(missing);
    std::optional<BoosterInfo> price = battleModel_->getBoosterPrice(name);
    if (!price) report("the recruit has no price entry " + name);
    return price;
}

// Playback skips the change to the attack phase while a recruit is on offer, so it is made up for
// here once the defender's window closes. The attacker is left out because the turn ends instead.
void BattleController::onRecruitWindowClosed(engine::Event&) {
    if (!battleListeners_ || !battleModel_->currentBattle || playerIsAttacker()) return;
    battleModel_->phase = BattleModel::ATTACK_PHASE;
    dispatchNow(MainGameEvent::BATTLE_PHASE_CHANGE, battleModel_->phase);
}

void BattleController::setMoneyFrom(const json& data) {
    // Without a gold balance the whole update is dropped, diamonds included, and the player keeps
    // the amounts shown before.
    const json* gold = JsonRead::member(data, "balanceGold");
    if (!gold || gold->is_null()) {
        report("a booster reply without the new balance");
        return;
    }
    userModel_->setMoney(JsonRead::integer(gold, "booster reply.balanceGold"),
                         JsonRead::integer(data, "balanceDiamonds", "booster reply"));
}

// Targets -------------------------------------------------------------------------------------------

void BattleController::startTargetSelection() {
    activateArmyBoosters();
    // Set before the dispatch, so a unit chosen by a listener inside it is accepted. When the
    // model expects no target the event still goes out, but onUnitSelected ignores any choice.
    targetChoiceOpen_ = battleModel_->shouldChooseTarget;
    dispatchNow(MainGameEvent::START_TARGET_SELECTION);
}

void BattleController::onUnitSelected(engine::Event& e) {
    // One target per choice.
    if (!battleListeners_ || !targetChoiceOpen_) return;
    auto* event = dynamic_cast<BattleSelectionEvent*>(&e);
    std::shared_ptr<UnitModel> attacker = event ? event->attacker : nullptr;
    std::shared_ptr<UnitModel> defender = event ? event->defender : nullptr;
    if (!attacker || !defender || attacker->ownerId != BattleModel::LOCAL_PLAYER_ID ||
        defender->ownerId != BattleModel::OPPONENT_ID) {
        report("UNIT_SELECTED without an own attacker and an opponent's unit");
        return;
    }
    // Closed only once the pair has passed the check, so a wrong selection can be repeated, and
    // before the request, so a quick second tap sends nothing.
    targetChoiceOpen_ = false;
    battleModel_->exhaustUnit(attacker->ownerId, attacker->unitId);
    // The defender's id goes before the attacker's, both converted to the server's numbering. The
    // reply reaches onResponse, which plays its screens at once when it holds no question.
    commController_->api.battle.battleSetTargets(battleModel_->currentBattle->id,
                                                 BattleModel::localToServerUnitId(defender->unitId),
                                                 BattleModel::localToServerUnitId(attacker->unitId),
                                                 inBattle([this](const json& reply) { onResponse(reply); }));
}

// Helpers -------------------------------------------------------------------------------------------

std::int64_t BattleController::playerGold() const {
    // Without a local player the gold counts as 0, so just boosters with a price of 0 are usable.
    return userModel_->localPlayer ? userModel_->localPlayer->gold : 0;
}

bool BattleController::playerIsAttacker() const {
    // Also false when no battle is open, so a caller that treats false as "defender" has to check
    // the battle itself, as onRecruitWindowClosed does.
    return battleModel_->currentBattle && battleModel_->currentBattle->playerIsAttacker;
}

} // namespace game
