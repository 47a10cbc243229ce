#pragma once
#include "engine/core/Accessors.hpp"
#include "engine/core/EventDispatcher.hpp"

#include <memory>

namespace engine {

class Audio;

// One playing sound: an effect on a mixer channel, or the music stream. Its volume can be set or
// tweened (volumeProperty()), its position read, and it can be stopped. When it has played to its
// end (every loop) it sends SOUND_COMPLETE once, on the frame loop; a stopped channel sends nothing.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    ~SoundChannel() override;

    // 0 to 1; values outside are clamped.
    double volume() const { return volume_; }
    void setVolume(double volume);
    // The volume as a tween property named "volume"; it holds the channel weakly.
    Accessor volumeProperty();

    // Milliseconds into the sound of the current play (repeats start again at the start position).
    double position() const;
    bool isPlaying() const;
    bool isMusic() const { return music_; }
    // Ends playback now; no completion follows. Safe to call more than once.
    void stop();

    // How long it has played, every loop counted, in milliseconds.
    double playedMs() const;

    // The mixer's side of a channel.
    struct Playback {
        virtual ~Playback() = default;
        virtual void setVolume(double volume) = 0;
        virtual double position() const = 0;
        virtual double playedMs() const = 0;
        virtual bool playing() const = 0;
        virtual void stop() = 0;
    };

private:
    friend class Audio;
    SoundChannel(bool music, double volume);
    void finish(); // called by Audio on the frame loop

    bool music_;
    double volume_;
    bool stopped_ = false;
    bool finished_ = false;
    std::shared_ptr<Playback> playback_;
};

} // namespace engine
