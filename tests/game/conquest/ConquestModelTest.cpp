/*
 * Drives a ConquestModel the way server messages would and checks what it derives. A fixture joins
 * the model to a real event dispatcher and a signed-in player, and records the types of three
 * kinds of event. Small builders make users and map entries, and two helpers turn boolean flags
 * into strings so that a whole state compares in one line. Most tests call startMatch first, feed
 * the model through its setters and then read its public fields. An ErrorCapture in scope counts
 * the reports made for input the model cannot place.
 */
#include "game/models/ConquestModel.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

using namespace game;
using nlohmann::json;
using testing_support::ErrorCapture;

namespace {

// The ids must be consecutive and in this order, because the tie test forms them as ME + i. None
// may be 0, which marks an empty slot, or 10 or 42, which stand for players the match does not
// hold.
constexpr std::int64_t ME = 7;
constexpr std::int64_t ANN = 8;
constexpr std::int64_t BOB = 9;

// All fields follow from the id, so a wrong mapping shows: user(7, 70) has 70 points, the name
// "name7" and power 1007.
ConquestUser user(std::int64_t id, std::int64_t points = 0) {
    return {id, points, "name" + std::to_string(id), "http://a/" + std::to_string(id), "fr", 1000 + id};
}

// Takes the territory number counted from 1 and stores the id counted from 0, so entry(9, ANN, 3)
// is id 8 with three towers. Points are fixed at 50, the value startMatch uses.
TerritoryEntry entry(int number, std::optional<std::int64_t> owner, int towers = 0, std::string action = {},
                     bool fortify = false) {
    return {number - 1, owner, towers, std::move(action), fortify, 50};
}

// The derived flags of a territory, as letters: s(elected), S(tart of attack), L(oss), W(in),
// C(astle attack); "" when none.
std::string flagsOf(const TerritoryState& t) {
    // Letters are appended in this fixed order, so expected strings must follow it: a won
    // territory whose towers changed is "WC", never "CW".
    std::string out;
    if (t.wasSelected) out += 's';
    if (t.attackStart) out += 'S';
    if (t.attackLoss) out += 'L';
    if (t.attackWin) out += 'W';
    if (t.castleAttack) out += 'C';
    return out;
}

// The model's own derived flags, as words.
std::string modelFlags(const ConquestModel& m) {
    std::string out;
    // Puts a space before each word but the first. Expected strings must list the words in the
    // order of the calls below, as in "capitalLost territoryLost success defeated".
    auto add = [&out](bool on, const char* word) {
        if (on) out += std::string(out.empty() ? "" : " ") + word;
    };
    add(m.capitalAttack, "capitalAttack");
    add(m.capitalWon, "capitalWon");
    add(m.capitalLost, "capitalLost");
    add(m.territoryWon, "territoryWon");
    add(m.territoryLost, "territoryLost");
    add(m.territoryAttackSuccess, "success");
    add(m.territoryAttackFail, "fail");
    add(m.playerDefeated, "defeated");
    return out;
}

// GoogleTest builds a new fixture for each test, so no match state passes from one test to the
// next. Within a test the model keeps its state from call to call, and many expectations count on
// that.
class ConquestModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        signedIn->id = ME;
        signedIn->name = "Me";
        model.use(dispatcher, signedIn);
        model.init();
        // Only these three event types are recorded, so a test that compares the events list says
        // nothing about others the model may send.
        for (const char* type : {MainGameEvent::CONQUEST_PLAYER_POINTS_UPDATED,
                                 MainGameEvent::ATTACK_ORDER_UPDATED, MainGameEvent::ATTACK_PHASE_STARTED})
            subscriptions.push_back(dispatcher.addEventListener(type, [this](engine::Event& e) {
                // The pointer form of dynamic_cast gives null on a mismatch instead of throwing.
                // The expectation is not fatal, so the type is still recorded after a failure.
                EXPECT_NE(dynamic_cast<MainGameEvent*>(&e), nullptr);
                events.push_back(e.type());
            }));
    }

    // A match of the three players, started as the controller starts one.
    void startMatch() {
        // The slots must exist before setPlayers fills them; a list given earlier is reported and
        // places nobody. The result is ME in slot 0, ANN in slot 1 and BOB in slot 2, which the
        // other tests take for granted.
        model.initTerritories(50);
        model.initPlayers();
        model.setPlayers({user(ME), user(ANN), user(BOB)});
    }

    // Uses at(), so a test that reads a slot before initPlayers gets an exception instead of
    // undefined behaviour.
    std::shared_ptr<Player> slot(int i) { return model.conquestPlayers.at(i); }
    // Counts from 1 like entry(), so territory(9) is the element at index 8.
    TerritoryState& territory(int number) { return *model.conquestMapState.at(number - 1); }

    // Members are destroyed in reverse order, so the dispatcher declared first outlives both the
    // model and the subscriptions.
    engine::EventDispatcher dispatcher;
    std::shared_ptr<Player> signedIn = std::make_shared<Player>();
    ConquestModel model;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

} // namespace

