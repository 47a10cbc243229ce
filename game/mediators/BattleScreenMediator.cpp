/*
 * Drives the attached battle screen from events: small readers turn each payload into a typed
 * value or nothing, and the handlers combine it with the battle model and call the screen, its
 * panels or the controller. Listeners are mapped after the screen is stored and removed before it
 * is released, which is why handlers use battleScreen_ without testing it. Delayed steps go
 * through later(), under one owner token, so they can be cancelled together. The model, the
 * controller, the locale and the screen's panels are optional and are tested where they are used.
 * The opponent's replay is a loop driven by completion events, with replaying_ telling its own
 * completions from others.
 */
#include "game/mediators/BattleScreenMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/BoosterInfo.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/data/UnitRef.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/UnitModel.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/windows/BattleEndWindow.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <optional>

namespace game {
namespace {

constexpr const char* kWho = "BattleScreenMediator";

// Names the event type in the message; callers pass only the middle part, such as "without a phase
// name", and return without acting.
void report(const engine::Event& e, const std::string& what) {
    engine::reportError(kWho, "\"" + e.type() + "\" " + what + "; skipped");
}

// A text payload: a booster type or a phase name.
std::optional<std::string> textOf(const engine::Event& e) {
    if (const auto* text = e.dataAs<std::string>()) return *text;
    // The payload here is a pointer to a character pointer, so both levels are tested; a null
    // string counts as no text, while an empty one is still returned as text.
    if (const auto* chars = e.dataAs<const char*>(); chars && *chars) return std::string(*chars);
    return std::nullopt;
}

// A UnitRef, or a JSON object {playerId, unitId} of two whole numbers.
std::optional<UnitRef> unitOf(const engine::Event& e) {
    if (const auto* unit = e.dataAs<UnitRef>()) return *unit;
    const auto* object = e.dataAs<nlohmann::json>();
    if (!object || !object->is_object()) return std::nullopt;
    // Reads one key as a whole number. A missing key, a string or a fraction gives nothing, and so
    // does 3.0, which JSON holds as a floating-point number.
    auto whole = [object](const char* key) -> std::optional<int> {
        auto it = object->find(key);
        if (it == object->end() || !it->is_number_integer()) return std::nullopt;
        return it->get<int>();
    };
    auto player = whole("playerId"), unit = whole("unitId");
    if (!player || !unit) return std::nullopt;
    return UnitRef{*player, *unit};
}

// The part of a booster offer the panel needs, in one form for both payload kinds; the price is a
// double because JSON may carry a fraction.
struct Offer {
    std::string type;
    double price = 0;
    bool usable = false;
};

// {type, currency, price, usable} as JSON, or a BoosterOffer; the currency is not needed.
std::optional<Offer> offerOf(const engine::Event& e) {
    if (const auto* offer = e.dataAs<BoosterOffer>())
        return Offer{offer->type, static_cast<double>(offer->price), offer->usable};
    const auto* object = e.dataAs<nlohmann::json>();
    if (!object || !object->is_object()) return std::nullopt;
    auto type = object->find("type");
    auto price = object->find("price");
    if (type == object->end() || !type->is_string() || price == object->end() || !price->is_number())
        return std::nullopt;
    // Unlike type and price, usable may be missing or of another kind; the offer is then kept but
    // counts as not usable.
    auto usable = object->find("usable");
    return Offer{type->get<std::string>(), price->get<double>(),
                 usable != object->end() && usable->is_boolean() && usable->get<bool>()};
}

std::shared_ptr<BoosterInfo> boosterOf(const engine::Event& e) {
    // A booster sent by value is copied into a new object, while a shared one is passed on as it
    // is. A shared pointer that is null looks to the caller like no booster at all.
    if (const auto* booster = e.dataAs<BoosterInfo>()) return std::make_shared<BoosterInfo>(*booster);
    if (const auto* shared = e.dataAs<std::shared_ptr<BoosterInfo>>()) return *shared;
    return nullptr;
}

// A number as the booster panel writes it: whole numbers without a point.
std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    // The bound keeps the cast well inside the 64-bit range. So 1200.0 gives "1200" and 12.5 goes
    // on to the format below and gives "12.5"; a whole number of 1e15 or more also goes there and
    // comes out with an exponent.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

} // namespace

void BattleScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    // The model is optional here: without it the screen still attaches, and handlers that need it
    // return early, report, or skip that part.
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    c.onViewAdded<BattleScreen>(this, &BattleScreenMediator::viewAdded);
    c.onViewRemoved<BattleScreen>(this, &BattleScreenMediator::viewRemoved);
}

