#pragma once

namespace engine {
class Container;
}

namespace game {

struct PlatformServices;

// The models, constructed and registered in this order: GameModel, ConquestModel, UserModel,
// BattleModel, SocialModel.
class Models {
public:
    static void addTo(engine::Container& container, PlatformServices& platform);
};

} // namespace game
