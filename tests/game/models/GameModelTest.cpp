/*
 * Feeds configuration replies to GameModel::setConfig and checks which fields are taken, kept or
 * refused. Most tests start from a reply with just the required keys and change it, so that each
 * shows the effect of one difference. A later reply replaces the lists, an absent optional key
 * keeps the value the model has, and a badly typed value is skipped with an error report instead
 * of an exception. ErrorCapture collects those reports, so it is created before setConfig is
 * called.
 */
#include "game/models/GameModel.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

using game::GameModel;
using nlohmann::json;

namespace {

json requiredOnly() {
    // Holds the eight required keys under "data". Each call parses a new object, so a test may
    // alter its copy freely.
    return json::parse(R"({"data": {
        "facebook_app_id": "fb1", "socket_server": "127.0.0.1:8471", "staticUrl": "http://127.0.0.1:8470/static",
        "languages": ["en", "de", "sr"], "categoryImgUrl": "http://img/",
        "categories": [{"id": 3, "price": 100}, {"id": 7, "price": 250}],
        "logoName": "logo.png", "battlePokeTimeInterval": 3600}, "errors": []})");
}

} // namespace

TEST(GameModel, RequiredKeysOnlyKeepTheDefaults) {
    GameModel model;
    model.setConfig(requiredOnly());
    EXPECT_EQ(model.facebookAppId, "fb1");
    EXPECT_EQ(model.socketServerUrl, "127.0.0.1:8471");
    EXPECT_EQ(model.staticUrl, "http://127.0.0.1:8470/static");
    EXPECT_EQ(model.countries, (std::vector<std::string>{"en", "de", "sr"}));
    EXPECT_EQ(model.categoryUrlPrefix, "http://img/");
    // Names are made from the ids in the order of the reply: id 3 gives "Category3".
    EXPECT_EQ(model.categoryNames, (std::vector<std::string>{"Category3", "Category7"}));
    EXPECT_EQ(model.logoName, "logo.png");
    EXPECT_EQ(model.battlePokeTimeInterval, 3600);

    EXPECT_EQ(model.pollingTime, 30);
    EXPECT_EQ(model.guestCountryDetected, "en");
    EXPECT_EQ(model.conquestLifePrice, 5);
    EXPECT_EQ(model.translateQuestionPrice, 15);
    EXPECT_EQ(model.suggestQuestionPrice, 15);
    EXPECT_EQ(model.inviteReward, 10);
    EXPECT_FALSE(model.displayPromo);
    EXPECT_EQ(model.loadingQuestion, "");
    EXPECT_EQ(model.loadingAnswer, "");
    // An absent reward is no value at all, unlike the texts around it, which are empty.
    EXPECT_FALSE(model.facebookLoginReward);
    EXPECT_EQ(model.apiVersion, "");
    EXPECT_EQ(model.promoUrl, "");
    // setConfig is not what marks the configuration loaded.
    EXPECT_FALSE(model.configLoaded);
}

TEST(GameModel, CategoryPricesByIdAndNoneForUnlisted) {
    GameModel model;
    model.setConfig(requiredOnly());
    // Prices go by id and not by place in the list. An id that is not listed gives an empty
    // result, which differs from a price of 0.
    EXPECT_EQ(model.getCategoryPrice(7), 250);
    EXPECT_EQ(model.getCategoryPrice(3), 100);
    EXPECT_FALSE(model.getCategoryPrice(5));
}

TEST(GameModel, RepeatedCategoryIsListedTwiceAndKeepsItsLastPrice) {
    GameModel model;
    json reply = requiredOnly();
    // Names form a list and prices a map by id: id 4 given twice yields two names, while the price
    // 2 overwrites the 1.
    reply["data"]["categories"] = json::parse(R"([{"id": 4, "price": 1}, {"id": 4, "price": 2}])");
    model.setConfig(reply);
    EXPECT_EQ(model.categoryNames, (std::vector<std::string>{"Category4", "Category4"}));
    EXPECT_EQ(model.getCategoryPrice(4), 2);
}

