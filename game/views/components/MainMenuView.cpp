/*
 * Runs the main menu bar: a row of icon buttons, a gold header with a counter and flying coins, a
 * fold-out language list and a loading spinner. A click runs the callback stored in its button and
 * ends in a navigation event, a volume change or the opened language list. A tap on the header or
 * on a language acts after a short delay, through an event or the locale controller. The
 * animations and delayed calls go through the shared juggler, with the view or the moving object
 * as owner, so that they can be cancelled.
 */
#include "game/views/components/MainMenuView.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/NumericText.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/FoldoutContainer.hpp"
#include "game/views/components/MainMenuButton.hpp"
#include "game/views/components/Tooltip.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "game/views/screens/RankingsScreen.hpp"
#include "game/views/screens/SettingsScreen.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::DisplayProps;

struct ButtonSpec {
    const char* icon;
    const char* tooltip;
    engine::ViewClass view;
};

// A place is the row in this table, the position in the bar and the index in buttons_, so SOUND,
// MUSIC and LANGUAGE must match their rows here. For sound and music the view is the one a long
// press opens. The place is not range checked; callers pass 0 to BUTTON_COUNT - 1.
const ButtonSpec& specOf(int place) {
    static const ButtonSpec specs[MainMenuView::BUTTON_COUNT] = {
        {"menuHome", "Home", engine::ViewClass::of<HomeScreen>()},
        {"menuProfile", "Profile", engine::ViewClass::of<ProfileScreen>()},
        {"menuSound", "Sound", engine::ViewClass::of<SettingsScreen>()},
        {"menuMusic", "Music", engine::ViewClass::of<SettingsScreen>()},
        {"menuRankings", "Rankings", engine::ViewClass::of<RankingsScreen>()},
        {"menuLanguage", "Language", engine::ViewClass::of<ConquestScreen>()},
    };
    return specs[place];
}

// Names the pending long press, so that lifting the finger cancels it and not the view's other
// delayed calls.
constexpr const char* kHoldTag = "holdForSettings";

// Shares of the button row: the six cells span 40 % of the menu rectangle past the first.
constexpr double kRowSpan = 40;
// The gold header: its height in percent of the viewport's, its right margin in percent of the
// menu rectangle's width; the text box and the buy mark in shares of the header.
constexpr double kHeaderHeight = 7.5; // so it ends right of home's suggest button
constexpr double kHeaderRightMargin = 1;
// Left and right edges of the number: on a header 200 wide it runs from 52 to 160, so its box is
// 108 wide.
constexpr double kGoldTextLeft = 0.26;
constexpr double kGoldTextRight = 0.8;
constexpr double kGoldTextHeight = 0.6;
constexpr double kBuyMarkSize = 0.8;
// Language rows, in percent of the viewport's height (a little taller on phones).
constexpr double kLanguageRowHeight = 9;
constexpr double kPhoneLanguageRowHeight = 11;
constexpr double kLanguageNameWidth = 22; // percent of the viewport's width
constexpr double kSpinnerSize = 8;        // percent of the viewport's height
constexpr double kSpinnerMargin = 1.5;
constexpr double kCoinSize = 6; // percent of the viewport's height
// Percent of the view by which a coin's start may stray to either side of the origin.
constexpr double kCoinScatter = 1;
constexpr double kCoinFlightTime = 1.2; // and up to as much again
constexpr double kCoinMaxDelay = 0.5;
constexpr double kCoinFadeTime = 0.2;

// Names the pending move of the button row, so that a newer move can replace it.
constexpr const char* kShiftTag = "shift";

} // namespace

// Twice the rounded square root, so the count grows much more slowly than the sum: 50 gold gives
// 14 coins and 100 gives 20, unless MAX_COINS is lower. The cap is applied before the cast to int,
// so a huge sum cannot overflow it.
int MainMenuView::coinCount(std::int64_t gold) {
    if (gold <= 0) return 0;
    double coins = 2 * std::round(std::sqrt(static_cast<double>(gold)));
    return static_cast<int>(std::min<double>(coins, MAX_COINS));
}

