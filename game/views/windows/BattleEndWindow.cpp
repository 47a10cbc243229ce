/*
 * Presents the outcome of a battle step by step. The constructor copies the figures from the
 * model, and create builds the rows with most parts hidden or empty. Two sets of timed steps then
 * fill them in: one counts from create and brings in the texts, numbers and buttons, the other
 * counts from the end of the fade-in and brings in the badges, their star animations and the
 * flying gold, which need final stage positions. Pressing a button closes the window and sends
 * that button's event.
 */
#include "game/views/windows/BattleEndWindow.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/RankIndicator.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Percent of the viewport.
constexpr double kTitleWidth = 50, kTitleHeight = 9;
constexpr double kSpacerHeight = 3;
constexpr double kBadgeLabelWidth = 21, kBadgeLabelHeight = 8;
constexpr double kValueLabelWidth = 26, kValueHeight = 7, kValueWidth = 26, kIconHeight = 6;
constexpr double kButtonWidth = 28, kButtonHeight = 10;
// This box runs from 0.2 to 0.92 of the button's width and the next one from 0.08 to 0.8, so they
// mirror each other and leave the wider margin on opposite sides.
const engine::Rectangle kMenuLabelBox{0.2, 0.2, 0.72, 0.6}; // fractions of the button
const engine::Rectangle kRematchLabelBox{0.08, 0.2, 0.72, 0.6};
constexpr double kBadgeLabelSize = 4; // percent of the viewport's height
constexpr double kBadgeFade = 0.5;
constexpr double kPlayerBadgeFade = 1;
constexpr double kValueFade = 0.5;
constexpr double kButtonFade = 1;

// Takes the bounds in the object's own coordinates and maps their centre to the stage, so the
// scale and position of every parent count. The result holds only while those stay as they are.
engine::Point stageCentre(const engine::DisplayObject& object) {
    const engine::Rectangle local = object.getBounds(&object);
    return object.localToGlobal(local.center());
}

// Divides the current scale out first, so the result doesn't depend on earlier scaling: an object
// 50 high at scale 0.5 measures 100 unscaled, and a target of 30 gives scale 0.3. The tiny lower
// bound avoids a division by zero, and an object without height keeps its scale.
void toHeight(engine::DisplayObject& object, double height) {
    const double h = object.height() / std::max(1e-9, std::abs(object.scaleY()));
    if (h > 0) object.setScale(height / h);
}

} // namespace

BattleEndWindow::BattleEndWindow(const BattleModel& m)
    : BaseWindow(true, "rankingsBackground"), isGameWinner(m.isGameWinner), eloWon(m.eloWon),
      goldWon(m.goldWon), catRank(m.catRank), catRankNew(m.catRankNew), catRankStars(m.catRankStars),
      catRankStarsNew(m.catRankStarsNew), batRank(m.batRank), batRankNew(m.batRankNew),
      batRankStars(m.batRankStars), batRankStarsNew(m.batRankStarsNew) {
    // The base create and the row methods read these, so they are set before any drawing. With no
    // gap between rows, the vertical spacing comes from the spacer rows alone.
    VERTICAL_GAP = 0;
    VERTICAL_MARGIN = 4;
}

BattleEndWindow::~BattleEndWindow() = default;

void BattleEndWindow::inject(engine::Container& c) {
    BaseWindow::inject(c);
    // The user model is optional and not owned; without it the window still works and create uses
    // a power of 0.
    userModel_ = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
}

const char* BattleEndWindow::rankSound(int rank, int rankNew, int stars, int starsNew) {
    return stars >= starsNew || rankNew >= rank ? WIN_SOUND : LOSE_SOUND;
}

// to_string writes the minus sign itself but no plus: 12 gives " (+12)", 0 gives " (+0)" and -7
// gives " (-7)".
std::string BattleEndWindow::powerSuffix(std::int64_t elo) {
    return elo >= 0 ? " (+" + std::to_string(elo) + ")" : " (" + std::to_string(elo) + ")";
}

// ---- building ---------------------------------------------------------------------------------

void BattleEndWindow::create() {
    BaseWindow::create();
    // Read once here and kept for the later count to the total, so a change of the player's power
    // while the window is open doesn't show.
    power_ = userModel_ && userModel_->localPlayer ? userModel_->localPlayer->power : 0;
    drawTitle();
    addSpacer(kSpacerHeight);
    drawBadges();
    addSpacer(kSpacerHeight);
    drawValueRows();
    addSpacer(2 * kSpacerHeight);
    drawButtons();
    addSpacer(kSpacerHeight);
    finishDrawing();
    fadeIn();
    // Comes last because the steps use the parts built above. Their times count from here, so they
    // run on through the fade-in.
    scheduleFromCreate();
}

