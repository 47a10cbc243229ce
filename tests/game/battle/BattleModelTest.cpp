/*
 * Feeds BattleModel the JSON a server would send and checks the state it derives: armies,
 * questions, answers, boosters, friends and end-of-battle results. Units travel as single bits and
 * are kept as indexes 0 to 6, and player 0 is the local player whichever side he fights on. Some
 * calls depend on earlier ones: the side has to be known before a battlefield is read, the
 * question before its answers, and the requested booster before its result. Bad input is expected
 * to give a harmless value and a report, so many tests also check reports.
 */
#include "game/models/BattleModel.hpp"
#include "engine/core/Clock.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/models/Player.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/TimeUtil.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using game::BattleModel;
using nlohmann::json;

namespace {

// Gives each test a fresh model, a clock it can move by hand, and the error reports collected by
// ErrorCapture. The order of the members matters: useClock refers to clock, and model is built
// last, while that scope is already in force.
class BattleModelTest : public ::testing::Test, public testing_support::ErrorCapture {
protected:
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    BattleModel model;

    // Sets which side the local player fights on. setBattlefield needs it to decide whether
    // attacker_army goes to player 0 or to player 1, so call this first.
    void playAs(bool attacker) {
        model.currentBattle = std::make_shared<game::ShortGameInfo>();
        model.currentBattle->playerIsAttacker = attacker;
    }

    // Alive flags of an army as a string of 0/1, unit 0 first.
    std::string alive(int player) const {
        std::string out;
        for (const auto& unit : model.getUnits(player)) out += unit->alive() ? '1' : '0';
        return out;
    }
    // Same layout as alive(): "0000001" means that unit 6 alone may attack.
    std::string canAttack(int player) const {
        std::string out;
        for (const auto& unit : model.getUnits(player)) out += unit->canAttack ? '1' : '0';
        return out;
    }

    // A reply with both armies, each number being one unit's bit: 1 is unit 0, 8 is unit 3, 64 is
    // unit 6. Unit 0 is the king, 1 to 3 are towers and 4 to 6 soldiers. The defender starts
    // without unit 6, so the two sides give different flag strings and a mix-up of sides shows at
    // once.
    static json battlefield() {
        return json::parse(R"({"winner": "attacker", "shouldChooseTarget": true,
            "canUseDestroyTowerBooster": true, "canUseRestoreTowerBooster": false, "canUseRecruitBooster": true,
            "startingAttackerArmy": [1, 2, 4, 8, 16, 32, 64], "startingDefenderArmy": [1, 2, 4, 8, 16, 32],
            "attacker_army": [1, 2, 4, 64], "defender_army": [1, 8, 16, 32],
            "availableArmy": [64]})");
    }

    // Works for both friend and category lists, as an item matches one of the two types. The
    // list's order is kept, so the tests can check sorting too.
    std::vector<std::string> names(const std::shared_ptr<engine::ListCollection>& list) const {
        std::vector<std::string> out;
        for (const auto& item : list->items()) {
            if (auto p = item.as<game::ShortPlayerInfo>()) out.push_back(p->name);
            if (auto c = item.as<game::QuestionCategoryInfo>()) out.push_back(c->name);
        }
        return out;
    }
};

} // namespace

