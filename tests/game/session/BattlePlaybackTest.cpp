// The battle controller's playback of the server's screens, its questions, boosters and targets,
// against the local game server's battle scripts (battle.json, battle-turn.json) on the manual
// clock. The test stands in for the battle screen's mediator: it reports each battle screen
// ready and answers the events a player would.
#include "tests/game/session/BattleFixture.hpp"

#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/data/UnitRef.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/UnitModel.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"

using game::BattleEvent;
using game::MainGameEvent;
using session_test::BattleTest;
using session_test::errorReply;
using session_test::json;

namespace {

// Reports every battle screen ready, as its mediator does once the screen is built.
class BattleScreenStandIn : public engine::Injectable {
public:
    // Keeps the address of the container's dispatcher, not a copy, so the dispatcher has to
    // outlive this object. The registration with onViewAdded is what later brings each new
    // BattleScreen to viewAdded.
    void inject(engine::Container& c) override {
        dispatcher_ = &c.dispatcher();
        c.onViewAdded<game::BattleScreen>(this, &BattleScreenStandIn::viewAdded);
    }
    // Notes the time before the ready event goes out, so that the entry in readyAt is already
    // there for whatever the event sets off. The view itself is not looked at: its arrival is the
    // whole signal.
    void viewAdded(const std::shared_ptr<game::BattleScreen>&) {
        readyAt.push_back(engine::Clock::main().now());
        MainGameEvent ready(MainGameEvent::NAVIGATION_COMPLETE);
        dispatcher_->dispatchEvent(ready);
    }
    // One clock time per battle screen, in order of arrival. The last entry plus
    // PLAYBACK_START_DELAY is the zero point of a battle's timeline, and a growing size tells
    // openListed that a new screen has come.
    std::vector<double> readyAt;

private:
    // Null until inject has run; viewAdded uses it without a check, which holds because inject is
    // also what registers viewAdded.
    engine::EventDispatcher* dispatcher_ = nullptr;
};

// One expected event: its type and when, in seconds after a reference time. A type named twice
// in one table means its next occurrence.
struct Step {
    // Matched against the type of the dispatched event as a plain string.
    std::string type;
    // Seconds after the reference time given to expectTimeline, which accepts a difference of up
    // to 0.06 s.
    double at;
};

// Adds a recorder's view of the battle to the fixture: marks into the event log and into the
// request log, waits that move the clock frame by frame, and the player's acts sent as events. The
// two kinds of mark index different logs and must not be mixed: eventMark goes with timeOf,
// payloadOf, countSince and expectTimeline, mark with battleWire and formsOf.
class PlaybackTest : public BattleTest {
protected:
    PlaybackTest() {
        defaultFiles = {"social.json", "battle.json", "battle-turn.json"};
        withBattleScreen = false;
        moreObjects = [this](engine::Container& c) { standIn = c.make<BattleScreenStandIn>(); };
    }

    // The clock moves on frame by frame; every request sent on the way gets its reply in the
    // frame it was sent.
    void run(double seconds) {
        // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so that a product
        // falling just under a whole number does not lose one: run(14.9) is 894 frames and
        // run(15.1) is 906, one on each side of the 15 s answer limit.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            scene->frames(1);
            idle();
        }
    }
    // Runs until the event has been dispatched `times` times in all (at most a minute).
    bool runUntil(const std::string& type, int times = 1) {
        // 3600 frames are the minute. The count covers the whole test and not just the time since
        // the call, so a later wait names a running total, such as 2 for the second occurrence. If
        // that total is already reached, no frame runs and the clock stays where it is.
        for (int i = 0; i < 3600 && count(type) < times; ++i) {
            scene->frames(1);
            idle();
        }
        // Asks again after the loop, because the loop also ends when the minute is used up.
        // Callers wrap the result in ASSERT_TRUE so that a time-out stops the test there.
        return count(type) >= times;
    }

    // Runs until the event comes once more.
    bool runUntilNext(const std::string& type) { return runUntil(type, count(type) + 1); }

