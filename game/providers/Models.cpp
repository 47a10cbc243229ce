/*
 * Constructs the game's models in the container, GameModel first and SocialModel last; the
 * platform services are accepted but not read.
 */
#include "game/providers/Models.hpp"

#include "engine/wiring/Container.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"

namespace game {

void Models::addTo(engine::Container& c, PlatformServices&) {
    c.make<GameModel>();
    c.make<ConquestModel>();
    c.make<UserModel>();
    c.make<BattleModel>();
    c.make<SocialModel>();
}

} // namespace game