TEST_F(BattleModelTest, CategoriesUnlockedFirstEachByCharacterCodes) {
    model.setCategories(json::parse(R"([{"title": "b", "id": 1, "locked": false, "rank": 0, "stars": 0},
        {"title": "C", "id": 2, "locked": true, "rank": 0, "stars": 0},
        {"title": "A", "id": 3, "locked": false, "rank": 0, "stars": 0},
        {"title": "a", "id": 4, "locked": false, "rank": 0, "stars": 0}])"));
    // Upper case sorts before lower case by code (A is 65, a is 97, b is 98). "C" would come
    // second by that rule, but it is locked and goes behind all the unlocked ones.
    EXPECT_EQ(names(model.questionCategories()), (std::vector<std::string>{"A", "a", "b", "C"}));
    // An object's values count as the list.
    model.setCategories(
        json::parse(R"({"x": {"title": "Z", "id": 5, "locked": false, "rank": 1, "stars": 2}})"));
    EXPECT_EQ(names(model.questionCategories()), (std::vector<std::string>{"Z"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, BattlesListOrderCountAndNextBattle) {
    // Builds one list entry. The tests vary the id, the state and the user's side; the other
    // fields are there so that nothing is reported as missing.
    auto entry = [](int id, int state, const char* side) {
        return json{{"opponent", {{"id", id}, {"name", "P" + std::to_string(id)}}},
                    {"state", state},
                    {"id", id},
                    {"score", 0},
                    {"updated_at", ""},
                    {"user_side", side},
                    {"expires_at", "2024-05-02 10:00:00"},
                    {"canRematch", false},
                    {"time", 0},
                    {"token", nullptr},
                    {"canPoke", false}};
    };
    model.setActiveBattles(
        json::array({entry(1, 4, "attacker"), entry(2, 1, "attacker"), entry(3, 3, "defender"),
                     entry(4, 2, "attacker"), entry(5, 1, "defender"), entry(6, 3, "attacker")}));
    std::vector<std::int64_t> ids;
    for (const auto& item : model.activeBattleGames()->items())
        ids.push_back(item.as<game::ShortGameInfo>()->id);
    // The two battles in state 3 lead, in the order they were given. Next come 5, a challenge the
    // user received as defender, then 4 in state 2 and 1 in state 4. Battle 2 has the same state
    // as 5, but the user is its attacker, so it goes last.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 6, 5, 4, 1, 2}));
    // Counted are 3, 6, 4 and 5. Battle 2 is the user's own challenge and 1 is in state 4, so
    // neither adds to the number.
    EXPECT_EQ(model.battleNotificationCnt, 4); // two turns, one finished, one incoming challenge
    EXPECT_TRUE(model.hasUserTurnBattle);
    ASSERT_TRUE(model.autoLoadBattle);
    EXPECT_EQ(model.autoLoadBattle->id, 6); // the last in the player's turn
    EXPECT_TRUE(model.battlesLoaded);

    // A new list replaces everything derived from the old one, so a lone battle in state 4 must
    // bring the count, the turn flag and the battle to load back to nothing.
    model.setActiveBattles(json::array({entry(7, 4, "attacker")}));
    EXPECT_FALSE(model.hasUserTurnBattle);
    EXPECT_EQ(model.autoLoadBattle, nullptr);
    EXPECT_EQ(model.battleNotificationCnt, 0);
    EXPECT_TRUE(reports.empty());

    // A string is no list: the old entries are dropped rather than kept, and one report is made.
    model.setActiveBattles(json("nothing"));
    EXPECT_TRUE(model.activeBattleGames()->empty());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BattleModelTest, TimerCountsTheSecondsSinceTheList) {
    model.setTime(json{{"time", "2024-05-01 12:00:00"}, {"data", json::object()}});
    EXPECT_EQ(model.serverTime, *game::TimeUtil::serverTimeToSeconds("2024-05-01 12:00:00"));
    clock.advance(3.0);
    EXPECT_EQ(model.secondsSinceList(), 3);
    model.setTime(json{{"time", "2024-05-01 12:00:10"}});
    // The count restarts with each new server time, so the three seconds that passed before it no
    // longer show.
    EXPECT_EQ(model.secondsSinceList(), 0);
    clock.advance(1.0);
    EXPECT_EQ(model.timer()->currentCount(), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, BattlefieldWithBothArmies) {
    EXPECT_TRUE(model.getUnits(0).empty()); // absent before any battlefield
    playAs(true);
    model.setBattlefield(battlefield());
    // Bits 1, 2, 4 and 64 are units 0, 1, 2 and 6. The defender's 1, 8, 16 and 32 below are units
    // 0, 3, 4 and 5.
    EXPECT_EQ(alive(0), "1110001");
    EXPECT_EQ(alive(1), "1001110");
    EXPECT_EQ(canAttack(0), "0000001");
    EXPECT_EQ(canAttack(1), "0000000");
    EXPECT_TRUE(model.getUnits(0)[6]->wasInStartingArmy);
    // Bit 64 is missing from startingDefenderArmy, yet the unit object exists: an army has all
    // seven units, and flags tell which of them take part.
    EXPECT_FALSE(model.getUnits(1)[6]->wasInStartingArmy);
    EXPECT_TRUE(model.shouldChooseTarget);
    EXPECT_TRUE(model.canUseDestroyTowerBooster);
    EXPECT_FALSE(model.canUseRestoreTowerBooster);
    EXPECT_TRUE(model.destroyedArmies.empty());

    // As defender the sides swap.
    model.clean();
    playAs(false);
    model.setBattlefield(battlefield());
    EXPECT_EQ(alive(0), "1001110");
    EXPECT_EQ(alive(1), "1110001");
    EXPECT_EQ(canAttack(0), "0000001"); // availableArmy is always the local player's
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, AttackFlagsFollowAvailableArmyOnlyWhenGiven) {
    playAs(true);
    model.setBattlefield(battlefield());
    json without = battlefield();
    without.erase("availableArmy");
    model.setBattlefield(without);
    // A reply without the key leaves the flags as they were, while the empty list further down is
    // a real answer and clears them.
    EXPECT_EQ(canAttack(0), "0000001");
    json empty = battlefield();
    empty["availableArmy"] = json::array();
    model.setBattlefield(empty);
    EXPECT_EQ(canAttack(0), "0000000");
}

TEST_F(BattleModelTest, EveryDestroyedUnitStandsUntilItIsShownDestroyed) {
    playAs(true);
    json data = battlefield();
    data["attacker_army"] = json::array({1, 2, 4, 8});
    // Bits 16 and 32 are absent from attacker_army, since those units have already fallen on the
    // server. The model sets them alive again so that their fall can still be shown: "1111000"
    // becomes "1111110".
    data["destroyed_armies"] = json::array({16, 32});
    model.setBattlefield(data);
    EXPECT_EQ(model.destroyedArmies, (std::vector<std::int64_t>{16, 32}));
    EXPECT_EQ(alive(0), "1111110"); // soldiers 4 and 5 both stand again

    // Anything but a list counts as no destroyed units, so the two soldiers do not stand again.
    data["destroyed_armies"] = "none";
    model.setBattlefield(data);
    EXPECT_TRUE(model.destroyedArmies.empty());
    EXPECT_EQ(alive(0), "1111000");
}

TEST_F(BattleModelTest, UnknownUnitBitsAreSkippedAndReportedNeverTheKing) {
    playAs(true);
    json data = battlefield();
    // A valid number has exactly one bit, for units 0 to 6. 3 has two bits, 128 lies past unit 6
    // and the 0 below has none, so three reports are made and only unit 1 stands. Reading a bad
    // number as index 0 would wrongly revive the king.
    data["attacker_army"] = json::array({3, 2, 128});
    data["destroyed_armies"] = json::array({0});
    model.setBattlefield(data);
    EXPECT_EQ(alive(0), "0100000");
    EXPECT_EQ(reports.size(), 3u);

    reports.clear();
    model.setQuestions(json::parse(R"({"type": "answer_question", "data": {"isRoundAttacker": true,
        "question": {"id": 5, "text": "t", "isNumeric": true, "attackingArmy": 48, "defendingArmy": 4}}})"));
    ASSERT_TRUE(model.currentQuestion);
    // 48 is 16 + 32, two units at once, so no single index fits and -1 is given. The defending 4
    // is unit 2.
    EXPECT_EQ(model.currentQuestion->attackUnitId, -1);
    EXPECT_EQ(model.currentQuestion->defendUnitId, 2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BattleModelTest, OpponentBoostersAreReplayed) {
    playAs(true);
    json data = battlefield();
    data["defender_army"] = json::array({1, 4, 8});
    data["attacker_army"] = json::array({1, 2, 4, 8});
    // The local player attacks, so the opponent's army is the defender's. The restored bit 4 is
    // his own unit 2, and the destroyed bit 2 is the local player's unit 1. mapFortify is not
    // replayed, which leaves two entries.
    data["opponentBoosters"] = json::parse(R"({"restore_tower": {"army": 4}, "mapFortify": {"army": 2},
        "destroy_tower": {"army": 2}})");
    model.setBattlefield(data);
    ASSERT_EQ(model.opponentBoosters.size(), 2u);
    // The flags are set inside the loop because the order of the replayed boosters is not part of
    // what is tested.
    bool restore = false, destroy = false;
    for (const auto& b : model.opponentBoosters) {
        if (b.type == game::C_Booster::RESTORE_TOWER) restore = b.unitId == 2;
        if (b.type == game::C_Booster::DESTROY_TOWER) destroy = b.unitId == 1;
    }
    EXPECT_TRUE(restore);
    EXPECT_TRUE(destroy);
    // defender_army already contains bit 4, so the model has to take the unit down again for its
    // return to be shown.
    EXPECT_FALSE(model.getUnits(1)[2]->alive()); // shown being restored
    EXPECT_TRUE(model.getUnits(0)[1]->alive());  // shown being destroyed
}

TEST_F(BattleModelTest, PlayerIdsAreChecked) {
    EXPECT_TRUE(model.getUnits(2).empty());
    // ASSERT stops the test here if nothing was reported, as the next line reads the first entry.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Invalid battle player ID"), std::string::npos);
    EXPECT_EQ(model.getUnit(0, 9), nullptr);
    // There is nothing to compare afterwards; the call just has to get through without an army.
    model.killUnit(1, 3); // no army yet: nothing
}

TEST_F(BattleModelTest, ArmyQueries) {
    std::vector<std::int64_t> starting{1, 2, 4, 8, 16, 32, 64};
    // Units 1 to 4 are alive out of a full starting army. That leaves the king and soldiers 5 and
    // 6 dead, and only the soldiers count as restorable.
    model.updatePlayerUnits({2, 4, 8, 16}, 0, &starting);
    EXPECT_TRUE(model.hasRestorableUnits(0)); // soldiers 5 and 6
    EXPECT_EQ(model.unitsAlive(0), 4);
    EXPECT_TRUE(model.areTowersTargetable(0));
    EXPECT_TRUE(model.hasSoldiers(0));

    // Only the king is dead: nothing to restore.
    model.updatePlayerUnits({2, 4, 8, 16, 32, 64}, 0, nullptr);
    EXPECT_FALSE(model.hasRestorableUnits(0));
    // With towers 2 and 3 gone, tower 1 is the last one standing, and a last tower may not be
    // targeted.
    model.killUnit(0, 2);
    model.killUnit(0, 3);
    EXPECT_FALSE(model.areTowersTargetable(0)); // exactly one tower
    model.activateUnit(0, 4);
    EXPECT_TRUE(model.getUnits(0)[4]->canAttack);
    // Exhausting a unit takes away both attack and defence, not just the attack that activateUnit
    // gave.
    model.exhaustUnit(0, 4);
    EXPECT_FALSE(model.getUnits(0)[4]->canAttack);
    EXPECT_FALSE(model.getUnits(0)[4]->canDefend);

    // Soldiers not in the starting army are not restorable either.
    std::vector<std::int64_t> noSoldiers{1, 2, 4, 8};
    // Units 4 to 6 are dead here, but they never started, so there is nothing to bring back.
    model.updatePlayerUnits({1, 2, 4, 8}, 1, &noSoldiers);
    EXPECT_FALSE(model.hasRestorableUnits(1));
    EXPECT_FALSE(model.hasSoldiers(1));
}

TEST_F(BattleModelTest, QuestionScreens) {
    model.setQuestions(json::parse(R"({"type": "answer_question", "data": {"isRoundAttacker": false,
        "question": {"id": 9, "text": "How far?", "isNumeric": true, "attackingArmy": 16, "defendingArmy": 8},
        "army": [1, 2, 4, 8, 16]}})"));
    ASSERT_TRUE(model.currentQuestion);
    EXPECT_TRUE(model.currentQuestion->localUserIsActive);
    EXPECT_TRUE(model.currentQuestion->isNumeric());
    // The bits become indexes: 16 is unit 4, and the defending 8 is unit 3.
    EXPECT_EQ(model.currentQuestion->attackUnitId, 4);
    EXPECT_EQ(model.currentQuestion->defendUnitId, 3);
    EXPECT_TRUE(model.attackQuestion);
    EXPECT_FALSE(model.isQuestionAttacker);

    model.initBattlefield(json::parse(R"({"data": {"army": [1, 2, 4, 8, 16]}})"));
    EXPECT_EQ(alive(0), "1111100");
    // The reply carries no starting army, so a living unit is still not marked as having been in
    // one.
    EXPECT_FALSE(model.getUnits(0)[1]->wasInStartingArmy);
    // If this second call took effect, the flags would read "1000000".
    model.initBattlefield(json::parse(R"({"data": {"army": [1]}})")); // only while absent
    EXPECT_EQ(alive(0), "1111100");

    // A preliminary question: no round attacker, no units named.
    model.setQuestions(json::parse(R"({"data": {"question": {"id": 10, "text": "t",
        "answers": [{"id": 1, "text": "a"}, {"id": 2, "text": "b"}]}}})"));
    EXPECT_FALSE(model.attackQuestion);
    // Units that are not named at all give 0 without a report, unlike a number that cannot be
    // read, which gives -1.
    EXPECT_EQ(model.currentQuestion->attackUnitId, 0);
    // Data without a question clears the current one, so the previous question does not linger.
    model.setQuestions(json::parse(R"({"data": {}})"));
    EXPECT_EQ(model.currentQuestion, nullptr);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, AnswersWithRanks) {
    playAs(false);
    model.localPlayer = std::make_shared<game::Player>();
    model.opponent = std::make_shared<game::Player>();
    // Sets up the question the answers belong to. setAnswerData adds the right answer to it, and
    // its defending bit 8 shows up later as defendingUnitId 3.
    model.setQuestions(json::parse(R"({"data": {"isRoundAttacker": false, "question": {"id": 9, "text": "t",
        "isNumeric": true, "attackingArmy": 16, "defendingArmy": 8}}})"));
    model.setAnswerData(
        json::parse(R"({"question": {"correctAnswer": 1850}, "answerTime": 3, "answerValue": 1849,
        "isCorrect": false, "opponentAnswer": 1700, "opponentTime": 5,
        "screens": [{"type": "battlefield", "data": {"winner": "defender"}}]})"));
    EXPECT_EQ(model.currentQuestion->rightAnswer, "1850");
    ASSERT_EQ(model.answers.size(), 2u);
    EXPECT_EQ(model.answers[0]->text, "1849");
    EXPECT_EQ(model.answers[0]->givenByPlayer, model.localPlayer);
    // Ranks come from the winner named in the first screen: the winning side gets 1 and the other
    // 2. The winner is given as a side, so the local player's own side is needed to read it.
    EXPECT_EQ(model.answers[0]->rank, 1); // the defender won, and the local player defended
    EXPECT_EQ(model.answers[1]->text, "1700");
    EXPECT_EQ(model.answers[1]->givenByPlayer, model.opponent);
    EXPECT_EQ(model.answers[1]->rank, 2);
    EXPECT_EQ(model.defendingUnitId, 3);
    EXPECT_FALSE(model.preliminaryQuestion);
    EXPECT_TRUE(reports.empty());

    // Without a first screen the error is reported and the answers stay unranked.
    model.setAnswerData(json::parse(R"({"question": {"correctAnswer": 2}, "answerTime": 3, "answerValue": 2,
        "isCorrect": true, "opponentAnswer": 1, "opponentTime": 5, "screens": []})"));
    // Both answers are kept although they cannot be ranked; rank 0 means no rank.
    ASSERT_EQ(model.answers.size(), 2u);
    EXPECT_EQ(model.answers[0]->rank, 0);
    EXPECT_EQ(model.answers[1]->rank, 0);
    EXPECT_EQ(reports.size(), 1u);

    // A preliminary answer alone stays unranked and names the units won.
    model.setAnswerData(json::parse(R"({"question": {"correctAnswer": 2}, "answerTime": 3, "answerValue": 2,
        "isCorrect": true, "phase": "preliminary", "armyWon": [16, 32], "screens": []})"));
    // The reply has no opponentAnswer, so the list holds the local player's answer alone. The two
    // answers from the call before are replaced, not added to.
    ASSERT_EQ(model.answers.size(), 1u);
    EXPECT_EQ(model.answers[0]->rank, 0);
    EXPECT_TRUE(model.preliminaryQuestion);
    EXPECT_EQ(model.armyWon, (std::vector<std::int64_t>{16, 32}));
}