    // An index into the event log: the next event dispatched gets exactly this position, so a
    // search from the mark leaves out what came before it.
    std::size_t eventMark() const { return dispatched().size(); }
    // The time of the n-th event of the type since the mark; -1 when there is none.
    double timeOf(const std::string& type, std::size_t since, int n = 0) const {
        // n counts down on a matching type alone, since the right side of && is not evaluated
        // otherwise. With n = 1 the first match lowers it to 0 and the second match is returned.
        for (std::size_t i = since; i < dispatched().size(); ++i)
            if (dispatched()[i].type == type && n-- == 0) return dispatched()[i].time;
        // With a reference time of zero or later, -1 lies at least a second before any expected
        // step, so a missing event fails expectTimeline instead of passing by chance.
        return -1;
    }
    // Finds the event as timeOf does, but hands back its data. With no such event the result is an
    // empty any, which as() then records as a failure.
    std::any payloadOf(const std::string& type, std::size_t since, int n = 0) const {
        for (std::size_t i = since; i < dispatched().size(); ++i)
            if (dispatched()[i].type == type && n-- == 0) return dispatched()[i].data;
        return {};
    }
    int countSince(const std::string& type, std::size_t since) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 for any other event.
        for (std::size_t i = since; i < dispatched().size(); ++i) n += dispatched()[i].type == type;
        return n;
    }
    // Checks each row's time on its own. The order of the rows matters just for rows of the same
    // type; events that the table does not name are passed over, so an event that must not come
    // needs its own countSince check.
    void expectTimeline(std::size_t since, double reference, const std::vector<Step>& steps) {
        // How many rows of each type have been used so far. It lets HIDE_BOOSTERS stand twice in a
        // table, the first row taking occurrence 0 and the second occurrence 1.
        std::map<std::string, int> seen;
        for (const Step& step : steps) {
            // The increment after use passes 0 for the first row of a type and leaves 1 behind, so
            // the failure message below counts occurrences from one.
            double at = timeOf(step.type, since, seen[step.type]++);
            // 0.06 s is a little over three frames of 1/60 s, which allows for steps that land on
            // the next frame and for a few such roundings in a row.
            EXPECT_NEAR(at - reference, step.at, 0.06)
                << step.type << " (occurrence " << seen[step.type] << ")";
        }
    }
    // The game actions of one battle since a mark, e.g. "POST battles/801/answer".
    std::vector<std::string> battleWire(std::int64_t id, std::size_t since) {
        std::vector<std::string> out;
        // The slash at the end keeps a shorter id from matching a longer one: battle 50 gives
        // "battles/50/", which is not found in "battles/501/answer". It also leaves out
        // "battles/list".
        std::string part = "battles/" + std::to_string(id) + "/";
        for (const std::string& path : pathsSince(since))
            if (path.find(part) != std::string::npos) out.push_back(path);
        return out;
    }
    // The path is compared whole and without the method, so it is "battles/801/answer" here and
    // not the "POST battles/801/answer" of battleWire; "battles/801/answer/start" does not match
    // it. The mark is one from mark(), and form() has already dropped the platform and os fields.
    std::vector<std::map<std::string, std::string>> formsOf(const std::string& path, std::size_t since) {
        std::vector<std::map<std::string, std::string>> out;
        std::vector<json> all = actions();
        for (std::size_t i = since; i < all.size(); ++i)
            if (all[i]["path"] == path) out.push_back(form(all[i]));
        return out;
    }

    // The player's acts.
    void dismissTutorial() {
        // Goes out whether or not a message is showing. The test on leaving a battle relies on
        // this to send a dismissal that comes too late.
        game::TutorialEvent dismissed(game::TutorialEvent::TUTORIAL_MESSAGE_DISMISSED, "", "", 0);
        dispatcher().dispatchEvent(dismissed);
    }
    void chooseOption(int index) {
        // The index is the place in the list from 0, while the request carries the answer's id:
        // with ids 1 to 4, chooseOption(2) posts "3". A question has to be current, and at()
        // throws if the index is past its options.
        auto answer = battleModel->currentQuestion->multipleSelectAnswers.at(static_cast<std::size_t>(index));
        game::QuestionEvent event(game::QuestionEvent::SEND_ANSWER, nullptr, answer);
        dispatcher().dispatchEvent(event);
    }
    void typeAnswer(const std::string& digits) {
        // A typed answer belongs to no option of the question, so a new Answer carries the text
        // alone.
        auto answer = std::make_shared<game::Answer>();
        answer->text = digits;
        game::QuestionEvent event(game::QuestionEvent::SEND_ANSWER, nullptr, answer);
        dispatcher().dispatchEvent(event);
    }
    // Sends a choice of units as the battlefield would. Owner 0 is the player and 1 the opponent.
    // An attack names two units; a restore or a destroy names one, which goes in the attacker's
    // place, as in pick(UNIT_DESTROY, 1, 2) for the opponent's unit 2.
    void pick(const char* type, int attackerOwner, int attackerUnit, int defenderUnit = -1) {
        auto attacker = battleModel->getUnit(attackerOwner, attackerUnit);
        // A defender is looked up on the opponent's side; the default -1 means that there is none
        // and leaves the pointer null.
        auto defender = defenderUnit < 0 ? nullptr : battleModel->getUnit(1, defenderUnit);
        game::BattleSelectionEvent event(type, attacker, defender);
        dispatcher().dispatchEvent(event);
    }
    // Opens a listed battle and waits until its screen is ready; returns when its playback starts.
    double openListed(std::int64_t id) {
        // Remembered before the request, so that a screen from an earlier battle in the same test
        // is not taken for the new one.
        std::size_t screens = standIn->readyAt.size();
        send(BattleEvent::LOAD_BATTLE_REQUEST, listed(id));
        for (int i = 0; i < 600 && standIn->readyAt.size() == screens; ++i) {
            scene->frames(1);
            idle();
        }
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // call goes on; the check for an empty list below keeps back() from being called on it.
        EXPECT_GT(standIn->readyAt.size(), screens) << "no battle screen for " << id;
        return standIn->readyAt.empty()
                   ? 0
                   : standIn->readyAt.back() + game::BattleController::PLAYBACK_START_DELAY;
    }
    std::int64_t gold() const { return userModel->localPlayer->gold; }
    // Signs in and keeps the ids of the static tutorial messages shown.
    void signInAndWatch(const json& http = json::array()) {
        signIn(http);
        // Starts listening after the sign-in, so tutorialIds holds the messages of the battle part
        // of the test. The subscription is kept in a member because the listener has to last
        // beyond this function.
        tutorialWatch = dispatcher().addEventListener(
            game::TutorialEvent::SHOW_STATIC_TUTORIAL,
            [this](engine::Event& e) { tutorialIds.push_back(static_cast<game::TutorialEvent&>(e).id); });
    }

    // Empty until the container has been set up and moreObjects has run, so it can be read after
    // signIn and not before.
    std::shared_ptr<BattleScreenStandIn> standIn;
    // In the order shown and not cleared between battles of one test. An empty list therefore says
    // that no static message has come since the sign-in.
    std::vector<int> tutorialIds;
    engine::Subscription tutorialWatch;
};

// Takes a payload out of an event. The pointer form of any_cast gives null where the reference
// form would throw, so a wrong or missing payload is recorded as a failure and the test goes on
// with a default T. The type must match exactly: a const char* in the any is not a std::string.
template <class T>
T as(const std::any& value) {
    const T* held = std::any_cast<T>(&value);
    EXPECT_TRUE(held) << "payload of another type";
    return held ? *held : T{};
}

} // namespace

