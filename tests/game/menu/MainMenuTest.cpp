/*
 * Exercises the main menu bar from outside: events put it up and take it down, navigation requests
 * and taps drive it, and the checks read what the view then shows. A test gets the bar from its
 * mediator, usually once the entrance is over, and moves simulated time on past each delay. Many
 * checks come in pairs just before and just after something is due, so the steps add up and an
 * extra one shifts those behind it. Stored volumes, the locale and the recorded requests confirm
 * that a tap had its effect beyond the bar.
 */
#include "tests/game/menu/MenuFixture.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/mediators/MainMenuMediator.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/FoldoutContainer.hpp"
#include "game/views/components/MainMenuButton.hpp"
#include "game/views/components/MainMenuView.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "game/views/screens/RankingsScreen.hpp"
#include "game/views/screens/SettingsScreen.hpp"

using engine::ViewClass;
using game::MainGameEvent;
using game::MainMenuView;
using menu_test::MenuTest;

namespace {

class MainMenuTest : public MenuTest {
protected:
    // Signed in, home requested and the bar added 0.1 s later, as the start-up does.
    void startAtHome() {
        start();
        navigate(ViewClass::of<game::HomeScreen>());
        advance(0.1);
        send(MainGameEvent::ADD_MAIN_MENU);
        bar = scene->container->get<game::MainMenuMediator>().view();
        ASSERT_TRUE(bar);
        // The last of the six buttons starts to drop after 1 s and lands at 1.5 s, so 2.5 s leave
        // the bar at rest and ready for touches.
        advance(2.5); // the entrance and the first count are over
    }
    const std::shared_ptr<game::MainMenuButton>& button(int place) const { return bar->buttons()[place]; }
    // shown and gone are not opposites: in the middle of a fade, at alpha 0.5, both are false. A
    // test that wants a finished fade therefore checks both of them.
    bool shown(const engine::DisplayObject& o) const { return o.visible() && o.alpha() > 0.99; }
    bool gone(const engine::DisplayObject& o) const { return !o.visible() && o.alpha() < 0.01; }

