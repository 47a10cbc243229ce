/*
 * Tests how the deployment settings start from defaults and take values from JSON. load() reads a
 * file and returns a result with a flag, an error text and the settings, while apply() changes an
 * existing object and reports through its return value and an error string. A refused text must
 * leave the object as it was, and keys that are absent keep their defaults.
 */
#include "game/DeploymentSettings.hpp"

#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using game::DeploymentSettings;

// The game server's address ends in a slash, and the other two do not. The loader brings
// configured addresses into the same form.
TEST(DeploymentSettings, DefaultsPointAtTheLocalGameServer) {
    DeploymentSettings s;
    EXPECT_EQ(s.serverUrl, "http://127.0.0.1:8470/");
    EXPECT_EQ(s.statisticsUrl, "http://127.0.0.1:8470");
    EXPECT_EQ(s.webSiteUrl, "http://127.0.0.1:8470");
}

TEST(DeploymentSettings, FileValuesOverTheDefaultsWithAddressesNormalised) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // load() opens the file.
    std::ofstream(file)
        << R"({"serverUrl": "https://game.example/api", "statisticsUrl": "https://stats.example/",
                               "pushSenderId": "sender-7", "billingPublicKey": "MIIB"})";
    auto loaded = DeploymentSettings::load(file);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The missing slash is added here and the surplus one dropped below; webSiteUrl is not in the
    // file and keeps its default.
    EXPECT_EQ(loaded.settings.serverUrl, "https://game.example/api/");
    EXPECT_EQ(loaded.settings.statisticsUrl, "https://stats.example");
    EXPECT_EQ(loaded.settings.pushSenderId, "sender-7");
    EXPECT_EQ(loaded.settings.billingPublicKey, "MIIB");
    EXPECT_EQ(loaded.settings.webSiteUrl, "http://127.0.0.1:8470");
}

TEST(DeploymentSettings, BadFilesAreRefusedWithAMessage) {
    // A named string, because the array below holds just a pointer into it.
    const std::string tooDeep = R"({"serverUrl": )" + std::string(70, '[') + std::string(70, ']') + "}";
    const char* bad[] = {
        "not json",
        tooDeep.c_str(), // refused by its nesting before its value is looked at
        R"(["serverUrl"])",
        R"({"serverURL": "http://x/"})",      // unknown key
        R"({"pushSenderId": 5})",             // not a text
        R"({"serverUrl": "ftp://x/"})",       // not a web address
        R"({"webSiteUrl": "http://"})",       // no host
        R"({"statisticsUrl": "http://a b"})", // a space
        R"({"socialNetwork": "facebook"})",   // not a network the desktop has
        R"({"socialSignInAtStart": "yes"})",  // not true or false
        R"({"iosStore": "appstore"})",        // not a store the desktop has
        R"({"localStorePrices": "$1"})",      // not a list
        R"({"localStorePrices": [1.99]})",    // not texts
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        DeploymentSettings s;
        std::string error;
        EXPECT_FALSE(s.apply(text, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(s.serverUrl, "http://127.0.0.1:8470/"); // nothing changed
    }
    struct Invalid {
        const char* text;
        const char* where;
    };
    for (const Invalid& c : {Invalid{"{\"serverUrl\": \"http://x/\"", "line 1, column 26"},
                             Invalid{"{\n  \"serverUrl\": \"http://x/\",\n  oops\n}", "line 3, column 3"},
                             Invalid{"", "line 1, column 1"}}) {
        SCOPED_TRACE(c.text);
        DeploymentSettings s;
        std::string error;
        EXPECT_FALSE(s.apply(c.text, error));
        EXPECT_EQ(error, std::string("the settings are not valid JSON (") + c.where + ")");
    }
    // A file that cannot be opened gives an error naming its path instead of silently falling back
    // to defaults.
    auto missing = DeploymentSettings::load("/nonexistent/settings.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/settings.json"), std::string::npos);
}

TEST(DeploymentSettings, TheLocalSocialNetworkAndItsTestProfile) {
    DeploymentSettings s;
    EXPECT_EQ(s.socialNetwork, "none");
    EXPECT_FALSE(s.socialSignInAtStart);
    std::string error;
    ASSERT_TRUE(
        s.apply(R"({"socialNetwork": "local", "localSocialId": "local-1001", "localSocialName": "Robin",
                           "localSocialToken": "t", "socialSignInAtStart": true})",
                error))
        << error;
    EXPECT_EQ(s.socialNetwork, "local");
    EXPECT_EQ(s.localSocialId, "local-1001");
    EXPECT_EQ(s.localSocialName, "Robin");
    EXPECT_EQ(s.localSocialToken, "t");
    EXPECT_TRUE(s.socialSignInAtStart);
}

TEST(DeploymentSettings, TheLocalStoreAndItsPrices) {
    DeploymentSettings s;
    EXPECT_EQ(s.iosStore, "none"); // the default stays "not supported"
    EXPECT_EQ(s.localStorePrices.size(), 6u);
    EXPECT_EQ(s.localStorePrices[1], "$4.99");
    std::string error;
    // A configured list replaces the default one whole: two prices leave two entries, not six with
    // the first two changed.
    ASSERT_TRUE(s.apply(R"({"iosStore": "local", "localStorePrices": ["1,99 €", "4,99 €"]})", error))
        << error;
    EXPECT_EQ(s.iosStore, "local");
    EXPECT_EQ(s.localStorePrices, (std::vector<std::string>{"1,99 €", "4,99 €"}));
}