// Plays one whole turn in a new battle: a multiple-choice question answered with a booster, a
// second one left to time out, then an attack with a numeric question and a recruit. The steps
// build on one another: the soldier won by the first answer makes the attack, and the 80 gold left
// by the 50:50 pays for the recruit.
TEST_F(PlaybackTest, ANewBattlesFirstTurnToTheRecruitOfferAndTheEndOfTheTurn) {
    signInAndWatch();
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    flush();
    // Taken after the opponent search and before the category is chosen, so the lists checked at
    // the end begin with the battle's own first request.
    std::size_t wire = mark();
    std::size_t events = eventMark();
    send(MainGameEvent::CATEGORY_SELECTED, 3);
    ASSERT_TRUE(runUntil(game::TutorialEvent::SHOW_STATIC_TUTORIAL));
    ASSERT_EQ(standIn->readyAt.size(), 1u);
    // The same sum as in openListed. It is written out here because this battle is opened by
    // choosing a category and not from the list.
    double start = standIn->readyAt[0] + game::BattleController::PLAYBACK_START_DELAY;

    // The introduction, the armies, then the first tutorial message holds the question.
    expectTimeline(events, start,
                   {{MainGameEvent::SHOW_BATTLE_INTRO, 0.2},
                    {MainGameEvent::DRAW_BATTLE_UNITS, 7.2},
                    {game::TutorialEvent::SHOW_STATIC_TUTORIAL, 9.2}});
    EXPECT_EQ(tutorialIds, std::vector<int>{1});
    EXPECT_TRUE(battleController->waitingForTutorial());
    run(1);
    EXPECT_EQ(count(MainGameEvent::SHOW_BATTLE_QUESTION), 0) << "the message holds the question";
    // From here on times are measured from the dismissal, since it is the player who decides how
    // long the message stays.
    double dismissed = now();
    dismissTutorial();
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION));
    // The search still begins at the first mark, so it also shows that neither event had come
    // before the dismissal: an earlier one would be found first and give a negative time.
    expectTimeline(events, dismissed,
                   {{MainGameEvent::BATTLE_PHASE_CHANGE, 0}, {MainGameEvent::SHOW_BATTLE_QUESTION, 3}});
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::BATTLE_PHASE_CHANGE, events)), "PRELIMINARY_PHASE");
    // A multiple-choice question offers the distribution (in diamonds) and the 50:50.
    auto offer = as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, events, 0));
    EXPECT_EQ(offer.type, "questionDistribution");
    EXPECT_EQ(offer.currency, "diamonds");
    EXPECT_EQ(offer.price, 3);
    EXPECT_TRUE(offer.usable);
    offer = as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, events, 1));
    EXPECT_EQ(offer.type, "question5050");
    EXPECT_EQ(offer.currency, "gold");
    EXPECT_EQ(offer.price, 20);
    EXPECT_EQ(battleModel->questionCounter, 1);

    // The 50:50, then the right option: the unit won shows at 4 s, the next question at 6.5 s.
    run(1);
    // Asks the controller directly, as the booster's button would. The idle() after it brings the
    // reply without moving the clock, so the answer time of the question is not used up.
    battleController->requestBoosterUse("question5050");
    idle();
    EXPECT_EQ(countSince(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, events), 1);
    // The ids named by the reply. Id 1 is among them and belongs to the option chosen next, which
    // goes out as "1".
    EXPECT_EQ(battleModel->fiftyFiftyAnswerIds, (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(gold(), 80);
    // An empty type means that no booster is under way. It has to be cleared after the reply, or
    // the next request would be dropped as a second one.
    EXPECT_TRUE(battleModel->requestedBoosterType.empty());
    run(1);
    std::size_t answered = eventMark();
    double answerAt = now();
    chooseOption(0);
    ASSERT_TRUE(runUntil(game::TutorialEvent::SHOW_STATIC_TUTORIAL, 2));
    // The next step starts 6.5 s after the answer. Its armies come 0.2 s into it, at 6.7, and the
    // message 2 s after them, at 8.7: the same distance as between 7.2 and 9.2 in the opening.
    expectTimeline(answered, answerAt,
                   {{MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, 0},
                    {MainGameEvent::HIDE_BATTLE_QUESTION, 3},
                    {MainGameEvent::UPDATE_UNITS, 4},
                    {MainGameEvent::DRAW_BATTLE_UNITS, 6.7},
                    {game::TutorialEvent::SHOW_STATIC_TUTORIAL, 8.7}});
    // Owner 0, unit 4: the soldier that the player has just won and that attacks later in this
    // turn.
    EXPECT_EQ(as<game::UnitRef>(payloadOf(MainGameEvent::UPDATE_UNITS, answered)), (game::UnitRef{0, 4}));
    EXPECT_EQ(countSince(MainGameEvent::SHOW_BATTLE_INTRO, answered), 0);

    EXPECT_EQ(tutorialIds, (std::vector<int>{1, 2}));
    // The second message; the phase stays, so the question follows its dismissal at once. It is
    // left alone: 0 goes out at 15 s, and a tap after that sends nothing.
    dismissTutorial();
    // No frame has run since the dismissal, so these two counts show that the question is sent
    // within the dismissal itself, with no phase caption and no 3 s wait.
    EXPECT_EQ(countSince(MainGameEvent::BATTLE_PHASE_CHANGE, answered), 0);
    EXPECT_EQ(countSince(MainGameEvent::SHOW_BATTLE_QUESTION, answered), 1);
    double shown = now();
    // Stops a tenth of a second short of the limit, to show that the answer is still open just
    // before the time runs out.
    run(14.9);
    EXPECT_TRUE(battleController->answerPending());
    std::size_t timedOut = eventMark();
    // The total is 2 because the first question's answer was the first such event.
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, 2));
    EXPECT_NEAR(now() - shown, 15, 0.06);
    // Comes after the time-out has answered for the player. The list of posted answers at the end
    // has a single "0" for this question and nothing for this tap.
    chooseOption(1);
    idle();
    // No unit won: the battlefield 5 s after the reply; the attack phase, the target choice.
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION));
    double reply = timeOf(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, timedOut);
    // The battlefield step begins at 5 s, where the boosters are hidden a second time. The armies
    // follow at 5.2, the phase caption at 5.5 and the target choice 3.5 s after the caption, at 9.
    expectTimeline(timedOut, reply,
                   {{MainGameEvent::HIDE_BOOSTERS, 0},
                    {MainGameEvent::HIDE_BATTLE_QUESTION, 3},
                    {MainGameEvent::HIDE_BOOSTERS, 5},
                    {MainGameEvent::DRAW_BATTLE_UNITS, 5.2},
                    {MainGameEvent::BATTLE_PHASE_CHANGE, 5.5},
                    {MainGameEvent::START_TARGET_SELECTION, 9}});
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::BATTLE_PHASE_CHANGE, timedOut)), "ATTACK_PHASE");

    // Soldier 4 attacks tower 3 (one target, however often it is picked); the numeric attack
    // question comes without a phase change, and its answer plays the battlefield 10 s later.
    std::size_t target = eventMark();
    double targetAt = now();
    pick(game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, 0, 4, 3);
    pick(game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, 0, 4, 3);
    // Cleared by the pick at once, before any reply, and the second pick sends nothing: the
    // request list has one entry for armies.
    EXPECT_FALSE(battleModel->getUnit(0, 4)->canAttack);
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION, 3));
    expectTimeline(target, targetAt,
                   {{MainGameEvent::DRAW_BATTLE_UNITS, 0.2}, {MainGameEvent::SHOW_BATTLE_QUESTION, 2.2}});
    EXPECT_EQ(countSince(MainGameEvent::BATTLE_PHASE_CHANGE, target), 0);
    // The tutorial is on in this battle, yet the third question comes without a message and so
    // needs no dismissal.
    EXPECT_EQ(countSince(game::TutorialEvent::SHOW_STATIC_TUTORIAL, target), 0);
    // A numeric question has no options to halve or to show a distribution for, so it offers an
    // average and an interval instead.
    EXPECT_EQ(as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, target, 0)).type,
              "questionAverage");
    EXPECT_EQ(as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, target, 1)).type,
              "questionInterval");
    run(3);
    std::size_t attack = eventMark();
    double attackAt = now();
    typeAnswer("1968");
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT));
    // A numeric answer stays on screen longer than a multiple-choice one: the question is hidden
    // at 8 s instead of 3, and the next step starts at 10 s instead of 5.
    expectTimeline(attack, attackAt,
                   {{MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, 0},
                    {MainGameEvent::HIDE_BATTLE_QUESTION, 8},
                    {MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT, 10}});

    // The battle's attacker is offered the recruit: the turn waits for the answer.
    EXPECT_TRUE(battleController->waitingForRecruitAnswer());
    // Three seconds are let pass so that the missing end of turn is due to the open offer and not
    // just to the clock.
    run(3);
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN), 0);
    // Two soldiers missing: "recruit2", 45 of the 80 gold.
    std::size_t recruit = eventMark();
    double recruitAt = now();
    battleController->requestBoosterUse("recruit");
    // The window closes with the request itself; no reply has been fetched yet at this point.
    EXPECT_EQ(countSince(MainGameEvent::CLOSE_RECRUIT_WIN, recruit), 1);
    ASSERT_TRUE(runUntil(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN));
    expectTimeline(recruit, recruitAt,
                   {{MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, 0},
                    {MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN, 5}});
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, recruit)), "recruit");
    // The soldiers that were missing are back, so the player's seven units all stand.
    EXPECT_EQ(battleModel->unitsAlive(0), 7);
    EXPECT_EQ(gold(), 35);
    EXPECT_FALSE(battleModel->pokePlayer) << "a new battle's state is 0";

    // The wire of the whole turn.
    EXPECT_EQ(battleWire(801, wire),
              (std::vector<std::string>{
                  "POST battles/801/answer/start", "POST battles/801/booster", "POST battles/801/answer",
                  "POST battles/801/answer/start", "POST battles/801/answer", "POST battles/801/armies",
                  "POST battles/801/answer/start", "POST battles/801/answer", "POST battles/801/booster"}));
    EXPECT_EQ(formsOf("battles/801/answer", wire),
              (std::vector<std::map<std::string, std::string>>{
                  {{"answer", "1"}}, {{"answer", "0"}}, {{"answer", "1968"}}}));
    // Units travel as single bits, 1 shifted left by the unit's number: soldier 4 is 16 and tower
    // 3 is 8.
    EXPECT_EQ(formsOf("battles/801/armies", wire),
              (std::vector<std::map<std::string, std::string>>{{{"target", "8"}, {"army", "16"}}}));
    auto boosters = formsOf("battles/801/booster", wire);
    // Has to stop the test on a wrong size, because the entries are read by index right after it.
    ASSERT_EQ(boosters.size(), 2u);
    EXPECT_EQ(boosters[0]["type"], "question5050");
    EXPECT_EQ(boosters[1]["type"], "recruit");
    std::vector<std::string> paths = pathsSince(wire);
    // Looked up in the full list, as "battles/list" carries no battle id and battleWire leaves it
    // out.
    EXPECT_EQ(paths.back(), "GET battles/list");
}

