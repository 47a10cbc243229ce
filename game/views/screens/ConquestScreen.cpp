/*
 * Assembles the conquest game's screen and switches it between its states: question, phase caption
 * and final rankings. draw must come first and works once; it creates the components, which the
 * other methods then only show, hide or feed. hideQuestion is the common way back from a question,
 * used by both the phase caption and the rankings. The rankings are the last state: once the
 * podium exists, further requests for it are ignored.
 */
#include "game/views/screens/ConquestScreen.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/Image.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/data/Question.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/CategoryWheel.hpp"
#include "game/views/components/ConquestMap.hpp"
#include "game/views/components/ConquestRankings.hpp"
#include "game/views/components/DuelDisplay.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/PlayerPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/RatingButtons.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/components/TurnsBar.hpp"

namespace game {

ConquestScreen::ConquestScreen() = default;
ConquestScreen::~ConquestScreen() = default;

// Children are stacked in the order they are added, so moving a block here changes what covers
// what: the map lies just above the background, the wheel above all the panels. The components are
// added to the screen before their own create or drawAvatars runs.
void ConquestScreen::draw(const std::vector<std::shared_ptr<Player>>& players,
                          const AttackOrder& attacksOrder, const std::vector<std::string>& categoryIds) {
    if (!layout || !assetsController || !uiFactory || !locale) {
        engine::reportError("ConquestScreen", "drawn before the services were injected; nothing drawn");
        return;
    }
    // The map is the first component made, so its pointer doubles as the mark that the screen has
    // been drawn.
    if (conquestMap) {
        engine::reportError("ConquestScreen", "drawn a second time; the first drawing stays");
        return;
    }
    create();
    addBackground();

    conquestMap = std::make_shared<ConquestMap>();
    inject(*conquestMap);
    addChild(conquestMap);

    turnsBar = std::make_shared<TurnsBar>(ROUNDS);
    addChild(turnsBar);
    turnsBar->create();
    turnsBar->setTurnsOrder(attacksOrder);

    timerPanel = std::make_shared<TimerPanel>();
    addChild(timerPanel);
    timerPanel->create();

    ratingButtons_ = std::make_shared<RatingButtons>();
    addChild(ratingButtons_);
    ratingButtons_->create();

    playerPanel = std::make_shared<PlayerPanel>();
    addChild(playerPanel);
    playerPanel->drawAvatars(players);

    questionDisplay = std::make_shared<QuestionDisplay>();
    addChild(questionDisplay);
    questionDisplay->create();
    questionDisplay->addPositionBoxAvatars(players);

    duelDisplay_ = std::make_shared<DuelDisplay>();
    addChild(duelDisplay_);
    duelDisplay_->create(players);

    // Its mediator builds the counter when it arrives.
    moneyPanel = std::make_shared<MoneyPanel>();
    addChild(moneyPanel);

    boosterPanel = std::make_shared<BoosterPanel>();
    addChild(boosterPanel);
    boosterPanel->create();

    categoryWheel = std::make_shared<CategoryWheel>(categoryIds);
    addChild(categoryWheel);
    categoryWheel->create();

    drawPhaseTF();
    drawQuitButton(QUIT_BUTTON_RECT);
    // The handler uses a bare this, so the subscription is kept in quitPress_ and released first
    // in destroy. A press without a dispatcher is dropped.
    quitPress_ = quitButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        if (!dispatcher) return;
        MainGameEvent request(MainGameEvent::QUIT_CONQUEST_REQUEST);
        dispatcher->dispatchEvent(request);
    });
}

void ConquestScreen::addBackground() {
    // Full height, centred, drawn without blending: it covers whatever is below.
    auto bg = assetsController->getImage("conquestBg");
    bg->setBlendMode(engine::BlendMode::None);
    const engine::Rectangle& vp = layout->visVP;
    // Scale before measuring: the centring needs the scaled width. A picture 1200 wide in a
    // viewport of 1000 starts 100 left of it and overhangs equally on both sides.
    layout->proportionHeightScale(*bg, {}, 100);
    bg->setPosition(vp.x + (vp.width - bg->width()) / 2, vp.y);
    addChild(bg);
    backgroundImage = bg;
}

// Ignored without a question or before draw. The form with attacker and defender needs the attack
// phase and both players; if one is missing, the question is shown in its plain form, and
// capitalAttack has no effect.
void ConquestScreen::showQuestion(const std::shared_ptr<Question>& question, bool attackPhase,
                                  const std::shared_ptr<Player>& attacker,
                                  const std::shared_ptr<Player>& defender, bool capitalAttack) {
    if (!question || !questionDisplay) return;
    ratingButtons_->show();
    timerPanel->show();
    timerPanel->setQuestionMessage(question->localUserIsActive);
    if (attackPhase && attacker && defender)
        questionDisplay->showQuestion(question, attacker, defender, capitalAttack);
    else
        questionDisplay->showQuestion(question);
    const auto& users = question->participatingUsers;
    // The duel view is for watching others: it appears only for a numeric question in which the
    // local user is not active, and takes the first two participants. With users 2 and 3
    // answering, it shows 2 against 3.
    if (!question->localUserIsActive && question->isNumeric() && users.size() >= 2 && users[0] && users[1])
        duelDisplay_->showDuel(users[0]->id, users[1]->id);
}

// questionDisplay stands for all four components, since draw creates them together.
void ConquestScreen::hideQuestion() {
    if (!questionDisplay) return;
    questionDisplay->hideQuestion();
    timerPanel->hide();
    duelDisplay_->hideDuel();
    ratingButtons_->hide();
}

// The question is cleared first so that the caption does not share the screen with it.
void ConquestScreen::showPhaseMessage(const std::string& phaseMessage) {
    hideQuestion();
    BaseScreen::showPhaseMessage(phaseMessage);
}

// Touch goes off at once, not at the end of the fade, so the fading button cannot send another
// quit request.
void ConquestScreen::hideQuitButton() {
    if (!quitButton) return;
    quitButton->setTouchable(false);
    FadeUtil::fadeTo(quitButton, BaseComponent::FADE_TIME, 0);
}

// Works once, and only after draw: later calls return early, even with other players or amounts.
void ConquestScreen::showConquestRankings(const std::vector<std::shared_ptr<Player>>& players,
                                          std::int64_t gold, std::int64_t elo, int rank,
                                          std::int64_t startPower) {
    if (!questionDisplay || podium_) return;
    duelDisplay_->hide();
    turnsBar->hide();
    playerPanel->hide();
    boosterPanel->hide();
    moneyPanel->hide();
    timerPanel->hide();
    // Also takes away the question, a running duel and the rating buttons, whichever state the
    // game ended in.
    hideQuestion();
    // Above everything; the map stays beneath the podium's shade.
    podium_ = std::make_shared<ConquestRankings>();
    addChild(podium_);
    podium_->create(players, gold, elo, rank, startPower);
}

// Runs its body once. The null checks are needed because draw may never have run or may have
// returned early, leaving these pointers empty.
void ConquestScreen::destroy() {
    if (isDestroyed()) return;
    quitPress_.reset();
    if (boosterPanel) boosterPanel->destroy();
    if (conquestMap) conquestMap->destroy();
    if (duelDisplay_) duelDisplay_->destroy();
    if (moneyPanel) moneyPanel->destroy();
    if (playerPanel) playerPanel->destroy();
    if (questionDisplay) questionDisplay->destroy();
    if (turnsBar) turnsBar->destroy();
    // The rest (the timer bar, the rating buttons, the wheel, the podium, the caption and the
    // quit button) go with the base's children.
    BaseScreen::destroy();
}

} // namespace game
