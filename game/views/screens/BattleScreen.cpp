/*
 * Draws a battle and turns touches on its units into selection events. create() builds the parts;
 * updatePlayerUnits() then adds each army once, placed relative to the battlefield picture.
 * targetMode_ decides what a touch on a unit means: dragging or tapping out an attack, or choosing
 * a unit to restore or destroy. The opponent's turn is replayed on a timeline that taps can
 * shorten, and the end of a replay is reported by an event. Delayed calls are owned by the screen,
 * so destroy() can cancel them before the parts go.
 */
#include "game/views/screens/BattleScreen.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Timeline.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/data/BoosterInfo.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/battlecomponents/BattleAvatarPanel.hpp"
#include "game/views/battlecomponents/King.hpp"
#include "game/views/battlecomponents/Soldier.hpp"
#include "game/views/battlecomponents/Tower.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/RatingButtons.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/components/TutorialMessage.hpp"
#include "game/views/windows/BattleEndTurnWindow.hpp"
#include "game/views/windows/RecruitBoosterWindow.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kCurveFade = 0.2;
constexpr double kDotFadeStep = 0.015;
// Waits for the dots to fade one after another: the dot at index 30 starts at 30 * 0.015 = 0.45 s
// and is gone at 0.65 s, before the container itself begins to fade at 0.75 s.
constexpr double kCurveFadeOutAt = 0.75;
constexpr double kSkipFade = 0.5;
constexpr double kAvatarsShowDelay = 0.2;
// The tower shadow's place and height are in percent of the battlefield picture, not of the
// viewport. The negative x is taken before the side's margin or mirroring is applied.
constexpr double kTowersX = -13;
constexpr double kTowersY = 10;
constexpr double kTowersHeight = 75;
constexpr double kEffectStartY = 25;         // percent of the visible height
constexpr double kCircleHeight = 24;         // percent of the visible height
constexpr double kCircleSmallHeight = 8;     // percent of the visible height
const engine::Point kCircleCentre{52.5, 50}; // percent of the visible viewport
constexpr std::uint32_t kDestroyTint = 0xFF6666;
constexpr std::uint32_t kCircleTint = 0xC8FC01;
// Tags split the screen's delayed calls into groups. The barrier and the marks are cancelled by
// tag when they are started anew, which leaves the other groups running.
constexpr const char* kBarrierTag = "deselectBarrier";
constexpr const char* kMarksTag = "boosterMarks";
constexpr const char* kReplayTag = "boosterReplay";
constexpr const char* kArrowsTag = "tutorialArrow";

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

// Guards the per-player arrays: a slot is cast to size_t and used as an index, so a negative one
// would become a huge number.
bool validSlot(int slot) {
    return slot == BattleModel::LOCAL_PLAYER_ID || slot == BattleModel::OPPONENT_ID;
}

} // namespace

BattleScreen::BattleScreen() = default;
BattleScreen::~BattleScreen() = default;

// ---- building ---------------------------------------------------------------------------------

void BattleScreen::create() {
    // A screen left empty here stays usable in a limited way: drawAvatars(), showQuestion() and
    // updatePlayerUnits(), among others, test their parts for null and return.
    if (!layout || !assetsController || !uiFactory || !locale) {
        engine::reportError("BattleScreen", "create before the services were injected; nothing drawn");
        return;
    }
    const engine::Rectangle& vp = layout->visVP;
    battlefield_ = assetsController->getImage("battleBg");
    battlefield_->setBlendMode(engine::BlendMode::None);
    layout->proportionWidthScale(*battlefield_, {}, 100);
    battlefield_->setPosition(vp.x + (vp.width - battlefield_->width()) / 2,
                              vp.y + (vp.height - battlefield_->height()) / 2);
    addChild(battlefield_);
    backgroundImage = battlefield_;
    // Measured only now that the picture is scaled, placed and attached. The units' positions and
    // heights are percentages of this rectangle, so moving the picture later would not move them.
    battlefieldRect_ = battlefield_->getBounds(this);

    // Children are drawn in the order they are added: the units lie above the field, the panels
    // above the units, and the effects and the attack curve above the panels.
    unitsContainer_ = std::make_shared<engine::Sprite>();
    addChild(unitsContainer_);

    ratingButtons_ = std::make_shared<RatingButtons>();
    // The parts below follow the same rule as the screen itself: attached first, then created.
    addChild(ratingButtons_);
    ratingButtons_->create();

    timerPanel = std::make_shared<TimerPanel>();
    addChild(timerPanel);
    timerPanel->create();

    avatarsPanel_ = std::make_shared<BattleAvatarPanel>();
    addChild(avatarsPanel_);
    // Hidden and deaf to touches from the start, so that the avatars do not cover the units for
    // the player's finger. drawAvatars() or showBattleIntro() makes them visible.
    FadeUtil::setShown(*avatarsPanel_, 0);
    avatarsPanel_->setTouchable(false);

    questionDisplay = std::make_shared<QuestionDisplay>();
    addChild(questionDisplay);
    questionDisplay->create();

    // Its mediator builds the counter when it arrives.
    moneyPanel = std::make_shared<MoneyPanel>();
    addChild(moneyPanel);

    boosterPanel = std::make_shared<BoosterPanel>();
    addChild(boosterPanel);
    boosterPanel->create();

    drawEffects();
    drawAttackCurve();
    drawPhaseTF();
    drawQuitButton();
    quitPress_ = quitButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        dispatch(MainGameEvent::QUIT_BATTLE_REQUEST);
    });
    drawSkipButton();
    // Listening on the screen itself lets a tap anywhere on it shorten a replay; outside a replay
    // onScreenTouch() ignores it.
    screenTouch_ = on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                          [this](engine::TouchEvent& e) { onScreenTouch(e); });
}