// Takes a battle from the list through a replay, a defence that fails, both army boosters and the
// attack that wins. The gold runs through the test: 85 after the average, 55 after the restore for
// 30 and 15 after the destroy for 40, so a booster charged twice or not at all shows in the next
// check.
TEST_F(PlaybackTest, TheReplayOfTheLastTurnADefenceBoostersAndTheAttackThatWinsTheBattle) {
    signInAndWatch();
    std::size_t wire = mark();
    std::size_t events = eventMark();
    double start = openListed(501);

    // The replay of the last turn, which the screen's mediator plays and ends.
    run(1);
    expectTimeline(events, start,
                   {{MainGameEvent::BATTLE_PHASE_CHANGE, 0}, {MainGameEvent::DRAW_BATTLE_UNITS, 0.2}});
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::BATTLE_PHASE_CHANGE, events)), "SUMMARY_PHASE");
    EXPECT_EQ(battleModel->questionSummaries.size(), 2u);
    ASSERT_EQ(battleModel->opponentBoosters.size(), 1u) << "replayed by the summary, not the battlefield";
    EXPECT_EQ(countSince(MainGameEvent::SHOW_BOOSTER_REPLAY, events), 0);
    // A replay's end that comes before the summary started moves nothing on.
    send(MainGameEvent::ALL_SUMMARY_COMPLETE);
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_QUESTION_SUMMARY));
    // Measured from the start of the playback, so it also shows that the early
    // ALL_SUMMARY_COMPLETE did not bring the summary forward.
    EXPECT_NEAR(now() - start, 3, 0.06);
    EXPECT_EQ(count(MainGameEvent::QUESTION_UNIT_SELECTION), 0);
    // The replay takes as long as its mediator needs. Nothing moves on in these two seconds until
    // the end is reported.
    run(2);
    std::size_t summary = eventMark();
    double summaryEnd = now();
    send(MainGameEvent::ALL_SUMMARY_COMPLETE);
    send(MainGameEvent::ALL_SUMMARY_COMPLETE); // once more: ignored
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION));
    // After the replay's end the caption comes 3 s after the unit selection, and the question 3 s
    // after the caption, as in the first turn of a new battle.
    expectTimeline(summary, summaryEnd,
                   {{MainGameEvent::QUESTION_UNIT_SELECTION, 1},
                    {MainGameEvent::BATTLE_PHASE_CHANGE, 4},
                    {MainGameEvent::SHOW_BATTLE_QUESTION, 7}});
    EXPECT_EQ(countSince(MainGameEvent::QUESTION_UNIT_SELECTION, summary), 1);
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::BATTLE_PHASE_CHANGE, summary)), "DEFEND_PHASE");
    EXPECT_TRUE(tutorialIds.empty()) << "this battle has the tutorial off";

    // The player dislikes the question.
    battleController->rateQuestion(false);
    idle();
    EXPECT_EQ(formsOf("questions/rate", wire),
              (std::vector<std::map<std::string, std::string>>{{{"id", "9201"}, {"rate", "down"}}}));

    // The average booster; a second booster while its reply is awaited is dropped.
    battleController->requestBoosterUse("questionAverage");
    battleController->requestBoosterUse("questionInterval");
    idle();
    // The value comes from the first request's reply. The interval request sent while that was
    // awaited is missing from the request list below, which has one booster before the answer.
    EXPECT_DOUBLE_EQ(battleModel->boosterAverage, 15200);
    EXPECT_EQ(gold(), 85);
    run(2);
    std::size_t defended = eventMark();
    double defendedAt = now();
    typeAnswer("15000");
    idle();
    // Entry 0 is the player's answer and entry 1 the opponent's, so the size has to be checked
    // before entry 1 is read.
    ASSERT_EQ(battleModel->answers.size(), 2u) << "the opponent's answer is known";
    EXPECT_EQ(battleModel->answers[1]->text, "20000");
    // The lost tower falls at 0.5 s, the attack phase at 3.5 s, the target choice at 7 s.
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION));
    // A numeric answer is followed by the next step after 10 s. The battlefield's own times are
    // given from that point, which makes them comparable with the other tables.
    double battlefield = defendedAt + 10;
    expectTimeline(defended, defendedAt, {{MainGameEvent::HIDE_BATTLE_QUESTION, 8}});
    // A lost unit puts the attack phase back by 3 s: the caption comes at 3.5 here, against 0.5
    // into the step in a turn where nothing falls. The target choice keeps its 3.5 s after the
    // caption.
    expectTimeline(defended, battlefield,
                   {{MainGameEvent::DRAW_BATTLE_UNITS, 0.2},
                    {MainGameEvent::SHOW_UNITS_DESTROYED, 0.5},
                    {MainGameEvent::BATTLE_PHASE_CHANGE, 3.5},
                    {MainGameEvent::START_TARGET_SELECTION, 7}});
    // The player's own tower 1. A unit that falls is shown as destroyed and not as defended, hence
    // the zero count below.
    EXPECT_EQ(as<game::UnitRef>(payloadOf(MainGameEvent::SHOW_UNITS_DESTROYED, defended)),
              (game::UnitRef{0, 1}));
    EXPECT_EQ(countSince(MainGameEvent::SHOW_UNIT_DEFENSE, defended), 0);
    EXPECT_EQ(as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, defended, 0)).type,
              "destroy_tower");
    EXPECT_EQ(as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, defended, 1)).type,
              "restore_tower");

    // Restore the lost soldier: its target goes out once, however fast the taps.
    battleController->requestBoosterUse("restore_tower");
    // Asking for the booster just opens the choice of a unit. The request goes out with the pick,
    // since it has to carry the unit's bit.
    EXPECT_EQ(count(MainGameEvent::SELECT_RESTORE_TARGET), 1);
    std::size_t restore = eventMark();
    double restoreAt = now();
    pick(game::BattleSelectionEvent::UNIT_RESTORE, 0, 6);
    pick(game::BattleSelectionEvent::UNIT_RESTORE, 0, 6);
    idle();
    // The first pick ends the choice, so the second finds no restore to answer. A doubled request
    // would also show in the gold and in the list of boosters.
    EXPECT_EQ(countSince(MainGameEvent::RESTORE_UNIT, restore), 1);
    EXPECT_TRUE(battleModel->getUnit(0, 6)->alive());
    // A restored soldier can attack in the same turn.
    EXPECT_TRUE(battleModel->getUnit(0, 6)->canAttack);
    EXPECT_FALSE(battleModel->canUseRestoreTowerBooster);
    EXPECT_EQ(gold(), 55);
    // The second target choice of the battle: the first was started by the attack phase, this one
    // by the booster's reply.
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION, 2));
    EXPECT_NEAR(now() - restoreAt, 1, 0.06);
    EXPECT_EQ(countSince(MainGameEvent::ACTIVATE_BOOSTER, restore), 1) << "only the destroy booster is left";

    // Destroy: two opponent towers stand, so a tower is asked for; a cancel goes back to the
    // target choice at once.
    battleController->requestBoosterUse("destroy_tower");
    // True asks for a tower and false for a soldier. Nothing has gone to the server yet, so the
    // cancel below costs no gold and leaves no request.
    EXPECT_TRUE(as<bool>(payloadOf(MainGameEvent::SELECT_DESTROY_TARGET, restore)));
    battleController->cancelArmyBoosterUse();
    // Counted with no frame run since the cancel, so the third target choice is sent within the
    // cancel itself and not after the 1 s that follows a reply.
    EXPECT_EQ(count(MainGameEvent::START_TARGET_SELECTION), 3);
    EXPECT_TRUE(battleModel->requestedBoosterType.empty());
    battleController->requestBoosterUse("destroy_tower");
    pick(game::BattleSelectionEvent::UNIT_DESTROY, 1, 2);
    idle();
    EXPECT_EQ(count(MainGameEvent::DESTROY_UNIT), 1);
    EXPECT_FALSE(battleModel->getUnit(1, 2)->alive());
    EXPECT_EQ(gold(), 15);
    // The fourth target choice, after the attack phase, the restore and the cancel.
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION, 4));

    // Soldier 4 attacks tower 1; the answer wins the battle: the battlefield and the end 10 s later.
    pick(game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, 0, 4, 1);
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION, 2));
    run(1);
    std::size_t attack = eventMark();
    double attackAt = now();
    // A mark in the request log beside the one in the event log: the user refresh is looked for
    // among requests, the timeline among events.
    std::size_t beforeAttack = mark();
    typeAnswer("1989");
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_END));
    // The battle's end is sent at 10 s and the armies are drawn at 10.2, so half a second more is
    // needed for the last row of the table.
    run(0.5);
    expectTimeline(attack, attackAt,
                   {{MainGameEvent::HIDE_BOOSTERS, 0},
                    {MainGameEvent::HIDE_BATTLE_QUESTION, 8},
                    {MainGameEvent::HIDE_BOOSTERS, 10},
                    {MainGameEvent::SHOW_BATTLE_END, 10},
                    {MainGameEvent::DRAW_BATTLE_UNITS, 10.2}});
    EXPECT_EQ(countSince(MainGameEvent::SHOW_UNIT_DEFENSE, attack), 0) << "no opponent answer to this attack";
    EXPECT_TRUE(battleModel->isGameWinner);
    EXPECT_EQ(battleModel->goldWon, 40);
    EXPECT_EQ(battleModel->batRankNew, 2);
    EXPECT_EQ(battleModel->rematchState, "offer");
    std::vector<std::string> sent = pathsSince(beforeAttack);
    // Searched for instead of compared by place, because its order among the requests at the
    // battle's end is not what is checked here.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "GET users/info"), sent.end()) << "the user refresh";

    // Two boosters stand between the answers for a restore and a destroy, though the restore was
    // picked twice and the destroy was asked for twice. One of those destroys was cancelled before
    // a unit was chosen.
    EXPECT_EQ(battleWire(501, wire),
              (std::vector<std::string>{
                  "GET battles/501/continue", "POST battles/501/answer/start", "POST battles/501/booster",
                  "POST battles/501/answer", "POST battles/501/booster", "POST battles/501/booster",
                  "POST battles/501/armies", "POST battles/501/answer/start", "POST battles/501/answer"}));
    auto boosters = formsOf("battles/501/booster", wire);
    ASSERT_EQ(boosters.size(), 3u);
    EXPECT_EQ(boosters[0], (std::map<std::string, std::string>{{"type", "questionAverage"}}));
    // The unit's bit again: 64 is the player's soldier 6, and the 4 below is the opponent's tower
    // 2.
    EXPECT_EQ(boosters[1],
              (std::map<std::string, std::string>{{"type", "restore_tower"}, {"data[army]", "64"}}));
    EXPECT_EQ(boosters[2],
              (std::map<std::string, std::string>{{"type", "destroy_tower"}, {"data[army]", "4"}}));
    EXPECT_EQ(formsOf("battles/501/armies", wire),
              (std::vector<std::map<std::string, std::string>>{{{"target", "2"}, {"army", "16"}}}));

    // The end window's main-menu button: home.
    send(MainGameEvent::BATTLE_RESULTS_ACCEPTED);
    // Its 0.2 s lets the navigation finish; without it the current view could still be the battle
    // screen.
    flush();
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());
}

