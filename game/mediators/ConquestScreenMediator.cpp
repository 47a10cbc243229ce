/*
 * Drives one conquest screen from the events of the match. viewAdded draws the screen and maps the
 * handlers, which read the conquest model and call the screen's components; steps that must wait
 * go through later() to the main juggler, with the screen as their owner. viewRemoved cancels
 * those steps and unmaps the events before it clears view_, and the handlers and delayed steps
 * depend on that order, since nearly all of them use view_ without a check. The model has to be up
 * to date before an event is sent, because most events carry no data of their own.
 */
#include "game/mediators/ConquestScreenMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/constants/C_Timing.hpp"
#include "game/controllers/ConquestController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/CategoryWheel.hpp"
#include "game/views/components/ConquestMap.hpp"
#include "game/views/components/PlayerPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/components/TurnsBar.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/windows/ConfirmWindow.hpp"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

constexpr const char* kWhere = "ConquestScreenMediator";
// Tags of the steps scheduled for the screen.
constexpr const char* kIntroTag = "capitalIntro";
constexpr const char* kWheelTag = "wheelHide";
constexpr const char* kOwnerTag = "territoryOwner";
constexpr const char* kEndTag = "conquestEnd";

// Handed to the window as an id, whereas the phase captions are looked up through locale before
// they reach the screen.
constexpr const char* kQuitConfirmTextId = "QuitConfirmQuestion";

// The main juggler is shared, so steps are cancelled by owner, which leaves those of other owners
// running.
engine::Juggler& juggler() {
    return engine::Juggler::main();
}

} // namespace

void ConquestScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    // The one optional lookup: only onLike and onDislike use the controller, and both check it for
    // null.
    conquestController_ = c.has<ConquestController>() ? &c.get<ConquestController>() : nullptr;
    conquestModel_ = &c.get<ConquestModel>();
    soundController_ = &c.get<SoundController>();
    gameModel_ = &c.get<GameModel>();
    userModel_ = &c.get<UserModel>();
    c.onViewAdded<ConquestScreen>(this, &ConquestScreenMediator::viewAdded);
    c.onViewRemoved<ConquestScreen>(this, &ConquestScreenMediator::viewRemoved);
}

void ConquestScreenMediator::viewAdded(const std::shared_ptr<ConquestScreen>& view) {
    // Adding the same screen again skips this and draws it once more. A different screen sends the
    // old one down the full removal path first, so its steps and listeners are gone before view_
    // changes.
    if (view_ && view_ != view) {
        engine::reportError(kWhere, "a second conquest screen was added; the first one is let go");
        viewRemoved(view_);
    }
    view_ = view;
    const ConquestModel& model = *conquestModel_;
    view->draw(model.conquestPlayers, model.attacksOrder, gameModel_->categoryNames);
    if (view->conquestMap) view->conquestMap->init(model.conquestMapState);
    // Mapped after the map is initialised, so the handlers find it set up, and before navigation
    // is reported complete, so events sent in response to that already reach them.
    mapEvents();
    dispatchNavigationComplete();
}

void ConquestScreenMediator::viewRemoved(const std::shared_ptr<ConquestScreen>& view) {
    if (view != view_) {
        // Not the screen this mediator serves: only its own teardown.
        view->destroy();
        return;
    }
    // Nothing scheduled for it runs and nothing more reaches it.
    juggler().cancelAll(engine::Owner(std::weak_ptr<ConquestScreen>(view)));
    eventMap.removeAllMappedEvents();
    // destroy has to come before the reset: view can be a reference to view_ itself, as when
    // viewAdded lets the first screen go, and would then be null after the reset.
    view->destroy();
    view_.reset();
}

// E is deduced from the handler's parameter, so mapEvents registers handlers for plain events and
// for QuestionEvent through the same call.
template <class E>
void ConquestScreenMediator::listen(const char* type, void (ConquestScreenMediator::*handler)(E&)) {
    eventMap.addMap(*dispatcher, type, this, handler);
}

