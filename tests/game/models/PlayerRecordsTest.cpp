/*
 * Checks the ways in which JSON objects become records. JsonRead reads one member at a time,
 * converts what it can and reports what it cannot. Player and ShortPlayerInfo take over a chosen
 * set of members, and each source has its own key names and its own omissions. BaseData copies
 * strictly and throws at a member the record does not declare. The treatment of unknown, missing
 * and badly typed members therefore depends on the path a record takes.
 */
#include "game/data/BaseData.hpp"
#include "game/events/PlayerEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/JsonRead.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

using game::JsonRead;
using game::Player;
using game::ShortPlayerInfo;
using nlohmann::json;

namespace {

// A record filled with the strict copy, as the conquest territory state is.
class SampleRecord : public game::BaseData {
public:
    std::int64_t alpha = 0;
    std::string beta;
    bool gamma = false;

    void fill(const json& obj) { initFrom(obj); }

protected:
    void describeFields(game::RecordFields& f) override {
        // Ties each JSON name to the field that receives it; a name not added here makes the copy
        // throw.
        f.add("alpha", alpha).add("beta", beta).add("gamma", gamma);
    }
};

} // namespace

TEST(JsonRead, KindsKeepAbsentNullZeroAndEmptyApart) {
    testing_support::ErrorCapture errors;
    const json o = json::parse(R"({"zero": 0, "empty": "", "null": null, "decimal": "12", "fraction": 12.9,
        "negative": -3.7, "yes": true, "object": {}, "word": "abc", "big": 1e30})");
    // The third argument is the prefix under which a problem is reported, as in "user.object"
    // further down.
    EXPECT_EQ(JsonRead::integer(o, "absent", "t"), 0);
    EXPECT_EQ(JsonRead::integer(o, "decimal", "t"), 12);
    // Fractions are cut towards zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would
    // give -4.
    EXPECT_EQ(JsonRead::integer(o, "fraction", "t"), 12);
    EXPECT_EQ(JsonRead::integer(o, "negative", "t"), -3);
    // number() gives an empty result for absent and null, so a caller can tell them from a real 0.
    // integer() gives 0 for an absent member too and loses that difference.
    EXPECT_FALSE(JsonRead::number(o, "absent", "t"));
    EXPECT_FALSE(JsonRead::number(o, "null", "t"));
    EXPECT_EQ(JsonRead::number(o, "zero", "t"), 0.0);
    EXPECT_EQ(JsonRead::text(o, "fraction", "t"), "12.9");
    EXPECT_EQ(JsonRead::text(o, "zero", "t"), "0");
    EXPECT_EQ(JsonRead::text(o, "null", "t"), "");
    EXPECT_TRUE(JsonRead::flag(o, "yes", "t"));
    EXPECT_FALSE(JsonRead::flag(o, "zero", "t"));
    EXPECT_FALSE(JsonRead::flag(o, "empty", "t"));
    EXPECT_TRUE(errors.reports.empty());

    // Values of another kind are reported with the member's name and give the empty value.
    EXPECT_EQ(JsonRead::integer(o, "object", "user"), 0);
    EXPECT_EQ(JsonRead::integer(o, "word", "user"), 0);
    // 1e30 is a number, but far beyond what a 64-bit integer holds, so it is refused with a report
    // instead of being cast.
    EXPECT_EQ(JsonRead::integer(o, "big", "user"), 0);
    EXPECT_EQ(JsonRead::text(o, "object", "user"), "");
    EXPECT_FALSE(JsonRead::flag(o, "word", "user"));
    ASSERT_EQ(errors.reports.size(), 5u);
    EXPECT_NE(errors.reports[0].find("user.object"), std::string::npos);
    EXPECT_EQ(errors.reports[1].find("abc"), std::string::npos) << "values stay out of reports";

    // Whole numbers are written without a decimal part.
    EXPECT_EQ(JsonRead::numberText(30.0), "30");
    EXPECT_EQ(JsonRead::numberText(0.5), "0.5");
}