namespace {

// Builds one entry of a reply's screen list. The battle id is fixed, so these screens fit battle
// 503 alone. The side says whether the player is the battle's attacker or defender, which decides
// what a recruit offer does at the end of the turn.
json screenOf(const std::string& type, const std::string& side, json data = json::object()) {
    return {{"type", type}, {"battle_id", 503}, {"user_side", side}, {"data", std::move(data)}};
}

// A question put to the defender. The multiple-choice form has four options with ids 1 to 4; the
// numeric form has none and names the two units it is fought over: 16 is the attacking soldier 4,
// and 4 is the defended unit 2.
json questionScreen(bool numeric) {
    json question = {{"id", numeric ? 9302 : 9301}, {"text", "q"}, {"categoryId", 1}, {"isNumeric", numeric}};
    if (numeric) {
        question["attackingArmy"] = 16;
        question["defendingArmy"] = 4;
    } else {
        question["answers"] = json::array({json{{"id", 1}, {"text", "a"}}, json{{"id", 2}, {"text", "b"}},
                                           json{{"id", 3}, {"text", "c"}}, json{{"id", 4}, {"text", "d"}}});
    }
    json data = {{"army", {1, 2, 4, 8, 16, 32, 64}}, {"question", question}};
    // Makes the player the one who is attacked in this round, so that a good answer is shown as a
    // defence.
    if (numeric) data["isRoundAttacker"] = false;
    return screenOf("answer_question", "defender", data);
}

// A quiet battlefield: no target to choose, no booster on offer and both armies complete before
// and after. A test passes just the fields in which its case differs.
json battlefieldData(json more = json::object()) {
    json data = {{"winner", "attacker"},
                 {"shouldChooseTarget", false},
                 {"canUseDestroyTowerBooster", false},
                 {"canUseRestoreTowerBooster", false},
                 {"canUseRecruitBooster", false},
                 {"startingAttackerArmy", {1, 2, 4, 8, 16, 32, 64}},
                 {"startingDefenderArmy", {1, 2, 4, 8, 16, 32, 64}},
                 {"attacker_army", {1, 2, 4, 8, 16, 32, 64}},
                 {"defender_army", {1, 2, 4, 8, 16, 32, 64}}};
    // A field that is given replaces the whole value. A defender_army of 1, 2, 4, 8, 16 and 64
    // thus takes the place of the full list and means that unit 5, whose bit is 32, is lost.
    data.update(more);
    return data;
}

// Wraps a list of screens as the reply to opening a battle. Both tutorial switches are off, so the
// playback does not stop at a message that the test would have to dismiss.
json screensReply(json screens) {
    return {
        {"reply", {{"data", {{"tutorial", {{"static", false}, {"dynamic", false}}}, {"screens", screens}}}}}};
}

// An entry for the fake server that answers a POST to the path; opening503 names no method and
// serves the GET that opens the battle.
json post(const std::string& path, json reply) {
    return {{"method", "POST"}, {"path", path}, {"reply", std::move(reply)}};
}

// Battle 503 opens on these screens.
json opening503(json screens) {
    json entry = screensReply(std::move(screens));
    // Put beside "reply" on the same level, which turns the wrapped screens into a complete server
    // entry.
    entry["path"] = "battles/503/continue";
    return entry;
}

} // namespace