void BattleScreen::drawEffects() {
    boosterEffectCirc_ = assetsController->getImage("boosterEffectCircle");
    // The pivot is set while the picture is unscaled, so width() and height() still give its own
    // size. Later scaling then shrinks the circle around its centre.
    boosterEffectCirc_->setPivot(boosterEffectCirc_->width() / 2, boosterEffectCirc_->height() / 2);
    layout->proportionHeightScale(*boosterEffectCirc_, {}, kCircleHeight);
    // The resting scale is kept because the effect animates the scale: each run starts from this
    // value and derives its smallest size from it.
    circleScale_ = boosterEffectCirc_->scaleX();
    boosterEffectCirc_->setPosition(layout->relX(kCircleCentre.x), layout->relY(kCircleCentre.y));
    restoreEffectImg_ = assetsController->getImage("restoreEffect");
    destroyEffectImg_ = assetsController->getImage("destroyEffect");
    for (const auto& effect : {boosterEffectCirc_, destroyEffectImg_, restoreEffectImg_}) {
        effect->setTouchable(false);
        FadeUtil::setShown(*effect, 0);
        addChild(effect);
    }
    for (const auto& effect : {destroyEffectImg_, restoreEffectImg_})
        layout->putInRect(*effect, engine::Rectangle(BOOSTER_EFFECT_RECT));
    effectPlace_ = {restoreEffectImg_->x(), restoreEffectImg_->y()};
}

void BattleScreen::drawAttackCurve() {
    // The dots are a fixed pool, made once. updateBezier() only moves, shows and hides them, so
    // dragging creates no display objects.
    attackCurveContainer_ = std::make_shared<engine::Sprite>();
    // The curve ends under the finger, so its dots must not take the touch meant for a unit.
    attackCurveContainer_->setTouchable(false);
    FadeUtil::setShown(*attackCurveContainer_, 0);
    addChild(attackCurveContainer_);
    bezierDots_.clear();
    for (int i = 0; i < MAX_DOTS; ++i) {
        auto dot = assetsController->getImage("bezierDot");
        // With the pivot in the middle, the position computed in updateBezier() is the dot's
        // centre.
        dot->setPivot(dot->width() / 2, dot->height() / 2);
        layout->proportionHeightScale(*dot, {}, DOT_HEIGHT);
        dot->setTint(DOT_COLOR);
        dot->setVisible(false);
        attackCurveContainer_->addChild(dot);
        bezierDots_.push_back(dot);
    }
}

void BattleScreen::drawSkipButton() {
    const engine::Rectangle& r = SKIP_BUTTON_RECT;
    skipButton_ = uiFactory->getDefaultButton("", r.width, r.height, true, {}, "AnswerInputBg");
    skipButton_->setPosition(layout->relX(r.x), layout->relY(r.y));
    auto icon = assetsController->getImage("fastForwardIcon");
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    // The icon is a child of the button, so it needs the button's size in the button's own units.
    // A button 120 wide on the stage at scale 0.5 is 240 wide inside, and the icon's centre goes
    // to 120.
    const double buttonWidth = skipButton_->width() / std::abs(skipButton_->scaleX());
    const double buttonHeight = skipButton_->height() / std::abs(skipButton_->scaleY());
    if (icon->height() > 0) icon->setScale(0.5 * buttonHeight / icon->height());
    icon->setPosition(buttonWidth / 2, buttonHeight / 2);
    icon->setTouchable(false);
    skipButton_->addChild(icon);
    addChild(skipButton_);
    FadeUtil::setShown(*skipButton_, 0);
    // Stays out of reach until showQuestionSummary() turns it on; endSummary() turns it off again.
    skipButton_->setTouchable(false);
    skipPress_ =
        skipButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onSkipReq(); });
}

// For events that carry nothing but their type. Without a dispatcher the event is dropped
// silently.
void BattleScreen::dispatch(const char* type) {
    if (!dispatcher) return;
    MainGameEvent event(type);
    dispatcher->dispatchEvent(event);
}

// ---- players and questions --------------------------------------------------------------------

void BattleScreen::drawAvatars(const std::vector<std::shared_ptr<Player>>& players, bool showIntro) {
    if (!avatarsPanel_) return;
    avatarsPanel_->create(players);
    // With an intro the panel stays hidden until showBattleIntro() is called. Otherwise it appears
    // 0.2 s later, and the weak pointer keeps the waiting call from prolonging the panel's life.
    if (!showIntro) {
        std::weak_ptr<BattleAvatarPanel> panel = avatarsPanel_;
        juggler().delayedCall(weak_from_this(), kAvatarsShowDelay, [panel] {
            if (auto p = panel.lock()) p->show();
        });
    }
    if (questionDisplay) questionDisplay->addPositionBoxAvatars(players);
}

void BattleScreen::showBattleIntro() {
    if (!avatarsPanel_) return;
    avatarsPanel_->show();
    avatarsPanel_->showIntro();
}

void BattleScreen::showQuestion(const std::shared_ptr<Question>& question) {
    // The rating buttons come and go with a question asked this way. A replayed duel calls the
    // display directly and so shows its question without them.
    if (questionDisplay) questionDisplay->showQuestion(question);
    if (ratingButtons_) ratingButtons_->show();
}

void BattleScreen::hideQuestion() {
    if (questionDisplay) questionDisplay->hideQuestion();
    if (ratingButtons_) ratingButtons_->hide();
}

// ---- armies -----------------------------------------------------------------------------------

std::shared_ptr<UnitGraphics> BattleScreen::makeUnitView(const std::shared_ptr<UnitModel>& unit) const {
    // Gives null for a type it doesn't know, which the caller reports. The unit itself must not be
    // null.
    if (unit->type == UnitModel::KING) return std::make_shared<King>(unit);
    if (unit->type == UnitModel::SOLDIER) return std::make_shared<Soldier>(unit);
    if (unit->type == UnitModel::TOWER) return std::make_shared<Tower>(unit);
    return nullptr;
}

