/*
 * Refuses a registration at once, running the callback before the call returns.
 */
#include "engine/native/DesktopPushNotifications.hpp"

#include "engine/native/NotSupported.hpp"

namespace engine {

void DesktopPushNotifications::registerDevice(const std::string&, RegistrationCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

} // namespace engine