// ---- attachment -------------------------------------------------------------------------------

void BattleScreenMediator::viewAdded(const std::shared_ptr<BattleScreen>& view) {
    // A new battle screen replaces the old one; nothing of the old one's runs on.
    engine::Juggler::main().cancelAll(scheduled_);
    // Without this the shared dispatcher would call each handler once for the old screen's mapping
    // and again for the new one.
    eventMap.removeAllMappedEvents();
    replaying_ = false;
    battleScreen_ = view;
    view->create();
    if (battleModel_)
        view->drawAvatars({battleModel_->localPlayer, battleModel_->opponent},
                          battleModel_->firstBattleQuestion);
    // Units start without touch; the target selections started by later events are what call for a
    // choice.
    view->setUnitsTouchable(false);
    // Listeners come before the completion is announced, so events sent in answer to it already
    // reach this screen.
    mapEvents();
    dispatchNavigationComplete();
}

void BattleScreenMediator::viewRemoved(const std::shared_ptr<BattleScreen>& view) {
    // When a newer screen has taken over, the old one's removal must not stop the new one's calls,
    // listeners or replay; the old screen is then only destroyed.
    if (battleScreen_ == view) {
        engine::Juggler::main().cancelAll(scheduled_);
        eventMap.removeAllMappedEvents();
        replaying_ = false;
        battleScreen_.reset();
    }
    // The screen's destroy ends the steps of a running duel replay with its timeline.
    view->destroy();
}

void BattleScreenMediator::mapEvents() {
    using M = MainGameEvent;
    using B = BattleScreenMediator;
    // Binds each handler to this object and the shared dispatcher under eventMap, so that one
    // removeAllMappedEvents call undoes the whole table.
    auto map = [this](const char* type, void (B::*handler)(engine::Event&)) {
        eventMap.addMap(*dispatcher, type, this, handler);
    };
    map(M::SHOW_BATTLE_INTRO, &B::onShowBattleIntro);
    map(M::DRAW_BATTLE_UNITS, &B::onDrawBattleUnits);
    map(M::UPDATE_UNITS, &B::onUpdateUnits);
    map(M::SHOW_UNITS_DESTROYED, &B::onUnitsDestroyed);
    map(M::SHOW_UNIT_DEFENSE, &B::onUnitDefense);
    map(M::QUESTION_UNIT_SELECTION, &B::onQuestionUnitSelection);
    map(M::BATTLE_PHASE_CHANGE, &B::onPhaseChange);
    map(TutorialEvent::SHOW_STATIC_TUTORIAL, &B::onTutorialEvent);
    map(TutorialEvent::SHOW_DYNAMIC_TUTORIAL, &B::onTutorialEvent);
    map(M::SHOW_BATTLE_QUESTION, &B::onShowBattleQuestion);
    map(M::HIDE_BATTLE_QUESTION, &B::onHideBattleQuestion);
    map(M::QUESTION_TIME_OVER, &B::onQuestionTimeOver);
    map(M::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, &B::onShowBattleAnswer);
    map(M::LIKE_QUESTION, &B::onLikeQuestion);
    map(M::DISLIKE_QUESTION, &B::onDislikeQuestion);
    map(M::ACTIVATE_BOOSTER, &B::activateBooster);
    map(M::HIDE_BOOSTERS, &B::hideBoosters);
    map(M::BOOSTER_USE_REQUEST, &B::onBoosterUseRequest);
    map(M::BOOSTER_USE_CANCEL, &B::onBoosterUseCancel);
    map(M::SHOW_BATTLE_BOOSTER_RESULT, &B::onBoosterResult);
    map(M::SELECT_RESTORE_TARGET, &B::onSelectRestoreTarget);
    map(M::SELECT_DESTROY_TARGET, &B::onSelectDestroyTarget);
    map(M::RESTORE_UNIT, &B::onRestoreUnit);
    map(M::DESTROY_UNIT, &B::onDestroyUnit);
    map(M::START_TARGET_SELECTION, &B::onStartTargetSelection);
    map(BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, &B::onUnitSelected);
    map(M::SHOW_RECRUIT_ARMY_PROMPT, &B::onRecruitArmyPrompt);
    map(M::CLOSE_RECRUIT_WIN, &B::onCloseRecruitWin);
    map(M::SHOW_BOOSTER_REPLAY, &B::onShowBoosterReplay);
    map(M::SHOW_QUESTION_SUMMARY, &B::onShowQuestionSummary);
    // Both kinds of replay step end in the same handler, because the next step is chosen from what
    // is left in the model and not from what has just finished.
    map(M::QUESTION_SUMMARY_COMPLETE, &B::onReplayStepComplete);
    map(M::BOOSTER_REPLAY_COMPLETE, &B::onReplayStepComplete);
    map(M::ACTIVE_BATTLES_LOADED_AT_ENDTURN, &B::onEndTurnBattlesLoaded);
    map(M::SHOW_BATTLE_END, &B::onBattleEnd);
}

