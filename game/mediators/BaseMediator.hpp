#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Injectable.hpp"
#include "game/mediators/EventMap.hpp"

namespace game {

class AssetsController;
class BattleController;
class CommController;
class LayoutController;
class LocalDataController;
class LocaleController;
class NavigationController;
class UserInterfaceFactory;
class WindowController;

// Base of the mediators: the shared dispatcher, the common services, and the listener map that
// the mediator keeps for its whole life. A screen mediator, on view added, keeps the view, calls
// its create, maps what it needs through eventMap and sends "NAVIGATION_COMPLETE" once; on view
// removed it cancels its delayed calls, calls eventMap.removeAllMappedEvents(), and destroys the
// view.
class BaseMediator : public engine::Injectable {
public:
    BaseMediator() = default;
    BaseMediator(const BaseMediator&) = delete;
    BaseMediator& operator=(const BaseMediator&) = delete;

    // Subclasses that take more services call this first. The battle and session controllers are
    // taken when registered (tests of mediators that need neither leave them out).
    void inject(engine::Container& container) override;

    engine::EventDispatcher* dispatcher = nullptr;
    AssetsController* assetsController = nullptr;
    LayoutController* layout = nullptr;
    NavigationController* navigationController = nullptr;
    UserInterfaceFactory* uiFactory = nullptr;
    LocaleController* locale = nullptr;
    LocalDataController* localDataController = nullptr;
    WindowController* windowController = nullptr;
    BattleController* battleController = nullptr;
    CommController* commController = nullptr;

protected:
    // Sends "NAVIGATION_COMPLETE" on the shared dispatcher.
    void dispatchNavigationComplete();

    EventMap eventMap;
};

} // namespace game
