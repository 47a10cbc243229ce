/*
 * Reports failure from inside each call: logins through the stored handler, profiles and dialogs
 * through their own callbacks.
 */
#include "engine/native/DesktopSocialNetwork.hpp"

#include "engine/native/NotSupported.hpp"

namespace engine {

// The success handler is dropped, since no login here succeeds.
void DesktopSocialNetwork::setLoginHandlers(LoggedInHandler, LoginFailedHandler failed) {
    failed_ = std::move(failed);
}

void DesktopSocialNetwork::login(const std::vector<std::string>&) {
    if (failed_) failed_(kNotSupported);
}

void DesktopSocialNetwork::requestOwnProfile(ProfileCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

void DesktopSocialNetwork::openRequestDialog(const RequestDialog&, DialogCallback callback) {
    if (callback) callback(DialogResult::Failed);
}

} // namespace engine
