/*
 * Checks how board units, battle-list entries, question categories and boosters are built from ids
 * or server JSON. The JSON readers tested here return an object even for bad input: an unreadable
 * member keeps its default and is reported. An ErrorCapture is opened ahead of the reads whose
 * reports are counted, and is cleared or known to be empty before a second count. battleEntry
 * gives a complete entry, and the tests change or erase single members of it.
 */
#include "game/constants/C_Booster.hpp"
#include "game/data/BoosterInfo.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/TimeUtil.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using game::ShortGameInfo;
using game::UnitModel;
using nlohmann::json;

namespace {

// The id follows the state, so state 3 gives 1003, while canRematch is true for state 2 alone and
// canPoke for state 4 alone. A test can therefore work out the expected values from the state. The
// score is text, "3", which the reader has to turn into a number.
json battleEntry(int state, const std::string& side) {
    return {{"opponent", {{"id", 77}, {"name", "Mira"}, {"facebook_id", "fb-77"}}},
            {"state", state},
            {"id", 1000 + state},
            {"score", "3"},
            {"updated_at", "2024-05-01 10:00:00"},
            {"user_side", side},
            {"expires_at", "2024-05-02 10:00:00"},
            {"canRematch", state == 2},
            {"time", 17},
            {"token", "tok"},
            {"canPoke", state == 4}};
}

} // namespace

// Server ids are single bits, 1 shifted left by the local id: unit 0 is 1, unit 3 is 8 and unit 6
// is 64. Unit 0 is the one kind here that cannot defend.
TEST(UnitModel, KindsAndFlagsFollowTheUnitTable) {
    const struct {
        int id;
        const char* kind;
        bool canDefend;
        std::int64_t serverId;
    } rows[] = {{0, "KING", false, 1},   {1, "TOWER", true, 2},    {2, "TOWER", true, 4},
                {3, "TOWER", true, 8},   {4, "SOLDIER", true, 16}, {5, "SOLDIER", true, 32},
                {6, "SOLDIER", true, 64}};
    for (const auto& row : rows) {
        UnitModel unit(true, row.id, 1);
        EXPECT_EQ(unit.type, row.kind) << row.id;
        EXPECT_EQ(unit.canDefend, row.canDefend) << row.id;
        EXPECT_FALSE(unit.canAttack) << row.id;
        EXPECT_TRUE(unit.alive());
        EXPECT_EQ(unit.ownerId, 1);
        EXPECT_EQ(UnitModel::toServerId(row.id), row.serverId);
        // toLocalId gives an optional, and an empty optional is unequal to any number, so a failed
        // conversion fails here too.
        EXPECT_EQ(UnitModel::toLocalId(row.serverId), row.id);
    }
}

TEST(UnitModel, ValuesOutsideTheTableConvertToNothing) {
    // 0, 3 and 5 are not single bits, 128 is the bit just past unit 6, and -16 is a valid id with
    // the wrong sign. The last value does not fit in 32 bits, so it also covers ids wider than an
    // int.
    for (std::int64_t serverId : std::vector<std::int64_t>{0, 3, 5, 128, -16, std::int64_t{1} << 40})
        EXPECT_FALSE(UnitModel::toLocalId(serverId).has_value()) << serverId;
    // 0 can mean "no unit" in this direction because it is no unit's bit. The other direction
    // needs an empty optional, since local id 0 is the king.
    EXPECT_EQ(UnitModel::toServerId(7), 0);
    EXPECT_EQ(UnitModel::toServerId(-1), 0);

    testing_support::ErrorCapture errors;
    // An unknown id does not throw: the unit exists with an empty type and one report is made.
    UnitModel bad(true, 9, 0);
    EXPECT_EQ(bad.type, "");
    EXPECT_FALSE(bad.canDefend);
    EXPECT_EQ(errors.reports.size(), 1u);
}

TEST(ShortGameInfo, ReadsEveryStateAndSide) {
    testing_support::ErrorCapture errors;
    // The side is compared with its exact case, so "ATTACKER" does not make the player the
    // attacker, and it causes no report either.
    const struct {
        int state;
        const char* side;
        bool attacker;
    } rows[] = {{1, "defender", false}, {1, "attacker", true}, {2, "attacker", true},
                {3, "defender", false}, {4, "attacker", true}, {4, "ATTACKER", false}};
    for (const auto& row : rows) {
        auto info = ShortGameInfo::fromObject(battleEntry(row.state, row.side));
        EXPECT_EQ(info->state, row.state);
        EXPECT_EQ(info->id, 1000 + row.state);
        EXPECT_EQ(info->playerIsAttacker, row.attacker) << row.side;
        EXPECT_EQ(info->canRematch, row.state == 2);
        EXPECT_EQ(info->canPoke, row.state == 4);
        EXPECT_EQ(info->score, 3);
        EXPECT_EQ(info->time, 17);
        EXPECT_EQ(info->token, "tok");
        EXPECT_EQ(info->updatedAt, "2024-05-01 10:00:00");
        // The next lines dereference the opponent, so a null pointer has to end the test here.
        ASSERT_TRUE(info->opponent);
        EXPECT_EQ(info->opponent->name, "Mira");
        EXPECT_EQ(info->opponent->facebookId, "fb-77");
    }
    EXPECT_TRUE(errors.reports.empty());
}