void MainMenuView::create() {
    const engine::Rectangle& menu = layout->menuRect;
    // With six buttons this is 40 / 5 = 8 percent of the menu rectangle for each cell.
    cellWidth_ = layout->relWidth(kRowSpan / (BUTTON_COUNT - 1), menu);
    buttonSize_ = layout->relHeight(layout->mainMenuButtonSize);
    buttonsContainer_ = std::make_shared<engine::Sprite>();
    addChild(buttonsContainer_);
    addButtons();
    addMoneyPanel();
    // Needs the buttons in place, as the list takes its x from the language button.
    addLanguageMenu();
    addSpinner();
}

// Stretches the picture to the button square, so create has to set buttonSize_ before any button
// is made.
std::shared_ptr<engine::DisplayObject> MainMenuView::iconSkin(const std::string& textureId) const {
    auto icon = assetsController->getImage(textureId);
    icon->setWidth(buttonSize_);
    icon->setHeight(buttonSize_);
    return icon;
}

std::shared_ptr<MainMenuButton> MainMenuView::makeButton(int place) {
    const ButtonSpec& spec = specOf(place);
    MainMenuButton::Callback callback;
    switch (place) {
    case SOUND:
        callback = [this](engine::Event& e) { toggleSound(e); };
        break;
    case MUSIC:
        callback = [this](engine::Event& e) { toggleMusic(e); };
        break;
    case LANGUAGE:
        callback = [this](engine::Event& e) { showLanguageMenu(e); };
        break;
    default:
        callback = [this](engine::Event& e) { changeView(e); };
    }
    auto button =
        std::make_shared<MainMenuButton>(spec.view, std::move(callback), iconSkin(spec.icon), place);
    if (place == SOUND || place == MUSIC) {
        // Selected means off: the stop mark over the icon.
        auto off = std::make_shared<engine::Sprite>();
        off->addChild(iconSkin(spec.icon));
        off->addChild(iconSkin("stopSoundIcon"));
        button->setDefaultSelectedSkin(off);
        // As a toggle the button keeps its own on or off state; the sound and music callbacks only
        // read it and set the volume to match.
        button->setIsToggle(true);
    }
    double tipHeight = layout->relHeight(6);
    auto tooltip = std::make_shared<Tooltip>(spec.tooltip, layout->relWidth(16), tipHeight);
    button->setTooltip(tooltip);
    return button;
}

void MainMenuView::addButtons() {
    const engine::Rectangle& menu = layout->menuRect;
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        auto button = makeButton(i);
        // The first button gets cell -1, one cell left of the menu rectangle, and the second
        // starts the rectangle itself. Within its cell the icon is centred: a cell of 80 and a
        // button of 60 add 10.
        button->setPosition(menu.x + (i - 1) * cellWidth_ + (cellWidth_ - buttonSize_) / 2,
                            menu.y + (menu.height - buttonSize_) / 2);
        buttonsContainer_->addChild(button);
        // The listener belongs to the button, so a strong pointer in it would keep the button
        // alive through itself.
        std::weak_ptr<MainMenuButton> weak = button;
        buttonClicks_.push_back(
            button->addEventListener(BaseButton::BASE_BUTTON_CLICKED, [weak](engine::Event& e) {
                if (auto b = weak.lock(); b && b->callback) b->callback(e);
            }));
        if (i == SOUND || i == MUSIC)
            holdTouches_.push_back(button->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                                  [this, weak](engine::TouchEvent& e) {
                                                                      if (auto b = weak.lock())
                                                                          onHoldTouch(e, b);
                                                                  }));
        buttons_.push_back(button);
        // Called after setPosition, because the drop takes the button's present y as its goal.
        dropIn(button);
    }
}

void MainMenuView::dropIn(const std::shared_ptr<MainMenuButton>& button) {
    // Untouchable until in place, so that a click bounce cannot stop the drop half-way.
    double homeY = button->y();
    button->setTouchable(false);
    button->setAlpha(0);
    button->setVisible(false);
    // Starts one menu height above its place.
    button->setY(homeY - layout->menuRect.height);
    auto& juggler = engine::Juggler::main();
    // The buttons drop one after another: id 0 starts after ENTRANCE_DELAY, id 2 two steps later.
    double delay = ENTRANCE_DELAY + ENTRANCE_STEP * button->id;
    // The completion call holds a bare pointer, so it must not outlive the button; destroy cancels
    // the juggler's work for each button before letting it go.
    juggler.tween(button, ENTRANCE_TIME)
        .delay(delay)
        .to(DisplayProps::y(*button), homeY)
        .autoAlpha(DisplayProps::autoAlpha(*button), 1)
        .ease(engine::ease::cubicOut)
        .onComplete([raw = button.get()] { raw->setTouchable(true); })
        .start();
}