TEST(GameModel, OptionalKeysAreTakenAndEmptyValuesStillOverwrite) {
    GameModel model;
    json reply = requiredOnly();
    // update() merges these keys into "data" and leaves the required ones in place.
    reply["data"].update(json::parse(R"({
        "pollingTime": 12, "guestCountryDetected": "", "loadingQuestion": {"text": "How many?", "answer": "42"},
        "conquestLifePrice": 8, "facebookLoginReward": 500, "translateQuestionPrice": 20,
        "suggestQuestionPrice": 25, "inviteReward": 3, "apiVersion": "1.2.0", "displayPromo": true,
        "promoUrl": ""})"));
    // Set beforehand so that the empty promoUrl of the reply can be seen to replace it; a key has
    // to be absent for the old value to stay.
    model.promoUrl = "http://old";
    model.setConfig(reply);
    EXPECT_EQ(model.pollingTime, 12);
    EXPECT_EQ(model.guestCountryDetected, "");
    EXPECT_EQ(model.loadingQuestion, "How many?");
    EXPECT_EQ(model.loadingAnswer, "42");
    EXPECT_EQ(model.conquestLifePrice, 8);
    EXPECT_EQ(model.facebookLoginReward, "500"); // a number is kept as its text, without ".0"
    EXPECT_EQ(model.translateQuestionPrice, 20);
    EXPECT_EQ(model.suggestQuestionPrice, 25);
    EXPECT_EQ(model.inviteReward, 3);
    EXPECT_EQ(model.apiVersion, "1.2.0");
    EXPECT_TRUE(model.displayPromo);
    EXPECT_EQ(model.promoUrl, "");
}

TEST(GameModel, ALaterReplyReplacesListsAndKeepsOptionalValuesItLacks) {
    GameModel model;
    json first = requiredOnly();
    first["data"]["apiVersion"] = "2.0.0";
    first["data"]["pollingTime"] = 10;
    model.setConfig(first);

    // Starts again from the required keys, so it has neither apiVersion nor pollingTime. The
    // polling time must then stay 10 and not fall back to the default 30.
    json second = requiredOnly();
    second["data"]["languages"] = json::array({"fr"});
    second["data"]["categories"] = json::parse(R"([{"id": 9, "price": 5}])");
    model.setConfig(second);

    EXPECT_EQ(model.countries, (std::vector<std::string>{"fr"}));
    EXPECT_EQ(model.categoryNames, (std::vector<std::string>{"Category9"}));
    EXPECT_FALSE(model.getCategoryPrice(3)); // the old price map is gone
    EXPECT_EQ(model.apiVersion, "2.0.0");
    EXPECT_EQ(model.pollingTime, 10);
}

TEST(GameModel, EmptyLanguagesGiveNoCountries) {
    GameModel model;
    json reply = requiredOnly();
    reply["data"]["languages"] = json::array();
    model.setConfig(reply);
    EXPECT_TRUE(model.countries.empty());
}