// viewRemoved drops these mappings together, so a new handler needs a line here and no matching
// removal. The handlers may assume that a screen is attached.
void ConquestScreenMediator::mapEvents() {
    using M = MainGameEvent;
    using Q = QuestionEvent;
    using S = ConquestScreenMediator;
    listen(M::SHOW_TERRITORY_INIT, &S::onTerritoryInit);
    listen(M::HIDE_SELECTABLE, &S::onHideSelectable);
    listen(M::SHOW_RESULTS, &S::onShowResults);
    listen(M::START_TERR_SELECTION, &S::onStartSelection);
    listen(M::CONQUEST_QUESTION_REQUESTED, &S::onQuestionRequested);
    listen(M::SHOW_CATEGORY_SELECTED, &S::onCategorySelected);
    listen(Q::NEW_QUESTION_RECEIVED, &S::onNewQuestion);
    listen(M::QUESTION_TIME_OVER, &S::onTimeOver);
    listen(Q::ANSWER_BY_PLAYER, &S::onAnswerByPlayer);
    listen(Q::SEND_ANSWER, &S::onLocalAnswer);
    listen(M::SHOW_DIGITAL_ANSWERS, &S::onDigitalAnswers);
    listen(M::SHOW_MULTIPLE_ANSWERS, &S::onMultipleAnswers);
    listen(M::DEACTIVATE_BOOSTERS, &S::onDeactivateBoosters);
    listen(M::ACTIVATE_BOOSTER, &S::onActivateBooster);
    listen(M::BOOSTER_RESULT, &S::onBoosterResult);
    listen(M::ATTACK_PHASE_STARTED, &S::onAttackPhase);
    listen(M::SHOW_GAME_TIEBREAK, &S::onGameTiebreak);
    listen(M::SHOW_QUESTION_TIEBREAK, &S::onQuestionTiebreak);
    listen(M::CONQUEST_PLAYER_POINTS_UPDATED, &S::onPointsUpdated);
    listen(M::ATTACK_ORDER_UPDATED, &S::onAttackOrderUpdated);
    listen(M::CONQUEST_END, &S::onConquestEnd);
    listen(M::QUIT_CONQUEST_REQUEST, &S::onQuitRequest);
    listen(M::QUIT_CONQUEST, &S::onQuit);
    listen(M::LIKE_QUESTION, &S::onLike);
    listen(M::DISLIKE_QUESTION, &S::onDislike);
}

// Without a screen nothing is scheduled. The juggler gets a weak pointer, so a waiting step does
// not keep the screen alive; fn itself usually captures this and reads view_ when it runs, relying
// on viewRemoved to have cancelled it if the screen went.
void ConquestScreenMediator::later(double seconds, const char* tag, std::function<void()> fn) {
    if (!view_) return;
    juggler().delayedCall(std::weak_ptr<ConquestScreen>(view_), seconds, std::move(fn), tag);
}

// ---- the capital intro ------------------------------------------------------------------------

void ConquestScreenMediator::onTerritoryInit(engine::Event&) {
    view_->showPhaseMessage(locale->getString("StartConquest"));
    // Counts capitals and not territories, so the intros are evenly spaced whatever lies between
    // them on the map: the first at 1.5 s, the second at 3.0 s, the third at 4.5 s.
    int capitals = 0;
    for (const auto& state : conquestModel_->conquestMapState) {
        if (!state) continue;
        view_->conquestMap->setTerritoryValue(state->id, state->points);
        if (state->castleLevel == 0) continue;
        // Only the index is kept; introduceCapital reads the state afresh when its turn comes, so
        // it shows the owner and castle level of that moment.
        const int index = state->id;
        later(CAPITAL_INTRO_FIRST + capitals * CAPITAL_INTRO_STEP, kIntroTag,
              [this, index] { introduceCapital(index); });
        ++capitals;
    }
}

