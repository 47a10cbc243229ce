#pragma once
#include <functional>
#include <string>

namespace engine {

// Registration of the device for push notifications.
class PushNotifications {
public:
    struct Registration {
        bool ok = false;
        std::string token;
        std::string error;
    };
    using RegistrationCallback = std::function<void(const Registration&)>;

    virtual ~PushNotifications() = default;

    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void registerDevice(const std::string& senderId, RegistrationCallback callback) = 0;
};

} // namespace engine