// Runs a step on the attached screen after a delay counted from this call, not from earlier steps.
// The step may use battleScreen_ without a test, since it is skipped when no screen is attached; a
// step meant for a replaced screen was already cancelled in viewAdded.
void BattleScreenMediator::later(double seconds, std::function<void()> step) {
    engine::Juggler::main().delayedCall(scheduled_, seconds, [this, step = std::move(step)] {
        if (battleScreen_) step();
    });
}

// ---- armies -----------------------------------------------------------------------------------

void BattleScreenMediator::onShowBattleIntro(engine::Event&) {
    battleScreen_->showBattleIntro();
}

void BattleScreenMediator::onDrawBattleUnits(engine::Event&) {
    if (!battleModel_) return;
    for (int slot : {BattleModel::LOCAL_PLAYER_ID, BattleModel::OPPONENT_ID}) {
        BattleModel::Army units = battleModel_->getUnits(slot);
        // An empty army is passed over, so the screen is not asked to draw a side that has no
        // units yet.
        if (!units.empty()) battleScreen_->updatePlayerUnits(units, slot);
    }
}

void BattleScreenMediator::onUpdateUnits(engine::Event& e) {
    if (auto unit = unitOf(e))
        battleScreen_->addUnit(unit->playerId, unit->unitId);
    else
        report(e, "without {playerId, unitId}");
}

void BattleScreenMediator::onUnitsDestroyed(engine::Event& e) {
    if (auto unit = unitOf(e))
        battleScreen_->killUnit(unit->playerId, unit->unitId);
    else
        report(e, "without {playerId, unitId}");
}

void BattleScreenMediator::onUnitDefense(engine::Event& e) {
    if (auto unit = unitOf(e))
        battleScreen_->playDefenseAnim(unit->playerId, unit->unitId);
    else
        report(e, "without {playerId, unitId}");
}

void BattleScreenMediator::onQuestionUnitSelection(engine::Event& e) {
    const auto question = battleModel_ ? battleModel_->currentQuestion : nullptr;
    if (!question) {
        report(e, "without a current question");
        return;
    }
    // The opponent attacks (slot 1), the local player defends (slot 0).
    const int attacker = question->attackUnitId, defender = question->defendUnitId;
    battleScreen_->selectUnit(BattleModel::OPPONENT_ID, attacker);
    later(TARGET_MARK_DELAY,
          [this, defender] { battleScreen_->targetUnit(BattleModel::LOCAL_PLAYER_ID, defender); });
    later(DESELECT_DELAY,
          [this, attacker] { battleScreen_->deselectUnit(BattleModel::OPPONENT_ID, attacker); });
}

// ---- phases, tutorial and questions -----------------------------------------------------------

void BattleScreenMediator::onPhaseChange(engine::Event& e) {
    auto phase = textOf(e);
    if (!phase) {
        report(e, "without a phase name");
        return;
    }
    // Without a locale controller the key itself is shown, so a phase "X" would read "LOC_X".
    battleScreen_->showPhaseMessage(locale ? locale->getString("LOC_" + *phase) : "LOC_" + *phase);
}

