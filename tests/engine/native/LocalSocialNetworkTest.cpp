/*
 * Tests a social network that works without a real service. Logins and profile requests are
 * answered from the profile given to the constructor, one clock frame after the call. Request
 * dialogs become scripted alerts instead, and pressing a button gives the result directly, without
 * a frame. The dialog title is worked out from the request's own title and the type in its JSON
 * data.
 */
#include "engine/native/LocalSocialNetwork.hpp"
#include "engine/core/Clock.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"

#include <gtest/gtest.h>

using namespace engine;
using Result = SocialNetwork::DialogResult;

namespace {

class LocalSocialNetworkTest : public ::testing::Test {
protected:
    Clock clock;
    // The clock has to be current before the network is built and until it is gone, which the
    // order of these members ensures.
    Clock::MainScope useClock{clock};
    ScriptedNativeAlert alert;
    LocalSocialNetwork social{{"local-1001", "Robin Local", "local-token"}, alert};
};

} // namespace

TEST_F(LocalSocialNetworkTest, SignsInAsTheTestProfileOnTheNextFrame) {
    EXPECT_TRUE(social.isSupported());
    EXPECT_FALSE(social.hasAuthenticatedUser());
    EXPECT_EQ(social.accessToken(), "");
    int loggedIn = 0;
    social.setLoginHandlers([&] { ++loggedIn; }, [](const std::string& e) { ADD_FAILURE() << e; });
    social.login({"public_profile", "user_friends"});
    // No frame has passed yet, so a handler called from inside login() would show here.
    EXPECT_EQ(loggedIn, 0);
    clock.advanceFrames(1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(social.hasAuthenticatedUser());
    EXPECT_EQ(social.accessToken(), "local-token");

    SocialNetwork::ProfileResult profile;
    social.requestOwnProfile([&](const SocialNetwork::ProfileResult& r) { profile = r; });
    clock.advanceFrames(1);
    ASSERT_TRUE(profile.ok);
    ASSERT_EQ(profile.entries.size(), 1u);
    EXPECT_EQ(profile.entries[0].id, "local-1001");
    EXPECT_EQ(profile.entries[0].name, "Robin Local");

    social.logout();
    EXPECT_FALSE(social.hasAuthenticatedUser());
    // The profile still holds ok == true from the first request, so the false below proves that
    // this second callback ran and reported a failure after the logout.
    social.requestOwnProfile([&](const SocialNetwork::ProfileResult& r) { profile = r; });
    clock.advanceFrames(1);
    EXPECT_FALSE(profile.ok);
}

TEST_F(LocalSocialNetworkTest, WithoutATestProfileTheLoginFails) {
    // Empty braces give a network with no test profile. Its login must reach the failure handler
    // with a text and leave nobody signed in.
    LocalSocialNetwork nobody({}, alert);
    std::string failure;
    nobody.setLoginHandlers([] { ADD_FAILURE() << "signed in"; }, [&](const std::string& e) { failure = e; });
    nobody.login({});
    clock.advanceFrames(1);
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(nobody.hasAuthenticatedUser());
}

TEST_F(LocalSocialNetworkTest, RequestDialogsAreAlertsNamingTheRecipients) {
    std::vector<Result> results;
    auto note = [&](Result r) { results.push_back(r); };
    SocialNetwork::RequestDialog lives;
    lives.message = "Send me a life!";
    // An empty title counts as none, so the type "askfor" in the data decides and the alert is
    // headed "Ask for lives".
    lives.title = "";
    lives.data = R"({"type":"askfor","object_id":"x"})";
    lives.recipients = "local-3001,local-3002,local-4001";
    social.openRequestDialog(lives, note);
    ASSERT_TRUE(alert.current());
    EXPECT_EQ(alert.current()->title, "Ask for lives");
    // The comma-separated recipients are split and listed one to a line below the message.
    EXPECT_EQ(alert.current()->message, "Send me a life!\n\nTo:\nlocal-3001\nlocal-3002\nlocal-4001");
    EXPECT_EQ(alert.current()->buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(alert.press(0));
    EXPECT_EQ(results, std::vector<Result>{Result::Finished});

    SocialNetwork::RequestDialog turn;
    turn.message = "Your turn!";
    turn.data = R"({"type":"turn"})";
    turn.recipients = "local-3002";
    social.openRequestDialog(turn, note);
    // Here the title was never set, and the type "turn" gives the heading.
    EXPECT_EQ(alert.current()->title, "Turn reminder");
    ASSERT_TRUE(alert.press(1));
    EXPECT_EQ(results.back(), Result::Cancelled);

    SocialNetwork::RequestDialog invite;
    invite.title = "Invite a friend";
    invite.data = R"({"type":"invite"})";
    // A title with text wins over the type. Without it the type "invite" gives "Invitation", and
    // data that is not JSON falls back to "Request" instead of throwing.
    EXPECT_EQ(LocalSocialNetwork::dialogTitle(invite), "Invite a friend");
    invite.title.reset();
    EXPECT_EQ(LocalSocialNetwork::dialogTitle(invite), "Invitation");
    invite.data = "not json";
    EXPECT_EQ(LocalSocialNetwork::dialogTitle(invite), "Request");

    // An alert that cannot be shown fails the request.
    alert.setSupported(false);
    social.openRequestDialog(invite, note);
    // The failure is reported before openRequestDialog() returns. It is the third result, after
    // Finished and Cancelled, so each dialog answered once.
    EXPECT_EQ(results.back(), Result::Failed);
    EXPECT_EQ(results.size(), 3u);
}
