#pragma once
#include "tests/game/session/SessionFixture.hpp"

#include "engine/kit/ListCollection.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/windows/AlertWindow.hpp"

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace session_test {

using game::BattleEvent;
using game::MainGameEvent;

inline json errorReply(int code = 500) {
    return json{{"data", nullptr}, {"errors", json::array({json{{"code", code}}})}};
}

// A player signed in through the (fake) social network against the default fixtures with the
// social and battle sets behind the test's own entries; the sign-in has loaded both lists.
class BattleTest : public SessionTest {
protected:
    void signIn(const json& http = json::array()) {
        withSocial = true;
        withBattle = true;
        useServer(http, json::array(), defaultFiles);
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone(); }));
        settle();
        comm->facebookLogin();
        ASSERT_TRUE(social.finishLogin(true));
        ASSERT_TRUE(social.answerProfile({true, {{"local-1001", "Robin Local"}}, ""}));
        ASSERT_TRUE(until([&] { return battleModel->battlesLoaded && battleModel->friendsLoaded; }));
        idle();
        social.calls.clear();
        // The error alert shows only once the assets are in.
        gameModel->assetsLoaded = true;
    }

    // Lets every request on its way get its reply (the clock stands still).
    void idle() {
        ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    }
    // Replies, then the clock moves on so that the navigation they asked for is done.
    void flush(double seconds = 0.2) {
        idle();
        advance(seconds);
        idle();
    }

    // The default fixture files behind the test's own entries.
    std::vector<std::string> defaultFiles = {"social.json", "battle.json"};

    std::size_t mark() const { return actions().size(); }
    std::vector<std::string> pathsSince(std::size_t mark) {
        std::vector<std::string> all = actionPaths();
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(mark, all.size())),
                                        all.end());
    }
    json lastAction(const std::string& path) {
        std::vector<json> all = actions();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)["path"] == path) return *it;
        return nullptr;
    }
    static std::map<std::string, std::string> form(const json& record) {
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : record["form"].items())
            if (k != "platform" && k != "os") out[k] = v.get<std::string>();
        return out;
    }

    void send(const std::string& type, std::any data = {}) {
        MainGameEvent event(type, false, std::move(data));
        dispatcher().dispatchEvent(event);
    }
    void send(const char* type, std::shared_ptr<game::ShortGameInfo> battle) {
        BattleEvent event(type, std::move(battle));
        dispatcher().dispatchEvent(event);
    }
    std::shared_ptr<game::ShortGameInfo> listed(std::int64_t id) const {
        for (const auto& item : battleModel->activeBattleGames()->items())
            if (auto game = item.as<game::ShortGameInfo>(); game && game->id == id) return game;
        return nullptr;
    }
    std::shared_ptr<game::ShortPlayerInfo> friendNamed(const std::string& name) const {
        for (const auto& item : battleModel->getFriends("", true)->items())
            if (auto info = item.as<game::ShortPlayerInfo>(); info && info->name == name) return info;
        return nullptr;
    }
    std::vector<std::int64_t> listedIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& item : battleModel->activeBattleGames()->items())
            ids.push_back(item.as<game::ShortGameInfo>()->id);
        return ids;
    }

    template <class Screen>
    bool showing() const {
        return navigation->currentView().is<Screen>();
    }
    std::shared_ptr<game::BattleScreen> battleScreen() const {
        return scene->container->get<game::BattleScreenMediator>().view();
    }
    // The error alert on the window layer, or null.
    std::shared_ptr<game::AlertWindow> alert() const {
        for (const auto& child : scene->mainLayer->children())
            if (auto window = std::dynamic_pointer_cast<game::AlertWindow>(child)) return window;
        return nullptr;
    }

    // From the lobby to the category screen with the categories loaded.
    void toCategories(const std::string& type, std::any data = {}) {
        send(type, std::move(data));
        flush();
        ASSERT_TRUE(showing<game::CategorySelectScreen>());
    }
    void chooseCategory(int id) {
        send(MainGameEvent::CATEGORY_SELECTED, id);
        flush();
    }
};

} // namespace session_test
