/*
 * Puts ranking rows on a HomeScene stage and checks what a record makes visible, which requests a
 * tap sends and how large the rows come out. A test gets its row from makeRow, hands it records
 * through show and then advances the scene's clock, because name taps and button fades take effect
 * over time. The scene records three request events, and the tests read their payloads back from
 * scene.sent in sending order. The row height is a static of HomeScreen shared by the rows, so
 * makeRow writes it before it builds one.
 */
#include "game/views/list/rankings/RankingListItemRenderer.hpp"
#include "game/views/list/rankings/ShortRankingListItemRenderer.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <gtest/gtest.h>

using game::MainGameEvent;
using game::RankingListItemRenderer;
using game::ShortPlayerInfo;

namespace {

std::shared_ptr<ShortPlayerInfo> friendRecord(const std::string& name, const std::string& rankType = "power",
                                              bool canRequestLife = true, bool canInvite = false,
                                              const std::string& facebookId = "fb-1") {
    auto info = std::make_shared<ShortPlayerInfo>();
    info->id = 42;
    info->name = name;
    info->avatar = "http://pictures.test/" + name + ".png";
    info->rank = 3;
    info->power = 5200;
    info->rankType = rankType;
    info->rankTime = "alltime";
    info->canRequestLife = canRequestLife;
    info->canInvite = canInvite;
    info->facebookId = facebookId;
    return info;
}

class RankingRowsTest : public ::testing::Test {
protected:
    RankingRowsTest() {
        // The tests index scene.sent directly, as sent[0] and sent[1], so those positions count
        // among these three types. Recording a further type here could shift them.
        scene.record({MainGameEvent::VIEW_PROFILE_REQ, MainGameEvent::SEND_SINGLE_LIVES_REQUEST,
                      MainGameEvent::INVITE_FRIEND_REQUEST});
    }

    // The height is a percentage of the 320 high stage, so 28 gives 0.28 * 320 = 89.6. It is set
    // before the row is constructed and validated, and the row joins the layer first so that taps
    // in stage coordinates can reach it.
    template <class Row = RankingListItemRenderer>
    std::shared_ptr<Row> makeRow(double itemHeight = 28) {
        game::HomeScreen::RANKING_ITEM_HEIGHT = itemHeight;
        auto row = std::make_shared<Row>();
        scene.ui.subLayer->addChild(row);
        row->setPosition(20, 20);
        row->validate();
        return row;
    }
    // Validates at once, so that expectations right after the call see the new record without the
    // clock moving. A null info is allowed and empties the row.
    void show(RankingListItemRenderer& row, std::shared_ptr<ShortPlayerInfo> info) {
        row.setData(std::move(info));
        row.validate();
    }
    static bool shown(const engine::DisplayObject& o) { return hometest::HomeScene::shown(o); }

