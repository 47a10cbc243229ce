/*
 * Passes volume, position and stop requests to a Playback and tracks how the sound ended. stop()
 * and finish() exclude each other, so whichever comes first decides whether SOUND_COMPLETE is
 * sent. After either, a new volume is stored but no longer reaches the playback.
 */
#include "engine/system/SoundChannel.hpp"

#include <algorithm>

namespace engine {

SoundChannel::SoundChannel(bool music, double volume)
    : music_(music), volume_(std::clamp(volume, 0.0, 1.0)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playback_ && !stopped_ && !finished_) playback_->setVolume(volume_);
}

Accessor SoundChannel::volumeProperty() {
    // A tween holding this accessor does not keep the channel alive; once it is gone, reads give 0
    // and writes do nothing.
    std::weak_ptr<SoundChannel> self = weak_from_this();
    return {"volume",
            [self] {
                auto channel = self.lock();
                return channel ? channel->volume() : 0.0;
            },
            [self](double v) {
                if (auto channel = self.lock()) channel->setVolume(v);
            }};
}

double SoundChannel::position() const {
    return playback_ ? playback_->position() : 0;
}

double SoundChannel::playedMs() const {
    return playback_ ? playback_->playedMs() : 0;
}

bool SoundChannel::isPlaying() const {
    return !stopped_ && !finished_ && playback_ && playback_->playing();
}

void SoundChannel::stop() {
    if (stopped_ || finished_) return;
    // Set before the playback stops, so a finish() reached during that call would send nothing.
    stopped_ = true;
    if (playback_) playback_->stop();
}

void SoundChannel::finish() {
    if (stopped_ || finished_) return;
    finished_ = true;
    // Held for the dispatch: a listener may drop the last handle.
    auto self = shared_from_this();
    dispatchEventWith(SOUND_COMPLETE);
}

} // namespace engine
