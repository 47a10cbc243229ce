#pragma once
#include "engine/native/PushNotifications.hpp"

namespace engine {

// There are no push notifications on the desktop: registration fails with "not supported".
class DesktopPushNotifications : public PushNotifications {
public:
    bool isSupported() const override { return false; }
    bool notificationsAvailable() const override { return false; }
    void registerDevice(const std::string& senderId, RegistrationCallback callback) override;
};

} // namespace engine