void ConquestScreenMediator::introduceCapital(int index) {
    const auto& states = conquestModel_->conquestMapState;
    // The step runs seconds after it was scheduled, so the index is checked against the list as it
    // is now. The territory id serves as the position in this list and in TERRITORY_CENTERS, so
    // ids and positions have to agree.
    if (!view_ || index < 0 || index >= static_cast<int>(states.size()) || !states[index]) return;
    const TerritoryState& state = *states[static_cast<size_t>(index)];
    ConquestMap& map = *view_->conquestMap;
    map.showTerritorySelection(index, state.ownedBy);
    map.setCastleLevel(index, state.castleLevel);
    map.drawAttackKnight(index, state.ownedBy);
    // A capital without an owner still gets its selection, castle and knight, but there is no
    // player to fly in.
    if (!state.ownedBy) return;
    // The centre as the map draws it, in the player panel's coordinates.
    const engine::Point centre = ConquestMap::TERRITORY_CENTERS[static_cast<size_t>(index)] * 0.5;
    PlayerPanel& panel = *view_->playerPanel;
    // Map and panel have separate coordinate spaces, so the point goes from the map to global
    // coordinates and from there into the panel.
    panel.showInit(panel.globalToLocal(map.localToGlobal(centre)), state.ownedBy);
}

// ---- map states -------------------------------------------------------------------------------

void ConquestScreenMediator::onHideSelectable(engine::Event&) {
    // Territories with attackWin are left alone here; onShowResults gives them their new owner's
    // look after its own delay.
    for (const auto& state : conquestModel_->conquestMapState)
        if (state && !state->attackWin) view_->conquestMap->hideSelectableStatus(state->id, state->ownedBy);
}

void ConquestScreenMediator::onShowResults(engine::Event&) {
    const ConquestModel& model = *conquestModel_;
    ConquestScreen& screen = *view_;
    ConquestMap& map = *screen.conquestMap;
    screen.hideQuestion();
    screen.playerPanel->setActivePlayer(model.activePlayer);
    screen.turnsBar->setActivePlayer(model.activeRounds, model.attacksOrder, model.activePlayer);
    for (const auto& s : model.conquestMapState) {
        if (!s) continue;
        const int id = s->id;
        const std::shared_ptr<Player> owner = s->ownedBy;
        map.setTerritoryValue(id, s->points);
        // The owner is set at once only where the territory was not won in this attack. After a
        // player's defeat no owner is set here at all, which leaves the change to the delayed step
        // of the won territory.
        if (owner && !s->attackWin && !model.playerDefeated) map.setTerritoryOwner(id, owner, false);
        // The first flag that holds decides, so a territory shows at most one of these effects:
        // with wasSelected and attackStart both set, only the selection is drawn.
        if (s->wasSelected) {
            map.showTerritorySelection(id, owner);
        } else if (s->attackStart) {
            map.showAttack(id, model.activePlayer);
        } else if (s->attackLoss) {
            map.showAttackFail(id, model.defensePointsWon);
        } else if (s->attackWin) {
            map.showKnightReturn(owner);
            // The new colour when the knight is home; blinking when a capital fell with it.
            const bool defeated = model.playerDefeated;
            // Id, owner and flag are copied now, because the model may have moved on when the step
            // runs half a second later.
            later(NEW_OWNER_DELAY, kOwnerTag, [this, id, owner, defeated] {
                view_->conquestMap->setTerritoryOwner(id, owner, defeated);
            });
        }
        // Castle and shield do not depend on the effect chosen above. The shield is shown or
        // hidden on every pass, so one from an earlier state goes as soon as isFortify is false.
        if (s->castleAttack) map.setCastleLevel(id, s->castleLevel);
        if (s->isFortify)
            map.showShield(id);
        else
            map.hideShield(id);
    }
    playOutcomeSound();
    screen.turnsBar->setActiveTurn(model.activeRounds);
}

