/*
 * Times the start of the game and posts two events about it, one from the constructor and one from
 * the first navigation. Both go through sendEvent, which flattens a JSON object into form fields
 * and ignores the outcome. The user and the session come from services that arrive with inject(),
 * so only the second event carries them.
 */
#include "game/controllers/AnalyticsController.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/native/DeviceIdentity.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/CommController.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/serverclient/communicators/CommunicatorHttp.hpp"

#include <cmath>

namespace game {

using nlohmann::json;

AnalyticsController::AnalyticsController(engine::HttpClient* http, engine::DeviceIdentity* device,
                                         std::string statisticsUrl)
    : http_(http), statisticsUrl_(std::move(statisticsUrl)) {
    if (device) engine::guarded("statistics", [&] { deviceId_ = device->deviceId(); });
    // Set before the first event is built, because timing() subtracts it; "clientStart" therefore
    // reports a value near 0.
    startTime_ = engine::Clock::main().now();
    sendEvent("/event", json{{"type", "clientStart"}, {"timing", timing()}});
}

void AnalyticsController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController_ = &c.get<CommController>();
    userModel_ = &c.get<UserModel>();
}

void AnalyticsController::postConstruct() {
    navigation_ = dispatcher->addEventListener(NavigationEvent::NAVIGATE_TO_VIEW,
                                               [this](engine::Event& e) { onNavigateToView(e); });
}

void AnalyticsController::onNavigateToView(engine::Event&) {
    // Dropping the subscription makes this a one-time report: later navigations no longer arrive
    // here.
    navigation_.reset();
    // Sent as one form field holding JSON text, such as {"deviceId":"abc"}, not as a field of its
    // own.
    json data{{"deviceId", deviceId_}};
    sendEvent("/event", json{{"type", "loadingFinished"},
                             {"timing", timing()},
                             {"user_id", userModel_ ? userModel_->localPlayer->id : 0},
                             {"session", commController_ ? commController_->session() : std::string()},
                             {"data", data.dump()}});
}

long long AnalyticsController::timing() const {
    // The clock counts in seconds: a start at 12.5 and a reading at 14.7504 give 2250.
    return std::llround((engine::Clock::main().now() - startTime_) * 1000);
}

void AnalyticsController::sendEvent(const std::string& path, const json& parameters) noexcept {
    if (!http_) return;
    // Building the request can throw, and an exception leaving a noexcept function would end the
    // program.
    try {
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Post;
        request.url = statisticsUrl_ + path;
        // Null members are left out of the form altogether.
        for (const auto& [key, value] : parameters.items())
            if (!value.is_null()) request.fields.emplace_back(key, CommunicatorHttp::formValue(value));
        request.connectTimeout = kTimeout;
        request.totalTimeout = kTimeout;
        http_->send(
            std::move(request), [](const engine::HttpResponse&) {}, [](const engine::HttpError&) {});
    } catch (...) {
        // The game never depends on the statistics.
    }
}

} // namespace game
