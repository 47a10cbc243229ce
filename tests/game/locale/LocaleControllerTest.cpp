/*
 * Runs LocaleController against a local DevServer through a real HttpClient, with its other
 * services replaced by lambdas that record what they are given. A load only starts in
 * loadLocalization and finishes while the client is polled, so tests start it, settle the network,
 * and then compare texts, current code, stored values, reports and the paths the server saw. A
 * change through setLocale takes two round trips, the country report and then the file. The tests
 * outside the fixture need no server: they parse text directly or ask a controller that has loaded
 * nothing.
 */
#include "game/controllers/LocaleController.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/net/HttpClient.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using game::LocaleController;
using nlohmann::json;
using testing_support::DevServer;
using testing_support::pollUntil;

namespace {

class LocaleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture serves its files below the base address.
        gameModel.staticUrl = server.baseUrl().substr(0, server.baseUrl().size() - 1);
        LocaleController::Services services;
        services.dispatcher = &dispatcher;
        services.http = &http;
        services.gameModel = &gameModel;
        services.saveValue = [this](const std::string& key, const std::string& value) {
            stored[key] = value;
        };
        services.reportError = [this](const std::string& message) { reports.push_back(message); };
        // Stands in for the API call. The callback is captured by copy because the reply comes in
        // a later poll, when this parameter is gone. On a network error it is not called at all.
        services.setCountry = [this](const std::string& country, std::function<void(const json&)> callback) {
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            request.url = server.url("users/country");
            request.fields = {{"country", country}};
            http.send(
                request, [callback](const engine::HttpResponse& r) { callback(json::parse(r.body)); },
                [](const engine::HttpError&) {});
        };
        // A reply has failed only if "errors" is an array with something in it; a reply without
        // that member, or with an empty array, passes. contains() has to come first, since
        // operator[] on a const json must not be given a missing key.
        services.replyFailed = [](const json& reply) {
            return reply.contains("errors") && reply["errors"].is_array() && !reply["errors"].empty();
        };
        // The services go in before the languages, because setSupportedLocales already uses
        // reportError for the codes it refuses.
        locale.setServices(services);
        // "xx" and "de" are listed although their files cannot be loaded here, so that the failure
        // tests get past the check for unsupported codes.
        locale.setSupportedLocales({"en", "bg", "fr", "xx", "de"});
        completions = dispatcher.addEventListener(game::MainGameEvent::LOCALIZATION_CHANGE_COMPLETE,
                                                  [this](engine::Event&) { ++completed; });
    }

    // Polls until nothing is in flight.
    void settle() {
        // Returns the moment nothing is pending, which may fall between two chained requests.
        // Tests of setLocale therefore call it twice.
        ASSERT_TRUE(pollUntil([&] { return http.pending() == 0; }, [&] { http.poll(); }));
    }

    void load(const std::string& code) {
        locale.loadLocalization(code);
        settle();
    }

    // Gives the file requests in the order the server saw them. rfind with position 0 matches only
    // at the start of the path, so "users/country" is left out.
    std::vector<std::string> localeRequests() const {
        std::vector<std::string> paths;
        for (const json& r : server.httpRequests()) {
            std::string path = r["path"];
            if (path.rfind("locale/", 0) == 0) paths.push_back(path);
        }
        return paths;
    }

    DevServer server{"locale"};
    engine::HttpClient http;
    engine::EventDispatcher dispatcher;
    game::GameModel gameModel;
    LocaleController locale;
    std::map<std::string, std::string> stored;
    std::vector<std::string> reports;
    int completed = 0;
    // Declared last and so destroyed first, while the dispatcher and the counter that its listener
    // uses still exist. For the same reason locale comes after the services it points to.
    engine::Subscription completions;
};