void ConquestScreenMediator::playOutcomeSound() {
    const ConquestModel& model = *conquestModel_;
    // Capitals come before territories: with capitalWon and territoryWon both true, only
    // "capitalWon" is heard.
    const char* sound = model.capitalLost     ? "capitalLost"
                        : model.capitalWon    ? "capitalWon"
                        : model.territoryWon  ? "territoryWon"
                        : model.territoryLost ? "territoryLost"
                                              : nullptr;
    // Without an outcome the music is not muted either.
    if (!sound) return;
    soundController_->muteMusicFor(OUTCOME_MUTE);
    soundController_->playSound(sound);
}

void ConquestScreenMediator::onStartSelection(engine::Event&) {
    const ConquestModel& model = *conquestModel_;
    ConquestMap& map = *view_->conquestMap;
    if (layout->isPhone()) view_->playerPanel->show();
    const auto& selectable = model.selectableTerritoryIds;
    // Keeps the booster sound to one per event, however many territories are marked; if none is
    // selectable it stays silent.
    bool boosterSoundPlayed = false;
    for (const auto& s : model.conquestMapState) {
        if (!s) continue;
        const int id = s->id;
        // The selectable ids count from 1 and the state ids from 0, so an entry of 5 stands for
        // the state with id 4.
        if (std::find(selectable.begin(), selectable.end(), id + 1) != selectable.end()) {
            // Any other action, an ordinary attack included, falls through to the plain selectable
            // mark.
            const bool fortify = model.selectAction == "fortify";
            const bool airStrike = model.selectAction == "airStrike";
            if (fortify)
                map.showFortifySelectableStatus(model.selectingPlayer, s->ownedBy, id);
            else if (airStrike)
                map.showAirStrikeSelectableStatus(model.selectingPlayer, s->ownedBy, id);
            else
                map.showSelectableStatus(model.selectingPlayer, s->ownedBy, id);
            if ((fortify || airStrike) && !boosterSoundPlayed) {
                soundController_->playSound("defaultBoosterSound");
                boosterSoundPlayed = true;
            }
        } else if (model.localSelect) {
            // Only a local selection marks the remaining territories as not selectable; while
            // someone else selects, they lose their marks instead.
            map.showUnselectableStatus(id, s->ownedBy);
        } else {
            map.hideSelectableStatus(id, s->ownedBy);
        }
    }
    if (model.selectionActive)
        view_->timerPanel->setSelectionMessage(model.selectingPlayer, model.localSelect, model.attackPhase);
}

// ---- questions --------------------------------------------------------------------------------

void ConquestScreenMediator::onQuestionRequested(engine::Event&) {
    view_->boosterPanel->hide();
    // The category is not needed yet: the wheel turns until onCategorySelected names the place to
    // stop.
    view_->categoryWheel->startSpin();
}

void ConquestScreenMediator::onCategorySelected(engine::Event&) {
    const auto& question = conquestModel_->currentQuestion;
    // Wheel entries are named by category number, so category 3 stops on "Category3". Without a
    // current question the wheel still stops, on "Category0", and is hidden like any other time.
    view_->categoryWheel->stopOn("Category" + std::to_string(question ? question->categoryId : 0));
    later(C_Timing::CATEGORY_WHEEL_STOP, kWheelTag, [this] { view_->categoryWheel->hide(); });
}

void ConquestScreenMediator::onNewQuestion(QuestionEvent& e) {
    if (!e.question) {
        engine::reportError(kWhere, "\"NEW_QUESTION_RECEIVED\" without a question; nothing shown");
        return;
    }
    const ConquestModel& model = *conquestModel_;
    // On phones the player panel leaves for the question and comes back with the next
    // onStartSelection.
    if (layout->isPhone()) view_->playerPanel->hide();
    view_->boosterPanel->show();
    // The question comes from the event, but the phase, both players and the capital flag come
    // from the model, which must already describe this attack.
    view_->showQuestion(e.question, model.attackPhase, model.activePlayer, model.defendingPlayer,
                        model.capitalAttack);
}