TEST(Player, UpdateFromUserInfo) {
    auto player = std::make_shared<Player>(json{{"name", "Anonymous"}});
    // These fields are set by hand to show that update() leaves them alone.
    player->rank = 4;
    player->color = 0xFF4C16;
    player->localId = 2;
    player->capitalIndex = 7;
    player->conquestHearts = 3;
    // Names and kinds differ from those of the record: "points" fills conquestPoints, the text
    // "250" becomes the number 250, and the empty "avatar" gives way to "avatarURL".
    player->update(json::parse(R"({"id": 1001, "name": "Ann", "points": 40, "gold": "250", "diamonds": 2,
        "avatar": "", "avatarURL": "http://a/p.png", "email": "a@b", "facebook_id": "fb7",
        "facebookToken": "tok", "power": 12, "country": "de", "hasNotifications": true,
        "sessionId": "s1", "conquestLives": 4})"));
    EXPECT_EQ(player->id, 1001);
    EXPECT_EQ(player->name, "Ann");
    EXPECT_EQ(player->conquestPoints, 40);
    EXPECT_EQ(player->gold, 250);
    EXPECT_EQ(player->diamonds, 2);
    EXPECT_EQ(player->avatarURL, "http://a/p.png");
    EXPECT_EQ(player->email, "a@b");
    EXPECT_EQ(player->facebookId, "fb7");
    EXPECT_EQ(player->facebookToken, "tok");
    EXPECT_EQ(player->power, 12);
    EXPECT_EQ(player->country, "de");
    EXPECT_TRUE(player->hasNotifications);
    // What the modes and the user model own stays.
    EXPECT_EQ(player->rank, 4);
    EXPECT_EQ(player->color, 0xFF4C16u);
    EXPECT_EQ(player->localId, 2);
    EXPECT_EQ(player->capitalIndex, 7);
    // The reply's conquestLives of 4 does not touch the hearts, which stay at 3.
    EXPECT_EQ(player->conquestHearts, 3);

    // A later reply replaces what it lacks by the empty values.
    player->update(json{{"id", 1001}, {"gold", 12.8}});
    EXPECT_EQ(player->gold, 12);
    EXPECT_EQ(player->name, "");
    EXPECT_EQ(player->facebookId, "");
    EXPECT_FALSE(player->hasNotifications);
}

