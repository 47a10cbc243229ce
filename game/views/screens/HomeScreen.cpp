/*
 * Builds the parts that the home layouts share and takes them down again. A layout sets the
 * protected constants first and then calls the building steps in its own order, which is also the
 * stacking order of the children. Moving parts run on the main juggler: the logo's tweens are
 * owned by the logo, while the shine sweeps are owned by the screen. destroy() therefore has to
 * stop these two groups separately. It also has to hand the borrowed logo text back before the
 * base teardown runs.
 */
#include "game/views/screens/HomeScreen.hpp"

#include "engine/assets/AssetManager.hpp"
#include "engine/core/Ease.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/ShineFilter.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/Layout.hpp"
#include "engine/system/Browser.hpp"
#include "engine/wiring/Container.hpp"
#include "game/GameMain.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/components/SuggestQuestionButton.hpp"

#include <random>

namespace game {

using engine::DisplayProps;

double HomeScreen::RANKING_ITEM_HEIGHT = 28;

namespace {

constexpr double kLogoBox = 40;        // percent of the viewport, both ways
constexpr double kLogoRise = 1.2;      // logo heights above LOGO_Y
// The float swings between 1.2 and 1.22 heights above LOGO_Y, so its travel is 2 percent of the
// logo's height.
constexpr double kLogoFloatTop = 1.22; // ... and the top of its floating
constexpr const char* kShineTag = "shineSweep";

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

// The generator is seeded once, on the first call, and then shared by all sweeps. The result is at
// least 0 and below 1.
double randomUnit() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(generator);
}

} // namespace

// The three pointers do not own their objects and stay null when the container has no such entry,
// so code that uses them has to test them first.
void HomeScreen::inject(engine::Container& c) {
    BaseScreen::inject(c);
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
    userModel = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
    gameMain = c.has<GameMain>() ? &c.get<GameMain>() : nullptr;
}

void HomeScreen::fade(const std::shared_ptr<engine::DisplayObject>& object, double seconds, double alpha,
                      double delay) {
    if (!object) return;
    // Only alpha tweens are cleared, so a move running on the same object carries on while it
    // fades.
    juggler().killTweensOf(engine::Owner(object), "alpha");
    FadeUtil::fadeTo(object, seconds, alpha, delay);
}

bool HomeScreen::offersPromo(const GameModel& model) {
    return model.displayPromo && engine::Browser::isAllowedAddress(model.promoUrl);
}

// Logo --------------------------------------------------------------------------------------------

void HomeScreen::addLogo() {
    gameLogo = std::make_shared<engine::Sprite>();
    gameLogo->addChild(assetsController->getImage(LOGO_CHARS));
    gameLogo->setTouchable(false);
    addChild(gameLogo);
    layout->putInRect(*gameLogo, engine::Rectangle{(100 - kLogoBox) / 2, LOGO_Y, kLogoBox, kLogoBox});
    // The height is read after putInRect, because the rise and the float are measured in heights
    // of the fitted logo.
    const double height = gameLogo->height();
    const double top = layout->relY(LOGO_Y);
    // This pins the top edge to LOGO_Y whatever vertical place putInRect chose. With LOGO_Y at 58
    // and a logo 30 percent of the viewport high, the rise ends at 58 - 36 = 22 percent.
    gameLogo->setY(top);
    FadeUtil::setShown(*gameLogo, 0);
    juggler()
        .tween(gameLogo, LOGO_RISE_TIME)
        .delay(LOGO_DELAY)
        .autoAlpha(DisplayProps::autoAlpha(*gameLogo), 1)
        .to(DisplayProps::y(*gameLogo), top - kLogoRise * height)
        .ease(engine::ease::cubicOut)
        .start();
    // This tween drives the same y as the rise, so its delay of 1 + 0.5 s starts it just when the
    // rise ends. It repeats without end and runs until destroy() kills the logo's tweens.
    juggler()
        .tween(gameLogo, LOGO_FLOAT_TIME)
        .delay(LOGO_DELAY + LOGO_RISE_TIME)
        .to(DisplayProps::y(*gameLogo), top - kLogoFloatTop * height)
        .ease(engine::ease::quadInOut)
        .repeat(-1)
        .yoyo()
        .start();
}