TEST_F(LocaleControllerTest, TextsAreEmptyUntilTheFirstFileHasLoaded) {
    EXPECT_EQ(locale.getString("LOC_Hello"), "");
    locale.loadLocalization("en");
    EXPECT_EQ(locale.currentLocale(), "en"); // set when the load starts
    EXPECT_FALSE(locale.localeLoaded());
    // Before the first file an id gives an empty text. Once a file is loaded, an unknown id gives
    // the id itself, as the first row of the table test shows.
    EXPECT_EQ(locale.getString("LOC_Hello"), "");
    settle();
    EXPECT_TRUE(locale.localeLoaded());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(locale.getString("LOC_Hello"), "Hello");
    EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/en.xml"});
}

TEST_F(LocaleControllerTest, GetStringTable) {
    load("en");
    struct Case {
        std::string id;
        std::vector<std::string> parameters;
        std::string text;
    };
    // The expected texts mirror the fixture's en.xml, so the two have to change together.
    // Parameters fill placeholders by position and not by name, which is why swapping "Ana" and
    // "Boris" swaps them in the text. LOC_NotSpecial keeps its token even though a parameter is
    // given.
    const Case cases[] = {
        {"LOC_Missing", {}, "LOC_Missing"},
        {"loc_hello", {}, "loc_hello"}, // ids are case-sensitive
        {"LOC_Wins", {}, " wins "},     // blanks written as character references are kept
        {"LOC_Amp", {}, "Salt & pepper"},
        {"LOC_Split", {}, "Halfway"}, // a comment inside a text is left out
        {"LOC_Gendered", {}, "He plays"},
        {"LOC_FemaleOnly", {}, "She only"},
        {"LOC_Invited", {"Ana"}, "Ana invited you"},
        {"LOC_Versus", {"Ana", "Boris"}, "Ana against Boris"},
        {"LOC_Versus", {"Boris", "Ana"}, "Boris against Ana"}, // the count starts again at every call
        {"LOC_Versus", {"Ana"}, "Ana against "},               // never reads past the parameters
        {"LOC_Invited", {"{|name|}"}, "{|name|} invited you"}, // a filled value is not read again
        {"LOC_NotSpecial", {"Ana"}, "{|name|} stays"},
        {"LOC_Twice", {}, "second text"},
        {"LOC_Ignored", {}, "LOC_Ignored"},
        {"LOC_en", {}, "England"},
    };
    for (const Case& c : cases) EXPECT_EQ(locale.getString(c.id, c.parameters), c.text) << c.id;
}

TEST_F(LocaleControllerTest, PlaceholderTokens) {
    struct Case {
        std::string text;
        std::vector<std::string> parameters;
        std::string filled;
    };
    // Placeholders without a parameter become nothing: "a {|x|} b" turns into "a  b" with both
    // blanks kept. Parameters left over are ignored, as the "4" in the last row is. An unclosed
    // token stays as it was written.
    const Case cases[] = {
        {"{|a|}{|b|}", {"1", "2"}, "12"},
        {"{|p1|} and {||}", {"x"}, "{|p1|} and {||}"}, // only letters between the bars
        {"{|open", {"x"}, "{|open"},
        {"a {|x|} b", {}, "a  b"},
        {"{|a|} {|b|} {|c|}", {"1", "2", "3", "4"}, "1 2 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleController::fillPlaceholders(c.text, c.parameters), c.filled) << c.text;
}

TEST_F(LocaleControllerTest, DuplicateIdIsReportedOnceAndTheLaterEntryWins) {
    load("en");
    // Comparing the whole list also shows that loading the English file reports nothing else.
    EXPECT_EQ(reports, std::vector<std::string>{"Duplicate locale resource ID: LOC_Twice"});
    EXPECT_EQ(locale.getString("LOC_Twice"), "second text");
}

TEST_F(LocaleControllerTest, UnsupportedCodeLoadsEnglish) {
    // Replaces the list from SetUp, in which "de" is supported and would be asked for.
    locale.setSupportedLocales({"en", "bg"});
    load("de");
    EXPECT_EQ(locale.currentLocale(), "en");
    EXPECT_EQ(locale.getString("LOC_Hello"), "Hello");
    // Asking again for the unsupported language does not load English a second time.
    load("de");
    EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/en.xml"});
    EXPECT_EQ(completed, 1);
}

TEST_F(LocaleControllerTest, CodesThatAreNotPlainLanguageCodesNeverReachTheFileAddress) {
    // A code becomes part of the path locale/<code>.xml, so one that is not a plain code is
    // refused when the list is set. Three of the five are dropped with a report each, and the
    // other two keep their order.
    locale.setSupportedLocales({"en", "../../secret", "bg", "a/b", "fr?x=1"});
    EXPECT_EQ(locale.localesSupported(), (std::vector<std::string>{"en", "bg"}));
    EXPECT_EQ(reports.size(), 3u);
    reports.clear();
    for (std::string bad : {"../bg", "bg/../../x", "bg%2F", "", "b g"}) {
        SCOPED_TRACE(bad);
        load(bad);
        // Counts only reports that begin with this phrase, so a further report about the same load
        // would not disturb the check.
        EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                                [](const std::string& r) { return r.find("refused language code") == 0; }),
                  1);
        reports.clear();
    }
    // Each bad code was read as unsupported: English, loaded once.
    EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/en.xml"});
    EXPECT_EQ(locale.currentLocale(), "en");
}

