#pragma once

namespace engine {
class Container;
}

namespace game {

struct PlatformServices;

// The mediators, constructed and registered in this order: MainMenuMediator,
// HomeScreenMediator, ProfileScreenMediator, SettingsScreenMediator, RankingsScreenMediator,
// ConquestScreenMediator, BattleLobbyMediator, MiniMediators, LobbyWindowMediator,
// CategorySelectMediator, BattleScreenMediator, TimerPanelMediator, MoneyPanelMediator,
// FriendSelectorMediator, NotificationMediator.
class Mediators {
public:
    static void addTo(engine::Container& container, PlatformServices& platform);
};

} // namespace game
