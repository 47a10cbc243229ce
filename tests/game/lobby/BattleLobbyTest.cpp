/*
 * Opens the battle lobby on the scene's sub view and checks which accordion section opens, what
 * the lists hold and which requests go out. Battles and friends go into the battle model, where
 * the lobby finds them on opening, or learns of them later from the `ACTIVE_BATTLES_LOADED` and
 * `FRIENDS_LIST_LOADED` events. A visit begins with `open` and ends when an empty screen is set.
 * Tests that make more than one visit on the same scene show what the lobby must start afresh.
 */
#include "game/mediators/BattleLobbyMediator.hpp"

#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "tests/game/lobby/LobbyScene.hpp"

#include <gtest/gtest.h>

using game::BattleLobbyScreen;
using game::MainGameEvent;
using lobby_test::battleEntry;
using lobby_test::friendEntry;
using lobby_test::LobbyScene;
using nlohmann::json;

namespace {

// GoogleTest builds a new fixture for each test, so the scene and its model carry over between
// visits within a test but not between tests.
class BattleLobbyTest : public ::testing::Test {
protected:
    // The cast gives null if the sub view returns another kind of view.
    std::shared_ptr<BattleLobbyScreen> open() {
        auto view = scene.subView->setScreen(engine::ViewClass::of<BattleLobbyScreen>());
        return std::dynamic_pointer_cast<BattleLobbyScreen>(view);
    }
    // Which bar is open, by its title id; "" for none.
    static std::string openBar(const BattleLobbyScreen& lobby) {
        // The bars are asked in the order games, friends, random, and the first open one is the
        // answer.
        for (const auto& bar : {lobby.gamesBar(), lobby.friendsBar(), lobby.randomBar()})
            if (bar->isOpen()) return bar->titleLocId;
        return "";
    }
    static std::vector<std::string> friendNames(const BattleLobbyScreen& lobby) {
        std::vector<std::string> names;
        // A list without a data provider gives no names, the same result as a provider with no
        // items.
        if (const auto& friends = lobby.friendsList()->dataProvider())
            for (const auto& item : friends->items()) names.push_back(item.as<game::ShortPlayerInfo>()->name);
        return names;
    }