TEST_F(BattleModelTest, SummaryRevivesTheDefendersDestroyedUnit) {
    playAs(true);
    model.setBattlefield(battlefield());
    // Bit 8 in destroyed_armies below is this unit. The summary must set it alive again, or a
    // replay of the questions would begin with it already fallen.
    model.killUnit(1, 3);
    json summary = json::parse(R"({"questions": [{"text": "q", "correct_answer": 10, "destroyed_armies": [8],
        "attackingArmy": 16, "defendingArmy": 8, "winner": "attacker",
        "attacker_time": 2, "attacker_answer": 9, "defender_time": 3, "defender_answer": 20}]})");
    model.setQuestionSummaries(summary);
    ASSERT_EQ(model.questionSummaries.size(), 1u);
    const auto& s = *model.questionSummaries[0];
    EXPECT_EQ(s.attackerId, 0);
    EXPECT_EQ(s.defenderId, 1);
    EXPECT_TRUE(model.getUnits(1)[3]->alive());
    EXPECT_EQ(s.question->attackUnitId, 4);
    EXPECT_EQ(s.question->defendUnitId, 3);
    ASSERT_EQ(s.answers.size(), 2u);
    EXPECT_EQ(s.answers[0]->text, "9"); // the local player attacked
    // The attacker is the winner, so his 9 ranks first and the defender's 20 second.
    EXPECT_EQ(s.answers[0]->rank, 1);
    EXPECT_EQ(s.answers[1]->text, "20");
    EXPECT_EQ(s.answers[1]->rank, 2);

    // The opponent's units attacked: the local player defended.
    model.killUnit(0, 3);
    // Without this key the local player counted as the attacker above. With false the ids swap, so
    // the destroyed bit 8 now means unit 3 of player 0.
    summary["isRoundAttacker"] = false;
    model.setQuestionSummaries(summary);
    EXPECT_EQ(model.questionSummaries[0]->attackerId, 1);
    EXPECT_TRUE(model.getUnits(0)[3]->alive());
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, EndOfBattle) {
    model.setEndGameData(json::parse(R"({"type": "end", "isWinner": true, "eloGained": -12, "gold": 40,
        "startingBattleRank": 3, "endingBattleRank": 4, "startingCategoryRank": 1, "endingCategoryRank": 1,
        "startingBattleStars": 2, "endingBattleStars": 0, "startingCategoryStars": 1, "endingCategoryStars": 2,
        "rematch": {"id": 77, "state": "offer", "time": 1714550000, "token": "rt"}})"));
    EXPECT_TRUE(model.isGameWinner);
    // A lost rating arrives as a negative number and is kept as such, even for a winner.
    EXPECT_EQ(model.eloWon, -12);
    EXPECT_EQ(model.goldWon, 40);
    EXPECT_EQ(model.batRank, 3);
    EXPECT_EQ(model.batRankNew, 4);
    EXPECT_EQ(model.catRankStarsNew, 2);
    EXPECT_EQ(model.batRankStars, 2);
    EXPECT_EQ(model.rematchBattleId, 77);
    EXPECT_EQ(model.rematchState, BattleModel::REMATCH_STATE_OFFER);
    EXPECT_EQ(model.nonFriendTime, 1714550000);
    EXPECT_EQ(model.nonFriendToken, "rt");
    EXPECT_TRUE(reports.empty());

    model.setEndGameData(json::parse(R"({"type": "end", "isWinner": false, "eloGained": 5, "gold": 0,
        "startingBattleRank": 3, "endingBattleRank": 3, "startingCategoryRank": 1, "endingCategoryRank": 1,
        "startingBattleStars": 2, "endingBattleStars": 2, "startingCategoryStars": 1, "endingCategoryStars": 1})"));
    EXPECT_FALSE(model.isGameWinner);
    // The second reply has no rematch object, so id, state and token must go back to empty instead
    // of keeping the 77, "offer" and "rt" of the battle before.
    EXPECT_EQ(model.rematchBattleId, 0);
    EXPECT_EQ(model.rematchState, "");
    EXPECT_EQ(model.nonFriendToken, "");
    EXPECT_TRUE(reports.empty());

    // Missing values are reported and read as unchanged, never as the last battle's.
    model.setEndGameData(json::parse(R"({"type": "end", "isWinner": true,
        "startingBattleRank": 3, "endingCategoryRank": 2, "startingCategoryStars": 1, "endingCategoryStars": 0})"));
    EXPECT_EQ(model.eloWon, 0);
    EXPECT_EQ(model.goldWon, 0);
    EXPECT_EQ(model.batRank, 3);
    // When one value of a start and end pair is missing, it takes the other's: the battle rank
    // ends at 3 because it started there, and the category rank starts at 2 because it ended
    // there. A pair with both missing reads 0, as the battle stars do.
    EXPECT_EQ(model.batRankNew, 3);
    EXPECT_EQ(model.catRank, 2);
    EXPECT_EQ(model.catRankNew, 2);
    EXPECT_EQ(model.batRankStars, 0);
    EXPECT_EQ(model.batRankStarsNew, 0);
    EXPECT_EQ(model.catRankStars, 1);
    EXPECT_EQ(model.catRankStarsNew, 0);
    // Reported are eloGained, gold, endingBattleRank, startingCategoryRank and both battle star
    // values. The missing rematch is normal and not reported.
    EXPECT_EQ(reports.size(), 6u);
}