void BattleEndWindow::addSpacer(double heightPercent) {
    // addRow takes stage units, hence the conversions. The width of 1 percent is there because
    // addRow ignores the height when the width is 0.
    addRow(relW(1), relH(heightPercent));
}

std::shared_ptr<engine::TextField> BattleEndWindow::addLabel(const std::string& font, double widthPercent) {
    auto tf = uiFactory->getTF("", kBadgeLabelSize, widthPercent, kBadgeLabelHeight, true, rectangle, font);
    // Right alignment ends the text next to the badge that follows it. The field starts empty and
    // is typed in by a later step.
    tf->setHAlign(engine::HAlign::Right);
    tf->setWordWrap(false);
    addElement(tf, true);
    return tf;
}

void BattleEndWindow::drawTitle() {
    addRow();
    titleTF_ = uiFactory->getTF("", 0, kTitleWidth, kTitleHeight, true, rectangle, "MyriadBold");
    titleTF_->setColor(UserInterfaceFactory::TITLE_COLOR);
    addElement(titleTF_);
    // The shadow is a text field of its own, so the title step has to type the same text into
    // both.
    titleShadow_ = uiFactory->addShadow(*titleTF_);
}

void BattleEndWindow::drawBadges() {
    addRow(0, 0, 1);
    firstLabel_ = addLabel("Myriad", kBadgeLabelWidth);
    // The badge starts with the rank from before the battle; the timeline switches it to the new
    // one. The same goes for the player badge below.
    categoryBadge_ = std::make_shared<BattleRankBadge>(false, true, catRank, BADGE_HEIGHT);
    addElement(categoryBadge_, true);
    categoryBadge_->create();
    if (categoryBadge_->rankStars) categoryBadge_->rankStars->setActiveStars(catRankStars);
    secondLabel_ = addLabel("Myriad", kBadgeLabelWidth);
    playerBadge_ = std::make_shared<BattleRankBadge>(true, false, batRank, BADGE_HEIGHT);
    addElement(playerBadge_, true);
    playerBadge_->create();
    if (playerBadge_->rankStars) playerBadge_->rankStars->setActiveStars(batRankStars);
    // addElement placed them before they were built: place them again, centred on the row.
    double x = 0;
    const double gap = relW(horizontalGap);
    double rowHeight = 0;
    std::vector<std::shared_ptr<engine::DisplayObject>> parts = {firstLabel_, categoryBadge_, secondLabel_,
                                                                 playerBadge_};
    for (const auto& part : parts) rowHeight = std::max(rowHeight, part->height());
    for (const auto& part : parts) {
        // Centres each part on the tallest one: in a row 120 high, a label 60 high gets y 30.
        part->setPosition(x, (rowHeight - part->height()) / 2);
        x += part->width() + gap;
    }
    // Keeps the base class's pointer in step with the new positions, so another element added with
    // autoX would follow the last badge.
    horizontalPointer = x;
    for (const auto& badge : {categoryBadge_, playerBadge_}) FadeUtil::setShown(*badge, 0);
}

void BattleEndWindow::drawValueRows() {
    const double height = relH(kValueHeight);
    // Builds one row of label, icon and value, and stores them in the members passed by reference,
    // since the timeline and destroy need them later.
    auto row = [&](std::shared_ptr<engine::TextField>& label, std::shared_ptr<engine::Image>& icon,
                   std::shared_ptr<engine::TextField>& value, const char* iconId, const char* initial) {
        addRow(0, 0, 1);
        label = uiFactory->getTF("", 0, kValueLabelWidth, kValueHeight, true, rectangle, "MyriadBold");
        label->setHAlign(engine::HAlign::Right);
        addElement(label, true);
        icon = assetsController->getImage(iconId);
        // Scaled before it is placed, because both the centring and addElement read its size. An
        // icon of 6 percent in a row of 7 sits 0.5 percent below the top.
        toHeight(*icon, relH(kIconHeight));
        icon->setY((height - icon->height()) / 2);
        FadeUtil::setShown(*icon, 0);
        addElement(icon, true);
        value = uiFactory->getTF(initial, 0, kValueWidth, kValueHeight, true, rectangle, "MyriadBold");
        value->setHAlign(engine::HAlign::Left);
        addElement(value, true);
    };
    row(powerLabel_, powerIcon_, powerTF_, "powerIcon", "0");
    // The power value already holds "0" and is faded in by its own step. The gold value is empty
    // instead, so it needs no hiding until its count begins.
    FadeUtil::setShown(*powerTF_, 0);
    row(goldLabel_, goldIcon_, goldTF_, "coinBig", "");
}