void MainMenuView::addMoneyPanel() {
    const engine::Rectangle& menu = layout->menuRect;
    moneyPanel_ = std::make_shared<engine::Sprite>();
    addChild(moneyPanel_);

    auto skin = assetsController->getImage("header");
    layout->absPropHeightScale(*skin, layout->relHeight(kHeaderHeight));
    headerButton_ = std::make_shared<BaseButton>(skin);
    // The buy mark and the number lie over the button as siblings, not children, so a press
    // animation would leave them behind.
    headerButton_->clickAnimationEnabled = false;
    double w = headerButton_->width(), h = headerButton_->height();
    // The middle of the header lies COIN_TARGET_Y below the menu's top, the constant that also
    // sets where the coins land. If that is 50 units and the header is 60 high, its top is at (100
    // - 60) / 2 = 20 and its middle at 50.
    headerButton_->setPosition(menu.x + menu.width - layout->relWidth(kHeaderRightMargin, menu) - w,
                               menu.y + (layout->relHeight(COIN_TARGET_Y) * 2 - h) / 2);
    moneyPanel_->addChild(headerButton_);
    headerTap_ = headerButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                                 [this](engine::Event&) { onMoneyPanelTouch(); });

    buyMark_ = assetsController->getImage("headerBuyButton");
    layout->absPropHeightScale(*buyMark_, h * kBuyMarkSize);
    // Leaves the same gap on the right as above and below: a header 100 high has a mark of 80 and
    // gaps of 10.
    buyMark_->setPosition(headerButton_->x() + w - buyMark_->width() - h * (1 - kBuyMarkSize) / 2,
                          headerButton_->y() + (h - buyMark_->height()) / 2);
    // Lets a tap on the mark reach the header button beneath; the number is set up the same way.
    buyMark_->setTouchable(false);
    moneyPanel_->addChild(buyMark_);

    goldTF_ = uiFactory->getTF("", 0, w * (kGoldTextRight - kGoldTextLeft), h * kGoldTextHeight, false, {},
                               "MyriadBold");
    goldTF_->setColor(0xFFFFFF);
    goldTF_->setPosition(headerButton_->x() + w * kGoldTextLeft,
                         headerButton_->y() + h * (1 - kGoldTextHeight) / 2);
    goldTF_->setTouchable(false);
    moneyPanel_->addChild(goldTF_);

    // Starts hidden; showMoneyPanel fades it in.
    moneyPanel_->setAlpha(0);
    moneyPanel_->setVisible(false);
}

