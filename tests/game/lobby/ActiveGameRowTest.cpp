/*
 * Drives single rows of the active battles list inside a lobby scene and checks what they show and
 * which events their buttons send. `row` builds a row, puts it on the scene's layer and fills it
 * through `show`; tests also call `show` alone to hand an existing row another record. The events
 * named in the constructor gather in `scene.events`, which tests read directly or count with
 * `scene.heard`. Delays and countdowns are tested by stepping the scene with `frames` and
 * `advance`. The battle model supplies the server clock, so a list has to be loaded before a row's
 * time left means anything.
 */
#include "game/views/list/ActiveGameListItemRenderer.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/game/lobby/LobbyScene.hpp"

#include <gtest/gtest.h>

using game::ActiveGameListItemRenderer;
using game::BattleEvent;
using game::MainGameEvent;
using lobby_test::battleEntry;
using lobby_test::LobbyScene;
using nlohmann::json;

namespace {

class ActiveGameRowTest : public ::testing::Test {
protected:
    // The empty list is loaded for its server time, not for its battles: rows measure their time
    // left against the clock that starts with it.
    ActiveGameRowTest() {
        lobby_test::loadBattles(scene.battleModel(), json::array());
        // All the request types are listened for together, so a tap that sent a wrong or an extra
        // one of them would also break the checks that expect exactly one event.
        scene.listen({BattleEvent::ACCEPT_BATTLE_REQUEST, BattleEvent::REJECT_BATTLE_REQUEST,
                      BattleEvent::LOAD_BATTLE_REQUEST, BattleEvent::REQUEST_REMATCH_FROM_GAMELIST,
                      game::SocialEvent::POKE_OPPONENT, MainGameEvent::VIEW_PROFILE_REQ});
    }

    // The new row is pushed to `rows` last, so the size used for its position counts only the rows
    // before it.
    std::shared_ptr<ActiveGameListItemRenderer> row(const json& entry) {
        auto r = std::make_shared<ActiveGameListItemRenderer>(400, 40);
        // Rows start at y 100 and step by 45: the first is at 100, the second at 145, the third at
        // 190. Earlier rows stay on the layer during a test, and the spacing keeps a tap on one
        // row from landing on another.
        r->setY(100 + 45 * rows.size());
        scene.subLayer->addChild(r);
        show(*r, entry);
        rows.push_back(r);
        return r;
    }
    // `setData` alone may leave the row to be redrawn later; `validate` brings it up to date at
    // once, so a test can read labels, tints and positions on the next line.
    void show(ActiveGameListItemRenderer& r, const json& entry) {
        r.setData(lobby_test::battle(entry));
        r.validate();
    }
    std::string text(const std::string& id) { return scene.locale().getString(id); }
    // The result is in the parent's coordinates, so two objects can be compared only when their
    // positions share one origin.
    static double rightEnd(const engine::DisplayObject& o) { return o.x() + o.width(); }