void BattleEndWindow::drawButtons() {
    addRow(0, 0, 2);
    // Each button hands its event type to press. The listener copies only the pointer, so the type
    // must be a constant that outlives the window.
    auto make = [this](const char* textId, const char* skin, engine::HAlign align, const char* eventType) {
        // The label keeps clear of the arrow's point and of the square end.
        auto box =
            uiFactory->labelRectScope(align == engine::HAlign::Right ? kMenuLabelBox : kRematchLabelBox);
        // The label box set above applies while its scope object lives, so the button has to be
        // made before the lambda returns.
        auto button = uiFactory->getDefaultButton(locale->getString(textId), kButtonWidth, kButtonHeight,
                                                  true, rectangle, skin, "BaseButtonDisabled");
        button->setLabelHAlign(align);
        FadeUtil::setShown(*button, 0);
        keep(button->addEventListener(engine::KitEvent::TRIGGERED,
                                      [this, eventType](engine::Event&) { press(eventType); }));
        addElement(button, true);
        return button;
    };
    menuButton_ =
        make("BackToMenu", "battleEndButton1", engine::HAlign::Right, MainGameEvent::BATTLE_RESULTS_ACCEPTED);
    rematchButton_ = make("PlayAnotherGame", "battleEndButton2", engine::HAlign::Left,
                          MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME);
}

// ---- the timeline -----------------------------------------------------------------------------

void BattleEndWindow::at(double seconds, std::function<void()> step) {
    // The steps capture a bare this. The weak owner ties them to the window without keeping it
    // alive until the last one has run.
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), seconds, std::move(step));
}

void BattleEndWindow::type(const std::shared_ptr<engine::TextField>& tf, const std::string& textId) {
    // The text is looked up when the step runs. Without text effects nothing is typed.
    if (textEffects && tf) textEffects->showIncrementally(tf, locale->getString(textId));
}

void BattleEndWindow::play(const char* sound) {
    if (soundController) soundController->playSound(sound);
}

void BattleEndWindow::scheduleFromCreate() {
    // The steps hand over to each other: each rank step sets the new rank on its badge, plays its
    // sound and starts typing the next label. They leave the stars alone, which belong to the
    // steps scheduled after the fade-in.
    at(TITLE_AT, [this] {
        const std::string id = std::string("gameWon_") + (isGameWinner ? "true" : "false");
        type(titleTF_, id);
        type(titleShadow_, id);
    });
    at(FIRST_LABEL_AT, [this] { type(firstLabel_, "newBattleRank"); });
    at(CATEGORY_RANK_AT, [this] {
        categoryBadge_->setRank(catRankNew);
        play(rankSound(catRank, catRankNew, catRankStars, catRankStarsNew));
        type(secondLabel_, "newCategoryRank");
    });
    at(BATTLE_RANK_AT, [this] {
        playerBadge_->setRank(batRankNew);
        play(rankSound(batRank, batRankNew, batRankStars, batRankStarsNew));
        type(powerLabel_, "NewPower");
    });
    at(POWER_SHOWN_AT, [this] { FadeUtil::fadeTo(powerTF_, kValueFade, 1); });
    at(POWER_COUNT_AT, [this] {
        FadeUtil::fadeTo(powerIcon_, kValueFade, 1);
        // Zero points count as a loss here, and so does zero gold further down.
        play(eloWon > 0 ? WIN_SOUND : LOSE_SOUND);
        if (textEffects) textEffects->animateNumericValue(powerTF_, eloWon, COUNT_TIME);
    });
    // The second count on the same field: it goes on from the points won to the player's total and
    // adds the change in brackets. With 12 points and a total of 340 it ends at "340 (+12)".
    at(POWER_TOTAL_AT, [this] {
        if (textEffects)
            textEffects->animateNumericValue(powerTF_, power_, COUNT_TIME, eloWon, "", powerSuffix(eloWon));
    });
    at(GOLD_LABEL_AT, [this] { type(goldLabel_, "Gold gained"); });
    at(GOLD_COUNT_AT, [this] {
        FadeUtil::fadeTo(goldIcon_, kValueFade, 1);
        play(goldWon > 0 ? WIN_SOUND : LOSE_SOUND);
        if (textEffects) textEffects->animateNumericValue(goldTF_, goldWon, COUNT_TIME);
    });
    at(MENU_BUTTON_AT, [this] { FadeUtil::fadeTo(menuButton_, kButtonFade, 1); });
    at(REMATCH_BUTTON_AT, [this] { FadeUtil::fadeTo(rematchButton_, kButtonFade, 1); });
}