void BattleScreen::updatePlayerUnits(const std::vector<std::shared_ptr<UnitModel>>& units, int slot) {
    if (!validSlot(slot) || !unitsContainer_) return;
    auto& drawn = playerUnitsDrawn_[static_cast<size_t>(slot)];
    if (drawn) return;
    // Set before drawing, so an army is drawn at most once per slot, even if some of its units had
    // to be left out. Later calls with other units change nothing.
    drawn = true;
    const engine::Rectangle& bg = battlefieldRect_;
    const bool mirrored = slot == BattleModel::OPPONENT_ID;
    auto xOf = [&](double percent) {
        // The opponent's side counts from the right edge and has no margin. On a field 1000 wide
        // starting at 0, 20 percent gives x = 800 for the opponent, and 200 plus ten times
        // LEFT_MARGIN for the local player.
        return bg.x + bg.width * (mirrored ? 100 - percent : LEFT_MARGIN + percent) / 100;
    };

    auto shadows = assetsController->getImage("towerShadows");
    shadows->setTouchable(false);
    if (shadows->height() > 0) shadows->setScale(kTowersHeight / 100 * bg.height / shadows->height());
    if (mirrored) shadows->setScaleX(-shadows->scaleX());
    shadows->setPosition(xOf(kTowersX), bg.y + bg.height * kTowersY / 100);
    unitsContainer_->addChild(shadows);

    auto& views = unitGraphics_[static_cast<size_t>(slot)];
    // Units are added from back to front, so this order decides which unit covers which. k is also
    // the index into units and UNIT_POSITIONS. The views end up in this order too, not by id,
    // which is why unitView() searches.
    for (int k : UNIT_Z_ORDER) {
        // An army that is too short or has a null entry loses only that unit; the others are still
        // drawn.
        const auto unit = static_cast<size_t>(k) < units.size() ? units[static_cast<size_t>(k)] : nullptr;
        if (!unit) {
            engine::reportError("BattleScreen", "army of slot " + std::to_string(slot) + " has no unit " +
                                                    std::to_string(k) + "; left out");
            continue;
        }
        auto view = makeUnitView(unit);
        if (!view) {
            engine::reportError("BattleScreen", "unit " + std::to_string(k) + " of slot " +
                                                    std::to_string(slot) + " has no kind; left out");
            continue;
        }
        unitsContainer_->addChild(view);
        view->create();
        const engine::Rectangle& place = UNIT_POSITIONS[static_cast<size_t>(k)];
        // Read after create(), because the view's height comes from the children built there.
        const double h = view->height();
        // With a place height of 20 percent on a field 600 high the unit should be 120 high; a
        // view 240 high therefore gets scale 0.5. A view without height keeps scale 1.
        const double scale = h > 0 ? place.height / 100 * bg.height / h : 1;
        view->setScale(scale);
        // A negative horizontal scale turns the opponent's units to face the other way without
        // changing their size.
        if (mirrored) view->setScaleX(-scale);
        view->setPosition(xOf(place.x), bg.y + bg.height * place.y / 100);
        // The handler belongs to the view it serves. A shared pointer captured in it could keep
        // the view alive through its own listener.
        std::weak_ptr<UnitGraphics> weakView = view;
        unitTouches_.push_back(view->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                            [this, weakView](engine::TouchEvent& e) {
                                                                if (auto v = weakView.lock())
                                                                    onUnitTouch(v, e);
                                                            }));
        views.push_back(view);
    }
    // Shields, marks and arrows take their stage places from the placed units.
    for (const auto& view : views) view->createAnimations();
}

// An invalid slot yields one shared empty list, so the returned reference stays valid and a loop
// over it simply does nothing.
const std::vector<std::shared_ptr<UnitGraphics>>& BattleScreen::unitGraphics(int slot) const {
    static const std::vector<std::shared_ptr<UnitGraphics>> none;
    return validSlot(slot) ? unitGraphics_[static_cast<size_t>(slot)] : none;
}

// Compares the model's unitId, not the position in the list, and returns null if no such unit was
// drawn.
std::shared_ptr<UnitGraphics> BattleScreen::unitView(int slot, int unitId) const {
    for (const auto& view : unitGraphics(slot))
        if (view->unitModel()->unitId == unitId) return view;
    return nullptr;
}

namespace {

// The view, or a report that the screen has none of that slot and id.
std::shared_ptr<UnitGraphics> found(std::shared_ptr<UnitGraphics> view, const char* operation, int slot,
                                    int unitId) {
    // Hands the view through unchanged, so callers can test and use it in one condition. A missing
    // unit is reported and the operation skipped.
    if (!view)
        engine::reportError("BattleScreen", std::string(operation) + ": no unit " + std::to_string(unitId) +
                                                " drawn for slot " + std::to_string(slot));
    return view;
}

} // namespace

void BattleScreen::killUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "killUnit", slot, unitId)) view->kill();
}

void BattleScreen::addUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "addUnit", slot, unitId)) {
        // Here the screen changes the model itself, before showing the view. killUnit() and
        // restoreUnit() pass the whole job to the view instead.
        view->unitModel()->setAlive(true);
        view->show();
    }
}

void BattleScreen::restoreUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "restoreUnit", slot, unitId)) view->restore();
}

void BattleScreen::playDefenseAnim(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "playDefenseAnim", slot, unitId))
        view->playDefenseAnimation();
}

void BattleScreen::selectUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "selectUnit", slot, unitId)) view->selected(true);
}

void BattleScreen::deselectUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "deselectUnit", slot, unitId)) view->selected(false);
}

void BattleScreen::targetUnit(int slot, int unitId) {
    if (auto view = found(unitView(slot, unitId), "targetUnit", slot, unitId)) view->target();
}

void BattleScreen::applyRecruitBooster() {
    // Goes over all the local player's soldiers, including those already on show, and leaves the
    // models' alive state as it is.
    for (const auto& view : unitGraphics(BattleModel::LOCAL_PLAYER_ID))
        if (view->unitModel()->type == UnitModel::SOLDIER) view->show();
}

// ---- the opponent's turn and boosters -----------------------------------------------------------

