/*
 * Drives the matchmaking lobby from the request that spends a heart to the ways it goes away: the
 * player's own cancel, a full list of players, and the app being sent away. Each test calls
 * startMatch() before openLobby(), since the models, the server and the mediators do not exist
 * until then. The seats follow the lists that the server's script sends on the game clock, and the
 * seat test adds lists of its own with push(). The last test draws the lobby into a window for
 * screenshots, and skips itself where the art or the window cannot be had.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Image.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "game/controllers/AssetsController.hpp"

#include "engine/display/TextField.hpp"
#include "engine/system/AppActivation.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/windows/LobbyWindow.hpp"
#include "tests/support/PollUntil.hpp"

#include <filesystem>

using game::MainGameEvent;
using match_test::json;
using match_test::MatchTest;
using Phase = game::ConquestController::Phase;

namespace {

// Builds the message that fills the seats, with the players in the order given. "conquestPlayers"
// stays 3 however few are listed, so a list of one still describes a match of three. Starting from
// json::array() makes an empty list go out as [] and not as null.
json waiting(const std::vector<std::pair<int, const char*>>& players) {
    json users = json::array();
    for (const auto& [id, name] : players)
        users.push_back({{"id", id}, {"name", name}, {"points", 0}, {"color", 0}});
    return {{"key", "observer_set_waiting_player"}, {"data", {{"conquestPlayers", 3}, {"users", users}}}};
}

class LobbyTest : public MatchTest {
protected:
    // Taps the hearts and waits until the lobby is up.
    std::shared_ptr<game::LobbyWindow> openLobby() {
        // The request costs a heart, which is why the tests expect 4 of the guest's 5 afterwards.
        send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
        // frame() fills `lobby`, so the window can only be found by running frames. A timeout is
        // recorded without stopping the test and the result is then null, so callers assert on it.
        // The returned pointer also keeps the window alive until the caller drops it.
        EXPECT_TRUE(runUntil([&] { return !lobby.expired(); }, 2));
        return lobby.lock();
    }
    std::vector<std::string> seatNames(const game::LobbyWindow& window) const {
        std::vector<std::string> names;
        for (const auto& seat : window.seats()) names.push_back(seat->nameTF()->text());
        return names;
    }
    // A running total since the scene was made, not a count per list; tests compare it before and
    // after a change.
    size_t found() const { return scene->sounds.count(game::LobbyWindow::OPPONENT_FOUND_SOUND); }
};

} // namespace

TEST_F(LobbyTest, ClosingTheLobbyGivesTheHeartBackAndClosesTheSocket) {
    startMatch();
    std::shared_ptr<game::LobbyWindow> window = openLobby();
    ASSERT_TRUE(window);
    EXPECT_EQ(userModel->getHearts(), 4);
    run(0.5);
    // The player's tap on the close button, beside the seats.
    engine::Rectangle button = window->closeButton->getBounds(scene->stage.get());
    scene->tap(button.x + button.width / 2, button.y + button.height / 2);
    // The window is destroyed and detached only when its fade-out is over, so the checks below
    // need slightly more than that time.
    run(game::BaseWindow::FADE_OUT_TIME + 0.05);
    EXPECT_EQ(count(MainGameEvent::CANCEL_CONQUEST), 1);
    EXPECT_EQ(userModel->getHearts(), 5);
    EXPECT_FALSE(comm->api.socket());
    EXPECT_EQ(controller->phase(), Phase::Idle);
    EXPECT_TRUE(window->isDestroyed());
    EXPECT_FALSE(window->parent());
    // Released at the end of its frame, once nothing holds it any more.
    window.reset();
    frame();
    EXPECT_TRUE(lobby.expired());

    // The reply to the last request comes over real HTTP, so this polls the network and leaves the
    // game clock where it is.
    ASSERT_TRUE(testing_support::pollUntil([&] { return actionPaths().back() == "users/info"; },
                                           [&] { network.poll(); }));
    // In the test of the app going away the alert shows up within 3 s of the disconnection, so ten
    // quiet seconds are enough to show that none is coming.
    run(10);
    EXPECT_TRUE(onHome());
    EXPECT_TRUE(alerts().empty()) << "no disconnection alert for the player's own cancel";
    std::vector<json> lines = clientLines();
    // Cancelling adds no line of its own: the last of the two is still the subscription.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back()["key"], "conquest_subscribe");
    // The disconnection is announced here too; only the alert is held back.
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_DISCONNECTED), 1);
}

TEST_F(LobbyTest, TheSeatsFillAndEmptyWithTheWaitingPlayers) {
    startMatch();
    std::shared_ptr<game::LobbyWindow> window = openLobby();
    ASSERT_TRUE(window);
    // The first list holds the player alone; a guest's own seat reads "You".
    EXPECT_EQ(seatNames(*window), (std::vector<std::string>{"You", "Searching...", "Searching..."}));
    EXPECT_TRUE(window->seats()[1]->isBlinking());
    EXPECT_EQ(found(), 1u);
    // The script's second list brings Brunhild 1.5 s after the first, well inside the 3 s allowed.
    ASSERT_TRUE(runUntil([&] { return window->seats()[1]->player() != nullptr; }, 3));
    EXPECT_EQ(seatNames(*window), (std::vector<std::string>{"You", "Brunhild", "Searching..."}));
    EXPECT_EQ(found(), 2u);

    push(waiting({{1001, "Guest 1001"}, {9001, "Brunhild"}}));
    EXPECT_EQ(found(), 2u) << "the same list again changes nothing";
    // Brunhild leaves: her seat goes back to searching and blinks again. The sound count still
    // rises from 2 to 3, so it follows changes in the list and not only arrivals.
    push(waiting({{1001, "Guest 1001"}}));
    EXPECT_EQ(seatNames(*window), (std::vector<std::string>{"You", "Searching...", "Searching..."}));
    EXPECT_TRUE(window->seats()[1]->isBlinking());
    EXPECT_EQ(found(), 3u);
    // A different player takes the seat that was freed, so the name must be replaced and not
    // remembered from before.
    push(waiting({{1001, "Guest 1001"}, {9002, "Osric"}}));
    EXPECT_EQ(seatNames(*window), (std::vector<std::string>{"You", "Osric", "Searching..."}));

    // The full list closes the lobby a second later, once however often it comes.
    ASSERT_TRUE(runUntil([&] { return window->seats()[2]->player() != nullptr; }, 3));
    const double full = now();
    EXPECT_TRUE(lobbyMediator->closePending());
    run(0.5);
    // Repeats the full list halfway through the second of waiting. If it restarted the wait, the
    // lobby would close at 1.5 s instead of 1 s, outside the tolerance of 0.02.
    push(waiting({{1001, "Guest 1001"}, {9001, "Brunhild"}, {9002, "Osric"}}));
    ASSERT_TRUE(runUntil([&] { return !window->parent(); }, 2));
    EXPECT_NEAR(now() - full, 1, 0.02);
    EXPECT_FALSE(lobbyMediator->closePending());
    // Closing because the match is full is not a cancel, so the heart spent on entering stays
    // spent: 5 - 1 = 4.
    EXPECT_EQ(count(MainGameEvent::CANCEL_CONQUEST), 0);
    EXPECT_EQ(userModel->getHearts(), 4) << "no heart back";
    EXPECT_FALSE(lobbyMediator->window());
}

TEST_F(LobbyTest, APlayerSignedInThroughTheSocialNetworkSeesTheirOwnName) {
    startMatch();
    // startMatch() creates the model, so the flag can be set only after it, and it must be set
    // before the lobby reads its first list. Without it the same guest's seat reads "You".
    gameModel->loggedInFacebook = true;
    std::shared_ptr<game::LobbyWindow> window = openLobby();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->seats()[0]->nameTF()->text(), "Guest 1001");
}

TEST_F(LobbyTest, SendingTheAppAwayClosesTheLobbyAtOnceAndTheAlertFollows) {
    startMatch();
    std::shared_ptr<game::LobbyWindow> window = openLobby();
    ASSERT_TRUE(window);
    // The script's full list comes at 3.5 s and starts the wait of one second, so 5 s is enough to
    // get there.
    ASSERT_TRUE(runUntil([&] { return lobbyMediator->closePending(); }, 5));
    // Leaves about half a second of the pending close, so the lobby cannot have gone by itself
    // when the app is sent away.
    run(0.5);
    const double away = now();
    // startMatch() gave this dispatcher to the conquest controller as its activation service. No
    // frame runs before the next checks, so the lobby has to close inside this very dispatch.
    activation.dispatchEventWith(engine::AppActivation::DEACTIVATE);
    EXPECT_FALSE(window->parent()) << "at once, within the second of the pending close";
    EXPECT_FALSE(lobbyMediator->closePending());
    EXPECT_FALSE(comm->api.socket());
    EXPECT_EQ(count(MainGameEvent::CANCEL_CONQUEST), 0);
    ASSERT_TRUE(runUntil([&] { return !alerts().empty(); }, 3));
    EXPECT_NEAR(now() - away, game::ConquestController::DISCONNECT_ALERT_DELAY, 0.02);
    EXPECT_EQ(alerts()[0]->alertText, "LOC_SocketServerDisconnect");
    EXPECT_EQ(userModel->getHearts(), 4) << "the heart stays spent";
    dismiss(alerts()[0]);
    EXPECT_TRUE(onHome());
    run(10);
    // startMatch() clears the event log after its own navigation to home, so the one counted here
    // comes from this test.
    EXPECT_EQ(count(game::NavigationEvent::NAVIGATE_TO_VIEW), 1) << "home, which was showing already";
    EXPECT_FALSE(onConquestScreen()) << "the match's start never came";
}

TEST_F(LobbyTest, TheLobbyDrawsWithTheBuiltArt) {
    if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
    std::string error;
    auto renderWindow = engine::RenderWindow::open({"lobby", 960, 640, true, false}, &error);
    if (!renderWindow) GTEST_SKIP() << error;
    engine::FontTable::instance().loadTable(asset_paths::fontTable);
    startMatch();
    scene->store->enqueue(asset_paths::textures);
    scene->store->loadQueueNow();
    // The test scene's stand-in for the empty texture is coloured; the game's is clear.
    scene->addTexture("empty_texture", 4, 4, 0x00000000);
    SDL_Point size = renderWindow->outputSize();
    scene->stage->setViewport(size.x, size.y);
    // The home screen's own backdrop, under the lobby.
    scene->subLayer->addChildAt(scene->assets().getImage("Background"), 0);
    const std::filesystem::path shots = std::filesystem::path(asset_paths::root).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    auto shoot = [&](const std::string& name) {
        engine::Painter painter(renderWindow->renderer());
        scene->stage->drawFrame(painter);
        // An empty string means the file was written; otherwise the text is shown in the failure.
        // The picture is read before present(), because the back buffer's contents are not
        // guaranteed after it.
        EXPECT_EQ(renderWindow->renderer().screenshot((shots / name).string()), "");
        renderWindow->renderer().present();
    };

    std::shared_ptr<game::LobbyWindow> window = openLobby();
    ASSERT_TRUE(window);
    // One, two and three seats taken: the waiting lists come at 0, 1.5 and 3.5 s.
    run(1);
    // One second in, the list due at 1.5 s has not come yet, so only the player's own seat is
    // taken.
    shoot("lobby-window-1.png");
    ASSERT_TRUE(runUntil([&] { return window->seats()[1]->player() != nullptr; }, 3));
    run(0.6);
    shoot("lobby-window-2.png");
    ASSERT_TRUE(runUntil([&] { return window->seats()[2]->player() != nullptr; }, 3));
    // Must stay under a second: the full list starts the lobby's pending close, and at 0.6 s the
    // window is still up for the picture.
    run(0.6);
    shoot("lobby-window-3.png");
}
