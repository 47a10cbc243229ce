/*
 * Checks the buttons of a friend's row and the requests they send: a friend in the game can be
 * challenged, another can be invited once. Tests make the record first and pass it to `row`, so
 * two rows can share one record and a sent event can be compared with it by pointer. Sending an
 * invitation changes the record's `canInvite`, and the rows take their look from that flag.
 */
#include "game/views/list/BuddyListItemRenderer.hpp"

#include "engine/display/TextField.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "tests/game/lobby/LobbyScene.hpp"

#include <gtest/gtest.h>

using game::BuddyListItemRenderer;
using game::MainGameEvent;
using game::ShortPlayerInfo;
using lobby_test::friendEntry;
using lobby_test::LobbyScene;

namespace {

class BuddyRowTest : public ::testing::Test {
protected:
    BuddyRowTest() {
        scene.listen({MainGameEvent::BATTLE_CHALLENGE_REQUEST, MainGameEvent::INVITE_FRIEND_REQUEST});
    }

    // The position uses the number of rows made so far, which keeps them from overlapping, and
    // `validate` applies the record before the test reads the row.
    std::shared_ptr<BuddyListItemRenderer> row(const std::shared_ptr<ShortPlayerInfo>& record) {
        auto r = std::make_shared<BuddyListItemRenderer>(400, 40);
        r->setY(100 + 45 * rows.size());
        scene.subLayer->addChild(r);
        r->setData(record);
        r->validate();
        rows.push_back(r);
        return r;
    }
    static std::shared_ptr<ShortPlayerInfo> record(const nlohmann::json& entry) {
        return ShortPlayerInfo::fromObject(entry);
    }
    // The index counts the events of both types in the order they came. A missing event or another
    // payload type throws, which fails the test.
    std::shared_ptr<ShortPlayerInfo> sent(size_t i) const {
        return std::any_cast<std::shared_ptr<ShortPlayerInfo>>(scene.events.at(i).data);
    }

    // The scene comes first so that it is destroyed after `rows`.
    LobbyScene scene;
    std::vector<std::shared_ptr<BuddyListItemRenderer>> rows;
};

// A friend in the game is challenged, whatever canInvite says; a friend outside is invited once,
// and only that friend's rows turn to the sent state.
TEST_F(BuddyRowTest, GameFriendsAreChallengedAndOthersInvitedOnce) {
    auto player = record(friendEntry(3001, "Aldric Vane", true, false, true));
    auto aldric = row(player);
    EXPECT_TRUE(aldric->challengeButton()->visible());
    EXPECT_FALSE(aldric->inviteButton()->visible());
    EXPECT_EQ(aldric->challengeButton()->labelTF()->text(), scene.locale().getString("LOC_Challenge"));
    EXPECT_EQ(aldric->nameTF()->text(), "Aldric Vane");
    EXPECT_EQ(aldric->powerTF()->text(), "870");
    scene.tapOn(*aldric->challengeButton());
    ASSERT_EQ(scene.heard(MainGameEvent::BATTLE_CHALLENGE_REQUEST), 1u);
    // The event must hold the same record object, not a copy of it.
    EXPECT_EQ(sent(0), player);

    // These entries leave out `canInvite` and get its default, which allows the invitation.
    auto corwin = record(friendEntry(4001, "Corwin Ashe", false));
    auto elodie = record(friendEntry(4002, "Élodie Marchand", false));
    auto corwinRow = row(corwin), elodieRow = row(elodie);
    auto corwinAgain = row(corwin); // the same friend on a second row
    for (const auto& r : {corwinRow, elodieRow}) {
        EXPECT_FALSE(r->challengeButton()->visible());
        EXPECT_TRUE(r->inviteButton()->visible());
        EXPECT_EQ(r->inviteButton()->labelTF()->text(), scene.locale().getString("LOC_Invite"));
        EXPECT_EQ(r->inviteButton()->alpha(), 1);
    }
    // The second tap must do nothing, because the first has already used up the invitation.
    scene.tapOn(*corwinRow->inviteButton());
    scene.tapOn(*corwinRow->inviteButton());
    ASSERT_EQ(scene.heard(MainGameEvent::INVITE_FRIEND_REQUEST), 1u);
    // Index 1, since the challenge sent earlier in this test is event 0.
    EXPECT_EQ(sent(1), corwin);
    EXPECT_FALSE(corwin->canInvite);
    // The second row was not tapped itself, so it is made to read the shared record again; the
    // frame then lets the rows take on their new look.
    corwinAgain->refreshData();
    scene.frames(1);
    for (const auto& r : {corwinRow, corwinAgain}) {
        EXPECT_EQ(r->inviteButton()->labelTF()->text(), scene.locale().getString("LOC_InviteSent"));
        EXPECT_EQ(r->inviteButton()->alpha(), 0.5);
        EXPECT_FALSE(r->inviteButton()->touchable());
    }
    // Élodie has a record of her own, so Corwin's invitation must leave her flag and her row as
    // they were.
    EXPECT_TRUE(elodie->canInvite);
    EXPECT_EQ(elodieRow->inviteButton()->alpha(), 1);
    // The second row must refuse as well: the limit belongs to the friend, not to the button that
    // was tapped.
    scene.tapOn(*corwinAgain->inviteButton());
    EXPECT_EQ(scene.heard(MainGameEvent::INVITE_FRIEND_REQUEST), 1u);
}

// A friend whose invitation was sent before shows the dimmed state and ignores presses; a row
// given another record takes that record's buttons.
TEST_F(BuddyRowTest, TheSentStateAndARecycledRowFollowTheRecord) {
    // The last argument is `canInvite`, so this row starts in the sent state without any tap.
    auto r = row(record(friendEntry(4001, "Corwin Ashe", false, false, false)));
    EXPECT_EQ(r->inviteButton()->labelTF()->text(), scene.locale().getString("LOC_InviteSent"));
    EXPECT_EQ(r->inviteButton()->alpha(), 0.5);
    scene.tapOn(*r->inviteButton());
    EXPECT_EQ(scene.heard(MainGameEvent::INVITE_FRIEND_REQUEST), 0u);

    // The dimming and the refused touches must both be undone here, or a reused row would keep
    // blocking a friend who can still be invited.
    r->setData(record(friendEntry(4002, "Élodie Marchand", false, false, true)));
    r->validate();
    EXPECT_EQ(r->inviteButton()->alpha(), 1);
    EXPECT_TRUE(r->inviteButton()->touchable());
    EXPECT_EQ(r->nameTF()->text(), "Élodie Marchand");

    // `canInvite` is false here too, but a friend in the game gets the challenge button whatever
    // the flag says.
    r->setData(record(friendEntry(3001, "Aldric Vane", true, false, false)));
    r->validate();
    EXPECT_TRUE(r->challengeButton()->visible());
    EXPECT_FALSE(r->inviteButton()->visible());
    // The default avatar for friends without a picture, the friend's own otherwise.
    ASSERT_FALSE(scene.pictureRequests.empty());
    // The front of the list is the first picture asked for, which belongs to the first record,
    // given without a picture address.
    EXPECT_EQ(scene.pictureRequests.front(),
              "http://127.0.0.1:8470/static/externalAssets/defaultAvatar/defaultAvatar.png");
    r->setData(record(friendEntry(3003, "Ёлка", true, false, false, "http://127.0.0.1:8470/static/a.png")));
    r->validate();
    // The address is read from the row's own loader, so it must be that of the current record and
    // not one left from an earlier one.
    EXPECT_EQ(r->picture()->address(), "http://127.0.0.1:8470/static/a.png");
}

} // namespace