void BattleScreen::showQuestionSummary(const std::shared_ptr<QuestionSummary>& summary) {
    if (!summary || !summary->question) {
        engine::reportError("BattleScreen", "a duel to replay without its question; skipped");
        // The completion event is sent even though nothing was played, so whoever waits for the
        // end of the replay can go on.
        dispatch(MainGameEvent::QUESTION_SUMMARY_COMPLETE);
        return;
    }
    // A replay still under way is stopped first, or its remaining steps would mix with those of
    // the new one.
    if (summaryTimeline_) summaryTimeline_->kill();
    summaryRunning_ = true;
    if (skipButton_) {
        skipButton_->setTouchable(true);
        FadeUtil::fadeTo(skipButton_, kSkipFade, 1);
    }
    const auto question = summary->question;
    const int attacker = summary->attackerId, defender = summary->defenderId;
    selectUnit(attacker, question->attackUnitId);

    // The steps capture this as a plain pointer, which holds because destroy() kills the timeline.
    // The question and the summary are captured as shared pointers and live as long as the steps
    // do.
    auto timeline = std::make_unique<engine::Timeline>(engine::Owner(weak_from_this()));
    timeline->at(SUMMARY_TARGET_AT,
                 [this, defender, question] { targetUnit(defender, question->defendUnitId); });
    timeline->at(SUMMARY_QUESTION_AT, [this, summary, question] {
        if (!questionDisplay) return;
        questionDisplay->showQuestion(question);
        questionDisplay->showDigitalAnswer(summary->answers, question->rightAnswer, false, true);
    });
    timeline->at(SUMMARY_DESELECT_AT,
                 [this, attacker, question] { deselectUnit(attacker, question->attackUnitId); });
    timeline->at(SUMMARY_HIDE_AT, [this] { hideQuestion(); });
    timeline->at(SUMMARY_FATE_AT, [this, defender, question] {
        // 0 means the defender held out. Any other value is the server's number for the lost unit
        // and must be translated to a local id first; one without a translation is reported, and
        // no unit is changed.
        if (question->destroyedArmyId == 0) {
            playDefenseAnim(defender, question->defendUnitId);
        } else if (auto local = BattleModel::serverToLocalUnitId(question->destroyedArmyId)) {
            killUnit(defender, *local);
        } else {
            engine::reportError("BattleScreen", "a replayed duel destroyed the unknown unit " +
                                                    std::to_string(question->destroyedArmyId) +
                                                    "; not shown");
        }
    });
    timeline->at(SUMMARY_END_AT, [this] { endSummary(); });
    // Stored before it plays, so that summaryPosition() and onSkipReq() find the running timeline.
    summaryTimeline_ = std::move(timeline);
    summaryTimeline_->play();
}

void BattleScreen::endSummary() {
    summaryRunning_ = false;
    if (skipButton_) {
        skipButton_->setTouchable(false);
        FadeUtil::fadeTo(skipButton_, kSkipFade, 0);
    }
    // Comes last on purpose: a listener may start something new at once, and nothing after this
    // line can undo its state.
    dispatch(MainGameEvent::QUESTION_SUMMARY_COMPLETE);
}

std::optional<double> BattleScreen::summaryPosition() const {
    // The timeline object remains after a replay has ended, so the flag is needed to tell a
    // running replay from a finished one.
    if (!summaryRunning_ || !summaryTimeline_) return std::nullopt;
    return summaryTimeline_->position();
}

void BattleScreen::onSkipReq() {
    if (!summaryRunning_ || !summaryTimeline_) return;
    const double t = summaryTimeline_->position();
    // Jumps to the first of these marks still ahead. While the question is showing, that is
    // SUMMARY_HIDE_AT; the next skip leads to SUMMARY_FATE_AT. Past that mark a skip does nothing
    // and the replay runs to its end.
    for (double mark : {SUMMARY_QUESTION_AT, SUMMARY_HIDE_AT, SUMMARY_FATE_AT}) {
        if (t < mark) {
            summaryTimeline_->seek(mark);
            return;
        }
    }
}

void BattleScreen::onScreenTouch(engine::TouchEvent& e) {
    if (!summaryRunning_) return;
    // Only the lifting of a finger counts, so one tap asks for one skip and not one for each
    // phase.
    const engine::Touch* touch = e.getTouch(this, engine::TouchPhase::Ended);
    if (!touch) return;
    // A tap on the skip button is its own request, counted once.
    if (skipButton_ && touch->isTouching(skipButton_.get())) return;
    onSkipReq();
}

// Replays a booster the opponent used, hence the slots: a restored tower is the opponent's own, a
// destroyed one the local player's. Any other type returns at once, with no animation and no
// completion event.
void BattleScreen::showBoosterReplay(const BoosterInfo& booster) {
    int slot = 0;
    std::shared_ptr<engine::Image> effect;
    if (booster.type == C_Booster::RESTORE_TOWER) {
        slot = BattleModel::OPPONENT_ID;
        effect = restoreEffectImg_;
    } else if (booster.type == C_Booster::DESTROY_TOWER) {
        slot = BattleModel::LOCAL_PLAYER_ID;
        effect = destroyEffectImg_;
    } else {
        return;
    }
    playBoosterEffect(effect, effect == destroyEffectImg_);
    const bool restore = slot == BattleModel::OPPONENT_ID;
    // Copied out because the delayed call runs after this method has returned, when the booster
    // reference may no longer be valid.
    const int unitId = booster.unitId;
    juggler().delayedCall(
        weak_from_this(), BOOSTER_REPLAY_DELAY,
        [this, restore, unitId] {
            if (restore)
                restoreUnit(BattleModel::OPPONENT_ID, unitId);
            else
                killUnit(BattleModel::LOCAL_PLAYER_ID, unitId);
            // Sent after the unit has been changed, and also if the unit was not found, since
            // killUnit() and restoreUnit() only report that.
            dispatch(MainGameEvent::BOOSTER_REPLAY_COMPLETE);
        },
        kReplayTag);
}