void MainMenuView::addLanguageMenu() {
    const auto& codes = locale->localesSupported();
    double rowHeight = layout->relHeight(layout->isPhone() ? kPhoneLanguageRowHeight : kLanguageRowHeight);
    double margin = rowHeight * 0.2;
    double flagHeight = rowHeight * 0.7;
    double flagWidth = flagHeight * 1.5;
    double nameWidth = layout->relWidth(kLanguageNameWidth);
    // Three margins: before the flag, between flag and name, and after the name.
    double openWidth = margin * 3 + flagWidth + nameWidth;
    // Counts at least one row, so the box keeps a height without languages. With rows of 90 and a
    // margin of 18, three languages give 36 + 270 = 306.
    double openHeight = margin * 2 + rowHeight * static_cast<double>(std::max<size_t>(codes.size(), 1));

    const auto& languageButton = buttons_[LANGUAGE];
    languageMenu_ = std::make_shared<FoldoutContainer>(buttonSize_, buttonSize_, openWidth, openHeight);
    buttonsContainer_->addChild(languageMenu_);
    // The y comes from the menu rectangle and not from the button, which dropIn has just moved up
    // for its entrance.
    languageMenu_->setPosition(languageButton->x(),
                               layout->menuRect.y + (layout->menuRect.height - buttonSize_) / 2);
    languageMenu_->create();

    auto rows = std::make_shared<engine::Sprite>();
    for (size_t k = 0; k < codes.size(); ++k) {
        const std::string& code = codes[k];
        double rowY = margin + rowHeight * static_cast<double>(k);
        auto flagImage = assetsController->getImage("flag_" + code);
        flagImage->setWidth(flagWidth);
        flagImage->setHeight(flagHeight);
        auto flag = std::make_shared<BaseButton>(flagImage);
        flag->setPosition(margin, rowY + (rowHeight - flagHeight) / 2);

        auto nameTF =
            uiFactory->getTF(locale->getString(code), 0, nameWidth, rowHeight * 0.6, false, {}, "MyriadBold");
        nameTF->setColor(0xFFFFFF);
        nameTF->setHAlign(engine::HAlign::Left);
        nameTF->setTouchable(true); // the button's skin: its hit area
        auto name = std::make_shared<BaseButton>(nameTF);
        name->clickAnimationEnabled = false;
        // The text is 0.6 of the row high, so starting at 0.2 leaves 0.2 below and centres it.
        name->setPosition(margin * 2 + flagWidth, rowY + rowHeight * 0.2);

        // Flag and name are separate buttons with the same code, so either one picks the language
        // and countryButtons_ holds two entries per language.
        for (const auto& b : {flag, name}) {
            b->data = code;
            rows->addChild(b);
            countryTaps_.push_back(b->addEventListener(
                engine::KitEvent::TRIGGERED, [this, code](engine::Event&) { onCountryButtonPressed(code); }));
            countryButtons_.push_back(b);
        }
    }
    // The list uses the default expand vector, so its open origin is 0, 0 and the rows'
    // coordinates count from the language button's corner.
    languageMenu_->setContent(rows);
}

void MainMenuView::addSpinner() {
    const engine::Rectangle& vp = layout->visVP;
    spinner_ = assetsController->getImage("loadingCircle");
    layout->absPropHeightScale(*spinner_, layout->relHeight(kSpinnerSize));
    // Measured after scaling, so the pivot has to divide the scale out again: a picture 200 wide
    // at scale 0.5 measures 100, and 100 / 0.5 / 2 = 100 is its middle.
    double w = spinner_->width(), h = spinner_->height();
    // The pivot is in the picture's own units.
    spinner_->setPivotX(spinner_->width() / spinner_->scaleX() / 2);
    spinner_->setPivotY(spinner_->height() / spinner_->scaleY() / 2);
    // With the pivot in the middle the position means the centre, hence the half sizes; the
    // spinner also turns on the spot.
    spinner_->setPosition(vp.x + vp.width - layout->relHeight(kSpinnerMargin) - w / 2,
                          vp.y + vp.height - layout->relHeight(kSpinnerMargin) - h / 2);
    spinner_->setTouchable(false);
    spinner_->setAlpha(0);
    spinner_->setVisible(false);
    addChild(spinner_);
}

// Touch follows the target opacity at once, so buttons that are fading out no longer react.
void MainMenuView::fadeButtons(double alpha) {
    if (!buttonsContainer_) return;
    buttonsContainer_->setTouchable(alpha > 0);
    FadeUtil::fadeTo(buttonsContainer_, FADE_TIME, alpha);
}

void MainMenuView::fadeMoneyPanel(double alpha) {
    if (moneyPanel_) FadeUtil::fadeTo(moneyPanel_, FADE_TIME, alpha);
}

void MainMenuView::hideButtons() {
    fadeButtons(0);
}

void MainMenuView::hideMoneyPanel() {
    fadeMoneyPanel(0);
}

// Also turns touch off for the whole view, the header included, until showButtons turns it on
// again.
void MainMenuView::hide() {
    setTouchable(false);
    fadeButtons(0);
    fadeMoneyPanel(0);
}

void MainMenuView::show() {
    showButtons();
    showMoneyPanel();
}

void MainMenuView::showButtons() {
    setTouchable(true);
    fadeButtons(1);
}