// Covers the ways in which a question can be answered twice or not at all: a second tap, a tap
// after the time-out, a time-out with typed text and one without. Each case opens the battle anew
// and expects exactly one posted answer.
TEST_F(PlaybackTest, AnAnswerIsPostedOncePerQuestion) {
    // Battle 503 opens on a question four times: twice multiple choice, twice numeric.
    json mcAnswer = {{"data",
                      {{"question", {{"correctAnswer", 2}}},
                       {"answerTime", 3},
                       {"answerValue", 2},
                       {"isCorrect", true},
                       {"phase", "preliminary"},
                       {"armyWon", json::array()},
                       {"screens", json::array({screenOf("home", "defender")})}}}};
    // The opponent's answer 0 is an answer.
    json numericAnswer = {{"data",
                           {{"question", {{"correctAnswer", 42}}},
                            {"answerTime", 15},
                            {"answerValue", 42},
                            {"isCorrect", true},
                            {"opponentAnswer", 0},
                            {"opponentTime", 15},
                            {"screens", json::array({screenOf("battlefield", "defender", battlefieldData()),
                                                     screenOf("home", "defender")})}}}};
    // The two sequences and the cases below go in step: each opening takes the next question and
    // each posted answer the next reply. The first two are multiple choice and the last two
    // numeric, so the cases cannot change places without the sequences.
    signInAndWatch(
        {{{"path", "battles/503/continue"},
          {"sequence",
           json::array({screensReply({questionScreen(false)}), screensReply({questionScreen(false)}),
                        screensReply({questionScreen(true)}), screensReply({questionScreen(true)})})}},
         post("battles/503/answer/start", {{"data", json::object()}}),
         {{"method", "POST"},
          {"path", "battles/503/answer"},
          {"sequence", json::array({json{{"reply", mcAnswer}}, json{{"reply", mcAnswer}},
                                    json{{"reply", numericAnswer}}, json{{"reply", numericAnswer}}})}}});

    struct Case {
        const char* what;
        std::function<void()> act; // from the question's display on
        // The value of the one answer that may go out; a second post would make the list longer
        // and fail the comparison.
        std::string posted;
    };
    // Declared outside the cases because the third one fills and empties it through a reference
    // while it runs.
    engine::Subscription display;
    const Case cases[] = {
        {"two taps",
         [&] {
             // After the two taps at 2 s another 16 s pass, 18 s in all. That is beyond the 15 s
             // limit, so a timer left running after the tap would post a second answer.
             run(2);
             chooseOption(2);
             chooseOption(1);
             run(16);
         },
         "3"},
        {"left alone, then a tap",
         [&] {
             // Just past the limit, so the time-out has already sent 0 when the tap comes.
             run(15.1);
             chooseOption(2);
         },
         "0"},
        {"a numeric question's time-out submits what was typed",
         [&] {
             // Takes the part of the question's display, which hands in its typed text when the
             // time is over. The answer is sent from inside the event, so "42" goes out instead of
             // the 0 for no answer.
             display = dispatcher().addEventListener(MainGameEvent::QUESTION_TIME_OVER,
                                                     [&](engine::Event&) { typeAnswer("42"); });
             run(15.1);
             // Ends the listening; otherwise the next case would also have a display that submits
             // "42".
             display = {};
         },
         "42"},
        {"a numeric question with no display to submit", [&] { run(15.1); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so the answers of earlier cases do not count.
        std::size_t wire = mark();
        openListed(503);
        // Waits for one more question and not for a fixed total, as the earlier cases have shown
        // theirs already.
        ASSERT_TRUE(runUntilNext(MainGameEvent::SHOW_BATTLE_QUESTION));
        c.act();
        idle();
        EXPECT_EQ(formsOf("battles/503/answer", wire),
                  (std::vector<std::map<std::string, std::string>>{{{"answer", c.posted}}}));
        EXPECT_FALSE(battleController->answerPending());
    }
    // The last answer had the opponent's 0 beside it: the defended unit shows.
    ASSERT_EQ(battleModel->answers.size(), 2u);
    // A 0 from the opponent has to be kept as a real answer. If it were read as none, the list
    // would have one entry and no defence would be shown.
    EXPECT_EQ(battleModel->answers[1]->text, "0");
    std::size_t events = eventMark();
    // This waits for the first defence of the whole test. Had one come before the mark, the wait
    // would end at once and the lookup below would find no payload.
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_UNIT_DEFENSE));
    // The player's unit 2, from the question's defendingArmy of 4, which is 1 shifted left by 2.
    EXPECT_EQ(as<game::UnitRef>(payloadOf(MainGameEvent::SHOW_UNIT_DEFENSE, events)), (game::UnitRef{0, 2}));
}