void BattleScreen::playBoosterEffect(const std::shared_ptr<engine::Image>& effect, bool tinted) {
    if (!effect || !boosterEffectCirc_) return;
    auto& j = juggler();
    // Tweens left from an earlier run would fight with the new ones over position, tint and alpha.
    j.killTweensOf(effect);
    // Puts the picture back in its rectangle before its resting y is read. The picture is then
    // moved to the start height and drops from there to placeY, overshooting a little.
    layout->putInRect(*effect, engine::Rectangle(BOOSTER_EFFECT_RECT));
    const double placeY = effect->y();
    effect->setY(layout->relY(kEffectStartY));
    effect->setTint(0xFFFFFF);
    FadeUtil::setShown(*effect, 0);
    FadeUtil::fadeTo(effect, 0.2, 1);
    j.tween(effect, 0.4).to(DisplayProps::y(*effect), placeY).ease(engine::ease::backOut).start();
    if (tinted)
        j.tween(effect, 0.5).toColor(DisplayProps::tint(*effect), kDestroyTint).yoyo().repeat(3).start();
    // The last argument is the delay: the picture is faded out from 1.3 s to 1.5 s after the
    // start.
    FadeUtil::fadeTo(effect, 0.2, 0, 1.3);

    const auto& circle = boosterEffectCirc_;
    j.killTweensOf(circle);
    // Scale and tint may have been left part way by the tweens just killed, so both go back to
    // their resting values.
    circle->setScale(circleScale_);
    circle->setTint(0xFFFFFF);
    FadeUtil::setShown(*circle, 0);
    FadeUtil::fadeTo(circle, 0.2, 1, 0.3);
    // Four runs of 0.25 s after a delay of 0.3 s end at 1.3 s, just when the circle starts to fade
    // out, with the tint back at white.
    j.tween(circle, 0.25)
        .delay(0.3)
        .toColor(DisplayProps::tint(*circle), kCircleTint)
        .yoyo()
        .repeat(3)
        .start();
    // Shrinks to 8 / 24, a third of the resting scale, and grows back: a circleScale_ of 0.9 goes
    // to 0.3. Two runs of 0.5 s after the delay also end at 1.3 s.
    j.tween(circle, 0.5)
        .delay(0.3)
        .to(DisplayProps::scale(*circle), circleScale_ * kCircleSmallHeight / kCircleHeight)
        .yoyo()
        .repeat(1)
        .start();
    FadeUtil::fadeTo(circle, 0.2, 0, 1.3);
}

// ---- tutorial ---------------------------------------------------------------------------------

void BattleScreen::showTutorialArrows(int tutorialId) {
    std::vector<std::shared_ptr<UnitGraphics>> pointed;
    const auto& own = unitGraphics(BattleModel::LOCAL_PLAYER_ID);
    const auto& opponent = unitGraphics(BattleModel::OPPONENT_ID);
    auto ownIds = [&](std::initializer_list<int> ids) {
        // Ids that were not drawn are passed over without a report, so fewer arrows may appear
        // than ids are listed.
        for (int id : ids)
            if (auto view = unitView(BattleModel::LOCAL_PLAYER_ID, id)) pointed.push_back(view);
    };
    switch (tutorialId) {
    case TutorialEvent::FIRST_QUESTION:
        ownIds({4, 5, 6});
        break;
    case TutorialEvent::SECOND_QUESTION:
        ownIds({4});
        break;
    case TutorialEvent::ATTACKER_SELECTION:
        for (const auto& v : own)
            if (v->isEligibleAttacker()) pointed.push_back(v);
        break;
    case TutorialEvent::DEFENDER_SELECTION:
        for (const auto& v : opponent)
            if (v->isEligibleDefender()) pointed.push_back(v);
        break;
    case TutorialEvent::RESTORE_SELECTION:
        for (const auto& v : own)
            if (v->isRestorable()) pointed.push_back(v);
        break;
    case TutorialEvent::DESTROY_SELECTION:
        for (const auto& v : opponent)
            if (v->isDestructible()) pointed.push_back(v);
        break;
    default:
        break;
    }
    // The arrows start one after another, the first with no delay and the third after twice
    // TUTORIAL_ARROW_GAP. Each waiting call holds its view weakly.
    for (size_t i = 0; i < pointed.size(); ++i) {
        std::weak_ptr<UnitGraphics> view = pointed[i];
        juggler().delayedCall(
            weak_from_this(), TUTORIAL_ARROW_GAP * static_cast<double>(i),
            [view] {
                if (auto v = view.lock()) v->playTutorialArrowAnim();
            },
            kArrowsTag);
    }
}

// ---- choice modes -----------------------------------------------------------------------------

void BattleScreen::setUnitsTouchable(bool on) {
    // Both armies share this container, so the switch works on all units at once.
    if (unitsContainer_) unitsContainer_->setTouchable(on);
}

void BattleScreen::startAttackTargetSelection() {
    std::vector<std::shared_ptr<UnitGraphics>> attackers;
    for (const auto& view : unitGraphics(BattleModel::LOCAL_PLAYER_ID))
        if (view->isEligibleAttacker()) attackers.push_back(view);
    targetMode_ = ATTACK_TARGET_MODE;
    // Marks of the two booster modes are cleared first, so that the attack marks are the only ones
    // left. Passing true for towers matters: with false, a marked tower would keep its mark.
    restorableUnitsShown(false, BattleModel::LOCAL_PLAYER_ID);
    destructibleUnitsShown(false, BattleModel::OPPONENT_ID, true);
    // With a single possible attacker there is nothing to choose, so it is selected for the
    // player. With none, the method goes on as with several.
    if (attackers.size() == 1) {
        selectDefaultUnit(attackers.front()->unitModel()->unitId);
        return;
    }
    setUnitsTouchable(true);
    selectableUnitsShown(true, BattleModel::LOCAL_PLAYER_ID);
}