void BattleScreenMediator::onTutorialEvent(engine::Event& e) {
    // The screen needs the whole event object and not its data, so the type of the event itself is
    // tested; a plain event sent under a tutorial name is reported.
    if (auto* tutorial = dynamic_cast<TutorialEvent*>(&e))
        battleScreen_->showTutorialMessage(*tutorial);
    else
        report(e, "that is not a TutorialEvent");
}

void BattleScreenMediator::onShowBattleQuestion(engine::Event& e) {
    const auto question = battleModel_ ? battleModel_->currentQuestion : nullptr;
    if (!question) {
        report(e, "without a current question");
        return;
    }
    battleScreen_->showQuestion(question);
    battleScreen_->hideTutorial();
}

void BattleScreenMediator::onHideBattleQuestion(engine::Event&) {
    battleScreen_->hideQuestion();
}

void BattleScreenMediator::onQuestionTimeOver(engine::Event&) {
    // The display submits a numeric question the local player answers, even with an empty field,
    // and takes no more input; a multiple-choice time-out is answered by the controller.
    if (battleScreen_->questionDisplay) battleScreen_->questionDisplay->onTimeOver(true);
}

void BattleScreenMediator::onShowBattleAnswer(engine::Event& e) {
    const auto question = battleModel_ ? battleModel_->currentQuestion : nullptr;
    const auto& display = battleScreen_->questionDisplay;
    // A missing question display is reported with the same words as a missing question. Past this
    // point the model is known to exist, because the question came from it.
    if (!question || !display) {
        report(e, "without a current question");
        return;
    }
    if (question->isNumeric())
        display->showDigitalAnswer(battleModel_->answers, question->rightAnswer, false,
                                   !battleModel_->isQuestionAttacker);
    else
        display->showMultipleSelectionAnswer(battleModel_->answers, question->rightAnswer);
}

void BattleScreenMediator::onLikeQuestion(engine::Event&) {
    if (battleController) battleController->rateQuestion(true);
}

void BattleScreenMediator::onDislikeQuestion(engine::Event&) {
    if (battleController) battleController->rateQuestion(false);
}

// ---- boosters ---------------------------------------------------------------------------------

void BattleScreenMediator::activateBooster(engine::Event& e) {
    // The payload is checked before the panel, so a malformed offer is reported even when the
    // screen has no booster panel.
    auto offer = offerOf(e);
    if (!offer) {
        report(e, "without {type, price, usable}");
        return;
    }
    // The button shows the gold coin whatever the offer's currency.
    if (battleScreen_->boosterPanel)
        battleScreen_->boosterPanel->activateBooster(offer->type, C_Booster::CURRENCY_GOLD, offer->price,
                                                     offer->usable);
}

void BattleScreenMediator::hideBoosters(engine::Event&) {
    if (battleScreen_->boosterPanel) battleScreen_->boosterPanel->hideAllBoosters();
}

void BattleScreenMediator::onBoosterUseRequest(engine::Event& e) {
    auto type = textOf(e);
    if (!type) {
        report(e, "without a booster type");
        return;
    }
    // Only passes the request on; the button and the result change when the controller's answer
    // comes back as further events.
    if (battleController) battleController->requestBoosterUse(*type);
}

void BattleScreenMediator::onBoosterUseCancel(engine::Event&) {
    if (battleController) battleController->cancelArmyBoosterUse();
}