// Leaves a battle at six points of its playback, by quitting or by going home, and then lets more
// time pass than any pending step could need. What is checked is silence: no event of the playback
// and no request beyond the expected ones.
TEST_F(PlaybackTest, LeavingTheBattleInAnyStepLeavesNothingPending) {
    // Battle 502 opens on a question with the tutorial on; 501 on the replay of the last turn.
    signInAndWatch(json::array({post("battles/502/answer/start", {{"data", json::object()}})}));
    // The events by which the playback shows itself. One of them after the player has left means
    // that a timer, a listener or a late reply is still at work.
    const std::vector<std::string> playback = {MainGameEvent::DRAW_BATTLE_UNITS,
                                               MainGameEvent::SHOW_BATTLE_QUESTION,
                                               game::TutorialEvent::SHOW_STATIC_TUTORIAL,
                                               MainGameEvent::BATTLE_PHASE_CHANGE,
                                               MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER,
                                               MainGameEvent::HIDE_BATTLE_QUESTION,
                                               MainGameEvent::QUESTION_TIME_OVER,
                                               MainGameEvent::HIDE_BOOSTERS,
                                               MainGameEvent::ACTIVATE_BOOSTER,
                                               MainGameEvent::SHOW_QUESTION_SUMMARY,
                                               MainGameEvent::QUESTION_UNIT_SELECTION,
                                               MainGameEvent::START_TARGET_SELECTION,
                                               MainGameEvent::SHOW_BATTLE_END,
                                               MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN};
    auto quit = [&] { send(MainGameEvent::QUIT_BATTLE_REQUEST); };
    auto home = [&] { navigate<game::HomeScreen>(); };
    struct Case {
        const char* what;
        std::int64_t battle;
        std::function<void()> reach; // from the start of the playback
        std::function<void()> leave;
        // Empty by default, so a case that says nothing expects the battle to send nothing more.
        std::vector<std::string> sentAfter = {}; // requests that go out after leaving
    };
    // Brings battle 502 to an open question: the question follows 3 s after the dismissal, so 4 s
    // leave it on screen for about a second, far from the 15 s limit.
    auto toQuestion = [&] {
        ASSERT_TRUE(runUntilNext(game::TutorialEvent::SHOW_STATIC_TUTORIAL));
        dismissTutorial();
        run(4);
        ASSERT_TRUE(battleController->answerPending());
    };
    const Case cases[] = {
        {"before the question step", 502, [&] { run(1); }, quit},
        {"at the tutorial message", 502,
         [&] { ASSERT_TRUE(runUntilNext(game::TutorialEvent::SHOW_STATIC_TUTORIAL)); }, home},
        {"after the phase caption", 502,
         [&] {
             // One second after the dismissal the caption is out and the question, due at 3 s, is
             // still waiting on the clock. That wait is what leaving has to end.
             ASSERT_TRUE(runUntilNext(game::TutorialEvent::SHOW_STATIC_TUTORIAL));
             dismissTutorial();
             run(1);
         },
         quit},
        {"during the question", 502, toQuestion, home},
        // The answer goes out with the next poll of the network, after the player has left; its
        // reply is dropped.
        {"with the answer's reply on its way",
         502,
         [&] {
             // No idle() follows the tap, so the request has not been answered when the player
             // quits.
             toQuestion();
             chooseOption(1);
         },
         quit,
         {"POST battles/502/answer"}},
        {"before the replay of the last turn", 501, [&] { run(1); }, quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        navigate<game::BattleLobbyScreen>();
        flush();
        openListed(c.battle);
        c.reach();
        // Both marks are taken before leaving, so an event or a request set off by the leaving
        // itself is caught as well.
        std::size_t events = eventMark();
        std::size_t wire = mark();
        c.leave();
        EXPECT_FALSE(battleController->battleListenersOn());
        // Whatever comes later (a dismissed message, the reply) moves nothing on.
        dismissTutorial();
        idle();
        // Longer than the 15 s answer limit and the delays between steps, so a timer that was not
        // stopped would have run out by now.
        run(20);
        for (const std::string& type : playback) EXPECT_EQ(countSince(type, events), 0) << type;
        EXPECT_EQ(battleWire(c.battle, wire), c.sentAfter);
        EXPECT_FALSE(showing<game::BattleScreen>());
    }
}

// Follows the army boosters and the recruit through what can stop them: too little gold, a reply
// that refuses, no unit to aim at, an unknown type. A common thread is requestedBoosterType, which
// has to be empty again after each of these, or the next booster would be dropped.
TEST_F(PlaybackTest, BoostersByTheGoldAtHandAndTheTargetsThatStand) {
    // Battle 503 opens on a target choice with both army boosters, the player defending with
    // soldier 5 lost; its restore does not take.
    json battlefield = battlefieldData({{"shouldChooseTarget", true},
                                        {"canUseDestroyTowerBooster", true},
                                        {"canUseRestoreTowerBooster", true},
                                        {"defender_army", {1, 2, 4, 8, 16, 64}},
                                        {"availableArmy", {16, 64}}});
    // Two boosters are posted to the same path, so the type in the params tells the server which
    // of the two replies to give.
    auto booster = [](const char* type, json data) {
        return json{{"method", "POST"},
                    {"path", "battles/503/booster"},
                    {"params", {{"type", type}}},
                    {"reply", {{"data", data}}}};
    };
    signInAndWatch(json::array(
        {opening503(json::array({screenOf("battlefield", "defender", battlefield)})),
         booster("restore_tower", {{"result", false}, {"balanceGold", 5}, {"balanceDiamonds", 0}}),
         booster("recruit", {{"result", true}, {"balanceGold", 10}, {"balanceDiamonds", 0}})}));
    // Set in the model after the sign-in and before the battle is opened, because whether an offer
    // can be used is worked out when it is made.
    userModel->localPlayer->gold = 35;
    std::size_t wire = mark();
    std::size_t events = eventMark();
    openListed(503);
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION));

    // 35 gold: the restore (30) can be pressed, the destroy (40) cannot.
    auto destroy = as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, events, 0));
    auto restore = as<game::BoosterOffer>(payloadOf(MainGameEvent::ACTIVATE_BOOSTER, events, 1));
    EXPECT_EQ(destroy.type, "destroy_tower");
    EXPECT_EQ(destroy.price, 40);
    EXPECT_FALSE(destroy.usable);
    EXPECT_EQ(restore.type, "restore_tower");
    EXPECT_TRUE(restore.usable);

    // A restore whose reply says it did not take changes nothing and starts the choice again 1 s later.
    battleController->requestBoosterUse("restore_tower");
    std::size_t restoring = eventMark();
    double restoredAt = now();
    pick(game::BattleSelectionEvent::UNIT_RESTORE, 0, 5);
    idle();
    EXPECT_EQ(countSince(MainGameEvent::RESTORE_UNIT, restoring), 0);
    EXPECT_FALSE(battleModel->getUnit(0, 5)->alive());
    // The reply carries a balance of 5, which is not taken over because its result is false.
    EXPECT_EQ(gold(), 35);
    EXPECT_TRUE(battleModel->requestedBoosterType.empty());
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION, 2));
    EXPECT_NEAR(now() - restoredAt, 1, 0.06);

    // What the destroy booster asks for, by what the opponent has left standing.
    struct Case {
        const char* what;
        // The kills add up, as the cases share one battle: the third case finds units 1 and 2 dead
        // already. The numbers also show the army's order: 0 is the king, 1 to 3 are towers and 4
        // to 6 soldiers.
        std::vector<int> killed; // opponent units
        int asks;                // 1 towers, 0 soldiers, -1 nothing
    };
    // With two or more towers standing a tower is asked for. With the last tower left it is a
    // soldier's turn, and the king is no target at all.
    const Case cases[] = {
        {"three towers", {}, 1},
        {"one tower and the soldiers", {1, 2}, 0},
        {"only the king", {1, 2, 3, 4, 5, 6}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int unit : c.killed) battleModel->killUnit(1, unit);
        std::size_t before = eventMark();
        battleController->requestBoosterUse("destroy_tower");
        // With nothing to aim at there is no choice to cancel, so the request has to clear itself.
        if (c.asks < 0) {
            EXPECT_EQ(countSince(MainGameEvent::SELECT_DESTROY_TARGET, before), 0);
            EXPECT_TRUE(battleModel->requestedBoosterType.empty()) << "another booster can be used";
        } else {
            EXPECT_EQ(as<bool>(payloadOf(MainGameEvent::SELECT_DESTROY_TARGET, before)), c.asks == 1);
            // Ends the open choice, so that the next case's request is not dropped as a second
            // booster.
            battleController->cancelArmyBoosterUse();
            EXPECT_EQ(countSince(MainGameEvent::START_TARGET_SELECTION, before), 1)
                << "the cancel goes back at once";
        }
    }
    battleController->requestBoosterUse("mapAirStrike");
    EXPECT_TRUE(reported("Unknown booster type mapAirStrike"));
    EXPECT_TRUE(battleModel->requestedBoosterType.empty());

    // The recruit counts the soldiers missing only (one, with a tower lost as well): "recruit1",
    // 25 gold. With less the shop opens and the offer stays; with enough it is bought.
    battleModel->killUnit(0, 1);
    userModel->localPlayer->gold = 20;
    std::size_t recruit = eventMark();
    battleController->requestBoosterUse("recruit");
    EXPECT_EQ(countSince(MainGameEvent::SHOW_PURCHASE_WINDOW, recruit), 1);
    // The window stays open when the shop comes up, so the same offer can be taken once there is
    // enough gold.
    EXPECT_EQ(countSince(MainGameEvent::CLOSE_RECRUIT_WIN, recruit), 0);
    EXPECT_TRUE(battleModel->requestedBoosterType.empty());
    // Exactly the price, which has to be enough.
    userModel->localPlayer->gold = 25;
    battleController->requestBoosterUse("recruit");
    EXPECT_EQ(countSince(MainGameEvent::CLOSE_RECRUIT_WIN, recruit), 1);
    idle();
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, recruit)), "recruit");
    EXPECT_TRUE(battleModel->getUnit(0, 5)->alive());
    // The balance from the reply, not a sum worked out here: 25 less 25 would give 0.
    EXPECT_EQ(gold(), 10);
    // The defender's recruit does not end the turn; closing the window starts the attack phase.
    run(6);
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN), 0);
    send(MainGameEvent::RECRUIT_WINDOW_CLOSED);
    EXPECT_EQ(as<std::string>(payloadOf(MainGameEvent::BATTLE_PHASE_CHANGE, recruit)), "ATTACK_PHASE");

    // One restore and one recruit are all that was sent. The cancelled destroys, the unknown type
    // and the recruit without enough gold stopped before the network.
    EXPECT_EQ(battleWire(503, wire),
              (std::vector<std::string>{"GET battles/503/continue", "POST battles/503/booster",
                                        "POST battles/503/booster"}));
    auto forms = formsOf("battles/503/booster", wire);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0],
              (std::map<std::string, std::string>{{"type", "restore_tower"}, {"data[army]", "32"}}));
    EXPECT_EQ(forms[1]["type"], "recruit");
}

