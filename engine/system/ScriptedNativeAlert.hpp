#pragma once
#include "engine/system/NativeAlert.hpp"

#include <deque>
#include <optional>

namespace engine {

// The alert of headless runs and tests: it records every alert shown and holds it open until
// press() answers it. Alerts shown while one is open wait behind it.
class ScriptedNativeAlert : public NativeAlert {
public:
    struct Shown {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    // With `echo`, every alert shown is also written to stderr (headless runs).
    explicit ScriptedNativeAlert(bool echo = false) : echo_(echo) {}

    bool isSupported() const override { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }
    bool show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              Callback callback) override;

    // Every alert shown so far, answered or not.
    const std::vector<Shown>& history() const { return history_; }
    bool isOpen() const { return !open_.empty(); }
    // The alert on screen, if any.
    std::optional<Shown> current() const;
    // Presses a button of the alert on screen. False when none is open or the index is not one
    // of its buttons.
    bool press(int button);

private:
    struct Open {
        Shown shown;
        Callback callback;
    };
    bool echo_;
    bool supported_ = true;
    std::vector<Shown> history_;
    std::deque<Open> open_;
};

} // namespace engine