void BattleScreen::selectDefaultUnit(int unitId) {
    // Has to be set before the touch below is parsed, because parseTouchedUnit() branches on it.
    targetMode_ = ATTACK_TARGET_MODE;
    setUnitsTouchable(true);
    auto view = found(unitView(BattleModel::LOCAL_PLAYER_ID, unitId), "selectDefaultUnit", 0, unitId);
    if (!view) return;
    // One touch at the stage origin, pressed, moved and released on the unit at once.
    engine::Touch touch;
    touch.id = 1;
    touch.target = view;
    // Using the ordinary touch path gives the same state as a real tap. Began selects the unit and
    // starts the deselect barrier; Ended stops the curve. As the barrier has just gone up, a
    // release away from any target does not drop the newly chosen attacker.
    for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
        touch.phase = phase;
        parseTouchedUnit(view, touch);
    }
}

// Ends the choice by switching off touches and marks. It leaves unitSelected_ as it is, unlike
// clearAttackChoice(), which drops the attacker but leaves the units touchable.
void BattleScreen::endAttackTargetSelection() {
    setUnitsTouchable(false);
    selectableUnitsShown(false, BattleModel::LOCAL_PLAYER_ID);
    targetableUnitsShown(false, BattleModel::OPPONENT_ID);
}

void BattleScreen::clearAttackChoice() {
    if (unitSelected_) unitSelected_->selected(false);
    unitSelected_.reset();
    selectableUnitsShown(false, BattleModel::LOCAL_PLAYER_ID);
    targetableUnitsShown(false, BattleModel::OPPONENT_ID);
}

// The mode changes at once, but the marks follow only after MARK_DELAY. Whether the units take
// touches is not changed here.
void BattleScreen::startRestoreTargetSelection() {
    targetMode_ = RESTORE_TARGET_MODE;
    clearAttackChoice();
    juggler().cancelDelayedCalls(engine::Owner(weak_from_this()), kMarksTag);
    juggler().delayedCall(
        weak_from_this(), MARK_DELAY, [this] { restorableUnitsShown(true, BattleModel::LOCAL_PLAYER_ID); },
        kMarksTag);
}

void BattleScreen::startDestroyTargetSelection(bool towersTargetable) {
    targetMode_ = DESTROY_TARGET_MODE;
    clearAttackChoice();
    // Marks still waiting from a previous start, of either booster mode, are cancelled; otherwise
    // they would appear among the marks of this one.
    juggler().cancelDelayedCalls(engine::Owner(weak_from_this()), kMarksTag);
    juggler().delayedCall(
        weak_from_this(), MARK_DELAY,
        [this, towersTargetable] {
            destructibleUnitsShown(true, BattleModel::OPPONENT_ID, towersTargetable);
        },
        kMarksTag);
}

void BattleScreen::selectableUnitsShown(bool on, int slot) {
    // One event per call, sent before the marks change and only when they are switched on.
    // Clearing them is silent.
    if (on) dispatch(MainGameEvent::SELECTABLE_UNITS_SHOWN);
    for (const auto& view : unitGraphics(slot)) view->setSelectable(on);
}

void BattleScreen::targetableUnitsShown(bool on, int slot) {
    if (on) dispatch(MainGameEvent::TARGETABLE_UNITS_SHOWN);
    for (const auto& view : unitGraphics(slot)) view->showAsTargetable(on);
}

void BattleScreen::restorableUnitsShown(bool on, int slot) {
    for (const auto& view : unitGraphics(slot)) view->showAsRestorable(on);
}

void BattleScreen::destructibleUnitsShown(bool on, int slot, bool towers) {
    for (const auto& view : unitGraphics(slot)) {
        // Skips towers in both directions: with towers false they are neither marked nor cleared.
        if (!towers && view->unitModel()->type == UnitModel::TOWER) continue;
        view->showAsDestructible(on);
    }
}

// ---- touches ----------------------------------------------------------------------------------

void BattleScreen::onUnitTouch(const std::shared_ptr<UnitGraphics>& view, engine::TouchEvent& e) {
    // Handles each finger on this unit separately. onAttackTouch() then sorts out which of them
    // counts.
    for (const engine::Touch* touch : e.getTouches(view.get())) parseTouchedUnit(view, *touch);
}

void BattleScreen::parseTouchedUnit(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch) {
    // These phases carry no decision, so the modes below only see a press, a move or a release.
    if (touch.phase == engine::TouchPhase::Hover || touch.phase == engine::TouchPhase::Stationary) return;
    if (targetMode_ == ATTACK_TARGET_MODE) {
        onAttackTouch(view, touch);
        return;
    }
    // The booster modes need a single tap and act on its release. Only the attack mode follows the
    // finger from press to release.
    if (touch.phase != engine::TouchPhase::Ended) return;
    // Only a unit of the mode's side that the mode may take counts; any other touch does nothing.
    if (targetMode_ == RESTORE_TARGET_MODE) {
        // The screen changes nothing itself here; it reports the chosen unit's model and leaves
        // the restoring to whoever listens.
        if (!view->isOwnedBy(BattleModel::LOCAL_PLAYER_ID) || !view->isRestorable()) return;
        if (!dispatcher) return;
        BattleSelectionEvent event(BattleSelectionEvent::UNIT_RESTORE, view->unitModel());
        dispatcher->dispatchEvent(event);
    } else if (targetMode_ == DESTROY_TARGET_MODE) {
        if (!view->isOwnedBy(BattleModel::OPPONENT_ID) || !view->isDestructible()) return;
        if (!dispatcher) return;
        BattleSelectionEvent event(BattleSelectionEvent::UNIT_DESTROY, view->unitModel());
        dispatcher->dispatchEvent(event);
    }
}