// Does not restore touch: after hide the header can be seen again but not tapped until showButtons
// has run.
void MainMenuView::showMoneyPanel() {
    fadeMoneyPanel(1);
}

void MainMenuView::setGold(std::int64_t gold, bool animate) {
    if (!goldTF_) return;
    if (!animate || !textEffects) {
        // A count still running would go on writing over the text set here.
        if (textEffects) textEffects->stop(*goldTF_);
        goldTF_->setText(std::to_string(gold));
        return;
    }
    // The count starts from the number now in the text field, so a new sum carries on from what
    // the player sees.
    textEffects->animateNumericValue(goldTF_, gold, GOLD_COUNT_TIME, NumericText::whole(goldTF_->text()));
}

void MainMenuView::playGoldAnimation(engine::Point origin, std::int64_t gold) {
    const int count = coinCount(gold);
    if (count == 0) return;
    // The origin comes in global coordinates, while the coins are children of this view.
    engine::Point local = globalToLocal(origin);
    std::uniform_real_distribution<double> unit(0, 1);
    const double scatterX = layout->relWidth(kCoinScatter), scatterY = layout->relHeight(kCoinScatter);
    const double targetX = layout->relX(COIN_TARGET_X), targetY = layout->relY(COIN_TARGET_Y);
    auto& juggler = engine::Juggler::main();
    auto self = std::static_pointer_cast<MainMenuView>(shared_from_this());
    for (int i = 0; i < count; ++i) {
        auto coin = assetsController->getImage("coin");
        layout->absPropHeightScale(*coin, layout->relHeight(kCoinSize));
        coin->setPivotX(coin->width() / coin->scaleX() / 2);
        coin->setPivotY(coin->height() / coin->scaleY() / 2);
        // Maps a random 0 to 1 onto -1 to 1, so the coins start scattered on both sides of the
        // origin.
        coin->setPosition(local.x + (unit(random_) * 2 - 1) * scatterX,
                          local.y + (unit(random_) * 2 - 1) * scatterY);
        // Between 45 and 135 degrees.
        coin->setRotation(std::numbers::pi / 4 + unit(random_) * std::numbers::pi / 2);
        coin->setTouchable(false);
        coin->setAlpha(0);
        coin->setVisible(false);
        addChild(coin);
        coins_.push_back(coin);

        const double flight = kCoinFlightTime + unit(random_) * kCoinFlightTime;
        const double wait = unit(random_) * kCoinMaxDelay;
        FadeUtil::fadeTo(coin, kCoinFadeTime, 1, wait);
        // Moving x and y in separate tweens of equal length but different easing bends the path;
        // both reach the target together.
        juggler.tween(coin, flight)
            .delay(wait)
            .to(DisplayProps::x(*coin), targetX)
            .ease(engine::ease::cubicInOut)
            .start();
        juggler.tween(coin, flight)
            .delay(wait)
            .to(DisplayProps::y(*coin), targetY)
            .ease(engine::ease::quintInOut)
            .start();
        // A second opacity tween of the coin would take over the fade in: the fade out waits in a call.
        juggler.delayedCall(coin, wait + flight, [coin] { FadeUtil::fadeTo(coin, kCoinFadeTime, 0); });
        // Runs when the fade out is over: with a wait of 0.3 and a flight of 1.5 the fade starts
        // at 1.8 s and the coin goes at 2.0 s.
        juggler.delayedCall(self, wait + flight + kCoinFadeTime, [this, coin] { removeCoin(coin); });
    }
}

void MainMenuView::removeCoin(const std::shared_ptr<engine::Image>& coin) {
    // The calling lambda holds its own pointer, so the coin survives being erased here and can
    // still be removed from its parent.
    coins_.erase(std::remove(coins_.begin(), coins_.end(), coin), coins_.end());
    coin->removeFromParent(true);
}

void MainMenuView::shiftTo(double x) {
    if (!buttonsContainer_) return;
    auto& juggler = engine::Juggler::main();
    auto self = shared_from_this();
    // Only the latest request counts: a shift still waiting is dropped before the new one is
    // queued.
    juggler.cancelDelayedCalls(self, kShiftTag);
    juggler.delayedCall(
        self, SHIFT_DELAY,
        [this, x] {
            engine::Juggler::main()
                .tween(buttonsContainer_, SHIFT_TIME)
                .to(DisplayProps::x(*buttonsContainer_), x)
                .ease(engine::ease::backInOut)
                .start();
        },
        kShiftTag);
}