void ConquestScreenMediator::onTimeOver(engine::Event&) {
    // Acts for the local player only, and only where a number is typed; a multiple-choice answer
    // is sent by the choice itself.
    const auto& question = conquestModel_->currentQuestion;
    // Conquest sends nothing for an empty field.
    if (question && question->isNumeric() && question->localUserIsActive)
        view_->questionDisplay->onEnterPressed(false);
}

void ConquestScreenMediator::onAnswerByPlayer(QuestionEvent& e) {
    // Only numeric answers are shown while the question is still running. Multiple-choice answers
    // wait for onMultipleAnswers, apart from the player's own, which onLocalAnswer marks.
    const auto& question = conquestModel_->currentQuestion;
    if (question && question->isNumeric() && e.answer)
        view_->questionDisplay->showAnswerBeforeTimeOver(e.answer);
}

void ConquestScreenMediator::onLocalAnswer(QuestionEvent& e) {
    const auto& question = conquestModel_->currentQuestion;
    if (!question || question->isNumeric() || !e.answer) return;
    // The player's own choice is marked before the results come.
    auto answer = std::make_shared<Answer>(*e.answer);
    // Set on a copy, so the answer carried by the event stays as it was for its other listeners.
    answer->givenByPlayer = conquestModel_->localPlayer;
    char* end = nullptr;
    const long long id = std::strtoll(answer->id.c_str(), &end, 10);
    // The whole text has to be a number: "42" gives 42, while "42a" leaves end at the "a" and
    // gives 0. An empty id needs its own test, because there end already points at the terminating
    // zero although nothing was read.
    answer->multipleChoiceId = end && *end == '\0' && !answer->id.empty() ? id : 0;
    // The right answer is not passed along here; it comes with the reveal in onMultipleAnswers.
    view_->questionDisplay->showMultipleSelectionAnswer({answer});
}

void ConquestScreenMediator::onDigitalAnswers(engine::Event&) {
    // A missing current question does not stop the reveal: the players' answers are still shown.
    const ConquestModel& model = *conquestModel_;
    view_->boosterPanel->hideAllBoosters();
    // Target marks for the questions asked before the attack phase.
    view_->questionDisplay->showDigitalAnswer(model.allAnswers,
                                              model.currentQuestion ? model.currentQuestion->rightAnswer : "",
                                              !model.attackPhase);
}

void ConquestScreenMediator::onMultipleAnswers(engine::Event&) {
    const ConquestModel& model = *conquestModel_;
    view_->boosterPanel->hideAllBoosters();
    view_->questionDisplay->showMultipleSelectionAnswer(
        model.allAnswers, model.currentQuestion ? model.currentQuestion->rightAnswer : "");
}

// ---- boosters ---------------------------------------------------------------------------------

void ConquestScreenMediator::onDeactivateBoosters(engine::Event&) {
    view_->boosterPanel->deactivateAllBoosters();
}

void ConquestScreenMediator::onActivateBooster(engine::Event& e) {
    const auto* offer = e.dataAs<BoosterOffer>();
    // Without an offer there is neither a type nor a price, so the panel stays as it was.
    if (!offer) {
        engine::reportError(kWhere, "\"ACTIVATE_BOOSTER\" without a booster offer; nothing shown");
        return;
    }
    view_->boosterPanel->activateBooster(offer->type, C_Booster::CURRENCY_GOLD,
                                         static_cast<double>(offer->price), offer->usable);
}