TEST_F(BattleModelTest, BoosterResults) {
    // A booster reply does not say which booster it answers. The model reads the result by the
    // type requested, so this has to be set before each setBoosterData call.
    model.requestedBoosterType = game::C_Booster::DISTRIBUTION;
    // This result sits inside "data" while the ones below have it at the top level; both forms are
    // accepted. Percentages may be whole numbers or fractions.
    model.setBoosterData(json::parse(R"({"data": {"result": {"31": 20, "30": 70.5}, "balanceGold": 3}})"));
    ASSERT_EQ(model.answerDistributions.size(), 2u);
    double total = 0;
    // Summing the percentages makes the check independent of the order in which the answer ids are
    // stored.
    for (const auto& d : model.answerDistributions) total += d.percent;
    EXPECT_DOUBLE_EQ(total, 90.5);

    model.requestedBoosterType = game::C_Booster::FIFTY_FIFTY;
    model.setBoosterData(json::parse(R"({"result": [30, 33]})"));
    EXPECT_EQ(model.fiftyFiftyAnswerIds, (std::vector<std::int64_t>{30, 33}));

    model.requestedBoosterType = game::C_Booster::AVERAGE;
    model.setBoosterData(json::parse(R"({"result": {"average": 1820}})"));
    EXPECT_EQ(model.boosterAverage, 1820);

    model.requestedBoosterType = game::C_Booster::INTERVAL;
    model.setBoosterData(json::parse(R"({"result": {"startValue": 1700, "endValue": 1900}})"));
    EXPECT_EQ(model.boosterIntervalStartVal, 1700);
    EXPECT_EQ(model.boosterIntervalEndVal, 1900);

    // Recruiting revives all three soldiers, also those that were not in the starting army.
    std::vector<std::int64_t> starting{1, 2, 4, 8, 16};
    model.updatePlayerUnits({1, 2}, 0, &starting);
    model.requestedBoosterType = game::C_Booster::RECRUIT_ARMY;
    model.setBoosterData(json::parse(R"({"result": null})"));
    // Units 0 and 1 were alive, and recruiting adds 4, 5 and 6. Towers 2 and 3 were in the
    // starting army but stay down, as the booster concerns soldiers only.
    EXPECT_EQ(alive(0), "1100111");
    // The recruits can attack at once, while the king and the tower that were alive gain nothing.
    EXPECT_EQ(canAttack(0), "0000111");
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, BoosterPricesFromTheConfiguration) {
    const json base = json::parse(R"({"questionInterval": {"gold": 10, "diamonds": 0},
        "questionAverage": {"gold": 12, "diamonds": 1}, "question5050": {"gold": 15, "diamonds": 0},
        "questionDistribution": {"gold": 8, "diamonds": 0}, "destroy_tower": {"gold": 30, "diamonds": 2},
        "restore_tower": {"gold": 25, "diamonds": 0}})");
    // The recruit prices may come as an object with the keys "1" to "3" or as an array. Array
    // positions start at 0, so the first element is a null filler and the same numbers still lead
    // to the same prices.
    for (json recruit : {json::parse(R"({"1": {"gold": 20, "diamonds": 0}, "2": {"gold": 40, "diamonds": 0},
                                        "3": {"gold": 60, "diamonds": 5}})"),
                         json::parse(R"([null, {"gold": 20, "diamonds": 0}, {"gold": 40, "diamonds": 0},
                                        {"gold": 60, "diamonds": 5}])")}) {
        json prices = base;
        prices["recruit"] = recruit;
        model.setBattleBoosterPrices(prices);
        for (auto [name, gold] : {std::pair{"recruit1", 20}, {"recruit2", 40}, {"recruit3", 60}}) {
            auto price = model.getBoosterPrice(name);
            ASSERT_TRUE(price) << name;
            EXPECT_EQ(price->type, name);
            EXPECT_EQ(price->goldPrice, gold);
            EXPECT_EQ(price->unitId, 0);
        }
        EXPECT_EQ(model.getBoosterPrice("recruit3")->diamondsPrice, 5);
        EXPECT_EQ(model.getBoosterPrice("destroy_tower")->diamondsPrice, 2);
        EXPECT_EQ(model.getBoosterPrice("question5050")->goldPrice, 15);
        // The plain name is just the container: its three entries are stored as recruit1 to
        // recruit3. Asking for a name that has no price gives an empty result and no report.
        EXPECT_FALSE(model.getBoosterPrice("recruit"));
        EXPECT_FALSE(model.getBoosterPrice("mapFortify"));
    }
    EXPECT_TRUE(reports.empty());

    json partial = base;
    partial.erase("question5050");
    // nlohmann turns the inner list of key and value pairs into an object, so this is an array of
    // null and one price.
    partial["recruit"] = json::array({nullptr, {{"gold", 20}, {"diamonds", 0}}});
    model.setBattleBoosterPrices(partial);
    // The complete table set in the loop had this price, so finding none shows that a new table
    // replaces the old one.
    EXPECT_FALSE(model.getBoosterPrice("question5050"));
    EXPECT_TRUE(model.getBoosterPrice("recruit1"));
    EXPECT_FALSE(model.getBoosterPrice("recruit2"));
    EXPECT_EQ(reports.size(), 3u); // question5050, recruit 2 and 3
}

