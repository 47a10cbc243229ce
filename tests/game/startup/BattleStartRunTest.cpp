/*
 * Plays one long session of the game in-process against a local server: loading, home screen,
 * social sign-in, a new random battle, then a battle opened from the list. The fixture fills in
 * the platform's addresses and native services before it creates the root from them. The test
 * alternates between sending a request and running frames until the model or a mediator shows the
 * result. Each step relies on the one before: the battle list, for instance, is read after the
 * sign-in has loaded it.
 */
#include "tests/game/startup/StartupFixture.hpp"

#include "engine/kit/ListCollection.hpp"
#include "engine/native/FakeAndroidBilling.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeIosStore.hpp"
#include "engine/native/FakePushNotifications.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/native/NativeServices.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"
#include "tests/support/DevServer.hpp"

using game::MainGameEvent;

namespace {

// The whole game in this process against the local game server with its default fixtures: the
// start-up, the loading, the home screen, a social sign-in, then battles started and opened by
// the events the lobby and the category screen send.
class BattleStartRunTest : public StartupFixture {
protected:
    // The platform has to be complete before create() receives it. The statistics address is built
    // from the port because it goes without the trailing slash that baseUrl() carries.
    BattleStartRunTest() {
        services();
        platform.settings.serverUrl = server.baseUrl();
        platform.settings.statisticsUrl = "http://127.0.0.1:" + std::to_string(server.httpPort());
        platform.native = &native;
        root = game::GameMain::create(platform);
        stage->addChild(root);
    }
    // The game goes before the services it was given.
    ~BattleStartRunTest() override { dropRoot(); }

    template <class T>
    T& get() {
        return root->container().get<T>();
    }
    // Tells which screen class is current, not whether its mediator has a view yet, so callers
    // that need the view check the mediator too.
    bool showing(const engine::ViewClass& screen) {
        return get<game::NavigationController>().currentView() == screen;
    }
    void send(engine::Event& event) { root->container().dispatcher().dispatchEvent(event); }

    testing_support::DevServer server{"default"};
    // Owned by `native` through the unique_ptr below; this raw pointer stays for the test to
    // answer sign-in requests by hand. It must be declared before `native`, whose initialiser
    // reads it.
    engine::FakeSocialNetwork* social = new engine::FakeSocialNetwork;
    engine::NativeServices native{
        std::unique_ptr<engine::SocialNetwork>(social), std::make_unique<engine::FakeIosStore>(),
        std::make_unique<engine::FakeAndroidBilling>(), std::make_unique<engine::FakePushNotifications>(),
        std::make_unique<engine::FakeDeviceIdentity>("device-1")};
};

} // namespace

TEST_F(BattleStartRunTest, TheStartAndLoadEventsReachTheBattleScreenWithTheBattleInTheModel) {
    startLoading();
    auto home = [&] {
        return showing(engine::ViewClass::of<game::PhoneHomeScreen>()) ||
               showing(engine::ViewClass::of<game::WebHomeScreen>());
    };
    ASSERT_TRUE(framesUntil(home)) << ::testing::PrintToString(errors.reports);
    game::BattleModel& model = get<game::BattleModel>();

    get<game::CommController>().facebookLogin();
    // The fake answers when told to, so each answer first waits for its request to be pending.
    ASSERT_TRUE(framesUntil([&] { return social->pendingLogins() > 0; }));
    ASSERT_TRUE(social->finishLogin(true));
    ASSERT_TRUE(framesUntil([&] { return social->pendingProfiles() > 0; }));
    ASSERT_TRUE(social->answerProfile({true, {{"local-1001", "Robin Local"}}, ""}));
    ASSERT_TRUE(framesUntil([&] { return model.battlesLoaded && model.friendsLoaded; }));
    ASSERT_EQ(model.activeBattleGames()->length(), 5u);

    // A random opponent, a category: the new battle's screen.
    MainGameEvent random(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    send(random);
    // The category choice is sent once the category screen has its mediator attached, so there is
    // something to receive it.
    ASSERT_TRUE(framesUntil([&] { return get<game::CategorySelectMediator>().view() != nullptr; }));
    MainGameEvent category(MainGameEvent::CATEGORY_SELECTED, false, 2);
    send(category);
    ASSERT_TRUE(framesUntil([&] {
        return showing(engine::ViewClass::of<game::BattleScreen>()) &&
               get<game::BattleScreenMediator>().view() != nullptr;
    }));
    ASSERT_TRUE(model.currentBattle);
    EXPECT_EQ(model.currentBattle->id, 801);
    ASSERT_TRUE(model.opponent);
    EXPECT_EQ(model.opponent->name, "Tamsin Reed");
    EXPECT_FALSE(model.initialResponse.is_null());
    // Kept because both battles use the same screen class: showing() would already be true for the
    // second one, and a different view is what proves the change.
    auto started = get<game::BattleScreenMediator>().view();

    // The battle of the player's turn from the list replaces it.
    auto listed = model.activeBattleGames()->itemAt(0).as<game::ShortGameInfo>();
    ASSERT_EQ(listed->id, 501);
    game::BattleEvent load(game::BattleEvent::LOAD_BATTLE_REQUEST, listed);
    send(load);
    // Until the load completes, the current battle is still number 801. A missing view also
    // differs from `started`, hence the separate null check.
    ASSERT_TRUE(framesUntil([&] {
        auto view = get<game::BattleScreenMediator>().view();
        return model.currentBattle == listed && view && view != started;
    }));
    EXPECT_TRUE(showing(engine::ViewClass::of<game::BattleScreen>()));
    EXPECT_EQ(model.opponent->name, "Aldric Vane");
    EXPECT_TRUE(model.currentBattle->playerIsAttacker);
}
