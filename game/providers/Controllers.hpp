#pragma once

namespace engine {
class Container;
}

namespace game {

struct PlatformServices;

// The controllers, constructed and registered in this order: AssetsController,
// MainGameController, NavigationController, LayoutController, LocalDataController,
// LocaleController, WindowController, UserInterfaceFactory, ConquestController, CommController,
// BattleController, ErrorController, TextEffects, RankingController, CacheController,
// SoundController, PurchaseController, TutorialController, UserController, SocialController,
// AnalyticsController.
class Controllers {
public:
    static void addTo(engine::Container& container, PlatformServices& platform);
};

} // namespace game