// Does nothing without a root view or a logo text, and logoText then stays null; the sweep and the
// return both accept that.
void HomeScreen::addLogoText() {
    if (!gameMain || !gameMain->getLogoText()) return;
    logoText = gameMain->getLogoText();
    addChild(logoText);
    // Only x is set at once. Scale and y are tweened from the values the picture arrives with,
    // which may be those the previous home screen left.
    logoText->setX(layout->relX(50));
    // Falls back to a factor of 1 when there is no asset manager. A factor of 2 gives a final
    // scale of 0.225 * 2 = 0.45.
    const double scale = LOGO_TEXT_SCALE * (assetsController && assetsController->assetManager
                                                ? assetsController->assetManager->scaleFactor()
                                                : 1);
    juggler()
        .tween(logoText, LOGO_TEXT_TIME)
        .delay(LOGO_TEXT_DELAY)
        .to(DisplayProps::scale(*logoText), scale)
        .to(DisplayProps::y(*logoText), layout->relY(LOGO_TEXT_Y))
        .ease(engine::ease::cubicOut)
        .start();
    // The filter has to be in place before animateShineFilter(logoText), which returns at once for
    // an object without a shine.
    logoText->setFilter(
        std::make_shared<engine::ShineFilter>(LOGO_TEXT_SHINE_INTENSITY, LOGO_TEXT_SHINE_ANGLE, SHINE_TINT));
}

void HomeScreen::returnLogoText() {
    if (!logoText) return;
    // The text outlives this screen, so an entrance still running must not go on moving it after
    // it is handed back.
    juggler().killTweensOf(engine::Owner(logoText));
    logoText->setFilter(nullptr);
    if (gameMain) {
        gameMain->returnLogoText();
    } else {
        logoText->removeFromParent();
    }
    // Dropping the reference makes a second call do nothing.
    logoText.reset();
}

// Panels ------------------------------------------------------------------------------------------

void HomeScreen::addBattleAndConquestPanels() {
    // The panels get no position here; the calling layout places them afterwards.
    battlePanel = std::make_shared<BattlePanel>();
    addChild(battlePanel);
    battlePanel->create();
    conquestPanel = std::make_shared<ConquestPanel>();
    addChild(conquestPanel);
    conquestPanel->create();
}

void HomeScreen::addPanelFilters() {
    if (!conquestPanel || !battlePanel || !conquestPanel->backgroundButton) return;
    const double w = conquestPanel->backgroundButton->width();
    const double h = conquestPanel->backgroundButton->height();
    // Both panels take their shine angle from the conquest tile's button: 300 by 200 gives 1.5. A
    // height of zero gives 1 instead of a division by zero.
    const double angle = h > 0 ? w / h : 1;
    // A separate filter for each panel keeps the sweeps independent, since a sweep moves the
    // position stored in the filter.
    for (const std::shared_ptr<engine::DisplayObject>& panel :
         {std::static_pointer_cast<engine::DisplayObject>(battlePanel),
          std::static_pointer_cast<engine::DisplayObject>(conquestPanel)})
        panel->setFilter(std::make_shared<engine::ShineFilter>(PANEL_SHINE_INTENSITY, angle, SHINE_TINT));
}

