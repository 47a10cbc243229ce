/*
 * Drives the fakes for the social network, the iOS store and Android billing by hand. A request
 * only leaves its callback waiting in the fake; the test then plays the service through the
 * matching finish or answer method, which runs a callback before it returns. The social and
 * Android fakes also log their calls as strings, and the tests compare that log at the end to pin
 * down what was asked and in which order.
 */
#include "engine/native/FakeAndroidBilling.hpp"
#include "engine/native/FakeIosStore.hpp"
#include "engine/native/FakeSocialNetwork.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(FakeSocialNetwork, HoldsEachAnswerUntilTheTestGivesIt) {
    FakeSocialNetwork social;
    std::vector<std::string> heard;
    social.setLoginHandlers([&] { heard.push_back("logged in"); },
                            [&](const std::string& e) { heard.push_back("failed: " + e); });
    social.login({"public_profile", "user_friends"});
    // Two logins now wait at once. Each finishLogin uses up one of them, so the third finish below
    // has nothing left and returns false.
    social.login({});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(social.finishLogin(false, "cancelled"));
    EXPECT_FALSE(social.authenticated);
    EXPECT_TRUE(social.finishLogin(true));
    EXPECT_TRUE(social.authenticated);
    EXPECT_FALSE(social.finishLogin(true)); // nothing pending
    EXPECT_EQ(heard, (std::vector<std::string>{"failed: cancelled", "logged in"}));

    std::vector<SocialNetwork::DialogResult> results;
    // This title is set but empty, the next request's is absent. The check on dialogs[1] needs an
    // absent title to be stored as absent and not as an empty string.
    social.openRequestDialog({"LOC_AskLives", std::string(), "{\"type\":\"askfor\"}", "1,2", "", false},
                             [&](SocialNetwork::DialogResult r) { results.push_back(r); });
    social.openRequestDialog({"LOC_Turn", std::nullopt, "{}", "3", "turn", true},
                             [&](SocialNetwork::DialogResult r) { results.push_back(r); });
    ASSERT_EQ(social.dialogs.size(), 2u);
    EXPECT_EQ(social.dialogs[0].recipients, "1,2");
    EXPECT_FALSE(social.dialogs[1].title);
    EXPECT_TRUE(social.finishDialog(SocialNetwork::DialogResult::Cancelled));
    EXPECT_TRUE(social.finishDialog(SocialNetwork::DialogResult::Finished));
    EXPECT_EQ(results, (std::vector<SocialNetwork::DialogResult>{SocialNetwork::DialogResult::Cancelled,
                                                                 SocialNetwork::DialogResult::Finished}));
    social.logAppEvent("fb_mobile_purchase", {{"fb_currency", "EUR"}});
    // Permissions are joined with commas, so the empty list leaves "login " with its trailing
    // space. Finishing a login or dialog adds no entry.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"login public_profile,user_friends", "login ", "dialog",
                                                      "dialog", "appEvent fb_mobile_purchase"}));
}

TEST(FakeStores, AnswerRequestsInTheOrderAsked) {
    FakeIosStore ios;
    std::vector<std::string> got;
    ios.purchase("gold1", [&](const IosStore::PurchaseResult& r) { got.push_back(r.productId); });
    ios.purchase("gold2", [&](const IosStore::PurchaseResult& r) { got.push_back(r.productId); });
    ios.answerPurchase({true, "gold1", "t1", "r1", ""});
    ios.answerPurchase({false, "gold2", "t2", "", "failed"});
    // Both purchases have been answered, so one more answer finds nobody waiting and must not add
    // to got.
    EXPECT_FALSE(ios.answerPurchase({}));
    EXPECT_EQ(got, (std::vector<std::string>{"gold1", "gold2"}));

    FakeAndroidBilling android;
    android.loadItemDetails(
        {"gold1"}, [&](const AndroidBilling::DetailsResult& r) { got.push_back(r.items.at(0).price); });
    android.consume("gold1", [&](bool ok, const std::string&) { got.push_back(ok ? "consumed" : "kept"); });
    EXPECT_EQ(android.pendingDetails(), 1u);
    android.answerDetails({true, {{"gold1", "0,99 €"}}, ""});
    android.answerConsume(true);
    EXPECT_EQ(got.back(), "consumed");
    EXPECT_EQ(android.calls, (std::vector<std::string>{"details gold1", "consume gold1"}));
}
