#pragma once
#include "engine/core/OwnerToken.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace game {
class BattleModel;
class CacheController;
class ShortGameInfo;
class ShortPlayerInfo;
} // namespace game

namespace lobby_test {

// The image cache of the scene, made before the scene's container.
struct LobbyPictures {
    LobbyPictures();
    ~LobbyPictures();
    std::vector<std::string> pictureRequests;
    // When set, every picture asked for arrives a frame later with these bytes.
    std::string pictureBytes;
    std::unique_ptr<game::CacheController> cache;

private:
    engine::OwnerToken owner_;
};

// The view scene of the battle lobby and the category screen: the battle model, the
// lobby and category mediators, the shipped English texts, an image cache that lists the
// addresses asked for (and answers none), and plain pictures for every texture they draw.
class LobbyScene : public testing_support::ErrorCapture, public LobbyPictures, public test_support::UiScene {
public:
    explicit LobbyScene(bool phone = true);
    ~LobbyScene();

    game::BattleModel& battleModel();

    // The centre of the object on the stage; a tap there.
    static std::pair<double, double> centreOf(const engine::DisplayObject& object);
    void tapOn(const engine::DisplayObject& object);

    // Events of these types heard on the shared dispatcher, in order, with their payloads.
    struct Heard {
        std::string type;
        std::any data;
        std::shared_ptr<game::ShortGameInfo> battle; // BattleEvent and SocialEvent
    };
    void listen(std::initializer_list<const char*> types);
    size_t heard(const std::string& type) const;
    std::vector<Heard> events;

private:
    std::vector<engine::Subscription> listeners_;
};

// A battles-list entry as the server sends it, expiring `expiresIn` seconds after the list's time.
nlohmann::json battleEntry(std::int64_t id, int state, const std::string& side, std::int64_t expiresIn = 3600,
                           bool canRematch = false, bool canPoke = false,
                           const std::string& opponentName = "Aldric Vane");
// A friend as the server sends it.
nlohmann::json friendEntry(std::int64_t id, const std::string& name, bool ingame, bool inBattle = false,
                           bool canInvite = true, const std::string& avatar = "");
// The list's server time (the battle entries expire from it).
inline constexpr const char* LIST_TIME = "2024-05-02 12:00:00";
// Loads the battles into the model as the battle controller does: the server clock, then the list.
void loadBattles(game::BattleModel& model, const nlohmann::json& battles);
void loadFriends(game::BattleModel& model, const nlohmann::json& friends);
std::shared_ptr<game::ShortGameInfo> battle(const nlohmann::json& entry);

} // namespace lobby_test