TEST_F(LocaleControllerTest, SameCodeIsNothing) {
    load("bg");
    load("bg");
    EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/bg.xml"});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(locale.getString("LOC_Hello"), "Здравей");
}

TEST_F(LocaleControllerTest, StoredLanguageChangesOnlyWhenAFileHasLoaded) {
    locale.loadLocalization("bg");
    // Asked with count() because stored["lastLoadedLocale"] would itself create the entry.
    EXPECT_EQ(stored.count("lastLoadedLocale"), 0u);
    settle();
    EXPECT_EQ(stored["lastLoadedLocale"], "bg");
    load("de"); // the server fails
    EXPECT_EQ(stored["lastLoadedLocale"], "bg");
}

// A failed or unreadable file keeps the texts that show, and the same language can be tried again.
TEST_F(LocaleControllerTest, FailedFileKeepsTheTextsAndCanBeRetried) {
    for (std::string bad : {"de", "xx"}) {
        SCOPED_TRACE(bad);
        load("bg");
        // Read after "bg" has loaded, since the counter runs on through both passes of the loop.
        int before = completed;
        reports.clear();
        load(bad);
        EXPECT_EQ(completed, before);
        EXPECT_EQ(locale.getString("LOC_Hello"), "Здравей");
        // The code was switched when the bad load started, so the failure has to put "bg" back.
        EXPECT_EQ(locale.currentLocale(), "bg");
        EXPECT_TRUE(locale.localeLoaded());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("\"" + bad + "\""), std::string::npos) << reports[0];
        // Empties the server's record, so the list below holds the retry alone.
        server.reset();
        load(bad);
        EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/" + bad + ".xml"}); // asked again
        // Leaves "bg", so that the next pass really loads it again instead of finding it current.
        load("en");
    }
}

TEST_F(LocaleControllerTest, FailedFirstFileLeavesTextsEmpty) {
    load("de");
    EXPECT_FALSE(locale.localeLoaded());
    // There is no earlier language to return to, so the state is the same as before any load.
    EXPECT_EQ(locale.currentLocale(), "");
    EXPECT_EQ(locale.getString("LOC_Hello"), "");
    EXPECT_EQ(completed, 0);
}

TEST_F(LocaleControllerTest, ReplyOfAnEarlierRequestIsDropped) {
    locale.loadLocalization("fr"); // answered after 1.5 s
    locale.loadLocalization("bg");
    // Ends only when the slow "fr" request is no longer pending either, so its reply cannot arrive
    // after the checks.
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(locale.currentLocale(), "bg");
    EXPECT_EQ(locale.getString("LOC_Hello"), "Здравей");
    EXPECT_EQ(stored["lastLoadedLocale"], "bg");
}

