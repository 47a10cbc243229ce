#pragma once

namespace engine {

// Keeps the screen from dimming and locking while on (a conquest match); off, the platform's
// normal idle behaviour applies. Needs SDL's video subsystem.
class KeepAwake {
public:
    // Starts off: SDL keeps the screen awake by default, so normal idling is switched back on.
    KeepAwake();
    ~KeepAwake();
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    bool on_ = false;
};

} // namespace engine