TEST_F(BattleModelTest, FriendFilters) {
    // A reply without a friends list is refused, and the list does not count as loaded.
    EXPECT_FALSE(model.setFriends(json{{"data", json::object()}}));
    EXPECT_FALSE(model.friendsLoaded);
    ASSERT_TRUE(model.setFriends(json::parse(R"({"data": {"friends": [
        {"id": 1, "name": "alice smith", "isIngameFriend": true, "inBattle": false},
        {"id": 2, "name": "Bob", "isIngameFriend": false, "inBattle": false},
        {"id": 3, "name": "ALICE Jones", "isIngameFriend": true, "inBattle": true},
        {"id": 4, "name": "Андрей Жуков", "isIngameFriend": true},
        {"id": 5, "name": "Élodie Müller", "isIngameFriend": false}]}})")));
    EXPECT_TRUE(model.friendsLoaded);

    using Names = std::vector<std::string>;
    // ALICE Jones is missing because friends in a battle are left out unless asked for. The last
    // two entries have no inBattle field and count as free.
    EXPECT_EQ(names(model.getFriends()), (Names{"alice smith", "Bob", "Андрей Жуков", "Élodie Müller"}));
    EXPECT_EQ(names(model.getFriends("ALICE")), (Names{"alice smith"}));
    EXPECT_EQ(names(model.getFriends("ALICE", true)), (Names{"alice smith", "ALICE Jones"}));
    // Case is ignored outside ASCII as well, and the text may match anywhere in the name, here at
    // the start of the second word.
    EXPECT_EQ(names(model.getFriends("жУК")), (Names{"Андрей Жуков"}));
    // The filter is matched as one string, so it can run across the space between two names.
    EXPECT_EQ(names(model.getFriends("éLODIE MÜ")), (Names{"Élodie Müller"}));
    EXPECT_EQ(names(model.getGameFriends()), (Names{"alice smith", "Андрей Жуков"}));
    EXPECT_EQ(names(model.getGameFriends("", true)), (Names{"alice smith", "ALICE Jones", "Андрей Жуков"}));

    // With the in-battle friends and no filter: the model's own list, whose entries are the model's.
    auto own = model.getFriends("", true);
    // Shared pointers compare by address, so this means the very same list object and not just
    // equal contents. getGameFriends below builds a new list for each call.
    EXPECT_EQ(own, model.getFriends("", true));
    EXPECT_NE(model.getGameFriends("", true), model.getGameFriends("", true));
    own->itemAt(1).as<game::ShortPlayerInfo>()->selected = true;
    // A filtered list is new, but it holds the same player objects, so a selection made through
    // one list shows in the other. Bob is at index 1 in both, as the friend left out comes after
    // him.
    EXPECT_TRUE(model.getFriends()->itemAt(1).as<game::ShortPlayerInfo>()->selected);
    // With no name to filter by, the list comes back itself and not as a copy.
    EXPECT_EQ(BattleModel::applyNameFilter(own), own);

    model.clearFriends();
    EXPECT_FALSE(model.friendsLoaded);
    EXPECT_TRUE(model.getFriends("", true)->empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleModelTest, CleanResetsTheBattleButKeepsTheLists) {
    playAs(true);
    model.setBattlefield(battlefield());
    // Gives clean() something to reset: a won battle and an accepted rematch, both checked below.
    model.setEndGameData(json::parse(R"({"isWinner": true, "rematch": {"id": 3, "state": "accept"}})"));
    model.questionCounter = 4;
    model.requestedBoosterType = "question5050";
    model.setActiveBattles(json::array());
    model.clean();
    // The armies become absent again, not merely dead, so initBattlefield can fill them for the
    // next battle.
    EXPECT_TRUE(model.getUnits(0).empty());
    EXPECT_TRUE(model.getUnits(1).empty());
    EXPECT_FALSE(model.isGameWinner);
    EXPECT_EQ(model.questionCounter, 0);
    EXPECT_EQ(model.rematchState, "");
    EXPECT_EQ(model.requestedBoosterType, "");
    // The idle value is this name and not an empty string, so code that tests for a pending screen
    // must compare with it.
    EXPECT_EQ(model.pendingScreen, "null_screen");
    EXPECT_TRUE(model.battlesLoaded);
    EXPECT_TRUE(model.currentBattle); // flow state stays
}

TEST(BattleModelConstants, ColoursAndStates) {
    EXPECT_EQ(BattleModel::PLAYER_COLORS[0], 0xFF4C16u);
    EXPECT_EQ(BattleModel::PLAYER_COLORS[1], 0xC43AECu);
    EXPECT_EQ(BattleModel::getStateColor(1), 0xD551C0u);
    EXPECT_EQ(BattleModel::getStateColor(2), 0x55FF55u);
    EXPECT_EQ(BattleModel::getStateColor(3), 0x55FF55u);
    EXPECT_EQ(BattleModel::getStateColor(4), 0x93CFE5u);
    // A state without a colour of its own gives 0 instead of failing.
    EXPECT_EQ(BattleModel::getStateColor(9), 0u);
    // 16 is 1 shifted left by 4, so bit and index convert into each other without loss.
    EXPECT_EQ(BattleModel::serverToLocalUnitId(16), 4);
    EXPECT_EQ(BattleModel::localToServerUnitId(4), 16);
}
