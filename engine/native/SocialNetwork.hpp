#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The social network of the device: login with read permissions, the player's own profile, the
// access token, request dialogs to friends and app events.
class SocialNetwork {
public:
    struct Profile {
        std::string id;
        std::string name;
    };
    struct ProfileResult {
        bool ok = false;
        std::vector<Profile> entries;
        std::string error;
    };
    struct RequestDialog {
        std::string message;
        std::optional<std::string> title; // no title at all when unset
        std::string data;                 // JSON text handed to the recipients' apps
        std::string recipients;           // social ids, several joined by commas
        std::string actionType;           // empty for a plain request
        bool frictionless = false;
    };
    enum class DialogResult { Finished, Cancelled, Failed };

    using LoggedInHandler = std::function<void()>;
    using LoginFailedHandler = std::function<void(const std::string& error)>;
    using ProfileCallback = std::function<void(const ProfileResult&)>;
    using DialogCallback = std::function<void(DialogResult)>;

    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& appId) = 0;
    // One handler of each kind; setting again replaces it. They hear the end of every login.
    virtual void setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) = 0;
    virtual bool hasAuthenticatedUser() const = 0;
    // An empty permission list restores the device's session.
    virtual void login(const std::vector<std::string>& readPermissions) = 0;
    virtual void requestOwnProfile(ProfileCallback callback) = 0;
    virtual std::string accessToken() const = 0;
    virtual void logout() = 0;
    virtual void openRequestDialog(const RequestDialog& dialog, DialogCallback callback) = 0;
    virtual void logAppEvent(const std::string& name,
                             const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace engine
