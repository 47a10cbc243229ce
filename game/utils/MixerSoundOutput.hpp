#pragma once
#include "engine/system/Audio.hpp"
#include "game/interfaces/ISoundOutput.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The sound controller's output on the engine's audio: effects on mixer channels and the one
// music stream, sounds by id from a lookup (the asset store and the embedded title theme).
class MixerSoundOutput : public ISoundOutput {
public:
    using Lookup = std::function<std::shared_ptr<const engine::Sound>(const std::string& id)>;

    MixerSoundOutput(engine::Audio& audio, Lookup lookup) : audio_(audio), lookup_(std::move(lookup)) {}

    bool hasSound(const std::string& id) const override;
    std::shared_ptr<ISoundChannel> playEffect(const std::string& id, double volume) override;
    std::shared_ptr<ISoundChannel> playMusic(const std::string& id, double startMs, int loops,
                                             double volume) override;

private:
    std::shared_ptr<ISoundChannel> wrap(std::shared_ptr<engine::SoundChannel> channel);

    engine::Audio& audio_;
    Lookup lookup_;
};

} // namespace game