// Runs one sweep and then schedules itself again, so a single call keeps the object shining until
// the screen goes or the filter is changed.
void HomeScreen::animateShineFilter(const std::shared_ptr<engine::DisplayObject>& object) {
    if (!object) return;
    auto shine = std::dynamic_pointer_cast<engine::ShineFilter>(object->filter());
    if (!shine) return;
    shine->setPosition(0);
    // The callbacks hold the object weakly, so a waiting sweep does not keep it alive.
    std::weak_ptr<engine::DisplayObject> target = object;
    // The sweep and the pause after it belong to the screen, so that its teardown stops both.
    juggler()
        .tween(weak_from_this(), SHINE_SWEEP_TIME)
        .to(DisplayProps::shinePosition(*shine), SHINE_END)
        .ease(engine::ease::cubicInOut)
        .onComplete([this, target, shine] {
            // A random value of 0.3 gives a pause of 5 + 10 * 0.3 = 8 s, so the next sweep starts
            // 13 s after this one did.
            juggler().delayedCall(
                engine::Owner(weak_from_this()), SHINE_PAUSE + SHINE_PAUSE_SPREAD * randomUnit(),
                [this, target, shine] {
                    auto object = target.lock();
                    // The loop ends by itself if the object is gone or carries another filter, or
                    // none, by the time the pause is over.
                    if (object && object->filter() == shine) animateShineFilter(object);
                },
                kShineTag);
        })
        .start();
}

// The friends list --------------------------------------------------------------------------------

void HomeScreen::createRankingList() {
    // Needs rankingsContainer and the layout constants to be set already. With the phone's values,
    // rows of 28 percent in a list 57 percent high show about two rows at a time.
    const engine::Rectangle& r = RANKING_LIST_RECT;
    rankingsList = std::make_shared<DynamicList>(layout->relWidth(r.width), layout->relHeight(r.height),
                                                 layout->relHeight(RANKING_ITEM_HEIGHT),
                                                 layout->relHeight(V_GAP), ITEMS_PER_ROW);
    rankingsList->setPosition(layout->relX(r.x), layout->relY(r.y));
    rankingsList->setItemRendererFactory(LIST_ITEM_RENDERER_CLASS);
    rankingsList->setIsSelectable(false);
    rankingsList->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    rankingsList->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    rankingsList->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::Fixed);
    rankingsList->setVerticalScrollBarFactory(uiFactory->getScrollBarFactory());
    // A null layout leaves the list with the one it already has.
    if (RANKING_LIST_LAYOUT) rankingsList->setLayout(RANKING_LIST_LAYOUT);
    setListInteractionMode(*rankingsList);
    rankingsContainer->addChild(rankingsList);
}

// Buttons -----------------------------------------------------------------------------------------

void HomeScreen::addSuggestButton() {
    // The promotion button's box ends at 47 + 15 = 62 percent, exactly where this button begins,
    // so changing one means checking the other.
    suggestButton = std::make_shared<SuggestQuestionButton>(layout->relWidth(16), layout->relHeight(11));
    addChild(suggestButton);
    suggestButton->create();
    suggestButton->setPosition(layout->relX(62), layout->relY(2));
}

void HomeScreen::addPromoButton() {
    // Only an http or https address is offered; anything else shows no button at all.
    if (!gameModel || !offersPromo(*gameModel)) return;
    promoButton = uiFactory->getBaseButton(assetsController->getImage("promoBut"));
    promoButton->validate();
    layout->putInRect(*promoButton, engine::Rectangle{47, 2, 15, 11});
    promoButton->validate(); // a button takes its new size when validated
    // The label lives inside the button and is scaled with it, so it is measured in unscaled
    // units. A button 120 wide at scale 0.5 is 240 inside, and a label of 192 there appears 96
    // wide.
    const double w = promoButton->width() / promoButton->scaleX();
    const double h = promoButton->height() / promoButton->scaleY();
    auto label =
        uiFactory->getTF(locale->getString("LOC_Promo"), 0.55 * h, 0.8 * w, 0.7 * h, false, {}, "MyriadBold");
    label->setColor(0xFFFFFF);
    promoButton->setLabel(label);
    uiFactory->addShadow(*label);
    addChild(promoButton);
    // The handler keeps its own copy of the address, so it needs neither the screen nor the model
    // when tapped.
    std::string address = gameModel->promoUrl;
    subscriptions_.push_back(promoButton->addEventListener(
        engine::KitEvent::TRIGGERED, [address](engine::Event&) { UrlUtil::navigateTo(address); }));
}

