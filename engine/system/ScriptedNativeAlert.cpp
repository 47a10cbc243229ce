/*
 * Stands in for a real dialog with two lists: history_, which only grows, and open_, a queue whose
 * front is the alert on screen. show() adds to both; press() answers the front and uncovers the
 * next. An empty button list becomes a single "OK", so index 0 can be pressed on every open alert.
 */
#include "engine/system/ScriptedNativeAlert.hpp"

#include <cstdio>

namespace engine {

bool ScriptedNativeAlert::show(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, Callback callback) {
    if (!supported_) return false;
    Shown shown{title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons};
    if (echo_) std::fprintf(stderr, "thanecraft: native alert \"%s\": %s\n", title.c_str(), message.c_str());
    // The copy for the history comes first, because the next line moves the contents away.
    history_.push_back(shown);
    open_.push_back({std::move(shown), std::move(callback)});
    return true;
}

std::optional<ScriptedNativeAlert::Shown> ScriptedNativeAlert::current() const {
    if (open_.empty()) return std::nullopt;
    return open_.front().shown;
}

bool ScriptedNativeAlert::press(int button) {
    if (open_.empty() || button < 0 || button >= static_cast<int>(open_.front().shown.buttons.size()))
        return false;
    // The alert closes before its callback runs, so the callback may show the next one.
    Callback callback = std::move(open_.front().callback);
    open_.pop_front();
    if (callback) callback(button);
    return true;
}

} // namespace engine