void ConquestScreenMediator::onBoosterResult(engine::Event& e) {
    // The event names only the booster; its result is read from the model and has to be stored
    // there first. Interval and average appear as text on the booster panel, the other two change
    // the question display, and an unknown type changes nothing.
    const auto* type = e.dataAs<std::string>();
    if (!type) return;
    const ConquestModel& model = *conquestModel_;
    if (*type == C_Booster::INTERVAL) {
        // Both ends are joined by a hyphen, so 10 and 20 read "10-20".
        view_->boosterPanel->showInfo(*type, JsonRead::numberText(model.boosterIntervalStartVal) + "-" +
                                                 JsonRead::numberText(model.boosterIntervalEndVal));
    } else if (*type == C_Booster::AVERAGE) {
        view_->boosterPanel->showInfo(*type, JsonRead::numberText(model.boosterAverage));
    } else if (*type == C_Booster::DISTRIBUTION) {
        view_->questionDisplay->displayBarGraphs(model.answerDistributions);
    } else if (*type == C_Booster::FIFTY_FIFTY) {
        view_->questionDisplay->removeAnswers(model.fiftyFiftyAnswerIds);
    }
}

// ---- captions, points, order ------------------------------------------------------------------

void ConquestScreenMediator::onAttackPhase(engine::Event&) {
    view_->showPhaseMessage(locale->getString("AttackPhase"));
}

void ConquestScreenMediator::onGameTiebreak(engine::Event&) {
    view_->showPhaseMessage(locale->getString("LOC_GameTiebreak"));
}

void ConquestScreenMediator::onQuestionTiebreak(engine::Event&) {
    view_->showPhaseMessage(locale->getString("LOC_QuestionTiebreak"));
}

void ConquestScreenMediator::onPointsUpdated(engine::Event&) {
    view_->playerPanel->updatePoints();
}

void ConquestScreenMediator::onAttackOrderUpdated(engine::Event&) {
    view_->turnsBar->setTurnsOrder(conquestModel_->attacksOrder);
}

// ---- the end ----------------------------------------------------------------------------------

void ConquestScreenMediator::onConquestEnd(engine::Event& e) {
    const auto* end = e.dataAs<ConquestEndData>();
    if (!end) {
        engine::reportError(kWhere, "\"CONQUEST_END\" without its ranking; no podium");
        return;
    }
    view_->hideQuitButton();
    view_->boosterPanel->hideAllBoosters();
    // The power before the user data is refreshed after the ranking.
    const std::int64_t startPower = userModel_->localPlayer ? userModel_->localPlayer->power : 0;
    // endGameDelay shifts all three steps alike. With the 8 s of the answer reveal and a delay of
    // 2 s, base is 10: the question goes at 10.5 s, the caption comes at 11.5 s and the podium at
    // 14.5 s.
    const double base = C_Timing::DIGITAL_ANSWER_DURATION + conquestModel_->endGameDelay;
    later(base + END_QUESTION_HIDE, kEndTag, [this] { view_->hideQuestion(); });
    later(base + END_CAPTION, kEndTag, [this] { view_->showPhaseMessage(locale->getString("BattleOver")); });
    // The ranking is copied into the step because end points into the event, which need not exist
    // any more when the podium is due.
    later(base + END_PODIUM, kEndTag, [this, ranking = *end, startPower] {
        view_->showConquestRankings(ranking.players, ranking.awardGold, ranking.awardElo,
                                    ranking.localPlayerRank, startPower);
    });
}

void ConquestScreenMediator::onQuitRequest(engine::Event&) {
    // The window is given an event to send and not a callback, so a yes that comes after the
    // screen has been removed finds no listener here.
    windowController->displayWindow(
        std::make_shared<ConfirmWindow>(kQuitConfirmTextId, true, MainGameEvent::QUIT_CONQUEST));
}

void ConquestScreenMediator::onQuit(engine::Event&) {
    // Nothing is cleaned up at this point; that is left to viewRemoved when the screen is taken
    // away.
    NavigationEvent home(NavigationEvent::NAVIGATE_TO_VIEW, false, engine::ViewClass::of<HomeScreen>());
    dispatcher->dispatchEvent(home);
}

void ConquestScreenMediator::onLike(engine::Event&) {
    // Without the controller the rating is dropped silently, here and in onDislike.
    if (conquestController_) conquestController_->rateQuestion(true);
}

void ConquestScreenMediator::onDislike(engine::Event&) {
    if (conquestController_) conquestController_->rateQuestion(false);
}

} // namespace game
