#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/wiring/Injectable.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventDispatcher;
class NativeAlert;
class ViewManager;
} // namespace engine

namespace game {

class AssetsController;
class ErrorController;
class GameModel;
class LayoutController;
class LocalDataController;
class LocaleController;
class MainGameController;
class NavigationController;
class WindowController;

// The base of most controllers: the common services by injection, events sent later that can be
// cancelled all at once, and the check every server reply passes.
class BaseController : public engine::Injectable {
public:
    // Subclasses that take more services call this first.
    void inject(engine::Container& container) override;

    // Where error alerts show when no window controller is wired (the game's own alert window
    // shows them otherwise).
    static void useNativeAlert(engine::NativeAlert* alert);

    // This controller's reply check, for services that take one as a function: true when the
    // reply is fatal. Safe to call after the controller is gone (it answers by the errors alone).
    std::function<bool(const nlohmann::json& reply)> replyCheck();

protected:
    // Sends the event on the shared dispatcher.
    void delayedEventDispatch(engine::Event& e);
    // Sends the event after `seconds` through delayedEventDispatch.
    void dispatchLater(double seconds, std::shared_ptr<engine::Event> e);
    // Cancels every event this controller has scheduled with dispatchLater.
    void cancelDelayedEvents();

    // "FATAL" when the reply lists errors (after clean() and, once the assets are loaded, an
    // AlertWindow with the first error's text, whose OK runs onErrorDismissed), else "NONE".
    std::string handleErrors(const nlohmann::json& response);
    // Hooks: on every failed reply, before the alert; when the player closes the error alert.
    virtual void clean() {}
    virtual void onErrorDismissed(engine::Event* e) {}

    engine::EventDispatcher* dispatcher = nullptr;
    ErrorController* errorController = nullptr;
    LocaleController* localeController = nullptr;
    NavigationController* navigationController = nullptr;
    AssetsController* assetsController = nullptr;
    LayoutController* layoutController = nullptr;
    LocalDataController* localDataController = nullptr;
    WindowController* windowController = nullptr;
    MainGameController* mainGameController = nullptr;
    GameModel* gameModel = nullptr;
    engine::ViewManager* viewManager = nullptr; // the "mainView" layer

    // Owns this controller's delayed calls; they are skipped once it is gone.
    engine::OwnerToken owner;

private:
    void showErrorAlert(const std::string& text);

    std::vector<engine::Subscription> alertListeners_;
};

} // namespace game