TEST_F(ConquestModelTest, ANewMatchHasFreeTerritoriesAndColouredSlots) {
    EXPECT_TRUE(model.conquestMapState.empty());
    EXPECT_TRUE(model.conquestPlayers.empty());
    // The four rounds are there before any match starts, and only their contents are empty. The
    // check is fatal because later code indexes rounds 0 to 3.
    ASSERT_EQ(model.attacksOrder.size(), 4u);
    for (const auto& round : model.attacksOrder) EXPECT_TRUE(round.empty());

    // Set by hand so that the check below proves the init calls reset it, rather than finding the
    // default value.
    model.attackPhase = true;
    model.initTerritories(40);
    model.initPlayers();
    EXPECT_FALSE(model.attackPhase);
    ASSERT_EQ(model.conquestMapState.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const TerritoryState& t = *model.conquestMapState[i];
        EXPECT_EQ(t.id, i);
        EXPECT_EQ(t.points, 40);
        EXPECT_FALSE(t.ownedBy);
        EXPECT_EQ(t.castleLevel, 0);
        EXPECT_EQ(flagsOf(t), "");
        EXPECT_FALSE(t.isFortify);
    }
    ASSERT_EQ(model.conquestPlayers.size(), 3u);
    // Colours belong to the slot index: they are checked here before any player has been placed.
    const std::uint32_t colours[] = {0xFF4C16, 0x9DD711, 0x58A3FF};
    const std::uint32_t pale[] = {0xFBD4C9, 0xE7F4C7, 0xD7E7FB};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot(i)->localId, i);
        EXPECT_EQ(slot(i)->color, colours[i]);
        EXPECT_EQ(slot(i)->inactiveColor, pale[i]);
    }
    EXPECT_EQ(ConquestModel::MAX_HEARTS, 5);
}

