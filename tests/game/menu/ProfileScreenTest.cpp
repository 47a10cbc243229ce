/*
 * Checks the profile screen from request to drawing: what stands there before the reply, what the
 * reply fills in, how the bars are sized, and who gets a challenge button. Each test starts the
 * fixture, opens a profile through open(), which keeps the mediator's current view in `screen`,
 * and lets the reply in with waitForProfile(). Replies come from the default fixtures unless the
 * test calls useServer() before start(). Events and requests add up over a whole test, so expected
 * counts include earlier visits.
 */
#include "tests/game/menu/MenuFixture.hpp"
#include "tests/support/PollUntil.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/ProfileScreenMediator.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"

#include <algorithm>

using engine::ViewClass;
using game::MainGameEvent;
using game::ProfileScreen;
using game::ShortPlayerInfo;
using menu_test::json;
using menu_test::MenuTest;

namespace {

// Adds the steps of a visit to the menu fixture: open, wait for the reply, leave. Id 0 stands for
// the player's own profile, which the server knows as 1001.
class ProfileScreenTest : public MenuTest {
protected:
    // Another player's profile asked for as a ranking row does; null for the player's own.
    // `network`: poll it meanwhile (else no reply can have come in when it returns).
    void open(std::int64_t id = 0, bool network = true) {
        if (id == 0) {
            navigate(ViewClass::of<ProfileScreen>());
        } else {
            // This row is all the screen knows of the other player until the reply. Its power of
            // 5000 differs from the powers the tests expect, so a value taken from the row by
            // mistake would show.
            auto row = std::make_shared<ShortPlayerInfo>();
            row->id = id;
            row->name = "Aldric Vane";
            row->country = "de";
            row->power = 5000;
            send(MainGameEvent::VIEW_PROFILE_REQ, row);
        }
        // Both branches run 12 frames (0.2 s at 60 a second); only advance() also polls the
        // network.
        if (network)
            advance(0.2);
        else
            scene->frames(12);
        // Fetched again on each visit, since a navigation can build a new view; the old one lives
        // on while `screen` still holds it.
        screen = scene->container->get<game::ProfileScreenMediator>().view();
        ASSERT_TRUE(screen);
    }
    void leave() {
        navigate(ViewClass::of<game::HomeScreen>());
        advance(0.3);
    }
    void waitForProfile(int updates = 1) {
        // `updates` is a total since start() or the last clearEvents(), not the number of new
        // ones. The clock stands still in this wait, so the bars need the frames that follow.
        ASSERT_TRUE(until([&] { return count(MainGameEvent::PROFILE_UPDATED) >= updates; }));
        advance(2); // the bars have grown
    }
    double widthPercent(const engine::DisplayObject& o) const {
        // Per cent of the visible width, the unit in which barWidths() gives its results.
        return o.width() / scene->layout().visVP.width * 100;
    }
    std::shared_ptr<ProfileScreen> screen;
};

TEST_F(ProfileScreenTest, ThePlayersOwnProfileIsDrawnThenFilledFromTheReply) {
    start();
    // Without polling, the checks up to waitForProfile() see the screen as it is before any reply.
    open(0, false);
    EXPECT_EQ(screen->nameTF()->text(), "Guest 1001");
    EXPECT_FALSE(screen->challengeButton());
    EXPECT_EQ(screen->statText(ProfileScreen::RIGHT_ANSWERS), "");
    EXPECT_EQ(screen->badge()->rank(), 0);
    EXPECT_EQ(screen->badge()->rankStars->marksShown(), 3);
    EXPECT_EQ(count(MainGameEvent::NAVIGATION_COMPLETE), 1);
    waitForProfile();
    ASSERT_EQ(requestsTo("users/profile/1001").size(), 1u);

    EXPECT_EQ(screen->statText(ProfileScreen::RIGHT_ANSWERS), "68%");
    EXPECT_EQ(screen->statText(ProfileScreen::ANSWER_TIME), "7.4 s");
    EXPECT_EQ(screen->statText(ProfileScreen::STRONGEST), scene->locale().getString("LOC_Category3"));
    EXPECT_EQ(screen->statText(ProfileScreen::WEAKEST), scene->locale().getString("LOC_Category7"));
    EXPECT_EQ(screen->powerTF()->text(), "10");
    EXPECT_EQ(screen->countryTF()->text(), "World");
    EXPECT_EQ(screen->badge()->rank(), 4);
    EXPECT_EQ(screen->shownStars(), 2);
    EXPECT_EQ(screen->badge()->rankStars->marksShown(), 2);
    ASSERT_TRUE(screen->strongestIcon() && screen->weakestIcon());
    EXPECT_GT(screen->weakestIcon()->y(), screen->strongestIcon()->y());

    // Conquest placings 12, 7, 4 and battles 31 won, 17 lost: the largest bar 20 % wide.
    ASSERT_EQ(screen->bars(0).size(), 3u);
    // A bar is 5 + 15 * value / largest per cent wide, so 12, 7 and 4 give 20, 13.75 and 10.
    EXPECT_NEAR(widthPercent(*screen->bars(0)[0]), 20, 1e-6);
    EXPECT_NEAR(widthPercent(*screen->bars(0)[1]), 5 + 15 * 7.0 / 12, 1e-6);
    EXPECT_NEAR(widthPercent(*screen->bars(0)[2]), 5 + 15 * 4.0 / 12, 1e-6);
    EXPECT_EQ(screen->barValues(0)[1]->text(), "7");
    ASSERT_EQ(screen->bars(1).size(), 2u);
    // Each chart is scaled by its own largest value: 31 fills the 20 per cent here, whatever the
    // conquest chart holds.
    EXPECT_NEAR(widthPercent(*screen->bars(1)[0]), 20, 1e-6);
    EXPECT_EQ(screen->barValues(1)[1]->text(), "17");
    // The value text rides at the bar's end.
    EXPECT_GT(screen->barValues(1)[0]->x(), screen->bars(1)[0]->x() + screen->bars(1)[0]->width());
}

TEST_F(ProfileScreenTest, TheBarsGrowTheFirstLongestFromTheShortestWidth) {
    start();
    // The middle value is 5 + 15 * 5 / 10 = 12.5.
    EXPECT_EQ(ProfileScreen::barWidths({10, 5, 0}), (std::vector<double>{20, 12.5, 5}));
    // With no value above zero there is nothing to scale by, and all bars keep the shortest width.
    EXPECT_EQ(ProfileScreen::barWidths({0, 0, 0}), (std::vector<double>{5, 5, 5}));
    // The negative value counts as 0, and the largest gets the full width wherever it stands in
    // the list.
    EXPECT_EQ(ProfileScreen::barWidths({-4, 2}), (std::vector<double>{5, 20}));
    open();
    waitForProfile();
    // New values set on a finished chart start the growth afresh.
    screen->setConquestStats({10, 5, 0});
    advance(0.5);
    EXPECT_LT(widthPercent(*screen->bars(0)[0]), 20);            // 1.5 s to grow
    // The tolerance admits 7.5 to 17.5, which shuts out both the shortest width of 5 and the full
    // 20.
    EXPECT_NEAR(widthPercent(*screen->bars(0)[1]), 12.5 - 0, 5); // on its way
    // 0.5 + 1.1 = 1.6 s, just past the 1.5 s of growth.
    advance(1.1);
    EXPECT_NEAR(widthPercent(*screen->bars(0)[0]), 20, 1e-6);
    EXPECT_NEAR(widthPercent(*screen->bars(0)[2]), 5, 1e-6);
    screen->setBattleStats({3}); // too few values: no chart
    // The chart had two bars from the reply, so the call must also remove what was drawn.
    EXPECT_TRUE(screen->bars(1).empty());
}

TEST_F(ProfileScreenTest, ValuesThatAreNotNumbersOrBelowZeroCountAsZero) {
    json odd{{"strongestCategoryId", "../../x"},
             {"weakestCategoryId", 2},
             {"rightAnswersPercent", "lots"},
             {"answerTimePercent", nullptr},
             {"conquestsFirst", -3},
             {"conquestsSecond", "7"},
             {"conquestsThird", 4},
             {"battlesWon", {{"a", 1}}},
             {"battlesLost", 2.9},
             {"battleRank", -2},
             {"battleStars", 5},
             {"power", "9000"},
             {"country", "zz"}};
    // The profile's fields sit under "data" in the reply; the path carries the guest's own id.
    useServer({{{"path", "users/profile/1001"}, {"reply", {{"data", odd}}}}});
    start();
    open();
    waitForProfile();
    EXPECT_EQ(screen->statText(ProfileScreen::RIGHT_ANSWERS), "0%");
    EXPECT_EQ(screen->statText(ProfileScreen::ANSWER_TIME), "0 s");
    EXPECT_EQ(screen->barValues(0)[0]->text(), "0");
    EXPECT_EQ(screen->barValues(0)[1]->text(), "7"); // a decimal text is a number
    // After the clean-up the placings are 0, 7 and 4, so 7 is the largest and gets the full width.
    EXPECT_NEAR(widthPercent(*screen->bars(0)[1]), 20, 1e-6);
    EXPECT_EQ(screen->barValues(1)[0]->text(), "0");
    // 2.9 is cut to 2, not rounded to 3.
    EXPECT_EQ(screen->barValues(1)[1]->text(), "2");
    EXPECT_EQ(screen->badge()->rank(), 0);
    EXPECT_EQ(screen->shownStars(), 3); // 5 limited to the three swords
    EXPECT_EQ(screen->powerTF()->text(), "9000");
    // A country without a text shows its key.
    EXPECT_EQ(screen->countryTF()->text(), "LOC_zz");
    EXPECT_TRUE(screen->flag());                               // kept: there is no "flag_zz"
    EXPECT_EQ(screen->statText(ProfileScreen::STRONGEST), ""); // "../../x" is no category
    EXPECT_EQ(screen->statText(ProfileScreen::WEAKEST), scene->locale().getString("LOC_Category2"));
    // Looks for the field's name anywhere in a captured report, so the rest of the wording is free
    // to change.
    auto reported = [&](const std::string& what) {
        return std::any_of(reports.begin(), reports.end(),
                           [&](const std::string& r) { return r.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(reported("rightAnswersPercent"));
    EXPECT_TRUE(reported("battlesWon"));
    EXPECT_TRUE(reported("strongestCategoryId"));
}

TEST_F(ProfileScreenTest, OnlyAnotherPlayersProfileOfASignedInPlayerHasTheChallengeButton) {
    start();
    struct Case {
        std::int64_t id;
        bool signedIn;
        bool button;
    };
    // Ids 0 and 1001 are the same player by two routes, plain navigation and a profile request, so
    // the button has to depend on the id and not on the route. For 2001 the sign-in alone decides.
    for (Case c :
         {Case{0, true, false}, Case{1001, true, false}, Case{2001, false, false}, Case{2001, true, true}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.signedIn ? " signed in" : " guest"));
        // Set before open(), because the button is checked on the freshly built screen.
        gameModel->loggedInFacebook = c.signedIn;
        open(c.id);
        EXPECT_EQ(static_cast<bool>(screen->challengeButton()), c.button);
        // The requested player is cleared once the screen has taken it; otherwise a later plain
        // navigation would show that player again.
        EXPECT_FALSE(userModel->requestedPlayerProfile) << "used once";
        ASSERT_TRUE(until(
            [&] { return !requestsTo("users/profile/" + std::to_string(c.id ? c.id : 1001)).empty(); }));
        leave();
    }
}

TEST_F(ProfileScreenTest, AChallengeCarriesThePlayerWithTheRankSwordsAndPowerShown) {
    useServer({{{"path", "users/profile/2001"},
                {"reply",
                 {{"data", {{"battleRank", 6}, {"battleStars", 5}, {"power", 4321}, {"country", "de"}}}}}}});
    start();
    gameModel->loggedInFacebook = true;
    // No polling here, so the first tap surely comes before the reply.
    open(2001, false);
    // Before the reply: rank, swords and power of nothing shown.
    tapOn(*screen->challengeButton());
    ASSERT_EQ(count(MainGameEvent::BATTLE_CHALLENGE_REQUEST), 1);
    // any_cast needs this exact pointer type and throws on any other, which fails the test.
    auto early =
        std::any_cast<std::shared_ptr<ShortPlayerInfo>>(payloads(MainGameEvent::BATTLE_CHALLENGE_REQUEST)[0]);
    EXPECT_EQ(early->id, 2001);
    EXPECT_EQ(early->battleRank, 0);
    // The row carried 5000, but a challenge takes the power on the screen, which is still 0.
    EXPECT_EQ(early->power, 0);
    waitForProfile();
    EXPECT_EQ(screen->countryTF()->text(), scene->locale().getString("LOC_de"));
    advance(0.5);
    tapOn(*screen->challengeButton());
    ASSERT_EQ(count(MainGameEvent::BATTLE_CHALLENGE_REQUEST), 2);
    // The events were not cleared, so the second challenge is at index 1.
    auto challenge =
        std::any_cast<std::shared_ptr<ShortPlayerInfo>>(payloads(MainGameEvent::BATTLE_CHALLENGE_REQUEST)[1]);
    EXPECT_EQ(challenge->id, 2001);
    EXPECT_EQ(challenge->name, "Aldric Vane");
    EXPECT_TRUE(challenge->isIngameFriend);
    EXPECT_EQ(challenge->battleRank, 6);
    // The reply's 5 is limited to three swords, and the challenge carries the limited number.
    EXPECT_EQ(challenge->battleStars, 3);
    EXPECT_EQ(challenge->power, 4321);
}

TEST_F(ProfileScreenTest, AReplyForAPlayerNoLongerAskedForIsDropped) {
    useServer({{{"path", "users/profile/2001"},
                {"delay", 0.8},
                {"reply", {{"data", {{"power", 777}, {"battleRank", 9}}}}}}});
    start();
    // The delay of 0.8 s keeps this reply outstanding while the test leaves and opens the next
    // profile.
    open(2001);
    leave();
    open(); // the player's own, answered at once
    waitForProfile();
    EXPECT_EQ(screen->powerTF()->text(), "10");
    // The late reply for the friend arrives and is not shown on the player's own profile.
    ASSERT_TRUE(until([&] { return requestsTo("users/profile/2001").size() == 1; }));
    // Polling for 1.2 s outlasts the 0.8 s delay, counted from when the server has the request.
    testing_support::pollFor(1.2, [&] { network.poll(); });
    // The dropped reply must not raise the event either, so the count stays at the one for the
    // player's own profile.
    EXPECT_EQ(count(MainGameEvent::PROFILE_UPDATED), 1);
    EXPECT_EQ(screen->powerTF()->text(), "10");
    EXPECT_EQ(screen->badge()->rank(), 4);
}

} // namespace

TEST_F(ProfileScreenTest, ALanguageChangeRebuildsTheProfileOfTheSamePlayer) {
    start();
    gameModel->loggedInFacebook = true;
    open(2001);
    // Holding the old view keeps its address taken, so a different pointer later proves that a new
    // screen was built.
    auto before = screen;
    send(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE); // the navigation rebuilds the screen
    advance(0.3);
    screen = scene->container->get<game::ProfileScreenMediator>().view();
    ASSERT_TRUE(screen && screen != before);
    // The requested player was used up by the first build, so the rebuilt screen must get the same
    // player another way.
    EXPECT_EQ(screen->nameTF()->text(), "Aldric Vane");
    EXPECT_EQ(screen->player()->country, "de");
    EXPECT_TRUE(screen->challengeButton());
    // One request comes from open() and one from the rebuilt screen.
    ASSERT_TRUE(until([&] { return requestsTo("users/profile/2001").size() == 2; }));
    // A visit after that is a new one: the player's own profile.
    leave();
    open();
    EXPECT_EQ(screen->nameTF()->text(), "Guest 1001");
    EXPECT_FALSE(screen->challengeButton());
}