TEST(ShortGameInfo, ExpiryWithDashesIsTheSameInstantAsWithSlashes) {
    json dashes = battleEntry(3, "attacker");
    json slashes = dashes;
    slashes["expires_at"] = "2024/05/02 10:00:00";
    auto a = ShortGameInfo::fromObject(dashes);
    auto b = ShortGameInfo::fromObject(slashes);
    // The expected value comes from the same time conversion instead of a fixed number, so the
    // test does not depend on how server time maps to seconds. The check against 0 rules out that
    // both entries merely kept the default.
    EXPECT_EQ(a->expiryTime, *game::TimeUtil::serverTimeToSeconds("2024/05/02 10:00:00"));
    EXPECT_EQ(a->expiryTime, b->expiryTime);
    EXPECT_GT(a->expiryTime, 0);
}

TEST(ShortGameInfo, MissingOrUnreadableMembersAreReportedAndKeepTheirDefaults) {
    testing_support::ErrorCapture errors;
    json entry = battleEntry(3, "attacker");
    entry.erase("opponent");
    entry.erase("id");
    entry["state"] = "three";
    // A bare number is not taken as a date: it is reported and the expiry stays 0.
    entry["expires_at"] = 12;
    entry["token"] = nullptr; // nothing: no report
    auto info = ShortGameInfo::fromObject(entry);
    EXPECT_EQ(info->state, 0);
    EXPECT_EQ(info->id, 0);
    EXPECT_EQ(info->expiryTime, 0);
    EXPECT_EQ(info->token, "");
    ASSERT_TRUE(info->opponent); // an empty row, so that list rows always have one
    EXPECT_EQ(info->opponent->name, "");
    EXPECT_TRUE(info->playerIsAttacker);
    EXPECT_EQ(errors.reports.size(), 4u); // opponent, id, state, expires_at

    // The four earlier reports would satisfy the last check by themselves, so they are dropped
    // before the array is read.
    errors.reports.clear();
    auto none = ShortGameInfo::fromObject(json::array());
    EXPECT_EQ(none->state, 0);
    ASSERT_TRUE(none->opponent);
    EXPECT_FALSE(errors.reports.empty());
}

TEST(QuestionCategoryInfo, ReadsACategory) {
    testing_support::ErrorCapture errors;
    // The server's "title" ends up in name; the other members keep their names.
    auto category = game::QuestionCategoryInfo::fromObject(json{{"title", "History"},
                                                                {"icon", "hist"},
                                                                {"id", 4},
                                                                {"locked", true},
                                                                {"price", 150},
                                                                {"rank", 2},
                                                                {"stars", 3},
                                                                {"canBuy", false}});
    EXPECT_EQ(category->name, "History");
    EXPECT_EQ(category->icon, "hist");
    EXPECT_EQ(category->id, 4);
    EXPECT_TRUE(category->locked);
    EXPECT_EQ(category->price, 150);
    EXPECT_EQ(category->rank, 2);
    EXPECT_EQ(category->stars, 3);
    EXPECT_FALSE(category->canBuy);
    EXPECT_TRUE(errors.reports.empty());

    // The number 1 counts as true for locked. Icon, price and canBuy are absent as well but add no
    // report, so the count is 3 and not 6.
    auto partial = game::QuestionCategoryInfo::fromObject(json{{"title", "Art"}, {"id", "x"}, {"locked", 1}});
    EXPECT_EQ(partial->id, 0);
    EXPECT_TRUE(partial->locked);
    EXPECT_EQ(errors.reports.size(), 3u); // id of the wrong kind, rank and stars missing
}

TEST(BoosterInfo, PricesDefaultToZero) {
    game::BoosterInfo info(game::C_Booster::RESTORE_TOWER, 2);
    EXPECT_EQ(info.type, "restore_tower");
    EXPECT_EQ(info.unitId, 2);
    EXPECT_EQ(info.goldPrice, 0);
    EXPECT_EQ(info.diamondsPrice, 0);
    // A shorter list must stop the test before entry 7 is read. The entries are C strings, so the
    // checks below compare characters, not pointers.
    ASSERT_EQ(game::C_Booster::TYPES.size(), 8u);
    EXPECT_STREQ(game::C_Booster::TYPES[0], "questionInterval");
    EXPECT_STREQ(game::C_Booster::TYPES[7], "restore_tower");
}
