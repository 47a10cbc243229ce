/*
 * Constructs the game's mediators in the container, one make call per type, with no constructor
 * arguments passed here. The platform services parameter has no name because nothing reads it. The
 * order of the lines is the order of construction, so MainMenuMediator exists before the others
 * are built.
 */
#include "game/providers/Mediators.hpp"

#include "engine/wiring/Container.hpp"
#include "game/mediators/BattleLobbyMediator.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/mediators/ConquestScreenMediator.hpp"
#include "game/mediators/FriendSelectorMediator.hpp"
#include "game/mediators/HomeScreenMediator.hpp"
#include "game/mediators/LobbyWindowMediator.hpp"
#include "game/mediators/MainMenuMediator.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/NotificationMediator.hpp"
#include "game/mediators/ProfileScreenMediator.hpp"
#include "game/mediators/RankingsScreenMediator.hpp"
#include "game/mediators/SettingsScreenMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"

namespace game {

// A further mediator needs its include above, a make call here and its place in the order that the
// header lists.
void Mediators::addTo(engine::Container& c, PlatformServices&) {
    c.make<MainMenuMediator>();
    c.make<HomeScreenMediator>();
    c.make<ProfileScreenMediator>();
    c.make<SettingsScreenMediator>();
    c.make<RankingsScreenMediator>();
    c.make<ConquestScreenMediator>();
    c.make<BattleLobbyMediator>();
    c.make<MiniMediators>();
    c.make<LobbyWindowMediator>();
    c.make<CategorySelectMediator>();
    c.make<BattleScreenMediator>();
    c.make<TimerPanelMediator>();
    c.make<MoneyPanelMediator>();
    c.make<FriendSelectorMediator>();
    c.make<NotificationMediator>();
}

} // namespace game
