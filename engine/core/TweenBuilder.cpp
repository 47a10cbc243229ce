/*
 * Collects one tween's target, timing, callbacks and tracks into a definition and hands it to the
 * juggler once. The setters store values as given, without checking them, and return the builder
 * for chaining. A pending flag tells whether the definition still has to be started: start()
 * clears it, a move passes it on, and the destructor reports a builder that still has it.
 */
#include "engine/core/TweenBuilder.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"

#include <utility>

namespace engine {

TweenBuilder::TweenBuilder(std::weak_ptr<Juggler> juggler, Owner target, double duration)
    : juggler_(std::move(juggler)) {
    spec_.target = std::move(target);
    spec_.duration = duration;
}

// Takes the flag from the source, so the moved-from builder is destroyed without a report and its
// start() is refused.
TweenBuilder::TweenBuilder(TweenBuilder&& other) noexcept
    : juggler_(std::move(other.juggler_)), spec_(std::move(other.spec_)),
      pending_(std::exchange(other.pending_, false)) {}

TweenBuilder::~TweenBuilder() {
    if (pending_) reportError("tween", "built but never started");
}

// Appends without looking for an earlier track of the same name: two calls for one property leave
// two tracks.
TweenBuilder& TweenBuilder::to(Accessor property, double value) {
    TweenTrack track;
    track.name = std::move(property.name);
    track.get = std::move(property.get);
    track.set = std::move(property.set);
    track.to = value;
    spec_.tracks.push_back(std::move(track));
    return *this;
}

TweenBuilder& TweenBuilder::toColor(ColorAccessor property, std::uint32_t rgb) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Color;
    track.name = std::move(property.name);
    track.getColor = std::move(property.get);
    track.setColor = std::move(property.set);
    // Keeps the low 24 bits, so 0xFF336699 becomes 0x336699. A double holds every such value
    // exactly.
    track.to = static_cast<double>(rgb & 0xFFFFFFu);
    spec_.tracks.push_back(std::move(track));
    return *this;
}

TweenBuilder& TweenBuilder::autoAlpha(AlphaVisibility fade, double alpha) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Alpha;
    // A fixed name, the same one a plain number track for "alpha" would carry.
    track.name = "alpha";
    track.get = std::move(fade.getAlpha);
    track.set = std::move(fade.setAlpha);
    track.setVisible = std::move(fade.setVisible);
    track.to = alpha;
    spec_.tracks.push_back(std::move(track));
    return *this;
}

TweenBuilder& TweenBuilder::delay(double seconds) {
    spec_.delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::ease(Ease ease) {
    spec_.ease = ease;
    return *this;
}

TweenBuilder& TweenBuilder::repeat(int count) {
    spec_.repeat = count;
    return *this;
}

TweenBuilder& TweenBuilder::yoyo(bool on) {
    spec_.yoyo = on;
    return *this;
}

TweenBuilder& TweenBuilder::onStart(std::function<void()> fn) {
    spec_.onStart = std::move(fn);
    return *this;
}

TweenBuilder& TweenBuilder::onUpdate(std::function<void()> fn) {
    spec_.onUpdate = std::move(fn);
    return *this;
}

TweenBuilder& TweenBuilder::onComplete(std::function<void()> fn) {
    spec_.onComplete = std::move(fn);
    return *this;
}

TaskHandle TweenBuilder::start() {
    if (!pending_) {
        reportError("tween", "started twice");
        return {};
    }
    // Cleared before the juggler is looked up, so a start that fails is reported once, here, and
    // not again by the destructor.
    pending_ = false;
    auto juggler = juggler_.lock();
    if (!juggler) {
        reportError("tween", "its juggler is gone");
        return {};
    }
    return juggler->start(std::move(spec_));
}

} // namespace engine