    hometest::HomeScene scene;
};

// One row serves the five cases in turn, so the test also proves that a record undoes what the one
// before it left: case "d" must hide the rank and power that "a" to "c" showed.
TEST_F(RankingRowsTest, ARowShowsWhatItsRecordAllows) {
    struct Case {
        const char* what;
        std::shared_ptr<ShortPlayerInfo> info;
        bool ranked, heart, invite;
    };
    // The three flags are ranked, heart and invite. Case "c" has canRequestLife set, yet expects
    // no heart because its facebookId is empty. Case "d" has it set too, but with an empty
    // rankType the row offers the invitation instead.
    const Case cases[] = {
        {"a friend who may be asked for a life", friendRecord("a"), true, true, false},
        {"a friend who may not be asked", friendRecord("b", "power", false), true, false, false},
        {"a friend without a social id", friendRecord("c", "power", true, false, ""), true, false, false},
        {"a friend who may be invited", friendRecord("d", "", true, true), false, false, true},
        {"a friend who may not be invited", friendRecord("e", "", true, false), false, false, false},
    };
    auto row = makeRow();
    for (const Case& c : cases) {
        show(*row, c.info);
        EXPECT_EQ(row->nameTF->text(), c.info->name) << c.what;
        EXPECT_EQ(row->rankingTF->visible(), c.ranked) << c.what;
        EXPECT_EQ(row->powerTF->visible(), c.ranked) << c.what;
        EXPECT_EQ(row->powerIcon->visible(), c.ranked) << c.what;
        // A button counts as offered only when it is both shown and touchable, so one that is
        // visible but dead to touches fails a case that expects true.
        EXPECT_EQ(shown(*row->livesButton) && row->livesButton->touchable(), c.heart) << c.what;
        EXPECT_EQ(shown(*row->inviteButton) && row->inviteButton->touchable(), c.invite) << c.what;
        EXPECT_EQ(row->playerPic->address(), c.info->avatar) << c.what;
    }
    // The all-time ranking shows the power as it is, any other with a "+".
    auto weekly = friendRecord("f");
    // Only rankTime differs from the default record: with power 5200, "weekly" reads "+5200" and
    // "alltime" reads "5200".
    weekly->rankTime = "weekly";
    show(*row, weekly);
    EXPECT_EQ(row->powerTF->text(), "+5200");
    EXPECT_EQ(row->rankingTF->text(), "3");
    show(*row, friendRecord("g"));
    EXPECT_EQ(row->powerTF->text(), "5200");
    // No picture address (or one that is not http or https): the default avatar.
    for (const char* avatar : {"", "file:///etc/passwd"}) {
        auto info = friendRecord("h");
        info->avatar = avatar;
        show(*row, info);
        EXPECT_EQ(row->playerPic->address(),
                  "http://static.test/externalAssets/defaultAvatar/defaultAvatar.png");
    }
}

// The request goes out some time after the tap, and the row may be given another record in
// between. The payload must still be the record that was tapped, compared here by pointer.
TEST_F(RankingRowsTest, ATapOnANameOpensTheProfileOfTheRecordTappedEvenWhenTheRowMovesOn) {
    auto row = makeRow();
    auto tapped = friendRecord("Aldric");
    show(*row, tapped);
    scene.tapCentreOf(*row->nameTF);
    scene.ui.advance(0.1);
    EXPECT_EQ(scene.ui.sounds.count("clickSnd"), 1u);
    EXPECT_NE(row->nameTF->color(), game::UserInterfaceFactory::TEXT_COLOR);
    // The list hands the row another record before the request goes out.
    show(*row, friendRecord("Brenna"));
    EXPECT_EQ(row->nameTF->color(), game::UserInterfaceFactory::TEXT_COLOR);
    // Now 0.1 + 0.15 = 0.25 seconds have passed since the tap, and the request has gone out
    // although the row has shown Brenna since 0.1.
    scene.ui.advance(0.15);
    ASSERT_EQ(scene.count(MainGameEvent::VIEW_PROFILE_REQ), 1);
    EXPECT_EQ(std::any_cast<std::shared_ptr<ShortPlayerInfo>>(scene.sent[0].data), tapped);

    // The frame counts as the picture; a drag does not count; a friend-list row opens nothing.
    scene.tapCentreOf(*row->imgBg);
    scene.ui.advance(0.3);
    EXPECT_EQ(scene.count(MainGameEvent::VIEW_PROFILE_REQ), 2);
    engine::Point at = hometest::HomeScene::centreOf(*row->nameTF);
    // The finger moves 30 units between press and release, which makes this a drag and not a tap.
    scene.ui.press(at.x, at.y);
    scene.ui.move(at.x + 30, at.y);
    scene.ui.release(at.x + 30, at.y);
    // A pending request survives a change of record, as shown above, so one started by the drag
    // would still turn up after the 0.3 seconds. The single count at the end therefore covers both
    // the drag and the tap on the friend-list row.
    show(*row, friendRecord("Corwin", ""));
    scene.tapCentreOf(*row->nameTF);
    scene.ui.advance(0.3);
    EXPECT_EQ(scene.count(MainGameEvent::VIEW_PROFILE_REQ), 2);
}

TEST_F(RankingRowsTest, ThePressedButtonSendsItsRequestFadesAndStaysHiddenForThatRecord) {
    auto row = makeRow();
    auto asked = friendRecord("Aldric", "power", true, false, "local-3001");
    show(*row, asked);
    scene.tapCentreOf(*row->livesButton);
    // No time passes between tap and check: unlike the profile request, this one is sent at once.
    // Its payload is the facebookId string, while the invitation carries the record itself.
    ASSERT_EQ(scene.count(MainGameEvent::SEND_SINGLE_LIVES_REQUEST), 1);
    EXPECT_EQ(std::any_cast<std::string>(scene.sent[0].data), "local-3001");
    // The row clears the flag in the shared record. That is what keeps the button hidden when the
    // same record comes back to a row later.
    EXPECT_FALSE(asked->canRequestLife);
    scene.ui.advance(0.6);
    EXPECT_FALSE(row->livesButton->visible());
    // Scrolled away and back: still hidden.
    show(*row, friendRecord("Brenna"));
    // The fade for Aldric must not stick to the recycled row: the next record that allows a
    // request gets its button back in full.
    EXPECT_TRUE(shown(*row->livesButton));
    show(*row, asked);
    EXPECT_FALSE(shown(*row->livesButton));

    auto invited = friendRecord("Corwin", "", true, true);
    show(*row, invited);
    scene.tapCentreOf(*row->inviteButton);
    ASSERT_EQ(scene.count(MainGameEvent::INVITE_FRIEND_REQUEST), 1);
    // The invitation is the second recorded event, after the lives request in sent[0].
    EXPECT_EQ(std::any_cast<std::shared_ptr<ShortPlayerInfo>>(scene.sent[1].data), invited);
    EXPECT_FALSE(invited->canInvite);
    scene.ui.advance(0.6);
    EXPECT_FALSE(row->inviteButton->visible());
}

TEST_F(RankingRowsTest, ARecycledRowLetsThePictureOfItsLastRecordGo) {
    auto row = makeRow();
    show(*row, friendRecord("first"));
    show(*row, friendRecord("second"));
    EXPECT_EQ(row->playerPic->address(), "http://pictures.test/second.png");
    // The address already belongs to the second record while no picture is held, so the first
    // friend's face cannot linger under the second one's name.
    EXPECT_FALSE(row->playerPic->picture());
    show(*row, nullptr);
    EXPECT_EQ(row->nameTF->text(), "");
    EXPECT_FALSE(shown(*row->livesButton));
}

TEST_F(RankingRowsTest, TheRowsHaveTheSizesOfTheirLayouts) {
    auto phone = makeRow(28);
    EXPECT_NEAR(phone->width(), 0.8 * 480, 1e-6);
    EXPECT_NEAR(phone->height(), 0.28 * 320, 1e-6);
    // The constructor argument true marks the local player's own row; its name colour is in place
    // after validation, without a record.
    auto own = std::make_shared<RankingListItemRenderer>(true);
    scene.ui.subLayer->addChild(own);
    own->validate();
    EXPECT_EQ(own->nameTF->color(), RankingListItemRenderer::LOCAL_PLAYER_COLOR);

    auto tablet = makeRow<game::ShortRankingListItemRenderer>(10);
    EXPECT_NEAR(tablet->width(), 0.35 * 480, 1e-6);
    EXPECT_NEAR(tablet->height(), 0.1 * 320, 1e-6);
    ASSERT_TRUE(tablet->separator);
    EXPECT_NEAR(tablet->separator->width(), tablet->width(), 1e-6);
    // The separator ends below the row: the row is 0.1 * 320 = 32 high, and the line's lower edge
    // lies 0.015 * 320 = 4.8 further down, at 36.8.
    EXPECT_NEAR(tablet->separator->y() + tablet->separator->height(), 0.1 * 320 + 0.015 * 320, 1e-6);
    // The static outlives this test, so the short row's 10 is replaced by the usual 28.
    game::HomeScreen::RANKING_ITEM_HEIGHT = 28;
}

} // namespace
