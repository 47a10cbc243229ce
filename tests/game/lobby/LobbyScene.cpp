/*
 * Builds the scene that the lobby and category tests share, along with the JSON entries they feed
 * to the battle model. The picture cache is set up first, then the container with the model and
 * its two mediators, and last the textures and English texts. A test loads data, puts a screen
 * into subView and taps objects by their centres; listen and heard let it read back what was
 * dispatched. Picture requests are only noted, unless pictureBytes is set to answer them.
 */
#include "tests/game/lobby/LobbyScene.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/mediators/BattleLobbyMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/utils/TimeUtil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using nlohmann::json;

namespace lobby_test {
namespace {

void addPictures(LobbyScene& scene) {
    const char* skins[] = {"AnswerInputBg", "UnlockedCat", "categoryLockedButton", "MultipleChoiceBg"};
    for (const char* id : skins) {
        engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
        // Makes the texture larger than its stretchable middle on every side. A grid at x 10 with
        // width 4 gives 2 * 10 + 4 + 2 = 26: 10 on the left, 4 in the middle and 12 on the right.
        scene.addTexture(id, 2 * grid.x + grid.width + 2, 2 * grid.y + grid.height + 2);
    }
    const std::pair<const char*, std::pair<double, double>> images[] = {
        {"whiteProfileBg", {60, 60}},
        {"profilePicBg", {60, 60}},
        {"powerIcon", {32, 32}},
        {"battleIconWait", {28, 28}},
        {"battleIconAccept", {28, 28}},
        {"battleIconRematch", {28, 28}},
        {"battleIconDecline", {28, 28}},
        {"pokeIcon", {28, 28}},
        {"dotSeparatorBar", {200, 2}},
        {"coin", {16, 16}},
        {"coinBig", {32, 32}},
        {"DragonFluorish", {80, 64}},
        {"whitePowerIcon", {32, 32}},
        {"categoryLock", {28, 30}},
        {"powerIconWhiteBig", {64, 64}},
        {"categoryStarActive", {20, 20}},
        {"categoryStarInactive", {20, 20}},
        {"rankSwordActive", {20, 30}},
        {"powerShieldRed", {80, 100}},
        {"powerShieldGreen", {80, 100}},
        {"accordionBarOpenIcon", {20, 20}},
    };
    for (const auto& [id, size] : images) scene.addTexture(id, size.first, size.second);
    for (int id = 1; id <= 12; ++id) scene.addTexture("Category" + std::to_string(id), 40, 40);
}

} // namespace

LobbyPictures::LobbyPictures() : cache(std::make_unique<game::CacheController>()) {
    game::CacheController::Services pictures;
    pictures.fetch = [this](const std::string& address, std::function<void(std::string)> loaded,
                            std::function<void(std::string)>) {
        // Noted before the check below, so a request that gets no answer is recorded too.
        pictureRequests.push_back(address);
        // Neither callback runs in this case, so the request simply stays open.
        if (pictureBytes.empty()) return;
        // Answers through the juggler instead of inside the fetch call, so the caller has returned
        // before its picture arrives. The bytes are copied, and a later change to pictureBytes
        // does not alter an answer under way.
        engine::Juggler::main().delayedCall(owner_, 0, [loaded, bytes = pictureBytes] { loaded(bytes); });
    };
    pictures.reportError = [](const std::string&) {};
    cache->setServices(pictures);
}

// Defaulted here, where CacheController is a complete type. The header only declares it, and
// unique_ptr needs the full type to delete it.
LobbyPictures::~LobbyPictures() = default;

// Bases are built in the order the class lists them, so the cache has its services before UiScene
// makes the container. The model is made ahead of the mediators.
LobbyScene::LobbyScene(bool phone)
    : UiScene(
          [](engine::Container& c) {
              c.make<game::BattleModel>();
              c.make<game::BattleLobbyMediator>();
              c.make<game::CategorySelectMediator>();
          },
          {0, 0, 480, 320}, phone) {
    addPictures(*this);
    auto file = testing_support::testsDir() / "fixtures/server/default/static/locale/en.xml";
    auto texts = game::LocaleController::parse(testing_support::readFile(file));
    // ADD_FAILURE marks the test as failed but lets the constructor finish, so the scene still
    // exists, only without its texts.
    if (texts.entries)
        locale().setTexts("en", *texts.entries);
    else
        ADD_FAILURE() << texts.error;
    gameModel().staticUrl = "http://127.0.0.1:8470/static";
}

// Listeners go first, so events sent while the screen closes are not recorded. The screen closes
// here, while the container and models of the base class still exist.
LobbyScene::~LobbyScene() {
    listeners_.clear();
    subView->setScreen({});
}

game::BattleModel& LobbyScene::battleModel() {
    return container->get<game::BattleModel>();
}

std::pair<double, double> LobbyScene::centreOf(const engine::DisplayObject& object) {
    // Measured in the stage's coordinates, so the object must be on a stage. Bounds at x 40 with
    // width 100 give 90.
    engine::Rectangle r = object.getBounds(object.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Only the point is passed on, so the tap goes to whatever takes touches there, which need not be
// this object.
void LobbyScene::tapOn(const engine::DisplayObject& object) {
    auto [x, y] = centreOf(object);
    tap(x, y);
}

void LobbyScene::listen(std::initializer_list<const char*> types) {
    for (const char* type : types)
        listeners_.push_back(dispatcher().addEventListener(type, [this](engine::Event& e) {
            // The battle stays null unless the event is one of the two types below, which carry it
            // in their own members and not in data.
            Heard h{e.type(), e.data(), nullptr};
            if (auto* b = dynamic_cast<game::BattleEvent*>(&e)) h.battle = b->battle;
            if (auto* s = dynamic_cast<game::SocialEvent*>(&e)) h.battle = s->game;
            events.push_back(std::move(h));
        }));
}

size_t LobbyScene::heard(const std::string& type) const {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [&](const Heard& h) { return h.type == type; }));
}

json battleEntry(std::int64_t id, int state, const std::string& side, std::int64_t expiresIn, bool canRematch,
                 bool canPoke, const std::string& opponentName) {
    // value() throws if LIST_TIME cannot be parsed, which stops the test before it uses a wrong
    // expiry.
    std::int64_t listTime = game::TimeUtil::serverTimeToSeconds(LIST_TIME).value();
    std::time_t expiry = static_cast<std::time_t>(listTime + expiresIn);
    std::tm local{};
    // Writes the expiry in the machine's local time, which relies on serverTimeToSeconds reading
    // LIST_TIME the same way. With expiresIn 3600 the text is then 2024-05-02 13:00:00.
    localtime_r(&expiry, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The opponent's ids follow the battle's: battle 501 has opponent 3501. Two battles with the
    // same opponent name are therefore against different players.
    return json{{"id", id},
                {"state", state},
                {"score", 0},
                {"updated_at", LIST_TIME},
                {"user_side", side},
                {"expires_at", text},
                {"canRematch", canRematch},
                {"time", 1714650000},
                {"token", "token-" + std::to_string(id)},
                {"canPoke", canPoke},
                {"opponent",
                 {{"id", 3000 + id},
                  {"name", opponentName},
                  {"avatar", ""},
                  {"power", 5200},
                  {"country", "en"},
                  {"facebook_id", "local-" + std::to_string(id)},
                  {"isIngameFriend", true},
                  {"battleRank", 5},
                  {"battleStars", 1}}}};
}

json friendEntry(std::int64_t id, const std::string& name, bool ingame, bool inBattle, bool canInvite,
                 const std::string& avatar) {
    // A friend outside the game has id 0 and power 0, and only facebook_id tells such friends
    // apart: 4001 becomes id 0 with "local-4001".
    return json{{"id", ingame ? id : 0},    {"name", name},
                {"avatar", avatar},         {"power", ingame ? 870 : 0},
                {"country", "en"},          {"facebook_id", "local-" + std::to_string(id)},
                {"isIngameFriend", ingame}, {"inBattle", inBattle},
                {"canRequestLife", true},   {"canInvite", canInvite}};
}

void loadBattles(game::BattleModel& model, const json& battles) {
    // With the clock at LIST_TIME, an entry made with expiresIn 9000 has two and a half hours
    // left, whatever the real date.
    model.setTime(json{{"time", LIST_TIME}, {"data", {{"battles", battles}}}});
    model.setActiveBattles(battles);
}

void loadFriends(game::BattleModel& model, const json& friends) {
    // Takes the bare array and adds the data and friends levels that setFriends is given.
    model.setFriends(json{{"data", {{"friends", friends}}}});
}

std::shared_ptr<game::ShortGameInfo> battle(const json& entry) {
    // Makes a record on its own, without adding it to a model.
    return game::ShortGameInfo::fromObject(entry);
}

} // namespace lobby_test
