/*
 * Sends navigation requests to the controller on a manual clock and checks which screen reaches
 * the screen layer, which departures were announced and whether the lock is free. Most tests call
 * request(), advance past the 0.1 s delay, then read screen(), shows() and left from the fixture.
 * An accepted request takes the lock at once and the screen follows later, so a test that forgets
 * to advance still sees the old state. Requests that arrive under the lock are dropped, not
 * queued, and have to be sent again after completion.
 */
#include "NavigationFixture.hpp"

#include "game/events/MainGameEvent.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "game/views/screens/RankingsScreen.hpp"

using game::HomeScreen;
using game::PhoneHomeScreen;
using game::WebHomeScreen;

namespace {

class TabletNavigation : public NavigationFixture {};
class PhoneNavigation : public NavigationFixture {
protected:
    PhoneNavigation() : NavigationFixture(true) {}
};

// A screen that no mediator serves.
class UnservedScreen : public engine::Sprite {};

// The request names HomeScreen, but the controller resolves it to the layout of the device, and
// currentView() already gives that class before the screen is on the layer.
TEST_F(TabletNavigation, HomeIsTheTabletLayoutAndTheFirstRequestLeavesNothing) {
    request<HomeScreen>();
    EXPECT_FALSE(navigation->navigationEnabled());
    EXPECT_TRUE(navigation->currentView().is<WebHomeScreen>());
    EXPECT_EQ(screen(), nullptr); // 0.1 s later
    advance(0.05);
    EXPECT_EQ(screen(), nullptr);
    // 0.05 + 0.1 = 0.15 s in total, past the 0.1 s delay.
    advance(0.1);
    EXPECT_TRUE(shows<WebHomeScreen>());
    EXPECT_TRUE(navigation->navigationEnabled()); // the mediator built it
    EXPECT_TRUE(left.empty());
}

TEST_F(PhoneNavigation, HomeIsThePhoneLayout) {
    request<HomeScreen>();
    advance(0.2);
    EXPECT_TRUE(shows<PhoneHomeScreen>());
    EXPECT_TRUE(navigation->currentView().is<PhoneHomeScreen>());
}

TEST_F(TabletNavigation, HomeWhileHomeShowsIsDropped) {
    request<HomeScreen>();
    advance(0.2);
    // Holding the pointer keeps the first home alive, so the comparison below cannot be fooled by
    // a new screen at the same address.
    auto home = screen();
    request<HomeScreen>();
    // The resolved layout class counts as the current home just as HomeScreen does.
    request<WebHomeScreen>();
    advance(0.5);
    EXPECT_EQ(screen(), home);
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(navigation->navigationEnabled());
}

TEST_F(TabletNavigation, TheSecondRequestOfAFrameIsDroppedEvenForAnotherScreen) {
    request<HomeScreen>();
    request<game::ProfileScreen>();
    advance(0.5);
    EXPECT_TRUE(shows<WebHomeScreen>());
    // A dropped request announces no departure either.
    EXPECT_TRUE(left.empty());
}

TEST_F(TabletNavigation, ARequestWhileTheChangeIsPendingIsDroppedAndOneAfterItsCompletionIsTaken) {
    request<HomeScreen>();
    advance(0.2);
    request<game::RankingsScreen>();
    advance(0.05);
    request<game::ProfileScreen>(); // 0.05 s after an accepted one
    advance(0.5);
    EXPECT_TRUE(shows<game::RankingsScreen>());
    request<game::ProfileScreen>();
    advance(0.2);
    EXPECT_TRUE(shows<game::ProfileScreen>());
    // Each change announces the screen it leaves while that one is still current.
    EXPECT_EQ(left, (std::vector<std::string>{"game::WebHomeScreen", "game::RankingsScreen"}));
    EXPECT_EQ(currentWhenLeft, left);
}

TEST_F(TabletNavigation, TheOldScreenIsDestroyedByItsMediatorWhenTheNewOneComes) {
    request<game::BattleLobbyScreen>();
    advance(0.2);
    auto lobby = std::dynamic_pointer_cast<engine::Sprite>(screen());
    // The lobby holds the only reference to this child. The test itself keeps the lobby alive, so
    // the child can expire only by being taken out of the lobby, not by the lobby's destructor.
    lobby->addChild(std::make_shared<engine::Sprite>()); // something the screen built
    std::weak_ptr<engine::DisplayObject> child = lobby->childAt(0);
    request<game::CategorySelectScreen>();
    advance(0.2);
    EXPECT_TRUE(shows<game::CategorySelectScreen>());
    EXPECT_EQ(lobby->parent(), nullptr);
    EXPECT_TRUE(child.expired());
}

TEST_F(TabletNavigation, ReloadBuildsTheBattleScreenAnewWithoutLeavingIt) {
    request<game::BattleScreen>();
    advance(0.2);
    auto first = screen();
    navigation->reloadView();
    EXPECT_FALSE(navigation->navigationEnabled());
    advance(0.2);
    ASSERT_TRUE(shows<game::BattleScreen>());
    EXPECT_NE(screen(), first);
    EXPECT_EQ(first->parent(), nullptr);
    // A reload replaces the instance but sends no NAVIGATE_FROM_VIEW.
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(navigation->navigationEnabled());
}

TEST_F(TabletNavigation, AReloadWhileAChangeIsPendingOrBeforeAnyScreenDoesNothing) {
    navigation->reloadView(); // nothing current yet
    EXPECT_TRUE(navigation->navigationEnabled());
    advance(0.2);
    EXPECT_EQ(screen(), nullptr);

    int built = 0;
    auto counter = scene.dispatcher().addEventListener(game::MainGameEvent::NAVIGATION_COMPLETE,
                                                       [&](engine::Event&) { ++built; });
    request<game::ConquestScreen>();
    navigation->reloadView(); // the language arrived while the screen change is pending
    advance(0.5);
    EXPECT_TRUE(shows<game::ConquestScreen>());
    // A reload that got through would have completed a second time.
    EXPECT_EQ(built, 1);
}

TEST_F(TabletNavigation, ARequestWithoutAClassIsRejectedBeforeItTakesTheLock) {
    game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true);
    scene.dispatcher().dispatchEvent(event);
    // Had the empty request taken the lock, the home request below would be dropped.
    EXPECT_TRUE(navigation->navigationEnabled());
    ASSERT_EQ(reports.size(), 1u);
    request<HomeScreen>();
    advance(0.2);
    EXPECT_TRUE(shows<WebHomeScreen>());
}

