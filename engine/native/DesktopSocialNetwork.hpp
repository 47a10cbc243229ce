/*
 * Declares a social network that never has a user: queries give false or an empty token, and
 * actions without an answer do nothing. Only the login failure handler is kept as state.
 */
#pragma once
#include "engine/native/SocialNetwork.hpp"

namespace engine {

// There is no social network on the desktop: logins fail with "not supported", dialogs fail.
class DesktopSocialNetwork : public SocialNetwork {
public:
    bool isSupported() const override { return false; }
    void init(const std::string&) override {}
    // Call this before login; with no failure handler set, a login ends without any report.
    void setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) override;
    bool hasAuthenticatedUser() const override { return false; }
    void login(const std::vector<std::string>& readPermissions) override;
    void requestOwnProfile(ProfileCallback callback) override;
    std::string accessToken() const override { return {}; }
    void logout() override {}
    void openRequestDialog(const RequestDialog& dialog, DialogCallback callback) override;
    void logAppEvent(const std::string&, const std::map<std::string, std::string>&) override {}

private:
    // Kept after use, so every later login reports through it as well.
    LoginFailedHandler failed_;
};

} // namespace engine