// The turn's end has two sides: whether the window offers to remind the opponent, which follows
// from the battle's state, and whether a recruit offer holds it back, which depends on the
// player's side and on a soldier being missing.
TEST_F(PlaybackTest, TheEndOfATurnByTheBattlesStateAndTheRecruitOffer) {
    // 503 opens three times on its turn's end: as the defender; as the attacker offered a
    // recruit; as the attacker offered a recruit with no soldier missing.
    json lostSoldier =
        battlefieldData({{"canUseRecruitBooster", true}, {"attacker_army", {1, 2, 4, 8, 16, 32}}});
    // The offer is allowed but the attacker's army is complete, so there is no recruit booster to
    // fit it.
    json noneLost = battlefieldData({{"canUseRecruitBooster", true}});
    // The replies are used up in this order: the loop below takes the first one for 503, then come
    // the open offer and the offer with nothing to recruit. Battle 505 is not among them and opens
    // from the default files.
    signInAndWatch(
        {{{"path", "battles/503/continue"},
          {"sequence", json::array({screensReply({screenOf("battlefield", "defender", battlefieldData()),
                                                  screenOf("home", "defender")}),
                                    screensReply({screenOf("battlefield", "attacker", lostSoldier),
                                                  screenOf("home", "attacker")}),
                                    screensReply({screenOf("battlefield", "attacker", noneLost),
                                                  screenOf("home", "attacker")})})}}});

    // A battle in the opponent's turn (state 4) ends with the reminder offer; so does a challenge
    // the player sent (state 1).
    for (std::int64_t id : {503, 505}) {
        SCOPED_TRACE(id);
        // Taken before the battle is opened, since the count runs on from one battle to the next.
        int ended = count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN);
        std::size_t wire = mark();
        openListed(id);
        ASSERT_TRUE(runUntil(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN, ended + 1));
        EXPECT_TRUE(battleModel->pokePlayer);
        EXPECT_EQ(pathsSince(wire).back(), "GET battles/list");
    }

    // The battle's attacker offered a recruit: the turn waits for the answer.
    int ended = count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN);
    std::size_t events = eventMark();
    openListed(503);
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT,
                         count(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT) + 1));
    run(3);
    EXPECT_TRUE(battleController->waitingForRecruitAnswer());
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN), ended);
    // A refusal and the closing of the window both arrive, as they would from one tap. The turn
    // must end once for the two of them.
    send(MainGameEvent::RECRUIT_BOOSTER_REJECTED);
    send(MainGameEvent::RECRUIT_WINDOW_CLOSED);
    idle();
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN), ended + 1);
    // For the defender the same closing event starts the attack phase, so the side has to be
    // looked at.
    EXPECT_EQ(countSince(MainGameEvent::BATTLE_PHASE_CHANGE, events), 0)
        << "the attacker's window closes quietly";
    send(MainGameEvent::RECRUIT_BOOSTER_REJECTED); // no longer waited for
    idle();
    // The refusal ended the wait, so a second one finds nothing to answer and the count stays.
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN), ended + 1);

    // Nothing to recruit: the offer cannot be answered, so the turn ends at once.
    openListed(503);
    // Nobody answers the offer in this part, so reaching the end of the turn shows that the
    // controller did not wait for it.
    ASSERT_TRUE(runUntil(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN, ended + 2));
    EXPECT_TRUE(reported("a recruit was asked for with no soldier missing"));
}

// Two dead ends in which the controller has no next step to play. In both it reports the reason
// and the player ends up on the home screen instead of in a battle that stands still.
TEST_F(PlaybackTest, AReplyWithoutItsScreensOrANextBattleLeadsHome) {
    // An answer reply with its result but with no "screens" entry, which is where the next steps
    // of the playback come from.
    json noScreens = {{"data",
                       {{"question", {{"correctAnswer", 42}}},
                        {"answerTime", 3},
                        {"answerValue", 42},
                        {"isCorrect", true}}}};
    signInAndWatch(json::array({opening503(json::array({questionScreen(true)})),
                                post("battles/503/answer/start", {{"data", json::object()}}),
                                post("battles/503/answer", noScreens)}));
    openListed(503);
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION));
    typeAnswer("42");
    idle();
    EXPECT_TRUE(reported("a battle reply without its next screens"));
    // The battle is given up as soon as the reply is read, before the player has touched the
    // alert.
    EXPECT_FALSE(battleController->battleListenersOn());
    auto window = alert();
    ASSERT_TRUE(window);
    // Stands for the press of the alert's button. The way home starts from here, and the half
    // second after it lets the navigation finish.
    window->dispatchEventWith(engine::KitEvent::TRIGGERED);
    run(0.5);
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());

    // The end-of-turn window's next battle with none in the list: reported, home.
    openListed(501);
    // Set by hand after the battle is open, so that the request for the next battle finds none to
    // load.
    battleModel->autoLoadBattle = nullptr;
    send(MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST);
    flush();
    EXPECT_TRUE(reported("the next battle was asked for, but the battles list has none"));
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());
}