void BattleScreenMediator::onBoosterResult(engine::Event& e) {
    auto type = textOf(e);
    // A missing model is reported here too, since the results shown below are read from it and the
    // event carries only the type.
    if (!type || !battleModel_) {
        report(e, "without a booster type");
        return;
    }
    // Recruiting has no result to show on the panel, so it returns before the shared deactivation
    // at the end. Both steps are timed from this event, which puts the target choice one second
    // after the soldiers appear.
    if (*type == C_Booster::RECRUIT_ARMY) {
        later(RECRUIT_SHOW_DELAY, [this] { battleScreen_->applyRecruitBooster(); });
        later(RECRUIT_SELECTION_DELAY, [this] { startTargetSelection(); });
        return;
    }
    const auto& panel = battleScreen_->boosterPanel;
    const auto& display = battleScreen_->questionDisplay;
    // The text is built from the model's two bounds: 10 and 20 become "10-20", and 2.5 and 4
    // become "2.5-4".
    if (*type == C_Booster::INTERVAL) {
        if (panel)
            panel->showInfo(*type, numberText(battleModel_->boosterIntervalStartVal) + "-" +
                                       numberText(battleModel_->boosterIntervalEndVal));
    } else if (*type == C_Booster::AVERAGE) {
        if (panel) panel->showInfo(*type, numberText(battleModel_->boosterAverage));
    } else if (*type == C_Booster::DISTRIBUTION) {
        if (display) display->displayBarGraphs(battleModel_->answerDistributions);
    } else if (*type == C_Booster::FIFTY_FIFTY) {
        if (display) display->removeAnswers(battleModel_->fiftyFiftyAnswerIds);
    }
    // Reached by every type except recruiting, also by one that matches no branch above: its
    // button is deactivated although nothing else is shown.
    if (panel) panel->deactivateBooster(*type, false);
}

void BattleScreenMediator::onSelectRestoreTarget(engine::Event&) {
    battleScreen_->startRestoreTargetSelection();
    // The panel is optional, and the choice mode has already begun on the screen without it. The
    // two tower boosters exclude each other, so starting one takes the other's button away.
    if (const auto& panel = battleScreen_->boosterPanel) {
        panel->showCancelButton(C_Booster::RESTORE_TOWER);
        panel->deactivateBooster(C_Booster::DESTROY_TOWER, false);
    }
}

void BattleScreenMediator::onSelectDestroyTarget(engine::Event& e) {
    // A null pointer means that no bool was sent, which differs from a sent false; the first is
    // reported, while the second starts the selection with false.
    const bool* towers = e.dataAs<bool>();
    if (!towers) {
        report(e, "without whether towers may be targeted");
        return;
    }
    battleScreen_->startDestroyTargetSelection(*towers);
    if (const auto& panel = battleScreen_->boosterPanel) {
        panel->showCancelButton(C_Booster::DESTROY_TOWER);
        panel->deactivateBooster(C_Booster::RESTORE_TOWER, false);
    }
}

void BattleScreenMediator::onRestoreUnit(engine::Event&) {
    if (const auto& panel = battleScreen_->boosterPanel)
        panel->deactivateBooster(C_Booster::RESTORE_TOWER, false);
    // The event names no unit. The id is read from the model now, so it must be stored there
    // before this event is dispatched.
    if (battleModel_)
        battleScreen_->restoreUnit(BattleModel::LOCAL_PLAYER_ID, battleModel_->armyBoosterUnitId);
}

void BattleScreenMediator::onDestroyUnit(engine::Event&) {
    if (const auto& panel = battleScreen_->boosterPanel)
        panel->deactivateBooster(C_Booster::DESTROY_TOWER, false);
    // Uses the same model field as the restore, but the id is taken in the opponent's army; the
    // slot alone tells the two cases apart.
    if (battleModel_) battleScreen_->killUnit(BattleModel::OPPONENT_ID, battleModel_->armyBoosterUnitId);
}

// ---- target choice and recruiting -------------------------------------------------------------

void BattleScreenMediator::onStartTargetSelection(engine::Event&) {
    startTargetSelection();
}

// Shared by the event and by the delayed step after recruiting. The model's flag is read when this
// runs, so after a recruit it is the value two seconds later that counts.
void BattleScreenMediator::startTargetSelection() {
    if (battleModel_ && battleModel_->shouldChooseTarget)
        battleScreen_->startAttackTargetSelection();
    else
        battleScreen_->setUnitsTouchable(false);
}

void BattleScreenMediator::onUnitSelected(engine::Event&) {
    battleScreen_->endAttackTargetSelection();
}