TEST_F(LocaleControllerTest, SetLocaleReportsTheCountryThenLoads) {
    load("en");
    locale.setLocale("bg");
    EXPECT_EQ(locale.currentLocale(), "en"); // nothing loads before the server has answered
    settle();
    settle(); // the reply starts the file request
    EXPECT_EQ(locale.currentLocale(), "bg");
    EXPECT_EQ(locale.getString("LOC_Hello"), "Здравей");
    std::vector<json> posts;
    for (const json& r : server.httpRequests())
        if (r["path"] == "users/country") posts.push_back(r);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["method"], "POST");
    EXPECT_EQ(posts[0]["form"]["country"], "bg");
}

TEST_F(LocaleControllerTest, SetLocaleWithAFatalReplyKeepsTheLanguage) {
    load("en");
    locale.setLocale("fr"); // the server answers with an error
    settle();
    // The second round would let a file request started by the reply finish, so its absence below
    // means that none was made. "fr" is a supported code, so it is the reply that holds the load
    // back.
    settle();
    EXPECT_EQ(locale.currentLocale(), "en");
    EXPECT_EQ(locale.getString("LOC_Hello"), "Hello");
    EXPECT_EQ(localeRequests(), std::vector<std::string>{"locale/en.xml"});
}

TEST_F(LocaleControllerTest, SetLocaleToTheCurrentLanguageSendsNothing) {
    load("en");
    locale.setLocale("en");
    settle();
    for (const json& r : server.httpRequests()) EXPECT_NE(r["path"], "users/country");
}

TEST(LocaleFileTest, ParseRejectsWhatIsNotALocalisationFile) {
    // The third text is well-formed XML but has the wrong root element; the others are no complete
    // document. Each must give both no entries and a reason.
    for (std::string text : {"", "<localization>", "<strings><copy id=\"a\">x</copy></strings>", "not xml"}) {
        auto parsed = LocaleController::parse(text);
        EXPECT_FALSE(parsed.entries) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(LocaleFileTest, ParseKeepsBlankTextsAndExpandsNoOtherEntities) {
    // The document declares an entity of its own. It must still parse, but the declared value must
    // not appear in the text. In a gendered entry the male text goes into text, blanks included,
    // and the special attribute is not taken over.
    auto parsed = LocaleController::parse(
        "<!DOCTYPE localization [<!ENTITY boom \"BOOM\">]>"
        "<localization><copy id=\"blank\"> </copy><copy id=\"ent\">&boom;</copy>"
        "<copy id=\"g\" special=\"yes\"><male> m </male><female>f</female></copy></localization>");
    ASSERT_TRUE(parsed.entries);
    const auto& table = *parsed.entries;
    EXPECT_EQ(table.at("blank").text, " ");
    EXPECT_EQ(table.at("ent").text.find("BOOM"), std::string::npos);
    EXPECT_TRUE(table.at("g").gendered);
    EXPECT_FALSE(table.at("g").special);
    EXPECT_EQ(table.at("g").text, " m ");
    EXPECT_EQ(table.at("g").femaleText, "f");
}

} // namespace

// Before any language file has loaded, the alerts that can show then read built-in English,
// so a logout alert after a start without texts has its words and its button.
TEST(LocaleControllerBuiltIn, AlertTextsBeforeTheFirstFileAreEnglish) {
    // No services are set, so these lookups have to work without them. An id that has no built-in
    // text still gives an empty one.
    game::LocaleController locale;
    EXPECT_EQ(locale.getString("LOC_Logout"), "You have been logged out.");
    EXPECT_EQ(locale.getString("OK"), "OK");
    EXPECT_EQ(locale.getString("LOC_SomethingElse"), "");
}