void MainMenuView::shiftLeft() {
    shiftTo(0);
}

// Moves the row one cell to the right, which brings the first button from left of the menu
// rectangle to its start; shiftLeft takes it out again.
void MainMenuView::shiftRight() {
    shiftTo(cellWidth_);
}

void MainMenuView::setSoundAndMusicButtons() {
    // buttons_ is empty before create and after destroy, so indexing it by place needs this check.
    if (buttons_.size() != BUTTON_COUNT || !soundController) return;
    // A selected button shows the stop mark, so volume 0 means selected.
    buttons_[SOUND]->setIsSelected(soundController->getSoundVolume() == 0);
    buttons_[MUSIC]->setIsSelected(soundController->getMusicVolume() == 0);
}

void MainMenuView::showLoadingAnim() {
    if (!spinner_) return;
    auto& juggler = engine::Juggler::main();
    // Stops a fade out begun by hideLoadingAnim, which would otherwise hide the spinner again.
    juggler.killTweensOf(spinner_);
    spinning_ = true;
    FadeUtil::setShown(*spinner_, 1);
    spinner_->setRotation(0);
    // One full turn at even speed, repeated without end: it finishes at the angle where it began,
    // so the repeat shows no jump. It runs until its tweens are killed.
    juggler.tween(spinner_, SPINNER_TURN_TIME)
        .to(DisplayProps::rotation(*spinner_), 2 * std::numbers::pi)
        .ease(engine::ease::linear)
        .repeat(-1)
        .start();
}

void MainMenuView::hideLoadingAnim() {
    if (!spinner_) return;
    // Has to come before the fade, which is itself a tween of the spinner and would be killed as
    // well.
    engine::Juggler::main().killTweensOf(spinner_);
    spinning_ = false;
    FadeUtil::fadeTo(spinner_, SPINNER_FADE_TIME, 0);
}

void MainMenuView::setCountryIcon(const std::string& code) {
    if (buttons_.size() != BUTTON_COUNT || code.empty()) return;
    // The flag keeps its proportions inside the square of the button.
    auto skin = std::make_shared<engine::Sprite>();
    // The transparent square gives the skin the full button size, while the flag fills only the
    // middle 80 percent of the height: 10 to 90 on a button of 100.
    auto box = std::make_shared<engine::Quad>(buttonSize_, buttonSize_, 0xFFFFFF);
    box->setAlpha(0);
    skin->addChild(box);
    auto flag = assetsController->getImage("flag_" + code);
    layout->putInRect(*flag, engine::Rectangle{0, buttonSize_ * 0.1, buttonSize_, buttonSize_ * 0.8}, {},
                      false);
    skin->addChild(flag);
    buttons_[LANGUAGE]->setDefaultSkin(skin);
}

void MainMenuView::closeLanguageMenu() {
    if (languageMenu_) languageMenu_->close();
}

void MainMenuView::changeView(engine::Event& e) {
    // The callback gets nothing but the event, so the button, and with it the view to open, comes
    // from the current target.
    auto* button = dynamic_cast<MainMenuButton*>(e.currentTarget());
    if (!button) return;
    NavigationEvent navigate(NavigationEvent::NAVIGATE_TO_VIEW, true, button->view);
    button->dispatchEvent(navigate);
    closeLanguageMenu();
}