TEST_F(ConquestModelTest, PlayersTakeSlotsInTheOrderTheServerFirstListsThem) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::int64_t>> lists; // successive users lists
        std::vector<std::int64_t> slotIds;            // the id in slot 0, 1, 2 afterwards (0: none)
    };
    const std::vector<Case> cases = {
        {"only me", {{ME}}, {ME, 0, 0}},
        {"me and one opponent", {{ANN, ME}}, {ME, ANN, 0}},
        {"three, me first", {{ME, ANN, BOB}}, {ME, ANN, BOB}},
        {"three, me last", {{BOB, ANN, ME}}, {ME, BOB, ANN}},
        {"three, me between", {{ANN, ME, BOB}}, {ME, ANN, BOB}},
        {"a later list keeps the slots", {{ME, ANN, BOB}, {BOB, ME, ANN}}, {ME, ANN, BOB}},
        // The second opponent first appears in a later list, named before the first one: it
        // takes the free slot and the first opponent keeps its own.
        {"a late opponent takes the free slot", {{ME, ANN}, {BOB, ANN, ME}}, {ME, ANN, BOB}},
        {"opponents before me", {{ANN}, {BOB}, {ME}}, {ME, ANN, BOB}},
    };
    // The signed-in user gets slot 0 wherever the list names them; opponents fill slots 1 and 2 in
    // order of first appearance. For {BOB, ANN, ME}, BOB takes 1, ANN takes 2 and ME still takes
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh slots for each case. The model is shared by the whole loop, and a slot keeps its
        // player across lists, so the previous case would otherwise decide the outcome.
        model.initPlayers();
        for (const auto& list : c.lists) {
            std::vector<ConquestUser> users;
            for (std::int64_t id : list) users.push_back(user(id, id * 10));
            model.setPlayers(users);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(slot(i)->id, c.slotIds[i]) << "slot " << i;
            if (c.slotIds[i] != 0) {
                // Compares pointers: the lookup must return the very object held in the slot, not
                // an equal copy.
                EXPECT_EQ(model.getPlayerById(c.slotIds[i]), slot(i));
            }
        }
        EXPECT_EQ(model.localPlayer, slot(0));
    }

    // Each list refreshes the data of the slots; the signed-in user's own record is not touched.
    model.initPlayers();
    model.setPlayers({user(ME, 5), user(ANN, 6)});
    // This list leaves out ANN. Her slot must keep the 6 points from the list before, so a list
    // updates only the players it names.
    model.setPlayers({{ME, 120, "Server name", "http://x/me", "it", 1400}});
    EXPECT_EQ(slot(0)->conquestPoints, 120);
    EXPECT_EQ(slot(0)->name, "Server name");
    EXPECT_EQ(slot(0)->avatarURL, "http://x/me");
    EXPECT_EQ(slot(0)->country, "it");
    EXPECT_EQ(slot(0)->power, 1400);
    EXPECT_EQ(slot(1)->conquestPoints, 6);
    // Slot 0 is a separate object from the signed-in player, which is why the server's name and
    // points can be written to it without changing signedIn.
    EXPECT_NE(slot(0), signedIn);
    EXPECT_EQ(signedIn->name, "Me");
    EXPECT_EQ(signedIn->conquestPoints, 0);
    EXPECT_EQ(model.getPlayerById(42), nullptr);
}

TEST_F(ConquestModelTest, PlayersThatFitNoSlotAreReportedAndLeftOut) {
    ErrorCapture errors;
    model.setPlayers({user(ME)}); // before the match has slots
    EXPECT_EQ(errors.reports.size(), 1u);

    model.initPlayers();
    // User 10 is a third opponent and finds slots 1 and 2 taken. ME comes last and still fits,
    // because opponents cannot use slot 0.
    model.setPlayers({user(ANN), user(BOB), user(10), user(ME)});
    EXPECT_EQ(model.getPlayerById(10), nullptr);
    EXPECT_EQ(slot(0)->id, ME);
    EXPECT_EQ(slot(1)->id, ANN);
    EXPECT_EQ(slot(2)->id, BOB);
    // The count is cumulative: one report from the list given before the slots existed and one for
    // user 10.
    EXPECT_EQ(errors.reports.size(), 2u);
}

// One row of the sequence test. Rows depend on those before them, so inserting, removing or moving
// one changes what the later rows must expect.
struct StepCase {
    const char* name;
    std::vector<TerritoryEntry> map;
    std::map<int, std::string> flags; // territory number -> derived flags; the others have none
    std::string model;                // the model's derived flags
    // Optional extra check, run after the flags are compared; an empty function is skipped.
    std::function<void(const ConquestModel&)> check = {};
};

