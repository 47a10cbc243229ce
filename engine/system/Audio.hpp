#pragma once
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Sound.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/system/ErrorReporter.hpp"
#include "engine/system/SoundChannel.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Sound effects on mixer channels and one music stream, through SDL_mixer. Sounds are encoded
// files in memory (engine::Sound); effects are decoded once and kept while their Sound lives,
// music streams from the bytes. Completions are picked up once per frame of the clock, so every
// SOUND_COMPLETE arrives on the frame loop. With SDL_AUDIODRIVER=dummy everything runs silently.
//
// When no audio device opens, or a sound cannot be decoded, the failure is reported and the
// channel returned is silent and completes on the next frame, so nothing waits for ever.
class Audio {
public:
    using SoundLookup = std::function<std::shared_ptr<const Sound>(const std::string& id)>;

    explicit Audio(Clock& clock = Clock::main(), ErrorReporter reporter = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool isOpen() const;

    // Where sounds by id come from (the asset manager's sounds).
    void setSoundLookup(SoundLookup lookup) { lookup_ = std::move(lookup); }
    // Sounds by id from the asset manager, held weakly.
    void setSoundSource(std::weak_ptr<const AssetManager> assets);
    // A sound file read into memory; nothing (reported) when it cannot be read.
    std::shared_ptr<const Sound> loadFile(const std::filesystem::path& file) const;

    // Plays an effect from `startMs` at `volume`; `loops` repeats follow the first play, each from
    // `startMs` again (-1: endless). Null when the lookup has no such id.
    std::shared_ptr<SoundChannel> playSound(const std::string& id, double startMs = 0, int loops = 0,
                                            double volume = 1);
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs = 0,
                                       int loops = 0, double volume = 1);

    // Streams music the same way. There is one music stream: starting music stops the music
    // playing before (its channel completes nothing).
    std::shared_ptr<SoundChannel> playMusicById(const std::string& id, double startMs = 0, int loops = 0,
                                                double volume = 1);
    std::shared_ptr<SoundChannel> playMusic(const std::shared_ptr<const Sound>& sound, double startMs = 0,
                                            int loops = 0, double volume = 1);

    // The length of a sound in milliseconds; 0 when it cannot be decoded.
    double lengthOf(const std::shared_ptr<const Sound>& sound);

    // Picks up finished channels and sends their completions; runs on every frame of the clock.
    void update();

    class Mixer;

private:
    ErrorReporter reporter_;
    SoundLookup lookup_;
    std::shared_ptr<Mixer> mixer_;
    Subscription frames_;
};

} // namespace engine