void BattleScreen::onAttackTouch(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch) {
    // A second finger changes nothing while the first is down.
    if (currentTouch_ && *currentTouch_ != touch.id) return;
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // The finger is claimed before the unit is judged, so a press on a unit that can't attack
        // is followed to its release as well. That allows two taps: one on the attacker, then one
        // on the defender, which counts when it is released.
        currentTouch_ = touch.id;
        if (!view->isEligibleAttacker()) return;
        // Pressing the attacker already chosen does not choose it again and so does not renew the
        // barrier. Once the barrier is over, a tap on the chosen unit drops it.
        if (view != unitSelected_) chooseAttacker(view);
        startCurve(view, touch);
        return;
    case engine::TouchPhase::Moved:
        setCurve(view->globalOrigin(), {touch.globalX, touch.globalY});
        return;
    case engine::TouchPhase::Ended:
        break;
    default:
        return;
    }
    // Forgotten before anything is decided, so each return below leaves the next press free to
    // start afresh.
    currentTouch_.reset();
    stopCurve();
    if (!unitSelected_) return;
    // view is the unit where the press began. The target is looked up anew, because a drag ends
    // over another unit.
    auto target = getTouchedUnit(touch);
    if (target && target->isEligibleDefender()) {
        target->target();
        // A copy is needed for the event, since unitSelected_ is emptied first. Listeners then
        // find no attack choice pending while they handle the event.
        auto attacker = unitSelected_;
        attacker->selected(false);
        unitSelected_.reset();
        if (dispatcher) {
            BattleSelectionEvent event(BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED,
                                       attacker->unitModel(), target->unitModel());
            dispatcher->dispatchEvent(event);
        }
    } else if (deselectAllowed_) {
        // Reached when the release hit no valid target and the barrier is over. Before that, the
        // attacker stays chosen, so the short tap that picked it doesn't drop it again.
        dropAttacker();
    }
}

void BattleScreen::chooseAttacker(const std::shared_ptr<UnitGraphics>& view) {
    deselectAllowed_ = false;
    // An older timer would lift the new barrier too early. If one unit is chosen at 0 and another
    // after 0.6 of the barrier's time, the first timer would leave the second unit only 0.4 of it.
    juggler().cancelDelayedCalls(engine::Owner(weak_from_this()), kBarrierTag);
    juggler().delayedCall(
        weak_from_this(), DESELECT_BARRIER, [this] { deselectAllowed_ = true; }, kBarrierTag);
    if (unitSelected_) unitSelected_->selected(false);
    unitSelected_ = view;
    view->selected(true);
    dispatch(MainGameEvent::ATTACK_UNIT_SELECTED);
    // The marks change sides: own units stop offering themselves and the opponent's become
    // targets. dropAttacker() reverses this.
    selectableUnitsShown(false, BattleModel::LOCAL_PLAYER_ID);
    targetableUnitsShown(true, BattleModel::OPPONENT_ID);
}

// Returns to the state before an attacker was chosen, which also sends SELECTABLE_UNITS_SHOWN once
// more.
void BattleScreen::dropAttacker() {
    if (unitSelected_) unitSelected_->selected(false);
    unitSelected_.reset();
    selectableUnitsShown(true, BattleModel::LOCAL_PLAYER_ID);
    targetableUnitsShown(false, BattleModel::OPPONENT_ID);
}

std::shared_ptr<UnitGraphics> BattleScreen::getTouchedUnit(const engine::Touch& touch) const {
    // Units overlap, so several can lie under one finger; the one drawn on top wins, that is the
    // one with the highest child index. The indices of both armies can be compared because they
    // share unitsContainer_. Null means no unit was hit.
    std::shared_ptr<UnitGraphics> top;
    int topIndex = -1;
    for (const auto& views : unitGraphics_)
        for (const auto& view : views) {
            if (!view->isTouchedBy(touch)) continue;
            const int index = unitsContainer_->childIndex(view.get());
            if (index > topIndex) {
                topIndex = index;
                top = view;
            }
        }
    return top;
}

// ---- the attack curve -------------------------------------------------------------------------

void BattleScreen::startCurve(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch) {
    setCurve(view->globalOrigin(), {touch.globalX, touch.globalY});
    bezierTime_ = 0;
    // Dots of the last curve may still be waiting for their staggered fade, which would make them
    // vanish from the new curve.
    for (const auto& dot : bezierDots_) juggler().killTweensOf(dot);
    curveTask_.cancel();
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    curveTask_ = juggler().animate(weak_from_this(), [self](double) {
        // Runs again for as long as it returns true. If the screen no longer exists, the weak
        // pointer is empty and the task ends itself.
        auto screen = std::dynamic_pointer_cast<BattleScreen>(self.lock());
        if (!screen) return false;
        screen->updateBezier();
        return true;
    });
    juggler().killTweensOf(attackCurveContainer_);
    FadeUtil::fadeTo(attackCurveContainer_, kCurveFade, 1);
}

void BattleScreen::stopCurve() {
    // The task has to stop first, since updateBezier() sets each shown dot's alpha and would undo
    // the fades started below.
    curveTask_.cancel();
    juggler().killTweensOf(attackCurveContainer_);
    for (size_t i = 0; i < bezierDots_.size(); ++i) {
        const auto& dot = bezierDots_[i];
        if (dot->visible()) FadeUtil::fadeTo(dot, kCurveFade, 0, kDotFadeStep * static_cast<double>(i));
    }
    FadeUtil::fadeTo(attackCurveContainer_, kCurveFade, 0, kCurveFadeOutAt);
}

