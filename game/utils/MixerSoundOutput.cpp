/*
 * Plays sounds found by id and hands each playing channel back behind the ISoundChannel interface.
 * Both play methods ask the lookup, start the sound on the engine's audio and pass the result to
 * wrap; a null at either step comes back as a null channel.
 */
#include "game/utils/MixerSoundOutput.hpp"

#include "engine/core/Subscription.hpp"
#include "engine/system/SoundChannel.hpp"

namespace game {
namespace {

class MixerChannel : public ISoundChannel {
public:
    explicit MixerChannel(std::shared_ptr<engine::SoundChannel> channel) : channel_(std::move(channel)) {}

    double volume() const override { return channel_->volume(); }
    void setVolume(double volume) override { channel_->setVolume(volume); }
    double position() const override { return channel_->position(); }
    void stop() override { channel_->stop(); }
    void onComplete(std::function<void()> fn) override {
        completed_ = channel_->addEventListener(engine::SoundChannel::SOUND_COMPLETE,
                                                [fn = std::move(fn)](engine::Event&) { fn(); });
    }

private:
    std::shared_ptr<engine::SoundChannel> channel_;
    // Declared after channel_, so it is destroyed first, while the channel is still held. A second
    // onComplete call assigns over the first subscription.
    engine::Subscription completed_;
};

} // namespace

bool MixerSoundOutput::hasSound(const std::string& id) const {
    // An unset lookup counts as having no sounds; calling an empty std::function would throw.
    return lookup_ && lookup_(id) != nullptr;
}

std::shared_ptr<ISoundChannel> MixerSoundOutput::wrap(std::shared_ptr<engine::SoundChannel> channel) {
    if (!channel) return nullptr;
    return std::make_shared<MixerChannel>(std::move(channel));
}

std::shared_ptr<ISoundChannel> MixerSoundOutput::playEffect(const std::string& id, double volume) {
    auto sound = lookup_ ? lookup_(id) : nullptr;
    if (!sound) return nullptr;
    return wrap(audio_.play(sound, 0, 0, volume));
}

std::shared_ptr<ISoundChannel> MixerSoundOutput::playMusic(const std::string& id, double startMs, int loops,
                                                           double volume) {
    auto sound = lookup_ ? lookup_(id) : nullptr;
    if (!sound) return nullptr;
    return wrap(audio_.playMusic(sound, startMs, loops, volume));
}

} // namespace game