TEST_F(TabletNavigation, AScreenThatIsNeverReportedBuiltDoesNotKeepTheLock) {
    // With no mediator nothing announces completion, so the controller has to free the lock
    // itself; it files one report as it does.
    navigation->navigateToView(engine::ViewClass::of<UnservedScreen>());
    advance(0.2);
    EXPECT_TRUE(shows<UnservedScreen>());
    EXPECT_TRUE(navigation->navigationEnabled());
    EXPECT_EQ(reports.size(), 1u);
    request<HomeScreen>();
    advance(0.2);
    EXPECT_TRUE(shows<WebHomeScreen>());
}

TEST_F(TabletNavigation, ARequestThatBubblesUpFromAViewIsTaken) {
    auto button = std::make_shared<engine::Sprite>();
    scene.mainLayer->addChild(button);
    game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                engine::ViewClass::of<game::RankingsScreen>());
    // Dispatched on a nested button, not on the dispatcher, so it must climb the display tree to
    // be heard.
    button->dispatchEvent(event);
    advance(0.2);
    EXPECT_TRUE(shows<game::RankingsScreen>());
}

TEST_F(TabletNavigation, AnyCompletionReleasesTheLock) {
    request<game::ProfileScreen>();
    // Sent by hand before any time has passed and without naming a screen, yet it frees the lock.
    scene.dispatcher().dispatchEventWith(game::MainGameEvent::NAVIGATION_COMPLETE);
    EXPECT_TRUE(navigation->navigationEnabled());
}

} // namespace
