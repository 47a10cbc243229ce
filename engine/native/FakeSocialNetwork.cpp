/*
 * Records social network calls and lets the test decide when and how each one ends. Profile and
 * dialog requests each bring a callback, which waits in a queue; logins share one pair of
 * handlers, so they are only counted.
 */
#include "engine/native/FakeSocialNetwork.hpp"

namespace engine {

// Replaces both handlers; a login already waiting will use the new pair.
void FakeSocialNetwork::setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) {
    loggedIn_ = std::move(loggedIn);
    failed_ = std::move(failed);
}

void FakeSocialNetwork::login(const std::vector<std::string>& readPermissions) {
    std::string joined;
    for (const auto& p : readPermissions) joined += (joined.empty() ? "" : ",") + p;
    calls.push_back("login " + joined);
    ++pendingLogins_;
}

void FakeSocialNetwork::requestOwnProfile(ProfileCallback callback) {
    calls.push_back("profile");
    profiles_.push_back(std::move(callback));
}

void FakeSocialNetwork::logout() {
    calls.push_back("logout");
    // Waiting logins stay counted, so finishing one later can authenticate the user again.
    authenticated = false;
}

void FakeSocialNetwork::openRequestDialog(const RequestDialog& dialog, DialogCallback callback) {
    calls.push_back("dialog");
    // The full request is kept here, as the log line says only that a dialog opened.
    dialogs.push_back(dialog);
    dialogCallbacks_.push_back(std::move(callback));
}

void FakeSocialNetwork::logAppEvent(const std::string& name,
                                    const std::map<std::string, std::string>& parameters) {
    calls.push_back("appEvent " + name);
    appEvents.push_back({name, parameters});
}

bool FakeSocialNetwork::finishLogin(bool ok, const std::string& error) {
    if (pendingLogins_ == 0) return false;
    // Counted down before a handler runs, so a handler may call login again.
    --pendingLogins_;
    if (ok) {
        // Set first, so the handler already sees an authenticated user. A failed login leaves the
        // flag as it was.
        authenticated = true;
        if (loggedIn_) loggedIn_();
    } else if (failed_) {
        failed_(error);
    }
    return true;
}

bool FakeSocialNetwork::answerProfile(const ProfileResult& result) {
    if (profiles_.empty()) return false;
    ProfileCallback callback = std::move(profiles_.front());
    profiles_.pop_front();
    if (callback) callback(result);
    return true;
}

// Closes the oldest open dialog; its entry in dialogs stays for the test to inspect.
bool FakeSocialNetwork::finishDialog(DialogResult result) {
    if (dialogCallbacks_.empty()) return false;
    DialogCallback callback = std::move(dialogCallbacks_.front());
    dialogCallbacks_.pop_front();
    if (callback) callback(result);
    return true;
}

} // namespace engine
