#pragma once
#include "engine/native/PushNotifications.hpp"

#include <deque>
#include <vector>

namespace engine {

// Push registration for tests: records the sender ids and holds the answer until the test gives it.
class FakePushNotifications : public PushNotifications {
public:
    bool supported = true;
    bool available = true;
    std::vector<std::string> senderIds;

    bool isSupported() const override { return supported; }
    bool notificationsAvailable() const override { return available; }
    void registerDevice(const std::string& senderId, RegistrationCallback callback) override {
        senderIds.push_back(senderId);
        pending_.push_back(std::move(callback));
    }

    // Answers the oldest registration. False when none waits.
    bool answer(const Registration& result) {
        if (pending_.empty()) return false;
        auto callback = std::move(pending_.front());
        pending_.pop_front();
        if (callback) callback(result);
        return true;
    }

private:
    std::deque<RegistrationCallback> pending_;
};

} // namespace engine