void BattleEndWindow::onFadeInComplete() {
    BaseWindow::onFadeInComplete();
    // The base method dispatches an event, and a listener may destroy the window, which clears the
    // icon and badge used below.
    if (isDestroyed()) return;
    // Measured only now because the panel has reached full scale; during the fade-in the same
    // calls would give points closer to the panel's centre.
    goldOrigin_ = stageCentre(*goldIcon_);
    categoryBadgeCentre_ = stageCentre(*categoryBadge_);
    scheduleFromFadeIn();
}

void BattleEndWindow::scheduleFromFadeIn() {
    // A rank that went down shows every slot lit; nothing else plays for that badge.
    const bool catDown = catRankNew < catRank;
    const bool batDown = batRankNew < batRank;
    for (const auto& [down, badge] : {std::pair{catDown, categoryBadge_}, std::pair{batDown, playerBadge_}})
        if (down && badge->rankStars) badge->rankStars->setActiveStars(badge->rankStars->numStars());

    at(CATEGORY_BADGE_AT, [this] { FadeUtil::fadeTo(categoryBadge_, kBadgeFade, 1); });
    // Stars are animated only within an unchanged rank. Going from 2 stars to 1 at the same rank
    // plays the loss with 1, while a higher rank plays just the rank animation below, whatever the
    // star counts.
    if (!catDown && catRankNew == catRank && catRankStarsNew != catRankStars) {
        at(CATEGORY_STARS_AT, [this] {
            auto& marks = *categoryBadge_->rankStars;
            if (catRankStarsNew < catRankStars)
                marks.playLoseStarAnim(catRankStarsNew);
            else
                marks.playGainStarAnim(catRankStarsNew);
        });
    }
    if (catRankNew > catRank) at(CATEGORY_GAIN_AT, [this] { categoryBadge_->rankStars->playGainRankAnim(); });

    at(BATTLE_BADGE_AT, [this] { FadeUtil::fadeTo(playerBadge_, kPlayerBadgeFade, 1); });
    // A single step covers the three cases for this badge. A higher rank wins over any star
    // change, and a gained star is also given the centre of the category badge, in stage
    // coordinates.
    if (!batDown && (batRankNew > batRank || batRankStarsNew != batRankStars)) {
        at(BATTLE_MARKS_AT, [this] {
            auto& marks = *playerBadge_->rankStars;
            if (batRankNew > batRank)
                marks.playGainRankAnim();
            else if (batRankStarsNew < batRankStars)
                marks.playLoseStarAnim(batRankStarsNew);
            else
                marks.playGainStarAnim(batRankStarsNew, categoryBadgeCentre_);
        });
    }
    // The event carries the stage position of the gold icon taken after the fade-in, so whoever
    // handles it needs no access to this window.
    at(MONEY_AT, [this] {
        if (!dispatcher) return;
        MoneyEvent event(MoneyEvent::MONEY_GAIN_ANIM, goldOrigin_, goldWon, 0);
        dispatcher->dispatchEvent(event);
    });
}

void BattleEndWindow::press(const char* eventType) {
    if (isClosing() || isDestroyed()) return;
    // Holds the window through the dispatch, as a handler may release the last reference to it.
    auto keepAlive = shared_from_this();
    // Closing first sets the closing state, so a further press of either button is ignored, even
    // one made while the event is being handled. The event goes out at once and doesn't wait for
    // the fade-out.
    close();
    if (!dispatcher) return;
    MainGameEvent event(eventType);
    dispatcher->dispatchEvent(event);
}

void BattleEndWindow::destroy() {
    if (isDestroyed()) return;
    // Running text effects are stopped while the fields still exist. The null checks matter
    // because a window can be destroyed before create has filled these members.
    if (textEffects)
        for (const auto& tf :
             {titleTF_, titleShadow_, firstLabel_, secondLabel_, powerLabel_, powerTF_, goldLabel_, goldTF_})
            if (tf) textEffects->stop(*tf);
    if (categoryBadge_) categoryBadge_->destroy();
    if (playerBadge_) playerBadge_->destroy();
    // The base class drops the button listeners and the panel; after that only this class's own
    // references are left to release.
    BaseWindow::destroy();
    titleTF_.reset();
    titleShadow_.reset();
    firstLabel_.reset();
    secondLabel_.reset();
    categoryBadge_.reset();
    playerBadge_.reset();
    powerLabel_.reset();
    powerIcon_.reset();
    powerTF_.reset();
    goldLabel_.reset();
    goldIcon_.reset();
    goldTF_.reset();
    menuButton_.reset();
    rematchButton_.reset();
}

} // namespace game
