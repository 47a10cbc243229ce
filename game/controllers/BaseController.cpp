/*
 * Gives controllers their shared services, delayed events and a common reaction to failed server
 * replies. handleErrors judges a reply, runs the clean() hook and shows an alert, whose closing
 * leads to onErrorDismissed; replyCheck wraps the same path as a function others can keep.
 * Callbacks that may outlive the controller test an engine::Owner before using it. inject() must
 * have run first, as the service pointers are null until then.
 */
#include "game/controllers/BaseController.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Owner.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/system/NativeAlert.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/windows/AlertWindow.hpp"

namespace game {
namespace {

constexpr const char* kDelayedDispatchTag = "delayedEventDispatch";
// Shared by all controllers; Mobile sets it and clears it again.
engine::NativeAlert* alertFallback = nullptr;

// Gives the same text for a code however the server typed it: 7, 7.0 and "7" all become "7", while
// 7.5 stays "7.5". Other types give an empty text.
std::string codeText(const nlohmann::json& code) {
    if (code.is_number_integer()) return std::to_string(code.get<long long>());
    if (code.is_number_float()) {
        double d = code.get<double>();
        if (d == static_cast<double>(static_cast<long long>(d)))
            return std::to_string(static_cast<long long>(d));
        return code.dump();
    }
    if (code.is_string()) return code.get<std::string>();
    return {};
}

} // namespace

void BaseController::useNativeAlert(engine::NativeAlert* alert) {
    alertFallback = alert;
}

void BaseController::inject(engine::Container& c) {
    // Plain pointers into the container, which therefore has to outlive this controller.
    dispatcher = &c.dispatcher();
    errorController = &c.get<ErrorController>();
    localeController = &c.get<LocaleController>();
    navigationController = &c.get<NavigationController>();
    assetsController = &c.get<AssetsController>();
    layoutController = &c.get<LayoutController>();
    localDataController = &c.get<LocalDataController>();
    windowController = &c.get<WindowController>();
    mainGameController = &c.get<MainGameController>();
    gameModel = &c.get<GameModel>();
    viewManager = &c.get<engine::ViewManager>("mainView");
}

std::function<bool(const nlohmann::json&)> BaseController::replyCheck() {
    engine::Owner self(owner);
    return [this, self](const nlohmann::json& reply) {
        // The owner is tested before any member is used. Once the controller is gone, a non-empty
        // "errors" array still counts as fatal, but there is no clean() and no alert.
        if (!self.expired()) return handleErrors(reply) == C_Error::FATAL;
        const auto* errors = reply.is_object() && reply.contains("errors") ? &reply["errors"] : nullptr;
        return errors && errors->is_array() && !errors->empty();
    };
}

void BaseController::delayedEventDispatch(engine::Event& e) {
    if (dispatcher) dispatcher->dispatchEvent(e);
}

void BaseController::dispatchLater(double seconds, std::shared_ptr<engine::Event> e) {
    // The captured shared pointer keeps the event alive until it is sent. The tag lets
    // cancelDelayedEvents remove these calls without touching others of the same owner.
    engine::Clock::main().juggler().delayedCall(
        owner, seconds, [this, e] { delayedEventDispatch(*e); }, kDelayedDispatchTag);
}

void BaseController::cancelDelayedEvents() {
    engine::Clock::main().juggler().cancelDelayedCalls(owner, kDelayedDispatchTag);
}

std::string BaseController::handleErrors(const nlohmann::json& response) {
    const nlohmann::json* errors = nullptr;
    if (response.is_object()) {
        auto it = response.find("errors");
        if (it != response.end()) errors = &*it;
    }
    // A missing, non-array or empty "errors" member all mean success.
    if (!errors || !errors->is_array() || errors->empty()) return C_Error::NONE;

    // Runs on every failed reply, even while the assets are still loading and no alert can be
    // shown.
    clean();
    if (gameModel && gameModel->assetsLoaded) {
        // Only the first error is shown: {"errors":[{"code":12}]} asks for the text
        // "LOC_Error_12".
        const nlohmann::json& first = (*errors)[0];
        std::string code = first.is_object() && first.contains("code") ? codeText(first["code"]) : "";
        std::string id = "LOC_Error_" + code;
        std::string text = localeController ? localeController->getString(id) : id;
        // Getting the id itself back means there is no text for this code, so the general message
        // is used; without a locale controller the text ends up empty.
        if (text == id) text = localeController ? localeController->getString("LOC_BattleErrorMsg") : "";
        showErrorAlert(text);
    }
    return C_Error::FATAL;
}

void BaseController::showErrorAlert(const std::string& text) {
    engine::Owner self(owner);
    if (windowController) {
        auto window = std::make_shared<AlertWindow>(text, true, false);
        // Drops the listeners that are no longer connected, so the list does not grow with every
        // alert.
        std::erase_if(alertListeners_, [](const engine::Subscription& s) { return !s.connected(); });
        alertListeners_.push_back(
            window->addEventListener(engine::KitEvent::TRIGGERED, [this, self](engine::Event& e) {
                if (!self.expired()) onErrorDismissed(&e);
            }));
        windowController->displayWindow(window);
        return;
    }
    // With no window controller and no usable native alert nothing is shown, and onErrorDismissed
    // is not called.
    if (!alertFallback || !alertFallback->isSupported()) return;
    alertFallback->show("", text, {"OK"}, [this, self](int) {
        // There is no event on this path, so overrides of onErrorDismissed must accept null.
        if (!self.expired()) onErrorDismissed(nullptr);
    });
}

} // namespace game
