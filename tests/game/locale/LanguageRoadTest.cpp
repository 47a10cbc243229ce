// The languages of the local game server on the way through the start-up: the loading texts in
// English and in German, the external pictures, and a change of language that rebuilds the screen.
#include "tests/game/startup/StartupFixture.hpp"

#include "engine/display/TextField.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/serverclient/Api.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "tests/support/DevServer.hpp"

#include <set>

namespace {

// The base class is built before these members, so its network already exists when api is given
// it. Members go in reverse order at the end of a test, api before server.
class LanguageRoadTest : public StartupFixture {
protected:
    game::GameModel& model() { return root->container().get<game::GameModel>(); }
    game::LocaleController& locale() { return root->container().get<game::LocaleController>(); }
    // Looks the field up afresh at every call, so a test never reads a field kept from an earlier
    // screen. A missing field gives "(gone)", which fails the comparison with a readable message
    // instead of dereferencing null.
    std::string text(const std::string& name) const {
        auto field = part<engine::TextField>(name);
        return field ? field->text() : "(gone)";
    }

    // What the session does once the configuration has come: the model, the languages.
    void configure() {
        engine::HttpRequest request;
        request.url = server.url("server/config");
        std::optional<engine::HttpResponse> reply;
        network.http().send(
            request, [&](const engine::HttpResponse& r) { reply = r; }, [](const engine::HttpError&) {});
        ASSERT_TRUE(framesUntil([&] { return reply.has_value(); }));
        model().setConfig(nlohmann::json::parse(reply->body));
        // Set before the event goes out, so listeners of SERVER_CONFIG_LOADED find the model
        // filled and marked as loaded.
        model().configLoaded = true;
        root->container().dispatcher().dispatchEventWith(game::MainGameEvent::SERVER_CONFIG_LOADED);
        locale().setSupportedLocales(model().countries);
        api.httpConnect(server.baseUrl(), [] {});
        // setLocale goes through this reporter: the country is posted first, and the reply handed
        // to done decides whether the language file is loaded.
        locale().setCountryReporter(
            [this](const std::string& country, std::function<void(const nlohmann::json&)> done) {
                api.base.setCountry(country, std::move(done));
            });
    }

    // Both conditions are needed for the first language, because currentLocale() already gives the
    // new code while its file is still on the way.
    bool loaded(const std::string& code) {
        return framesUntil([&] { return locale().localeLoaded() && locale().currentLocale() == code; });
    }

    // A multiset keeps repeated paths, so a count of 1 means asked for exactly once and not merely
    // at least once.
    std::multiset<std::string> requested() const {
        std::multiset<std::string> paths;
        for (const auto& r : server.httpRequests()) paths.insert(r["path"].get<std::string>());
        return paths;
    }

    // The screen on the screen layer, or null.
    std::shared_ptr<engine::DisplayObject> screen() {
        return root->container().get<engine::ViewManager>("subView").screen();
    }

    testing_support::DevServer server{"default"};
    game::Api api{network, {}};
};

TEST_F(LanguageRoadTest, LoadingTextsAndPicturesComeFromTheServerInEitherLanguage) {
    startLoading();
    configure();
    locale().loadLocalization("en");
    ASSERT_TRUE(loaded("en"));
    EXPECT_EQ(text("caption"), "Thanecraft");
    EXPECT_EQ(text("answerLabel"), "Answer:");
    EXPECT_EQ(text("answerValue"), "18");

    locale().loadLocalization("de");
    ASSERT_TRUE(loaded("de"));
    EXPECT_EQ(text("caption"), "Thanecraft");
    // The caption reads the same in both languages, so this label is what shows that the texts on
    // the screen have changed.
    EXPECT_EQ(text("answerLabel"), "Antwort:");
    EXPECT_EQ(root->container().get<game::LocalDataController>().getValue("lastLoadedLocale"), "de");

    // The external pictures of the configuration: logo characters, categories, both flags.
    ASSERT_TRUE(framesUntil([&] { return requested().count("static/externalAssets/flags/de.png") == 1; }));
    // Taken once the German flag has been asked for. The other paths are checked without a further
    // wait, so the test relies on their requests having reached the server by now. A count of 1
    // after two languages also shows that the change fetched no picture again.
    auto paths = requested();
    EXPECT_EQ(paths.count("static/locale/en.xml"), 1u);
    EXPECT_EQ(paths.count("static/locale/de.xml"), 1u);
    EXPECT_EQ(paths.count("static/externalAssets/chars/logoChars.png"), 1u);
    EXPECT_EQ(paths.count("static/externalAssets/flags/en.png"), 1u);
    for (int id = 1; id <= 12; ++id)
        EXPECT_EQ(paths.count("static/externalAssets/categories/Category" + std::to_string(id) + ".png"), 1u)
            << id;
}

TEST_F(LanguageRoadTest, ChangingTheLanguageRebuildsTheScreenThatShows) {
    startLoading();
    configure();
    locale().loadLocalization("en");
    ASSERT_TRUE(loaded("en"));
    // The hand-over to home, 1.3 s after the assets.
    ASSERT_TRUE(framesUntil([&] { return screen() != nullptr; }));
    auto& navigation = root->container().get<game::NavigationController>();
    // A screen on the layer is not taken to mean that navigation is open again, so this is waited
    // for separately before the language changes.
    ASSERT_TRUE(framesUntil([&] { return navigation.navigationEnabled(); }));
    // Holding the pointer keeps the old screen alive through the rebuild. Its address cannot be
    // reused for the new screen, so comparing pointers is reliable, and its parent can still be
    // looked at afterwards.
    auto home = screen();
    ASSERT_TRUE(dynamic_cast<game::HomeScreen*>(home.get()));

    locale().setLocale("de");
    ASSERT_TRUE(loaded("de"));
    ASSERT_TRUE(framesUntil([&] { return screen() != home && navigation.navigationEnabled(); }));
    EXPECT_TRUE(dynamic_cast<game::HomeScreen*>(screen().get()));
    EXPECT_EQ(typeid(*screen()), typeid(*home)); // the same layout, built anew
    // The old screen lives on only through the test's pointer; it has been taken out of the
    // display tree.
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_EQ(locale().getString("LOC_Answer"), "Antwort:");

    // Counted over the whole test: the first load went through loadLocalization, which reports no
    // country, so the single post belongs to setLocale.
    int reports = 0;
    for (const auto& r : server.httpRequests())
        if (r["path"] == "users/country") {
            ++reports;
            EXPECT_EQ(r["method"], "POST");
            EXPECT_EQ(r["form"]["country"], "de");
        }
    EXPECT_EQ(reports, 1);
}

} // namespace
