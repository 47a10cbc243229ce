/*
 * Keeps a time within the cycle and shows the frame it falls on, time * fps rounded down.
 * advanceTime() moves the time, called directly or by the juggler task of attachTo(), while
 * setCurrentFrame() and setFps() rewrite it to agree with the frame. Completion is announced last,
 * when time and frame are already up to date, because handlers may change or release the clip.
 */
#include "engine/display/MovieClip.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"

#include <cmath>

namespace engine {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? Texture::empty() : frames.front()), frames_(std::move(frames)),
      fps_(fps > 0 && std::isfinite(fps) ? fps : kDefaultFps) {
    // The list is never empty after this, which the `frames_.size() - 1` clamps rely on.
    if (frames_.empty()) frames_.push_back(texture());
}

MovieClip::~MovieClip() {
    ticking_.cancel();
}

void MovieClip::setCurrentFrame(size_t frame) {
    if (frame >= frames_.size()) frame = frames_.size() - 1;
    time_ = frame / fps_;
    showFrame(frame);
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) return;
    // Frame 6 at 12 fps is time 0.5; at 24 fps it becomes 0.25.
    time_ = time_ * fps_ / fps; // stay on the same frame
    fps_ = fps;
}

double MovieClip::totalTime() const {
    return frames_.size() / fps_;
}

void MovieClip::play() {
    playing_ = true;
}
void MovieClip::pause() {
    playing_ = false;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

bool MovieClip::isComplete() const {
    return !loop_ && time_ >= totalTime() - 1e-9;
}

void MovieClip::showFrame(size_t frame) {
    current_ = frame;
    setTexture(frames_[frame]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    const double total = totalTime();
    auto self = weak_from_this().lock(); // a completion handler may drop the last reference
    int completions = 0;
    time_ += seconds;
    constexpr double kEpsilon = 1e-9; // sums of frame steps fall just short of a whole cycle
    if (time_ + kEpsilon >= total) {
        if (loop_) {
            // With 12 frames at 12 fps, time 0.9 plus a step of 0.35 is 1.25: one completion, time
            // 0.25, frame 3.
            completions = static_cast<int>((time_ + kEpsilon) / total);
            time_ = std::max(0.0, std::fmod(time_ + kEpsilon, total) - kEpsilon);
        } else {
            completions = 1;
            time_ = total;
            playing_ = false;
        }
    }
    // The clamp is for a finished clip that does not loop: its time equals the total, which would
    // give an index one past the last frame.
    size_t frame = std::min(frames_.size() - 1, static_cast<size_t>(time_ * fps_ + 1e-9));
    if (frame != current_) showFrame(frame);
    // A step that spans several cycles is still announced once.
    for (int i = 0; i < std::min(completions, 1); ++i) {
        if (onComplete_) {
            // A copy, so the handler may replace the callback while it runs.
            auto fn = onComplete_;
            guarded("MovieClip completion", fn);
        }
        dispatchEventWith(DisplayEvent::COMPLETE);
    }
}

void MovieClip::attachTo(Juggler& juggler) {
    // Attaching again cancels the earlier task, so the clip is not advanced twice. The new task
    // holds a weak reference and does not keep the clip alive.
    ticking_.cancel();
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    ticking_ = juggler.animate(Owner(weak), [weak](double dt) {
        auto self = std::static_pointer_cast<MovieClip>(weak.lock());
        if (!self) return false;
        self->advanceTime(dt);
        return true;
    });
}

void MovieClip::detach() {
    ticking_.cancel();
}

void MovieClip::dispose() {
    ticking_.cancel();
    Image::dispose();
}

} // namespace engine