// Tells a long press from a click. A touch starts a timer, and lifting the finger before
// SETTINGS_HOLD_TIME cancels it, which leaves the ordinary click to switch the sound or music. If
// the timer runs out, the button's view opens instead.
void MainMenuView::onHoldTouch(engine::TouchEvent& e, const std::shared_ptr<MainMenuButton>& button) {
    auto& juggler = engine::Juggler::main();
    const engine::Owner self(weak_from_this());
    if (e.getTouch(button.get(), engine::TouchPhase::Began)) {
        std::weak_ptr<MainMenuButton> weak = button;
        juggler.delayedCall(
            self, SETTINGS_HOLD_TIME,
            [this, weak] {
                auto held = weak.lock();
                if (!held) return;
                // Disabled until the finger lifts, so the release does not switch the sound.
                held->setIsEnabled(false);
                // Remembered so that the end of the touch can enable the button again; after a
                // short press it is empty and that step is skipped.
                heldButton_ = held;
                closeLanguageMenu();
                NavigationEvent navigate(NavigationEvent::NAVIGATE_TO_VIEW, true, held->view);
                held->dispatchEvent(navigate);
            },
            kHoldTag);
        return;
    }
    if (!e.getTouch(button.get(), engine::TouchPhase::Ended)) return;
    // Must use the same owner and tag as the call that started the timer, or the hold would still
    // fire after the release.
    juggler.cancelDelayedCalls(self, kHoldTag);
    if (auto held = heldButton_.lock()) held->setIsEnabled(true);
    heldButton_.reset();
}

void MainMenuView::toggleSound(engine::Event&) {
    closeLanguageMenu();
    // Reads the state the button has after the click, so it relies on the toggle having flipped
    // before the click event arrives.
    if (soundController) soundController->setSoundVolume(buttons_[SOUND]->isSelected() ? 0 : SOUND_ON_VOLUME);
}

void MainMenuView::toggleMusic(engine::Event&) {
    closeLanguageMenu();
    if (soundController) soundController->setMusicVolume(buttons_[MUSIC]->isSelected() ? 0 : SOUND_ON_VOLUME);
}

void MainMenuView::showLanguageMenu(engine::Event&) {
    // Opens and never toggles, so a second press leaves the list open; choosing a language,
    // changing the view or using the sound and music buttons closes it.
    if (languageMenu_) languageMenu_->open();
}

void MainMenuView::onMoneyPanelTouch() {
    // The header button has played the click.
    engine::Juggler::main().delayedCall(shared_from_this(), ACTION_DELAY, [this] {
        // Built and sent only when the delay is over, so the dispatcher is checked at that moment
        // and not at the tap.
        MainGameEvent shop(MainGameEvent::SHOW_PURCHASE_WINDOW);
        if (dispatcher) dispatcher->dispatchEvent(shop);
    });
}

void MainMenuView::onCountryButtonPressed(const std::string& code) {
    // The list closes even if the code is then refused.
    closeLanguageMenu();
    const auto& supported = locale->localesSupported();
    if (std::find(supported.begin(), supported.end(), code) == supported.end()) {
        engine::reportError("MainMenuView", "the language \"" + code + "\" is not offered; ignored");
        return;
    }
    // The call runs after this method has returned, so it carries its own copy of the code.
    engine::Juggler::main().delayedCall(shared_from_this(), ACTION_DELAY, [this, code] {
        if (locale) locale->setLocale(code);
    });
}

void MainMenuView::destroy() {
    if (isDestroyed()) return;
    auto& juggler = engine::Juggler::main();
    // The listeners go first, so that no click or touch reaches the view while it is being taken
    // apart.
    buttonClicks_.clear();
    holdTouches_.clear();
    countryTaps_.clear();
    headerTap_.reset();
    for (const auto& b : buttons_) {
        // Stops an entrance drop still under way, whose completion would touch the button through
        // its bare pointer.
        juggler.cancelAll(engine::Owner(b));
        b->destroy();
    }
    for (const auto& b : countryButtons_) b->destroy();
    // Stops the flights and the fade outs that wait on each coin.
    for (const auto& coin : coins_) juggler.cancelAll(engine::Owner(coin));
    if (spinner_) juggler.killTweensOf(spinner_);
    if (languageMenu_) languageMenu_->destroy();
    if (headerButton_) headerButton_->destroy();
    // Emptied only after the loops above have used them. Later calls such as setGold, the fades or
    // the spinner methods then return at their null checks.
    buttons_.clear();
    countryButtons_.clear();
    coins_.clear();
    languageMenu_.reset();
    headerButton_.reset();
    buyMark_.reset();
    goldTF_.reset();
    spinner_.reset();
    buttonsContainer_.reset();
    moneyPanel_.reset();
    BaseScreen::destroy();
}

} // namespace game