void HomeScreen::addLogoutButton() {
    logoutButton = uiFactory->getDefaultButton(locale->getString("LOC_LogoutBut"), 11, 9);
    // A top of 100 - 1 - 9 = 90 percent leaves a margin of 1 percent under a button 9 percent
    // high.
    logoutButton->setPosition(layout->relX(0.75), layout->relY(100 - 1 - 9));
    FadeUtil::setShown(*logoutButton, 0);
    addChild(logoutButton);
    subscriptions_.push_back(
        logoutButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
            if (!dispatcher) return;
            MainGameEvent logout(MainGameEvent::FACEBOOK_LOGOUT_REQ);
            dispatcher->dispatchEvent(logout);
        }));
}

// Without a model the player counts as not signed in. Touch switches at once while the alpha takes
// half a second, so a button that is fading out already ignores taps.
void HomeScreen::setLogoutButState() {
    if (!logoutButton) return;
    const bool social = gameModel && gameModel->loggedInFacebook;
    logoutButton->setTouchable(social);
    fade(logoutButton, FADE_TIME, social ? 1 : 0);
}

void HomeScreen::addLobbyWindowContainer() {
    lobbyWindowContainer = std::make_shared<engine::Sprite>();
    addChild(lobbyWindowContainer);
}

std::shared_ptr<BaseButton> HomeScreen::makeRewardCoin(double heightPercent) {
    auto coin = uiFactory->getBaseButton(assetsController->getImage("facebookCoinReward"));
    coin->validate();
    layout->proportionHeightScale(*coin, {}, heightPercent);
    coin->validate(); // a button takes its new size when validated
    const double h = coin->height() / coin->scaleY();
    const double w = coin->width() / coin->scaleX();
    // A reward missing from the configuration gives an empty label; the coin is still shown.
    std::string reward = gameModel && gameModel->facebookLoginReward ? *gameModel->facebookLoginReward : "";
    auto label = uiFactory->getTF(reward, 0.4 * h, 0.8 * w, 0.5 * h, false, {}, "MyriadBold");
    label->setColor(0xFFFFFF);
    coin->setLabel(label);
    coin->setTouchable(false);
    return coin;
}

void HomeScreen::showFBLoginPrompt() {
    if (fbLoginPromptContainer) fbLoginPromptContainer->setTouchable(true);
    fade(fbLoginPromptContainer, FADE_TIME, 1);
}

void HomeScreen::hideFBLoginPrompt() {
    if (fbLoginPromptContainer) fbLoginPromptContainer->setTouchable(false);
    fade(fbLoginPromptContainer, FADE_TIME, 0);
}

// Teardown ----------------------------------------------------------------------------------------

void HomeScreen::destroy() {
    if (isDestroyed()) return;
    // The logo owns its tweens, so cancelling by the screen as owner would not reach its endless
    // float.
    if (gameLogo) juggler().killTweensOf(engine::Owner(gameLogo));
    // Every sweep, running or waiting for its next start.
    juggler().cancelAll(engine::Owner(weak_from_this()));
    // The text is still a child of this screen, so it has to leave before the base teardown deals
    // with the children.
    returnLogoText();
    subscriptions_.clear();
    BaseScreen::destroy();
    // The references are dropped only after the base teardown, so the members are still set while
    // it runs.
    rankingsList.reset();
    battlePanel.reset();
    conquestPanel.reset();
    fbLoginButton.reset();
    gameLogo.reset();
    rankingsBackground.reset();
    rankingScroll.reset();
    lobbyWindowContainer.reset();
    fbLoginPromptContainer.reset();
    promptBg.reset();
    rankingsContainer.reset();
    playerRankingPanel.reset();
    rankingsScrollContainer.reset();
    playerPowerBadge.reset();
    suggestButton.reset();
    logoutButton.reset();
    promoButton.reset();
}

} // namespace game
