#pragma once
#include "engine/native/SocialNetwork.hpp"

#include <deque>

namespace engine {

// A social network for tests: records every call and holds each answer until the test gives it.
class FakeSocialNetwork : public SocialNetwork {
public:
    struct AppEvent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    // Scripted facts.
    bool supported = true;
    bool authenticated = false;
    std::string token = "fake-token";

    // What was asked: "init <id>", "login <permissions joined by commas>", "profile", "logout",
    // "dialog", "appEvent <name>".
    std::vector<std::string> calls;
    std::vector<RequestDialog> dialogs;
    std::vector<AppEvent> appEvents;

    bool isSupported() const override { return supported; }
    void init(const std::string& appId) override { calls.push_back("init " + appId); }
    void setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) override;
    bool hasAuthenticatedUser() const override { return authenticated; }
    void login(const std::vector<std::string>& readPermissions) override;
    void requestOwnProfile(ProfileCallback callback) override;
    std::string accessToken() const override { return token; }
    void logout() override;
    void openRequestDialog(const RequestDialog& dialog, DialogCallback callback) override;
    void logAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    // Ends the pending login: success marks the user authenticated. False when none is pending.
    bool finishLogin(bool ok, const std::string& error = "login failed");
    // Answers the oldest waiting profile request / dialog. False when none waits.
    bool answerProfile(const ProfileResult& result);
    bool finishDialog(DialogResult result);
    size_t pendingLogins() const { return pendingLogins_; }
    size_t pendingProfiles() const { return profiles_.size(); }
    size_t pendingDialogs() const { return dialogCallbacks_.size(); }

private:
    LoggedInHandler loggedIn_;
    LoginFailedHandler failed_;
    size_t pendingLogins_ = 0;
    std::deque<ProfileCallback> profiles_;
    std::deque<DialogCallback> dialogCallbacks_;
};

} // namespace engine