// One match from the first state to the last, a map state at a time; each state's flags
// describe that step only.
TEST_F(ConquestModelTest, MapStatesInSequenceDeriveWhatChanged) {
    startMatch();
    std::shared_ptr<Player> me = slot(0), ann = slot(1), bob = slot(2);
    const std::vector<StepCase> steps = {
        {"the first state places the capitals",
         {entry(1, ME, 3), entry(9, ANN, 3), entry(17, BOB, 3), entry(5, std::nullopt)},
         {{1, "sC"}, {9, "sC"}, {17, "sC"}},
         ""},
        {"free selection",
         {entry(2, ME, 0, "freeSelect"), entry(3, std::nullopt, 0, "freeSelect")},
         {{2, "s"}, {3, "s"}},
         ""},
        {"nothing changed", {entry(2, ME)}, {}, ""},
        {"an attack on Ann's capital starts",
         {entry(2, ME, 0, "inAttack"), entry(9, ANN, 3, "attackStart")},
         {{9, "S"}},
         "capitalAttack",
         [ann](const ConquestModel& m) { EXPECT_EQ(m.defendingPlayer, ann); }},
        {"the attack fails",
         {entry(9, ANN, 3, "attackLoss")},
         {{9, "L"}},
         "fail",
         [](const ConquestModel& m) { EXPECT_EQ(m.defendingPlayer, nullptr); }},
        {"Ann's towers fall from 3 to 2", {entry(9, ANN, 2)}, {{9, "C"}}, ""},
        {"I win a territory from Bob",
         {entry(16, BOB), entry(16, ME, 0, "attackWin")},
         {{16, "sW"}},
         "territoryWon success"},
        {"an attackWin whose owner stays", {entry(16, ME, 0, "attackWin")}, {{16, "W"}}, ""},
        {"fortify", {entry(2, ME, 0, {}, true)}, {}, ""},
        {"an air strike takes Bob's towers while he keeps his capital",
         {entry(17, BOB, 0, {})},
         {{17, "C"}},
         ""},
        {"Bob takes my territory", {entry(16, BOB, 0, "attackWin")}, {{16, "W"}}, "territoryLost success"},
        {"Bob takes my capital",
         {entry(1, BOB, 0, "attackWin")},
         {{1, "WC"}},
         "capitalLost territoryLost success defeated"},
        {"the final state: I take Ann's capital",
         {entry(9, ME, 0, "attackWin")},
         {{9, "WC"}},
         "capitalWon territoryWon success defeated"},
    };
    for (const StepCase& step : steps) {
        SCOPED_TRACE(step.name);
        ErrorCapture errors;
        model.setTerritories(step.map);
        // Checks all 18 territories, not just those in the list, so a flag left over from an
        // earlier step fails here even if the new list does not mention its territory.
        for (int n = 1; n <= 18; ++n) {
            auto it = step.flags.find(n);
            EXPECT_EQ(flagsOf(territory(n)), it == step.flags.end() ? "" : it->second) << "territory " << n;
        }
        EXPECT_EQ(modelFlags(model), step.model);
        EXPECT_TRUE(errors.reports.empty());
        if (step.check) step.check(model);
    }
    // What the states left behind.
    EXPECT_EQ(territory(1).ownedBy, bob);
    EXPECT_EQ(territory(1).castleLevel, 0);
    EXPECT_EQ(territory(9).ownedBy, me);
    EXPECT_EQ(territory(3).ownedBy, nullptr);
    // Unlike the derived flags, fortification lasts: later lists do not name territory 2, and it
    // stays fortified.
    EXPECT_TRUE(territory(2).isFortify);
    EXPECT_EQ(territory(5).points, 50);
    // The capital index counts from 0 and keeps its value after the capital falls: territory 1 now
    // belongs to Bob, yet my index is still 0.
    EXPECT_EQ(me->capitalIndex, 0);
    EXPECT_EQ(ann->capitalIndex, 8);
    EXPECT_EQ(bob->capitalIndex, 16);
}

TEST_F(ConquestModelTest, TheLastAttackEntryNamesTheDefender) {
    startMatch();
    // Gives each player a capital first, so that the next list has earlier owners and towers to be
    // compared with.
    model.setTerritories({entry(1, ME, 3), entry(9, ANN, 3), entry(17, BOB, 3)});
    model.setTerritories(
        {entry(9, ANN, 3, "attackStart"), entry(4, std::nullopt), entry(17, BOB, 0, "inAttack")});
    // Both 9 (attackStart) and 17 (inAttack) name a defender, and the later entry wins, so it is
    // Bob. The entry for 4 between them has no action.
    EXPECT_EQ(model.defendingPlayer, slot(2));
    EXPECT_TRUE(model.capitalAttack); // Ann's capital
    // A territory that loses its owner to nobody changes hands.
    model.setTerritories({entry(2, ANN)});
    model.setTerritories({entry(2, std::nullopt)});
    EXPECT_EQ(flagsOf(territory(2)), "W");
    EXPECT_TRUE(model.territoryAttackSuccess);
}