TEST(Player, AvatarAddressChoice) {
    // A filled "avatar" wins. When it is empty, null or absent, "avatarURL" is used, and with
    // neither the address is empty.
    struct Case {
        const char* user;
        const char* expected;
    } cases[] = {
        {R"({"avatar": "http://x/a.png", "avatarURL": "http://x/b.png"})", "http://x/a.png"},
        {R"({"avatar": "", "avatarURL": "http://x/b.png"})", "http://x/b.png"},
        {R"({"avatar": null, "avatarURL": "http://x/b.png"})", "http://x/b.png"},
        {R"({"avatarURL": ""})", ""},
        {R"({})", ""},
    };
    for (const Case& c : cases) {
        Player player;
        player.update(json::parse(c.user));
        EXPECT_EQ(player.avatarURL, c.expected) << c.user;
    }
}

TEST(Player, UpdateWithoutUserObjectChangesNothing) {
    Player player;
    player.update(json{{"id", 5}, {"name", "Ann"}});
    for (const json& bad : {json(nullptr), json("user"), json::array({1, 2})}) {
        // The object must be refused before any field is written; since absent members count as
        // empty, a later check would leave the player blanked.
        EXPECT_THROW(player.update(bad), std::invalid_argument);
        EXPECT_EQ(player.id, 5);
        EXPECT_EQ(player.name, "Ann");
    }
}

TEST(Player, MadeFromOtherRecords) {
    testing_support::ErrorCapture errors;
    // The id comes as text and becomes 31. "extra" is passed over in silence, as the single report
    // counted further down shows.
    auto socketPlayer = Player::fromSocketServerObject(json::parse(
        R"({"points": 77, "name": "Bo", "id": "31", "color": 10344209, "avatar": "http://x/bo.png",
                        "extra": 1})"));
    EXPECT_EQ(socketPlayer->conquestPoints, 77);
    EXPECT_EQ(socketPlayer->name, "Bo");
    EXPECT_EQ(socketPlayer->id, 31);
    // The decimal 10344209 of the message is the same colour as 0x9DD711.
    EXPECT_EQ(socketPlayer->color, 0x9DD711u);
    EXPECT_EQ(socketPlayer->avatarURL, "http://x/bo.png");

    ShortPlayerInfo row;
    row.id = 8;
    row.name = "Cy";
    row.avatar = "http://x/cy.png";
    row.rank = 3;
    row.power = 90;
    row.country = "fr";
    row.facebookId = "fb8";
    row.gold = 500;
    auto opponent = Player::fromShortPlayerInfo(row);
    EXPECT_EQ(opponent->id, 8);
    EXPECT_EQ(opponent->name, "Cy");
    EXPECT_EQ(opponent->avatarURL, "http://x/cy.png");
    EXPECT_EQ(opponent->rank, 3);
    EXPECT_EQ(opponent->power, 90);
    EXPECT_EQ(opponent->country, "fr");
    EXPECT_EQ(opponent->facebookId, "fb8");
    // The row's gold of 500 is not carried over to the opponent.
    EXPECT_EQ(opponent->gold, 0);

    // The constructor sets the members it knows and reports "nickname", where the strict copy of
    // BaseData would throw.
    Player named(json{{"name", "Anonymous"}, {"localId", 1}, {"nickname", "x"}});
    EXPECT_EQ(named.name, "Anonymous");
    EXPECT_EQ(named.localId, 1);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("nickname"), std::string::npos);

    Player social;
    // The token is read here as "facebook_token", while update() reads it as "facebookToken".
    social.setFbData(json{{"facebook_id", "fb1"}, {"facebook_token", "t1"}, {"deviceId", "d"}});
    EXPECT_EQ(social.facebookId, "fb1");
    EXPECT_EQ(social.facebookToken, "t1");

    game::PlayerEvent event(game::PlayerEvent::POINTS_UPDATED, socketPlayer);
    EXPECT_EQ(event.type(), "POINTS_UPDATED");
    EXPECT_FALSE(event.bubbles());
    // Event and test share one player object, as the equal pointers show.
    EXPECT_EQ(event.player, socketPlayer);
}

TEST(ShortPlayerInfo, RowsFromObjects) {
    // A 1 counts as true for inBattle. "gold" and "selected" are in the object but are not taken
    // over.
    auto friendRow = ShortPlayerInfo::fromObject(json::parse(R"({"id": 9, "name": "Di", "avatar": "a.png",
        "power": 15, "isIngameFriend": true, "facebook_id": "fb9", "battleRank": 3, "country": "it",
        "inBattle": 1, "battleStars": 2, "canRequestLife": true, "canInvite": false, "gold": 70,
        "selected": true})"));
    EXPECT_EQ(friendRow->id, 9);
    EXPECT_EQ(friendRow->name, "Di");
    EXPECT_EQ(friendRow->avatar, "a.png");
    EXPECT_EQ(friendRow->power, 15);
    EXPECT_TRUE(friendRow->isIngameFriend);
    EXPECT_EQ(friendRow->facebookId, "fb9");
    EXPECT_EQ(friendRow->battleRank, 3);
    EXPECT_EQ(friendRow->country, "it");
    EXPECT_TRUE(friendRow->inBattle);
    EXPECT_EQ(friendRow->battleStars, 2);
    EXPECT_TRUE(friendRow->canRequestLife);
    EXPECT_FALSE(friendRow->canInvite);
    EXPECT_FALSE(friendRow->selected);
    EXPECT_EQ(friendRow->gold, 0) << "only ranking rows carry gold";
    EXPECT_FALSE(friendRow->conquestWins);

    auto rankingRow = ShortPlayerInfo::fromRankingObject(
        json::parse(R"({"id": 9, "user_id": 41, "name": "Ed", "gold": 1200, "conquests": 6, "battles": 11,
                        "country": "pl"})"));
    // With both keys present, "user_id" gives the id: 41 and not 9.
    EXPECT_EQ(rankingRow->id, 41);
    EXPECT_EQ(rankingRow->name, "Ed");
    EXPECT_EQ(rankingRow->gold, 1200);
    EXPECT_EQ(rankingRow->conquestWins, 6);
    EXPECT_EQ(rankingRow->battleWins, 11);
    EXPECT_EQ(rankingRow->country, "pl");
    EXPECT_FALSE(rankingRow->battleRank) << "a number without a value stays without one";

    Player local;
    local.id = 1001;
    local.name = "Guest";
    local.avatarURL = "http://x/g.png";
    local.power = 10;
    local.country = "en";
    auto mine = ShortPlayerInfo::fromPlayer(local);
    EXPECT_EQ(mine->id, 1001);
    EXPECT_EQ(mine->name, "Guest");
    EXPECT_EQ(mine->avatar, "http://x/g.png");
    EXPECT_EQ(mine->power, 10);
    // The country stays empty although the player has "en".
    EXPECT_EQ(mine->country, "");
}

TEST(BaseData, StrictCopyStopsAtTheFirstUnknownMember) {
    SampleRecord record;
    record.fill(json{{"alpha", 4}, {"beta", "b"}});
    EXPECT_EQ(record.alpha, 4);
    EXPECT_EQ(record.beta, "b");

    // Members go in key order: "alpha" is copied, "delta" stops the copy, "gamma" is not reached.
    SampleRecord partial;
    // Nothing is rolled back by the throw: alpha is already 7, so whoever catches the exception
    // holds a half-filled record.
    try {
        partial.fill(json{{"alpha", 7}, {"delta", 1}, {"gamma", true}});
        FAIL() << "an unknown member must stop the copy";
    } catch (const game::BaseData::NoSuchProperty& e) {
        // The message names the type of the record, not the unknown member "delta".
        EXPECT_STREQ(e.what(), "No such property exist on [object SampleRecord]");
    }
    EXPECT_EQ(partial.alpha, 7);
    EXPECT_FALSE(partial.gamma);
    EXPECT_EQ(partial.toString(), "[object SampleRecord]");
}
