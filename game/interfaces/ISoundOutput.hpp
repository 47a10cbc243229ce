#pragma once
#include "game/interfaces/ISoundChannel.hpp"

#include <memory>
#include <string>

namespace game {

// Where the sound controller plays: effects on channels of their own, and one music track.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    virtual bool hasSound(const std::string& id) const = 0;
    // An effect once from its start; null when there is no such sound.
    virtual std::shared_ptr<ISoundChannel> playEffect(const std::string& id, double volume) = 0;
    // Music from `startMs`, played `loops` more times after the first (each from the start);
    // starting music ends the music playing before. Null when there is no such sound.
    virtual std::shared_ptr<ISoundChannel> playMusic(const std::string& id, double startMs, int loops,
                                                     double volume) = 0;
};

} // namespace game