TEST_F(ConquestModelTest, MapEntriesNamingNothingHeldAreReportedAndSkipped) {
    ErrorCapture errors;
    model.setTerritories({entry(1, ME)}); // before the territories exist
    EXPECT_EQ(errors.reports.size(), 1u);

    startMatch();
    // Drops the report from the early call, so the final count covers only the list below.
    errors.reports.clear();
    // Five entries give four reports: the unknown owner 42, the ids 18 and -1 on either side of
    // the valid range 0 to 17, and towers without an owner. The two bad ids are written out as raw
    // entries, which count from 0. The valid first entry must still take effect.
    model.setTerritories({entry(1, ME),
                          entry(2, 42, 3),
                          {18, ME, 0, "", false, 1},
                          {-1, ME, 0, "", false, 1},
                          entry(3, std::nullopt, 2)});
    EXPECT_EQ(territory(1).ownedBy, slot(0));
    EXPECT_EQ(territory(2).ownedBy, nullptr) << "an unknown owner leaves the territory as it was";
    EXPECT_EQ(flagsOf(territory(2)), "");
    EXPECT_EQ(territory(3).castleLevel, 2) << "towers without an owner: no capital index, the rest is kept";
    EXPECT_EQ(errors.reports.size(), 4u);
}

TEST_F(ConquestModelTest, SelectionsStartTheAttackPhaseOnceAndClearWithTheLocalChoice) {
    startMatch();
    ErrorCapture errors;
    model.setSelectState(TerritorySelection{ANN, {2, 3}, false, "freeSelect"});
    EXPECT_TRUE(model.selectionActive);
    EXPECT_EQ(model.selectingPlayer, slot(1));
    EXPECT_EQ(model.selectableTerritoryIds, (std::vector<int>{2, 3}));
    EXPECT_FALSE(model.localSelect);
    EXPECT_FALSE(model.attackPhase);

    // The first "attack" selection turns on attackPhase and sends the event. The second finds the
    // phase already on, so only one event is recorded.
    model.setSelectState(TerritorySelection{ME, {4}, true, "attack"});
    EXPECT_TRUE(model.attackPhase);
    EXPECT_TRUE(model.localSelect);
    model.setSelectState(TerritorySelection{ME, {5}, true, "attack"});
    EXPECT_EQ(events, (std::vector<std::string>{"ATTACK_PHASE_STARTED"}));

    // No selection clears the active flag, the territory ids and localSelect, but the last player
    // and action stay readable.
    model.setSelectState(std::nullopt);
    EXPECT_FALSE(model.selectionActive);
    EXPECT_TRUE(model.selectableTerritoryIds.empty());
    EXPECT_FALSE(model.localSelect) << "a tap is no longer forwarded";
    EXPECT_EQ(model.selectingPlayer, slot(0));
    EXPECT_EQ(model.selectAction, "attack");

    for (const char* action : {"fortify", "airStrike"}) {
        model.setSelectState(TerritorySelection{ME, {6}, true, action});
        EXPECT_EQ(model.selectAction, action);
    }
    EXPECT_TRUE(errors.reports.empty());

    // An unknown player id leaves no selecting player, instead of keeping the previous one, and is
    // reported.
    model.setSelectState(TerritorySelection{42, {6}, false, "x"});
    EXPECT_EQ(model.selectingPlayer, nullptr);
    EXPECT_EQ(errors.reports.size(), 1u);

    // A new match has its own attack phase.
    model.initTerritories(50);
    // initTerritories alone has reset the attack phase, so this selection sends a second event.
    model.setSelectState(TerritorySelection{ME, {1}, true, "attack"});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ConquestModelTest, ANewAttackOrderReplacesTheOldOneWhole) {
    startMatch();
    ErrorCapture errors;
    // Each round pairs player ids with an active flag. Ids are resolved to the slot objects in the
    // order given, and activeRounds runs parallel to attacksOrder.
    model.setAttackOrder(std::vector<AttackRound>{
        {{ME, ANN, BOB}, true}, {{ANN, BOB, ME}, false}, {{BOB}, false}, {{ME, BOB}, false}});
    EXPECT_EQ(model.attacksOrder[0], (std::vector<std::shared_ptr<Player>>{slot(0), slot(1), slot(2)}));
    EXPECT_EQ(model.attacksOrder[3], (std::vector<std::shared_ptr<Player>>{slot(0), slot(2)}));
    EXPECT_EQ(model.activeRounds, (std::vector<bool>{true, false, false, false}));

    // Fewer rounds and shorter ones: nothing of the earlier order stays behind.
    model.setAttackOrder(std::vector<AttackRound>{{{BOB}, false}, {{}, true}});
    EXPECT_EQ(model.attacksOrder[0], (std::vector<std::shared_ptr<Player>>{slot(2)}));
    EXPECT_TRUE(model.attacksOrder[1].empty());
    EXPECT_TRUE(model.attacksOrder[2].empty());
    EXPECT_TRUE(model.attacksOrder[3].empty());
    // A round may be active without holding any players, as round 1 is here; the flag does not
    // depend on its contents. Missing rounds become inactive.
    EXPECT_EQ(model.activeRounds, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(errors.reports.empty());

    // An absent order means no change, which differs from a shorter list: the list above emptied
    // the rounds it did not name.
    model.setAttackOrder(std::nullopt);
    EXPECT_EQ(events.size(), 2u) << "unchanged, and no update";
    EXPECT_EQ(model.attacksOrder[0].size(), 1u);

    // The unknown id 42 is dropped and reported, and ANN moves up to the first place, so a round
    // never holds a null entry for it.
    model.setAttackOrder(std::vector<AttackRound>{{{42, ANN}, true}});
    EXPECT_EQ(model.attacksOrder[0], (std::vector<std::shared_ptr<Player>>{slot(1)}));
    EXPECT_EQ(errors.reports.size(), 1u);

    model.clean();
    for (const auto& round : model.attacksOrder) EXPECT_TRUE(round.empty());
}

TEST_F(ConquestModelTest, PointsAndTheActivePlayerFollowTheirIds) {
    startMatch();
    ErrorCapture errors;
    model.setPlayerPoints({{ANN, 70}, {BOB, 30}});
    EXPECT_EQ(slot(1)->conquestPoints, 70);
    EXPECT_EQ(slot(2)->conquestPoints, 30);
    // An empty list still sends the update event, which makes two events for two calls.
    model.setPlayerPoints({});
    EXPECT_EQ(events, (std::vector<std::string>(2, "CONQUEST_PLAYER_POINTS_UPDATED")));

    model.setActivePlayer(BOB);
    EXPECT_EQ(model.activePlayer, slot(2));
    // An absent id keeps the active player, while the unknown id 42 further down clears it and is
    // reported.
    model.setActivePlayer(std::nullopt);
    EXPECT_EQ(model.activePlayer, slot(2));
    EXPECT_TRUE(errors.reports.empty());

    model.setPlayerPoints({{42, 1}});
    model.setActivePlayer(42);
    EXPECT_EQ(model.activePlayer, nullptr);
    EXPECT_EQ(errors.reports.size(), 2u);
}

TEST_F(ConquestModelTest, AQuestionAndItsAnswersBelongToTheSlots) {
    startMatch();
    ErrorCapture errors;
    model.setQuestion(
        QuestionMessage::fromData({{"question",
                                    {{"id", 5},
                                     {"text", "Which?"},
                                     {"answers", {{{"id", 1}, {"text", "a"}}, {{"id", 2}, {"text", "b"}}}}}},
                                   {"isActive", true},
                                   {"users", {{{"id", BOB}}, {{"id", ME}}}},
                                   {"time", 26}}));
    ASSERT_TRUE(model.currentQuestion);
    EXPECT_EQ(model.currentQuestion->text, "Which?");
    EXPECT_TRUE(model.currentQuestion->localUserIsActive);
    // Participants keep the order of the message, BOB before ME, not the order of the slots.
    EXPECT_EQ(model.currentQuestion->participatingUsers,
              (std::vector<std::shared_ptr<Player>>{slot(2), slot(0)}));

    // Territory 9 passes from ANN to BOB within one list. The defender is the owner named by the
    // attackStart entry, so it is Bob, and defensePointsWon below depends on him.
    model.setTerritories({entry(9, ANN, 3), entry(9, BOB, 3, "attackStart")});
    ASSERT_EQ(model.defendingPlayer, slot(2));
    auto answer = [](std::int64_t id, double time, bool correct) {
        return json{{"user", {{"id", id}}},
                    {"answerValue", 2},
                    {"answerTime", time},
                    {"isCorrect", correct},
                    {"rank", 1},
                    {"timestamp", 1},
                    {"id", 3}};
    };
    model.onAllAnswersReceived(
        QuestionResultsMessage::fromData({{"usersAnswers", {answer(ME, 4.5, true), answer(BOB, 9, true)}},
                                          {"question", {{"correctAnswer", 2}}}}));
    ASSERT_EQ(model.allAnswers.size(), 2u);
    EXPECT_EQ(model.allAnswers[0]->givenByPlayer, slot(0));
    EXPECT_EQ(model.allAnswers[0]->time, 0);
    // The stored time is not the raw answerTime: Bob's 9 becomes 3, and my 4.5 becomes 0.
    EXPECT_EQ(model.allAnswers[1]->time, 3);
    EXPECT_EQ(model.currentQuestion->rightAnswer, "2");
    // True while the defender Bob has a right answer; the second set of answers below has him
    // wrong and turns it false.
    EXPECT_TRUE(model.defensePointsWon);
    EXPECT_TRUE(model.questionTie());
    EXPECT_TRUE(errors.reports.empty());

    // An answer of a player the match does not hold is left out.
    model.onAllAnswersReceived({answer(42, 8, true), answer(BOB, 8, false)}, "1");
    // The new answers replace the earlier two instead of joining them, and user 42's answer is
    // left out, so only Bob's remains.
    ASSERT_EQ(model.allAnswers.size(), 1u);
    EXPECT_FALSE(model.defensePointsWon);
    EXPECT_EQ(errors.reports.size(), 1u);
}

TEST_F(ConquestModelTest, AQuestionTieIsTwoRightAnswersToAMultipleChoiceQuestion) {
    startMatch();
    struct Case {
        bool numeric;
        std::vector<bool> correct;
        bool tie;
    };
    const std::vector<Case> cases = {
        {false, {true, true}, true},        {true, {true, true}, false},   {false, {true}, false},
        {false, {true, true, true}, false}, {false, {true, false}, false}, {false, {}, false},
    };
    for (const Case& c : cases) {
        // A new question for each case, since whether it is numeric is part of what decides a tie.
        model.setQuestion({{"id", 1}, {"text", "q"}, {"isNumeric", c.numeric}}, true, {ME, ANN}, 20);
        std::vector<json> answers;
        // Gives the answers to ids 7, 8 and 9 in turn. In the case of three right answers the
        // third is BOB's, who is not among the participants {ME, ANN}; it must still count, or the
        // remaining two would make a tie.
        for (std::size_t i = 0; i < c.correct.size(); ++i)
            answers.push_back({{"user", {{"id", ME + static_cast<std::int64_t>(i)}}},
                               {"answerValue", 1},
                               {"answerTime", 7},
                               {"isCorrect", c.correct[i]}});
        // Every answer has the value 1, matching the right answer "1", so in the {true, false}
        // case only isCorrect can rule out the tie.
        model.onAllAnswersReceived(answers, "1");
        EXPECT_EQ(model.questionTie(), c.tie) << c.numeric << " " << c.correct.size();
    }
}