void BattleScreen::updateBezier() {
    const engine::Point from = fromPt_, to = toPt_;
    // One dot for every 8 units of distance, up to the size of the pool: 200 units ask for 25
    // dots. Below 8 units n is 0 and the loop hides them all before it would divide by n.
    const int n = std::min(MAX_DOTS, static_cast<int>(std::floor(engine::Point::distance(from, to) / 8)));
    // The control points bend the curve when the ends differ in height. From (0, 400) to (300,
    // 200), p1 is (99, 450) and p2 is (198, 100): it dips below the start, then swings above the
    // target. Ends of equal height give a straight line.
    const engine::Point p1{from.x + 0.33 * (to.x - from.x), from.y + (from.y - to.y) / 4};
    const engine::Point p2{from.x + 0.66 * (to.x - from.x), to.y + (to.y - from.y) / 2};
    // Goes through the whole pool and not just the first n, so that dots left over from a longer
    // curve are hidden.
    for (int i = 0; i < static_cast<int>(bezierDots_.size()); ++i) {
        auto& dot = *bezierDots_[static_cast<size_t>(i)];
        if (i >= n) {
            dot.setVisible(false);
            continue;
        }
        // As bezierTime_ grows from 0 towards 1, each dot moves to where the next one stood, so
        // the jump back to 0 isn't seen. With n = 25, dot 4 at time 0.5 has t = 4.5 / 25 = 0.18.
        const double t = (i + bezierTime_) / n, u = 1 - t;
        const double x = u * u * u * from.x + 3 * t * u * u * p1.x + 3 * t * t * u * p2.x + t * t * t * to.x;
        const double y = u * u * u * from.y + 3 * t * u * u * p1.y + 3 * t * t * u * p2.y + t * t * t * to.y;
        dot.setPosition(x, y);
        dot.setVisible(true);
        // Dots fade in over the first tenth of the curve and out over the last: t = 0.05 gives
        // alpha 0.5, and t = 0.97 gives 0.3.
        dot.setAlpha(t < 0.1 ? 10 * t : t > 0.9 ? 10 * (1 - t) : 1);
    }
    // The step is fixed per call and ignores the elapsed time. Ten additions of 0.1 come out
    // slightly below 1 in floating point, hence the small tolerance in the test.
    bezierTime_ += 0.1;
    if (bezierTime_ >= 1 - 1e-9) bezierTime_ = 0;
}

// ---- lifetime ---------------------------------------------------------------------------------

// ---- tutorial and windows ---------------------------------------------------------------------

void BattleScreen::showTutorialMessage(const TutorialEvent& event) {
    if (!layout) return;
    hideTutorial();
    auto message = std::make_shared<TutorialMessage>(event.title, event.text);
    addChild(message);
    // Drawn before it is measured, because the centring below needs its width.
    message->draw();
    const engine::Rectangle& vp = layout->visVP;
    // Centres by the background where there is one, so other parts of the message that reach
    // beyond it do not push it sideways.
    const double width = message->background() ? message->background()->width() : message->width();
    message->setPosition(vp.x + (vp.width - width) / 2, vp.y + layout->relHeight(TUTORIAL_TOP));
    tutorialMessage_ = message;
    showTutorialArrows(event.id);
}

// Moving the pointer out leaves the field null at once, so a second call does nothing and a new
// message can take its place while the old one fades.
void BattleScreen::hideTutorial() {
    // The message leaves the screen by itself once faded out.
    if (auto message = std::move(tutorialMessage_)) message->hideAndDestroy();
}

void BattleScreen::showRecruitBoosterWindow(int unitsAvailable, int unitsMax, std::int64_t goldPrice,
                                            std::int64_t diamondsPrice) {
    if (!windowController) {
        engine::reportError("BattleScreen", "no window service for the recruit window");
        return;
    }
    // Releases a window still open, so the screen holds one recruit window at most.
    hideRecruitBoosterWindow();
    auto window = std::make_shared<RecruitBoosterWindow>(unitsAvailable, unitsMax, goldPrice, diamondsPrice);
    windowController->displayWindow(window);
    window->create();
    // Whatever the field's name suggests, this is the recruit window, kept so that
    // hideRecruitBoosterWindow() and destroy() can release it.
    prelimSummaryWindow_ = window;
}

void BattleScreen::hideRecruitBoosterWindow() {
    if (auto window = std::move(prelimSummaryWindow_)) RecruitBoosterWindow::release(window);
}

void BattleScreen::addEndTurnWindow(bool hasNextBattle, const std::string& opponentName, bool pokePlayer,
                                    bool canPoke) {
    // An earlier window is removed and disposed first, so repeated calls do not stack windows on
    // the screen.
    if (endTurnWindow_) endTurnWindow_->removeFromParent(true);
    endTurnWindow_ = std::make_shared<BattleEndTurnWindow>(hasNextBattle, opponentName, pokePlayer, canPoke);
    addChild(endTurnWindow_);
    if (moneyPanel) {
        // Any effect running on the gold text is stopped before the counter fades away.
        if (textEffects && moneyPanel->goldTF()) textEffects->stop(*moneyPanel->goldTF());
        FadeUtil::fadeTo(moneyPanel, MONEY_FADE_TIME, 0);
    }
}

void BattleScreen::destroy() {
    if (isDestroyed()) return;
    // The recruit window stands on the window layer, not on the screen.
    hideRecruitBoosterWindow();
    auto& j = juggler();
    // Cancelled before the parts are torn down, so no delayed call can reach a part that is
    // already gone.
    j.cancelAll(engine::Owner(weak_from_this()));
    if (summaryTimeline_) summaryTimeline_->kill();
    summaryTimeline_.reset();
    summaryRunning_ = false;
    curveTask_.cancel();
    // The listeners go before the views and buttons they are attached to, so that no touch is
    // handled during the teardown.
    unitTouches_.clear();
    quitPress_.reset();
    skipPress_.reset();
    screenTouch_.reset();
    // The parts are destroyed while still attached; BaseScreen::destroy() at the end removes and
    // disposes them as children.
    if (questionDisplay) questionDisplay->destroy();
    if (boosterPanel) boosterPanel->destroy();
    if (timerPanel) timerPanel->destroy();
    if (avatarsPanel_) avatarsPanel_->destroy();
    if (ratingButtons_) ratingButtons_->destroy();
    for (auto& views : unitGraphics_) {
        for (const auto& view : views) view->destroy();
        views.clear();
    }
    unitSelected_.reset();
    tutorialMessage_.reset();
    endTurnWindow_.reset();
    // Comes last because it marks the screen as destroyed and takes away the children that the
    // steps above still work on.
    BaseScreen::destroy();
}

} // namespace game
