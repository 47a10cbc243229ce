#pragma once
#include <functional>

namespace game {

// One playing sound as the sound controller sees it.
class ISoundChannel {
public:
    virtual ~ISoundChannel() = default;

    // 0 to 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // Milliseconds into the sound.
    virtual double position() const = 0;
    // Ends it now; no completion follows.
    virtual void stop() = 0;
    // Runs once when the sound has played to its end, every loop included (never after stop()).
    virtual void onComplete(std::function<void()> fn) = 0;
};

} // namespace game