    LobbyScene scene;
};

// The first section opens 0.2 s after the lobby: battles, else friends not in a battle, else the
// random opponent.
TEST_F(BattleLobbyTest, TheDefaultSectionIsTheFirstThatHasSomething) {
    // A null `json` means that the list never arrived, while an empty array is a list that arrived
    // with nothing in it; the loop loads the second and skips the first.
    struct Case {
        const char* name;
        json battles;
        json friends;
        const char* open;
    };
    // The first case also has a free friend, so it shows that battles come before friends. In the
    // second, Ann is in a battle and Bo alone is enough to open the friends section, even though
    // he is not in the game.
    const Case cases[] = {
        {"battles", json::array({battleEntry(501, 3, "attacker")}),
         json::array({friendEntry(1, "Ann", true)}), "ActiveGames"},
        {"friends", json::array(),
         json::array({friendEntry(1, "Ann", true, true), friendEntry(2, "Bo", false)}), "GameBuddies"},
        {"every friend in a battle", json::array(), json::array({friendEntry(1, "Ann", true, true)}),
         "RandomOpponent"},
        {"nothing loaded", json(), json(), "RandomOpponent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BattleModel& model = scene.battleModel();
        // The model outlives each visit, so both the loaded flags and the lists are reset;
        // otherwise the battles of the first case would decide the later ones.
        model.battlesLoaded = model.friendsLoaded = false;
        model.setActiveBattleGames(std::make_shared<engine::ListCollection>());
        model.clearFriends();
        if (!c.battles.is_null()) lobby_test::loadBattles(model, c.battles);
        if (!c.friends.is_null()) lobby_test::loadFriends(model, c.friends);
        auto lobby = open();
        ASSERT_TRUE(lobby);
        // The checks at 0.1 and 0.25 seconds enclose the 0.2 second delay.
        scene.advance(0.1);
        EXPECT_EQ(openBar(*lobby), "");
        scene.advance(0.15);
        EXPECT_EQ(openBar(*lobby), c.open);
        // Ends the visit so that the next case opens a lobby of its own.
        scene.subView->setScreen({});
    }
}

// Lists that arrive while the lobby shows fill it without changing the open section.
TEST_F(BattleLobbyTest, ListsArrivingLaterFillTheLobby) {
    // Nothing is loaded yet, so the choice falls on the random opponent, and the battles list has
    // no provider at all instead of an empty one.
    auto lobby = open();
    scene.advance(0.3);
    EXPECT_EQ(openBar(*lobby), "RandomOpponent");
    EXPECT_EQ(lobby->battlesList()->dataProvider(), nullptr);

    scene.advance(0.7);
    // The model is filled before the event goes out, because the event carries no list and only
    // tells the lobby to look.
    lobby_test::loadBattles(scene.battleModel(),
                            json::array({battleEntry(501, 3, "attacker"), battleEntry(503, 4, "defender")}));
    scene.dispatcher().dispatchEventWith(MainGameEvent::ACTIVE_BATTLES_LOADED);
    lobby_test::loadFriends(scene.battleModel(),
                            json::array({friendEntry(1, "Ann", true), friendEntry(2, "Bo", false, true)}));
    scene.dispatcher().dispatchEventWith(MainGameEvent::FRIENDS_LIST_LOADED);
    scene.advance(0.5);
    EXPECT_EQ(openBar(*lobby), "RandomOpponent");
    ASSERT_TRUE(lobby->battlesList()->dataProvider());
    EXPECT_EQ(lobby->battlesList()->dataProvider()->length(), 2u);
    // Two friends were loaded, but Bo is in a battle and is left out of the list.
    EXPECT_EQ(friendNames(*lobby), std::vector<std::string>{"Ann"});

    // Opening the battles shows their rows; the open bar closes again on a touch.
    scene.tapOn(*lobby->gamesBar()->barButton());
    scene.advance(0.5);
    EXPECT_EQ(openBar(*lobby), "ActiveGames");
    EXPECT_EQ(lobby->battlesList()->rendererCount(), 2u);
    scene.tapOn(*lobby->gamesBar()->barButton());
    scene.advance(0.5);
    EXPECT_EQ(openBar(*lobby), "");
}

// The search keeps the friends whose names hold the text in any case; the next visit starts
// unfiltered.
TEST_F(BattleLobbyTest, TheSearchFiltersTheFriendsByName) {
    // Walda is in a battle and so never listed. Her name also holds "al", so the search below
    // shows that a match does not bring such a friend back.
    lobby_test::loadFriends(
        scene.battleModel(),
        json::array({friendEntry(1, "Aldric Vane", true), friendEntry(2, "Élodie Marchand", false),
                     friendEntry(3, "Brenna Holt", true), friendEntry(4, "Walda", true, true)}));
    scene.listen({MainGameEvent::APPLY_FRIEND_FILTER});
    auto lobby = open();
    scene.advance(0.6);
    EXPECT_EQ(openBar(*lobby), "GameBuddies");
    EXPECT_EQ(friendNames(*lobby),
              (std::vector<std::string>{"Aldric Vane", "Élodie Marchand", "Brenna Holt"}));

    auto& search = *lobby->searchInput();
    EXPECT_EQ(search.text(), scene.locale().getString("LOC_Search"));
    scene.tapOn(search); // the focus clears the prompt
    EXPECT_EQ(search.text(), "");
    // The typed text is matched without regard to case but is sent and stored as it was typed,
    // "AL".
    search.insertText("AL");
    search.pressKey(SDLK_RETURN);
    ASSERT_EQ(scene.heard(MainGameEvent::APPLY_FRIEND_FILTER), 1u);
    EXPECT_EQ(std::any_cast<std::string>(scene.events[0].data), "AL");
    EXPECT_EQ(friendNames(*lobby), std::vector<std::string>{"Aldric Vane"});
    EXPECT_EQ(scene.battleModel().friendNameFilter, "AL");

    // The accented letter takes more than one byte in UTF-8, so this match needs case folding that
    // goes beyond ASCII.
    search.setText("éLOD");
    search.pressKey(SDLK_RETURN);
    EXPECT_EQ(friendNames(*lobby), std::vector<std::string>{"Élodie Marchand"});
    // A friends list that arrives keeps the search.
    scene.dispatcher().dispatchEventWith(MainGameEvent::FRIENDS_LIST_LOADED);
    // The event is sent without touching the model, so the lobby rebuilds the list from the same
    // friends and has to apply the stored filter again.
    EXPECT_EQ(friendNames(*lobby), std::vector<std::string>{"Élodie Marchand"});

    scene.subView->setScreen({});
    lobby = open();
    EXPECT_EQ(scene.battleModel().friendNameFilter, "");
    // The three friends who are not in a battle are back; Walda is still left out.
    EXPECT_EQ(friendNames(*lobby).size(), 3u);
}

// The random opponent button asks once per visit and then fades away.
TEST_F(BattleLobbyTest, TheRandomOpponentButtonAsksOncePerVisit) {
    scene.listen({MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST});
    auto lobby = open();
    scene.advance(0.6);
    ASSERT_EQ(openBar(*lobby), "RandomOpponent");
    auto button = lobby->findRandomButton();
    // The position is kept because the taps go to a place on the screen, even after the button
    // there has faded.
    auto [x, y] = LobbyScene::centreOf(*button);
    scene.tap(x, y);
    scene.tap(x, y);
    EXPECT_EQ(scene.heard(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST), 1u);
    // Touches are refused at once, before the fade ends, which is what stops the second of two
    // quick taps.
    EXPECT_FALSE(button->touchable());
    scene.advance(0.3);
    EXPECT_FALSE(button->visible());
    scene.tap(x, y);
    EXPECT_EQ(scene.heard(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST), 1u);

    // A new visit has the button again.
    scene.subView->setScreen({});
    lobby = open();
    scene.advance(0.6);
    scene.tapOn(*lobby->findRandomButton());
    EXPECT_EQ(scene.heard(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST), 2u);
}

// A lobby left before its first section opens is not touched afterwards, and leaves nothing
// behind for the next one.
TEST_F(BattleLobbyTest, ALobbyLeftAtOnceOpensNothing) {
    // No time passes between opening and leaving, so the delayed opening of the first section is
    // still pending when the screen goes.
    auto first = open();
    scene.subView->setScreen({});
    // `first` keeps the object in memory, so its state can still be asked after the sub view has
    // let it go.
    EXPECT_TRUE(first->isDestroyed());
    // Well past the 0.2 seconds, so a timer left running would have fired by now.
    scene.advance(0.5);
    EXPECT_FALSE(scene.container->get<game::BattleLobbyMediator>().view());
    scene.dispatcher().dispatchEventWith(MainGameEvent::ACTIVE_BATTLES_LOADED);
    // The message is built only when the check fails, and then there is a first report to show.
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

} // namespace