void BattleScreenMediator::onRecruitArmyPrompt(engine::Event& e) {
    if (!battleModel_) return;
    // The booster fills the army's empty soldier places: one knight, and one price step, for each
    // fallen soldier (a fallen tower or king is not recruited).
    int missing = 0;
    // Null entries in the army are passed over and do not count as fallen.
    for (const auto& unit : battleModel_->getUnits(BattleModel::LOCAL_PLAYER_ID))
        if (unit && unit->type == UnitModel::SOLDIER && !unit->alive()) ++missing;
    // With two fallen soldiers, missing is 2 and available is 4 - 2 = 2, and the price is looked
    // up under the recruit type followed by "2".
    const int available = RECRUIT_PLACES - missing;
    const std::string priceName = std::string(C_Booster::RECRUIT_ARMY) + std::to_string(missing);
    // Prices exist for one to three missing soldiers; with any other army no offer can be made.
    auto price = battleModel_->getBoosterPrice(priceName);
    if (!price) {
        report(e, "with no price \"" + priceName + "\" for " + std::to_string(missing) +
                      " missing soldiers; no recruit window");
        return;
    }
    battleScreen_->showRecruitBoosterWindow(available, RECRUIT_PLACES, price->goldPrice,
                                            price->diamondsPrice);
}

void BattleScreenMediator::onCloseRecruitWin(engine::Event&) {
    battleScreen_->hideRecruitBoosterWindow();
}

// ---- the opponent's turn ----------------------------------------------------------------------

void BattleScreenMediator::onShowBoosterReplay(engine::Event& e) {
    // Plays one booster directly and leaves replaying_ alone, so its completion does not advance
    // the opponent's replay unless one is already running.
    if (auto booster = boosterOf(e))
        battleScreen_->showBoosterReplay(*booster);
    else
        report(e, "without a BoosterInfo");
}

void BattleScreenMediator::onShowQuestionSummary(engine::Event&) {
    // Set before the first step, so that a completion sent while that step is still being shown is
    // already counted.
    replaying_ = true;
    showNextQuestionSummaryOrBoosterReplay();
}

void BattleScreenMediator::onReplayStepComplete(engine::Event&) {
    if (replaying_) showNextQuestionSummaryOrBoosterReplay();
}

// Shows one item per call and returns; the completion event of that item brings the next call.
// With two duels and one booster, the first call and two completions show all three, and the third
// completion finds both lists empty and ends the replay. The lists are used up on the way, so a
// replay cannot be repeated from the same model data.
void BattleScreenMediator::showNextQuestionSummaryOrBoosterReplay() {
    if (battleModel_ && !battleModel_->questionSummaries.empty()) {
        auto summary = battleModel_->questionSummaries.front();
        // The entry is copied out and removed before it is shown, so a completion that arrives
        // during the call moves on to the next one and does not show this one again.
        battleModel_->questionSummaries.erase(battleModel_->questionSummaries.begin());
        battleScreen_->showQuestionSummary(summary);
        return;
    }
    if (battleModel_ && !battleModel_->opponentBoosters.empty()) {
        BoosterInfo booster = battleModel_->opponentBoosters.front();
        battleModel_->opponentBoosters.erase(battleModel_->opponentBoosters.begin());
        battleScreen_->showBoosterReplay(booster);
        return;
    }
    // Cleared before the dispatch, so a listener that starts a new replay in answer does not have
    // its flag wiped afterwards, and a stray completion during the dispatch cannot announce the
    // end twice.
    replaying_ = false;
    MainGameEvent done(MainGameEvent::ALL_SUMMARY_COMPLETE);
    dispatcher->dispatchEvent(done);
}

// ---- end of turn and of battle ----------------------------------------------------------------

void BattleScreenMediator::onEndTurnBattlesLoaded(engine::Event&) {
    if (!battleModel_) return;
    const auto& current = battleModel_->currentBattle;
    battleScreen_->addEndTurnWindow(battleModel_->hasUserTurnBattle,
                                    battleModel_->opponent ? battleModel_->opponent->name : std::string(),
                                    battleModel_->pokePlayer, current && current->canPoke);
}

void BattleScreenMediator::onBattleEnd(engine::Event&) {
    // Goes through later(), so leaving the screen within the delay means that no window opens.
    later(BATTLE_END_DELAY, [this] { showBattleWindow(); });
}

void BattleScreenMediator::showBattleWindow() {
    // Tested when the delay is over; the window is built from the model as it stands then, not as
    // it was when the battle ended.
    if (!battleModel_) return;
    auto window = std::make_shared<BattleEndWindow>(*battleModel_);
    battleScreen_->addChild(window);
    window->create();
}

} // namespace game