    // Declared before `rows` because members are destroyed in reverse order: the test's own hold
    // on the rows is given up while the scene still exists.
    LobbyScene scene;
    std::vector<std::shared_ptr<ActiveGameListItemRenderer>> rows;
};

// Each state and side: which buttons show, what they read, and the state's colour.
TEST_F(ActiveGameRowTest, ButtonsLabelsAndColoursFollowTheStateAndSide) {
    // `canRematch` and `canPoke` go into the battle entry, while the four flags after them are the
    // expected button visibility. The labels are locale ids that pass through `text` before they
    // are compared. Empty strings and a zero tint fill the fields of the branch a case does not
    // reach.
    struct Case {
        const char* name;
        int state;
        const char* side;
        bool canRematch, canPoke;
        bool status, accept, decline, poke;
        std::string statusLabel, statusIcon, acceptLabel, declineLabel;
        std::uint32_t declineTint;
    };
    // The poke button needs both the flag and a fitting state: state 3 has `canPoke` set and still
    // hides it, and state 4 shows or hides it by the flag. In a finished battle with a rematch,
    // the decline button changes its role, reading the state's name in green instead of "Decline"
    // in red.
    const Case cases[] = {
        {"incoming challenge", 1, "defender", false, false, false, true, true, false, "", "", "Accept",
         "Decline", 0xFF5555},
        {"challenge sent", 1, "attacker", false, true, true, false, false, true, "GameState_1",
         "battleIconRematch", "", "", 0},
        {"finished", 2, "attacker", false, false, true, false, false, false, "GameState_2",
         "battleIconRematch", "", "", 0},
        {"finished, rematch", 2, "defender", true, false, false, true, true, false, "", "", "LOC_Rematch",
         "GameState_2", 0x55FF55},
        {"player's turn", 3, "attacker", false, true, true, false, false, false, "GameState_3",
         "battleIconAccept", "", "", 0},
        {"opponent's turn", 4, "defender", false, true, true, false, false, true, "GameState_4",
         "battleIconWait", "", "", 0},
        {"opponent's turn, poked", 4, "defender", false, false, true, false, false, false, "GameState_4",
         "battleIconWait", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = row(battleEntry(500, c.state, c.side, 3600, c.canRematch, c.canPoke));
        EXPECT_EQ(r->statusButton()->visible(), c.status);
        EXPECT_EQ(r->acceptButton()->visible(), c.accept);
        EXPECT_EQ(r->declineButton()->visible(), c.decline);
        EXPECT_EQ(r->pokeButton()->visible(), c.poke);
        const std::uint32_t colour = game::BattleModel::getStateColor(c.state);
        EXPECT_EQ(r->pictureFrame()->tint(), colour);
        // In every case the status button and the accept and decline pair exclude each other, so
        // one flag picks the checks. The position check compares two booleans: with a poke button
        // the status button must end at or before its left edge, within 0.01, and without one it
        // must reach past that edge.
        if (c.status) {
            EXPECT_EQ(r->statusButton()->labelTF()->text(), text(c.statusLabel));
            EXPECT_EQ(r->statusIconId(), c.statusIcon);
            EXPECT_EQ(r->statusButton()->defaultSkin()->tint(), colour);
            // With the poke button the status button stands left of it.
            EXPECT_EQ(rightEnd(*r->statusButton()) < r->pokeButton()->x() + 0.01, c.poke);
        } else {
            EXPECT_EQ(r->acceptButton()->labelTF()->text(), text(c.acceptLabel));
            EXPECT_EQ(r->declineButton()->labelTF()->text(), text(c.declineLabel));
            EXPECT_EQ(r->declineButton()->defaultSkin()->tint(), c.declineTint);
            EXPECT_EQ(r->acceptButton()->defaultSkin()->tint(), 0x55FF55u);
        }
        // The entry leaves out the name, so the default appears. It is the same for attacker and
        // defender, which shows that the row names the opponent whichever side the player is on.
        EXPECT_EQ(r->nameTF()->text(), "Aldric Vane");
        EXPECT_EQ(r->powerTF()->text(), "5200");
    }
}

// Each visible button sends its own request with the row's record.
TEST_F(ActiveGameRowTest, EachButtonSendsItsRequestWithTheRecord) {
    // `button` is a function from a row to its button, because the table is written before the
    // rows exist.
    struct Case {
        int state;
        const char* side;
        bool canRematch;
        std::shared_ptr<game::BaseButton> (*button)(ActiveGameListItemRenderer&);
        const char* event;
    };
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in `Case`.
    auto status = [](ActiveGameListItemRenderer& r) { return r.statusButton(); };
    auto accept = [](ActiveGameListItemRenderer& r) { return r.acceptButton(); };
    auto decline = [](ActiveGameListItemRenderer& r) { return r.declineButton(); };
    auto poke = [](ActiveGameListItemRenderer& r) { return r.pokeButton(); };
    // The same button can mean different requests: decline rejects an incoming challenge in state
    // 1 but loads the battle in state 2 with a rematch, just as the status button does in other
    // states.
    const Case cases[] = {
        {1, "defender", false, accept, BattleEvent::ACCEPT_BATTLE_REQUEST},
        {1, "defender", false, decline, BattleEvent::REJECT_BATTLE_REQUEST},
        {2, "attacker", true, accept, BattleEvent::REQUEST_REMATCH_FROM_GAMELIST},
        {2, "attacker", true, decline, BattleEvent::LOAD_BATTLE_REQUEST},
        {1, "attacker", false, status, BattleEvent::LOAD_BATTLE_REQUEST},
        {3, "attacker", false, status, BattleEvent::LOAD_BATTLE_REQUEST},
        {4, "attacker", false, poke, game::SocialEvent::POKE_OPPONENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.event);
        // One scene serves all the cases, so the events of the previous case must go before the
        // size is checked.
        scene.events.clear();
        auto r = row(battleEntry(500, c.state, c.side, 3600, c.canRematch, true));
        scene.tapOn(*c.button(*r));
        ASSERT_EQ(scene.events.size(), 1u);
        EXPECT_EQ(scene.events[0].type, c.event);
        // This compares pointers: the event has to carry the very record the row holds, not an
        // equal copy.
        EXPECT_EQ(scene.events[0].battle, r->data().as<game::ShortGameInfo>());
    }
}

// However fast the taps come, each request goes out once for the record.
TEST_F(ActiveGameRowTest, FastTapsSendEachRequestOnce) {
    // An accepted challenge also blocks its decline button, since the two answers contradict each
    // other. The block outlasts the moment of the tap: accept stays silent after two more frames.
    auto incoming = row(battleEntry(502, 1, "defender"));
    for (int i = 0; i < 3; ++i) scene.tapOn(*incoming->acceptButton());
    scene.tapOn(*incoming->declineButton());
    scene.frames(2);
    scene.tapOn(*incoming->acceptButton());
    EXPECT_EQ(scene.heard(BattleEvent::ACCEPT_BATTLE_REQUEST), 1u);
    EXPECT_EQ(scene.heard(BattleEvent::REJECT_BATTLE_REQUEST), 0u);

    auto finished = row(battleEntry(504, 2, "attacker", 3600, true));
    scene.tapOn(*finished->acceptButton());
    scene.tapOn(*finished->acceptButton());
    EXPECT_EQ(scene.heard(BattleEvent::REQUEST_REMATCH_FROM_GAMELIST), 1u);

    // The record is fetched before the taps so that the flag can be read from the same object
    // afterwards. Poking clears `canPoke` on the record itself, and the row takes its new layout
    // from that by the next frame.
    auto waiting = row(battleEntry(503, 4, "defender", 3600, false, true));
    auto record = waiting->data().as<game::ShortGameInfo>();
    scene.tapOn(*waiting->pokeButton());
    scene.tapOn(*waiting->pokeButton());
    EXPECT_EQ(scene.heard(game::SocialEvent::POKE_OPPONENT), 1u);
    EXPECT_FALSE(record->canPoke);
    scene.frames(1);
    // The poke button is gone and the status button is back at the right end.
    EXPECT_FALSE(waiting->pokeButton()->visible());
    // The hidden poke button keeps its place, so its right end still marks where the status button
    // must return to.
    EXPECT_NEAR(rightEnd(*waiting->statusButton()), rightEnd(*waiting->pokeButton()), 1);

    // The same row given another record takes requests again.
    show(*incoming, battleEntry(506, 1, "defender"));
    // The events were not cleared, so the expected count of 2 is the one accept from the start of
    // the test plus this one.
    scene.tapOn(*incoming->acceptButton());
    EXPECT_EQ(scene.heard(BattleEvent::ACCEPT_BATTLE_REQUEST), 2u);
}

// A row given another record shows that record's look and sends that record's requests.
TEST_F(ActiveGameRowTest, ARecycledRowFollowsItsNewRecord) {
    // This tap leaves two things for the next record to undo: the red name and a profile request
    // that is still waiting out its delay.
    auto r = row(battleEntry(502, 1, "defender", 3600, false, false, "Brenna Holt"));
    scene.tapOn(*r->nameTF()); // the name turns red on a tap
    scene.frames(3);

    // This record reverses what the row showed: the decline button goes from red to green, and
    // 20000 seconds is above the 14400 limit, so the time has the normal colour.
    show(*r, battleEntry(504, 2, "attacker", 20000, true, false, "Aldric Vane"));
    EXPECT_EQ(r->declineButton()->defaultSkin()->tint(), 0x55FF55u);
    EXPECT_EQ(r->declineButton()->labelTF()->text(), text("GameState_2"));
    EXPECT_EQ(r->nameTF()->color(), game::UserInterfaceFactory::TEXT_COLOR);
    EXPECT_EQ(r->timeTF()->color(), game::UserInterfaceFactory::TEXT_COLOR);
    scene.advance(0.5); // the profile request of the old record's tap never comes
    EXPECT_EQ(scene.heard(MainGameEvent::VIEW_PROFILE_REQ), 0u);
    scene.tapOn(*r->declineButton());
    // A size of one also confirms that the earlier tap on the name left no event behind.
    ASSERT_EQ(scene.events.size(), 1u);
    EXPECT_EQ(scene.events[0].type, BattleEvent::LOAD_BATTLE_REQUEST);
    EXPECT_EQ(scene.events[0].battle->id, 504);

    // 600 seconds is below the 14400 limit, so the time turns to the low colour, and `canPoke` in
    // state 4 brings the poke button in.
    show(*r, battleEntry(503, 4, "defender", 600, false, true));
    EXPECT_TRUE(r->statusButton()->visible());
    EXPECT_FALSE(r->acceptButton()->visible());
    EXPECT_TRUE(r->pokeButton()->visible());
    EXPECT_EQ(r->statusIconId(), "battleIconWait");
    EXPECT_EQ(r->timeTF()->color(), ActiveGameListItemRenderer::LOW_TIME_COLOR);
    // Taken while the poke button takes up the right end; the next record has none, so the status
    // button must move to a larger x.
    const double shifted = r->statusButton()->x();

    show(*r, battleEntry(501, 3, "attacker"));
    EXPECT_FALSE(r->pokeButton()->visible());
    EXPECT_GT(r->statusButton()->x(), shifted);
    EXPECT_EQ(r->statusIconId(), "battleIconAccept");
    EXPECT_EQ(r->pictureFrame()->tint(), game::BattleModel::getStateColor(3));
}

// The time left: its text, colour and visibility at the edges, the countdown on the model's
// clock, and a battle past its time shown as 0h:00m, never negative.
TEST_F(ActiveGameRowTest, TimeLeftCountsDownFromTheListsServerTime) {
    struct Case {
        std::int64_t left;
        const char* text;
        bool shown;
        bool red;
    };
    // Both limits belong to the lower side: 14400 is still red and 86400 is still shown, while one
    // second more changes each. Seconds are dropped, not rounded: 3725 is 1 hour, 2 minutes and 5
    // seconds, which gives "1h:02m". At 86401 the text is still set although the field is hidden.
    const Case cases[] = {
        {14400, "4h:00m", true, true},    {14401, "4h:00m", true, false}, {86400, "24h:00m", true, false},
        {86401, "24h:00m", false, false}, {3725, "1h:02m", true, true},   {-500, "0h:00m", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto r = row(battleEntry(500, 4, "defender", c.left));
        EXPECT_EQ(r->timeTF()->text(), c.text);
        EXPECT_EQ(r->timeTF()->visible(), c.shown);
        EXPECT_EQ(r->timeTF()->color(), c.red ? ActiveGameListItemRenderer::LOW_TIME_COLOR
                                              : game::UserInterfaceFactory::TEXT_COLOR);
    }

    // This row gets no new data while the clock moves, so it must refresh its own text. After 60
    // seconds 3540 remain, which is 59 minutes; after 3540 more nothing remains, and a further 120
    // must not take it below zero.
    auto r = row(battleEntry(507, 2, "attacker", 3600));
    EXPECT_EQ(r->timeTF()->text(), "1h:00m");
    scene.advance(60);
    EXPECT_EQ(r->timeTF()->text(), "0h:59m");
    scene.advance(3540);
    EXPECT_EQ(r->timeTF()->text(), "0h:00m");
    scene.advance(120);
    EXPECT_EQ(r->timeTF()->text(), "0h:00m");
    // The clamp is in `timeLeft` itself and not just in the text: 3600 less the 3720 seconds
    // passed would be -120.
    EXPECT_EQ(ActiveGameListItemRenderer::timeLeft(*r->data().as<game::ShortGameInfo>(), scene.battleModel()),
              0);

    // A new list restarts the clock from its own server time.
    lobby_test::loadBattles(scene.battleModel(), json::array());
    // Without the restart, the 3720 seconds already passed would leave 3480 of the 7200 and the
    // row would read "0h:58m".
    show(*r, battleEntry(508, 2, "attacker", 7200));
    EXPECT_EQ(r->timeTF()->text(), "2h:00m");
}

// A tap on the name or the picture asks for the opponent's profile 0.2 s later; a drag does not.
TEST_F(ActiveGameRowTest, ATapOnTheOpponentOpensTheProfile) {
    auto r = row(battleEntry(501, 3, "attacker"));
    scene.tapOn(*r->pictureFrame());
    // The two steps stand on either side of the 0.2 second delay: nothing at 0.1, the request by
    // 0.25.
    scene.advance(0.1);
    EXPECT_EQ(scene.heard(MainGameEvent::VIEW_PROFILE_REQ), 0u);
    scene.advance(0.15);
    ASSERT_EQ(scene.heard(MainGameEvent::VIEW_PROFILE_REQ), 1u);
    // Given a pointer, `any_cast` returns null on another type instead of throwing, so the
    // assertion below can report a wrong payload.
    const auto* opponent = std::any_cast<std::shared_ptr<game::ShortPlayerInfo>>(&scene.events[0].data);
    ASSERT_TRUE(opponent);
    EXPECT_EQ((*opponent)->name, "Aldric Vane");
    EXPECT_EQ(scene.sounds.count("clickSnd"), 1u);

    // The press starts on the name but moves 40 to the side before the release, so it counts as a
    // drag. The expected count of 1 is the request from the earlier tap.
    auto [x, y] = LobbyScene::centreOf(*r->nameTF());
    scene.press(x, y);
    scene.move(x + 40, y);
    scene.release(x + 40, y);
    scene.advance(0.5);
    EXPECT_EQ(scene.heard(MainGameEvent::VIEW_PROFILE_REQ), 1u);
}

} // namespace