    std::shared_ptr<MainMenuView> bar;
};

TEST_F(MainMenuTest, TheBarComesOnceInTheMainLayerWithTheGoldCountedUpAndTheHomeButtonOutOfSight) {
    startAtHome();
    EXPECT_TRUE(scene->mainView->holds(bar.get()));
    send(MainGameEvent::ADD_MAIN_MENU);
    EXPECT_EQ(scene->container->get<game::MainMenuMediator>().view(), bar);
    EXPECT_EQ(scene->mainLayer->numChildren(), 1u);

    ASSERT_EQ(bar->buttons().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(button(i)->id, i);
        EXPECT_TRUE(shown(*button(i))) << i;
        EXPECT_TRUE(button(i)->touchable()) << i;
    }
    EXPECT_TRUE(button(MainMenuView::HOME)->view.is<game::HomeScreen>());
    EXPECT_TRUE(button(MainMenuView::PROFILE)->view.is<game::ProfileScreen>());
    EXPECT_TRUE(button(MainMenuView::SOUND)->view.is<game::SettingsScreen>());
    EXPECT_TRUE(button(MainMenuView::RANKINGS)->view.is<game::RankingsScreen>());
    EXPECT_TRUE(button(MainMenuView::LANGUAGE)->view.is<game::ConquestScreen>());
    // Cells of 8 % of the menu's width; the home button's lies left of the menu rectangle.
    const auto& menu = scene->layout().menuRect;
    EXPECT_NEAR(bar->cellWidth(), menu.width * 0.08, 1e-9);
    EXPECT_NEAR(button(1)->x() - button(0)->x(), bar->cellWidth(), 1e-9);
    EXPECT_EQ(bar->buttonsContainer()->x(), 0);
    // With the container at x 0 the home button fills the cell to the left of the menu, and its
    // right edge goes no further than menu.x. Moving the container right by one cell is what
    // brings the button into sight, which the navigation tests check.
    EXPECT_LT(button(MainMenuView::HOME)->getBounds(scene->stage.get()).right(), menu.x + 1e-9);

    EXPECT_EQ(bar->goldTF()->text(), "100");
    EXPECT_TRUE(shown(*bar->moneyPanel()));
    EXPECT_TRUE(gone(*bar->spinner()));
}

TEST_F(MainMenuTest, TheButtonsDropInOneAfterAnother) {
    start();
    send(MainGameEvent::ADD_MAIN_MENU);
    bar = scene->container->get<game::MainMenuMediator>().view();
    ASSERT_TRUE(bar);
    const auto& menu = scene->layout().menuRect;
    const double home = menu.y + (menu.height - scene->layout().relHeight(10)) / 2;
    // Button i starts at 0.5 + 0.1 * i s and drops for 0.5 s, so at 0.45 s not even button 0 has
    // begun.
    advance(0.45);
    EXPECT_TRUE(gone(*button(0)));
    // The sum is 0.5, which brings the clock to 0.95 s: button 2 runs from 0.7 to 1.2 s and is
    // half-way, while button 5 waits until 1 s.
    advance(0.5 + 0.1 * 2 - 0.45 + 0.25); // half-way through button 2's drop
    EXPECT_LT(button(2)->y(), home - 1);
    EXPECT_GT(button(2)->alpha(), 0);
    EXPECT_FALSE(button(2)->touchable());
    EXPECT_TRUE(gone(*button(5)));
    advance(1.2);
    EXPECT_DOUBLE_EQ(button(2)->y(), home);
    EXPECT_TRUE(shown(*button(5)));
}

// Each screen asked for, taken or dropped by navigation: buttons, header, touches and the home
// button, after everything has run. A screen the table leaves unchanged keeps the state before.
TEST_F(MainMenuTest, ANavigationRequestSetsTheBarByTheScreenAskedFor) {
    startAtHome();
    struct Case {
        ViewClass screen;
        bool buttons, header, touchable, homeInSight;
    };
    // The rows are played in this order on the same bar and depend on each other. RankingsScreen
    // stands three times with three outcomes, since it changes neither the buttons nor the header
    // and takes over what CategorySelectScreen, BattleScreen and HomeScreen left.
    const Case cases[] = {
        {ViewClass::of<game::ProfileScreen>(), true, true, true, true},
        {ViewClass::of<game::CategorySelectScreen>(), false, true, true, true},
        {ViewClass::of<game::RankingsScreen>(), false, true, true, true}, // unchanged
        {ViewClass::of<game::BattleScreen>(), false, false, false, true},
        {ViewClass::of<game::RankingsScreen>(), false, false, false, true}, // unchanged
        {ViewClass::of<game::BattleLobbyScreen>(), true, true, true, true},
        {ViewClass::of<game::ConquestScreen>(), false, false, false, true},
        {ViewClass::of<game::HomeScreen>(), true, true, true, false},
        {ViewClass::of<game::RankingsScreen>(), true, true, true, true},
        {ViewClass::of<game::ProfileScreen>(), true, true, true, true},
        {ViewClass::of<game::ProfileScreen>(), true, true, true, true}, // dropped: the screen shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name());
        navigate(c.screen);
        advance(1.5);
        EXPECT_EQ(shown(*bar->buttonsContainer()), c.buttons);
        EXPECT_EQ(gone(*bar->buttonsContainer()), !c.buttons);
        // Touches are set at two levels. On the category screen the container refuses them while
        // the bar accepts them, so the header can still be tapped; on the battle screen the bar
        // refuses them altogether.
        EXPECT_EQ(bar->buttonsContainer()->touchable(), c.buttons);
        EXPECT_EQ(shown(*bar->moneyPanel()), c.header);
        EXPECT_EQ(gone(*bar->moneyPanel()), !c.header);
        EXPECT_EQ(bar->touchable(), c.touchable);
        EXPECT_NEAR(bar->buttonsContainer()->x(), c.homeInSight ? bar->cellWidth() : 0, 1e-9);
    }
}

TEST_F(MainMenuTest, TheHomeButtonSlidesFromHalfASecondAfterTheRequestAndALaterRequestWins) {
    startAtHome();
    navigate(ViewClass::of<game::RankingsScreen>());
    // Nothing has moved at 0.45 s, and at 0.75 s the slide is over: it starts at half a second and
    // takes no more than a quarter.
    advance(0.45);
    EXPECT_EQ(bar->buttonsContainer()->x(), 0);
    advance(0.3);
    EXPECT_NEAR(bar->buttonsContainer()->x(), bar->cellWidth(), 1e-9);

    // Home, then the battle before the bar was shown again: it stays hidden.
    navigate(ViewClass::of<game::HomeScreen>());
    // The battle request falls into the home request's waiting time. The pending steps of the
    // earlier request must not run any more: its slide would put x back to 0, and its buttons
    // would come up over the battle.
    advance(0.1);
    navigate(ViewClass::of<game::BattleScreen>());
    advance(1.5);
    EXPECT_TRUE(gone(*bar->buttonsContainer()));
    EXPECT_FALSE(bar->touchable());
    EXPECT_NEAR(bar->buttonsContainer()->x(), bar->cellWidth(), 1e-9);
}

TEST_F(MainMenuTest, TheNavigationButtonsAskForTheirScreensAfterTheClick) {
    startAtHome();
    clearEvents();
    tapOn(*button(MainMenuView::RANKINGS));
    EXPECT_EQ(count(game::NavigationEvent::NAVIGATE_TO_VIEW), 0);
    advance(0.3);
    EXPECT_TRUE(navigation->currentView().is<game::RankingsScreen>());
    // The home button has to slide into sight before it can be tapped, and that starts only half a
    // second after the request.
    advance(1);
    tapOn(*button(MainMenuView::HOME));
    advance(0.3);
    // The button carries HomeScreen, but the view that comes up is PhoneHomeScreen, so the request
    // is resolved to another class on the way.
    EXPECT_TRUE(navigation->currentView().is<game::PhoneHomeScreen>());
}

TEST_F(MainMenuTest, SoundAndMusicTogglesMeanOffWhenSelectedAndKeepTheVolumes) {
    startAtHome();
    auto& sound = scene->sound();
    EXPECT_FALSE(button(MainMenuView::SOUND)->isSelected());
    EXPECT_FALSE(button(MainMenuView::MUSIC)->isSelected());

    tapOn(*button(MainMenuView::SOUND));
    advance(0.3);
    EXPECT_TRUE(button(MainMenuView::SOUND)->isSelected());
    EXPECT_EQ(sound.getSoundVolume(), 0);
    EXPECT_EQ(localData->getValue(game::SoundController::SOUND_VOLUME_KEY), "0");
    tapOn(*button(MainMenuView::MUSIC));
    advance(0.3);
    EXPECT_EQ(sound.getMusicVolume(), 0);
    EXPECT_EQ(localData->getValue(game::SoundController::MUSIC_VOLUME_KEY), "0");

    tapOn(*button(MainMenuView::SOUND));
    advance(0.3);
    EXPECT_FALSE(button(MainMenuView::SOUND)->isSelected());
    EXPECT_EQ(sound.getSoundVolume(), 0.5);
    EXPECT_EQ(localData->getValue(game::SoundController::SOUND_VOLUME_KEY), "0.5");

    // A new bar reads the volumes.
    sound.setSoundVolume(0);
    // Music is still at 0 from its tap above and sound has just been put to 0, so both buttons
    // come out selected, although the sound button had been switched back before.
    bar->setSoundAndMusicButtons();
    EXPECT_TRUE(button(MainMenuView::SOUND)->isSelected());
    EXPECT_TRUE(button(MainMenuView::MUSIC)->isSelected());
}

// The sound and music buttons carry the settings as their screen: held for a second, either
// opens it and switches nothing; a shorter press switches as before.
TEST_F(MainMenuTest, HoldingASoundButtonOpensTheSettingsWithoutSwitching) {
    startAtHome();
    auto& sound = scene->sound();
    for (int place : {MainMenuView::SOUND, MainMenuView::MUSIC}) {
        SCOPED_TRACE(place);
        auto& held = *button(place);
        engine::Rectangle r = held.getBounds(scene->stage.get());
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        scene->press(x, y);
        // 0.1 s short of the hold time nothing has opened; 0.2 s more passes it by 0.1 s with the
        // button still pressed. The release comes after that and must not count as a tap, or the
        // button would be selected and its volume 0.
        advance(MainMenuView::SETTINGS_HOLD_TIME - 0.1);
        EXPECT_FALSE(navigation->currentView().is<game::SettingsScreen>());
        advance(0.2);
        scene->release(x, y);
        advance(0.3);
        EXPECT_TRUE(navigation->currentView().is<game::SettingsScreen>());
        EXPECT_FALSE(held.isSelected());
        EXPECT_EQ(sound.getSoundVolume(), 0.5);
        EXPECT_EQ(sound.getMusicVolume(), 0.5);
        EXPECT_TRUE(held.isEnabled()) << "it takes the next press";
        navigate(engine::ViewClass::of<game::HomeScreen>());
        advance(1);
    }
    tapOn(*button(MainMenuView::SOUND));
    advance(0.3);
    EXPECT_EQ(sound.getSoundVolume(), 0);
    EXPECT_FALSE(navigation->currentView().is<game::SettingsScreen>());
}

TEST_F(MainMenuTest, TheGoldHeaderAsksForTheShopAFifthOfASecondAfterATap) {
    startAtHome();
    tapOn(*bar->headerButton());
    EXPECT_EQ(scene->sounds.count("clickSnd"), 1u);
    advance(0.15);
    EXPECT_EQ(count(MainGameEvent::SHOW_PURCHASE_WINDOW), 0);
    advance(0.1);
    EXPECT_EQ(count(MainGameEvent::SHOW_PURCHASE_WINDOW), 1);

    // The header alone on the category screen still opens the shop.
    navigate(ViewClass::of<game::CategorySelectScreen>());
    advance(1);
    tapOn(*bar->headerButton());
    advance(0.3);
    EXPECT_EQ(count(MainGameEvent::SHOW_PURCHASE_WINDOW), 2);
}

TEST_F(MainMenuTest, TheLanguageFoldOutListsTheConfiguredLanguagesAndAPickChangesTheLanguage) {
    startAtHome();
    auto menu = bar->languageMenu();
    ASSERT_EQ(bar->countryButtons().size(), 4u); // a flag and a name for "en" and "de"
    // Each language has two buttons, so 0 and 1 belong to "en", 2 and 3 to "de". Flag and name
    // both pick the language, which is why the tests tap either.
    EXPECT_EQ(std::any_cast<std::string>(bar->countryButtons()[2]->data), "de");
    EXPECT_EQ(bar->countryButtons()[3]->labelTF(), nullptr);

    tapOn(*button(MainMenuView::LANGUAGE));
    advance(0.3);
    ASSERT_TRUE(menu->isOpen());
    advance(0.5);
    // The open list covers the button.
    engine::Rectangle list = menu->background()->getBounds(scene->stage.get());
    engine::Rectangle language = button(MainMenuView::LANGUAGE)->getBounds(scene->stage.get());
    EXPECT_TRUE(list.contains(language.x, language.y) && list.contains(language.right(), language.bottom()));

    // The language in force: the list closes, nothing else.
    tapOn(*bar->countryButtons()[1]);
    EXPECT_FALSE(menu->isOpen());
    advance(0.5);
    idle();
    EXPECT_TRUE(requestsTo("users/country").empty());

    tapOn(*button(MainMenuView::LANGUAGE));
    advance(0.6);
    tapOn(*bar->countryButtons()[2]);
    EXPECT_FALSE(menu->isOpen());
    advance(0.15);
    idle();
    EXPECT_TRUE(requestsTo("users/country").empty());
    advance(0.1);
    ASSERT_TRUE(
        until([&] { return scene->locale().currentLocale() == "de" && scene->locale().localeLoaded(); }));
    ASSERT_EQ(requestsTo("users/country").size(), 1u);
    EXPECT_EQ(requestsTo("users/country")[0]["form"]["country"], "de");
    advance(0.1);
    EXPECT_EQ(count(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE), 1);
    EXPECT_EQ(scene->locale().getString("Language"), "Sprache");
}

TEST_F(MainMenuTest, ALanguageNoLongerOfferedIsNotAskedFor) {
    startAtHome();
    // The bar already exists and still lists "de", so the pick has to be held against the locales
    // supported now and not those from the time the list was built.
    scene->locale().setSupportedLocales({"en"}); // a newer configuration
    tapOn(*button(MainMenuView::LANGUAGE));
    advance(0.6);
    tapOn(*bar->countryButtons()[3]);
    EXPECT_FALSE(bar->languageMenu()->isOpen());
    advance(0.5);
    idle();
    EXPECT_TRUE(requestsTo("users/country").empty());
    EXPECT_EQ(scene->locale().currentLocale(), "en");
}

TEST_F(MainMenuTest, TheFoldOutClosesOnEveryNavigationRequestAndOnTheToggles) {
    startAtHome();
    auto menu = bar->languageMenu();
    bar->languageMenu()->open();
    navigate(ViewClass::of<game::HomeScreen>()); // dropped by navigation, still closes it
    EXPECT_FALSE(menu->isOpen());
    menu->open();
    advance(0.5);
    scene->tap(1, 300); // nowhere near the bar
    tapOn(*button(MainMenuView::MUSIC));
    advance(0.3);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MainMenuTest, TheSpinnerTurnsWhileEitherChannelTalksAndTheFirstCompletionHidesIt) {
    startAtHome();
    send(MainGameEvent::HTTP_COMM_STARTED);
    send(MainGameEvent::SOCKET_COMM_STARTED);
    advance(0.25);
    EXPECT_TRUE(bar->spinning());
    EXPECT_TRUE(shown(*bar->spinner()));
    EXPECT_NE(bar->spinner()->rotation(), 0);
    // The HTTP request is still open here. The spinner does not count open requests, so one
    // completion from either channel stops it.
    send(MainGameEvent::SOCKET_COMM_COMPLETE);
    EXPECT_FALSE(bar->spinning());
    advance(1.1);
    EXPECT_TRUE(gone(*bar->spinner()));
    // A start while it fades shows it at once.
    send(MainGameEvent::HTTP_COMM_COMPLETE);
    advance(0.5);
    send(MainGameEvent::HTTP_COMM_STARTED);
    EXPECT_TRUE(shown(*bar->spinner()));
}

TEST_F(MainMenuTest, CoinsOfAWinFlyCappedAndTheHeaderCountsFromTheOldTotal) {
    startAtHome();
    struct Case {
        std::int64_t gold;
        int coins;
    };
    // The expected counts fit twice the rounded square root of the gold, capped at 40, with
    // nothing for zero or less. For 380 the root is 19.49, rounded to 19, which gives 38 coins;
    // the 250 won below has a root of 15.8 and gives 32.
    for (Case c : {Case{0, 0}, Case{-5, 0}, Case{1, 2}, Case{2, 2}, Case{3, 4}, Case{100, 20}, Case{380, 38},
                   Case{400, 40}, Case{1000000, 40}})
        EXPECT_EQ(MainMenuView::coinCount(c.gold), c.coins) << c.gold;

    // Won on the battle screen: the header comes, the bar still takes no touches.
    navigate(ViewClass::of<game::BattleScreen>());
    advance(1);
    // The total in the model is already the new one, 350, and the event carries the gain of 250.
    // The header therefore has to start from 350 - 250 = 100 and count up from there.
    userModel->localPlayer->gold = 350;
    game::MoneyEvent won(game::MoneyEvent::MONEY_GAIN_ANIM, {240, 200}, 250, 0);
    dispatcher().dispatchEvent(won);
    EXPECT_EQ(bar->coinsFlying(), 32);
    advance(0.55);
    EXPECT_EQ(bar->goldTF()->text(), "100");
    EXPECT_TRUE(shown(*bar->moneyPanel()));
    EXPECT_FALSE(bar->touchable());
    advance(0.5 + 0.75);
    // 1.8 s after the win the count is under way, and at 2.8 s it has arrived. Only bounds are
    // checked here, because the value in between depends on the pace of the count.
    std::int64_t counting = std::stoll(bar->goldTF()->text());
    EXPECT_GT(counting, 100);
    EXPECT_LT(counting, 350);
    advance(1);
    EXPECT_EQ(bar->goldTF()->text(), "350");
    advance(0.5); // the last coin lands by 0.5 + 2.4 + 0.2 s
    EXPECT_EQ(bar->coinsFlying(), 0);
    EXPECT_EQ(bar->numChildren(), 3u); // buttons, header, spinner
}

TEST_F(MainMenuTest, RemovingTheBarDropsItsEventsAndAnotherCanBeAdded) {
    startAtHome();
    send(MainGameEvent::REMOVE_MAIN_MENU);
    EXPECT_FALSE(scene->container->get<game::MainMenuMediator>().view());
    EXPECT_TRUE(bar->isDestroyed());
    send(MainGameEvent::HTTP_COMM_STARTED); // heard by no one
    send(MainGameEvent::ADD_MAIN_MENU);
    auto again = scene->container->get<game::MainMenuMediator>().view();
    ASSERT_TRUE(again);
    // The test still holds the removed bar, so its address cannot be reused; different pointers
    // prove that a new view was made and not the old one put back.
    EXPECT_NE(again, bar);
    EXPECT_EQ(scene->mainLayer->numChildren(), 1u);
}

} // namespace