TEST(GameModel, BadValuesAreReportedAndLeaveTheirFields) {
    struct Case {
        const char* name;
        const char* patch; // merged into the data object
        std::function<void(const GameModel&)> check;
    };
    // A bad entry costs only itself: of the ids "../x" and 2, the second is still listed. A
    // category without a price keeps its name but has no price. Values are not converted to the
    // expected kind here, so the text "5" leaves the polling time at 30 and a 1 does not set the
    // promo flag.
    const Case cases[] = {
        {"text id of a category", R"({"categories": [{"id": "../x", "price": 1}, {"id": 2, "price": 3}]})",
         [](const GameModel& m) { EXPECT_EQ(m.categoryNames, std::vector<std::string>{"Category2"}); }},
        {"fractional category id", R"({"categories": [{"id": 2.5, "price": 1}]})",
         [](const GameModel& m) { EXPECT_TRUE(m.categoryNames.empty()); }},
        {"category without price", R"({"categories": [{"id": 6}]})",
         [](const GameModel& m) {
             EXPECT_EQ(m.categoryNames, std::vector<std::string>{"Category6"});
             EXPECT_FALSE(m.getCategoryPrice(6));
         }},
        {"languages not a list", R"({"languages": "en"})",
         [](const GameModel& m) { EXPECT_TRUE(m.countries.empty()); }},
        {"language not a text", R"({"languages": ["en", 5]})",
         [](const GameModel& m) { EXPECT_EQ(m.countries, std::vector<std::string>{"en"}); }},
        {"negative polling time", R"({"pollingTime": -5})",
         [](const GameModel& m) { EXPECT_EQ(m.pollingTime, 30); }},
        {"polling time as text", R"({"pollingTime": "5"})",
         [](const GameModel& m) { EXPECT_EQ(m.pollingTime, 30); }},
        {"life price as text", R"({"conquestLifePrice": "cheap"})",
         [](const GameModel& m) { EXPECT_EQ(m.conquestLifePrice, 5); }},
        {"promo flag as number", R"({"displayPromo": 1})",
         [](const GameModel& m) { EXPECT_FALSE(m.displayPromo); }},
        {"logo name null", R"({"logoName": null})", [](const GameModel& m) { EXPECT_EQ(m.logoName, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ErrorCapture errors;
        GameModel model;
        json reply = requiredOnly();
        // Both lists are emptied before the patch goes in, so that a check sees just what its
        // patch brings and not the entries of the required reply.
        reply["data"]["categories"] = json::array();
        reply["data"]["languages"] = json::array();
        reply["data"].update(json::parse(c.patch));
        model.setConfig(reply);
        c.check(model);
        // A null logo name gives the empty text, and no report is asked for there; each other case
        // must give at least one.
        if (std::string(c.name) != "logo name null") {
            EXPECT_FALSE(errors.reports.empty());
        }
    }
}

TEST(GameModel, APollingTimeOfZeroIsTaken) {
    testing_support::ErrorCapture errors;
    GameModel model;
    json reply = requiredOnly();
    // Zero is the edge of the accepted range: -5 is refused with a report in the cases above, 0 is
    // stored without one.
    reply["data"]["pollingTime"] = 0;
    model.setConfig(reply);
    EXPECT_EQ(model.pollingTime, 0) << "no periodic refresh";
    EXPECT_TRUE(errors.reports.empty());
}

TEST(GameModel, AReplyWithoutDataChangesNothing) {
    // "data" missing, "data" as an array, an array at the top and null all end in a single report,
    // not in one for each required key, and the model stays as it was.
    for (const char* text : {R"({"errors": []})", R"({"data": []})", R"([1, 2])", "null"}) {
        SCOPED_TRACE(text);
        testing_support::ErrorCapture errors;
        GameModel model;
        model.logoName = "kept";
        model.setConfig(json::parse(text));
        EXPECT_EQ(model.logoName, "kept");
        EXPECT_EQ(errors.reports.size(), 1u);
    }
}

TEST(GameModel, MissingRequiredKeysAreReportedOneByOne) {
    testing_support::ErrorCapture errors;
    GameModel model;
    model.socketServerUrl = "kept:1";
    // A missing key does not stop the others: staticUrl is stored while the socket address keeps
    // its value. Eight required keys less the one present make 7 reports, so absent optional keys
    // add none.
    model.setConfig(json::parse(R"({"data": {"staticUrl": "http://s"}})"));
    EXPECT_EQ(model.staticUrl, "http://s");
    EXPECT_EQ(model.socketServerUrl, "kept:1");
    EXPECT_EQ(errors.reports.size(), 7u); // all required keys but staticUrl
}
