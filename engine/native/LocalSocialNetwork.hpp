#pragma once
#include "engine/core/OwnerToken.hpp"
#include "engine/native/SocialNetwork.hpp"

namespace engine {

class NativeAlert;

// A social network for playing on the desktop. It signs in as a test profile given by the
// deployment (id, name and access token), answers that profile as the player's own, and shows
// each request dialog as a native alert that names the recipients: OK completes the request,
// Cancel (or closing the box) cancels it, an alert that cannot be shown fails it. Logins and
// profiles answer on the next frame, as a device's social network answers later too.
//
//     LocalSocialNetwork social({"local-1001", "Robin Local", "local-token"}, alert);
class LocalSocialNetwork : public SocialNetwork {
public:
    struct TestProfile {
        std::string id;
        std::string name;
        std::string token;
    };

    // `alert` shows the request dialogs and must outlive the network.
    LocalSocialNetwork(TestProfile profile, NativeAlert& alert);

    bool isSupported() const override { return true; }
    void init(const std::string& appId) override { appId_ = appId; }
    void setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) override;
    bool hasAuthenticatedUser() const override { return authenticated_; }
    void login(const std::vector<std::string>& readPermissions) override;
    void requestOwnProfile(ProfileCallback callback) override;
    std::string accessToken() const override { return authenticated_ ? profile_.token : std::string(); }
    void logout() override { authenticated_ = false; }
    void openRequestDialog(const RequestDialog& dialog, DialogCallback callback) override;
    void logAppEvent(const std::string&, const std::map<std::string, std::string>&) override {}

    // The alert's title and text for a dialog: its title, or one by the kind of request its data
    // names; its message followed by the recipients, one a line.
    static std::string dialogTitle(const RequestDialog& dialog);
    static std::string dialogText(const RequestDialog& dialog);

private:
    TestProfile profile_;
    NativeAlert& alert_;
    std::string appId_;
    bool authenticated_ = false;
    LoggedInHandler loggedIn_;
    LoginFailedHandler failed_;
    OwnerToken owner_; // what it has scheduled ends with it
};

} // namespace engine
