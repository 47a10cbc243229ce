#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Subscription.hpp"
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class DeviceIdentity;
class EventDispatcher;
class HttpClient;
} // namespace engine

namespace game {

class CommController;
class UserModel;

// Reports two usage events of every start to the statistics endpoint: "clientStart" when it is
// made, "loadingFinished" at the first request for a screen. Reads the device's id once, for the
// guest account and the social login. Nothing waits for the posts; every failure is swallowed.
class AnalyticsController : public BaseController {
public:
    static constexpr double kTimeout = 5; // seconds without data before a post gives up

    // `statisticsUrl`: the endpoint's base address without a closing "/"; "/event" follows it.
    // Without a device service the id is empty; without an HTTP client nothing is posted.
    AnalyticsController(engine::HttpClient* http, engine::DeviceIdentity* device, std::string statisticsUrl);

    void inject(engine::Container& container) override;
    void postConstruct() override;

    const std::string& deviceId() const { return deviceId_; }

    // Posts the parameters, member by member as form variables, to the endpoint's base address
    // followed by `path`. Never throws.
    void sendEvent(const std::string& path, const nlohmann::json& parameters) noexcept;

private:
    void onNavigateToView(engine::Event& event);
    long long timing() const; // whole milliseconds since construction

    engine::HttpClient* http_;
    std::string statisticsUrl_;
    std::string deviceId_;
    double startTime_ = 0; // seconds of the main clock

    const CommController* commController_ = nullptr;
    const UserModel* userModel_ = nullptr;
    engine::Subscription navigation_;
};

} // namespace game
