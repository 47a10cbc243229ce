/*
 * Maps the thumb's place along the track to a value between a minimum and a maximum, optionally
 * snapped to steps, and back. Touches and setters both end in applyValue, which clamps and sends
 * CHANGE only when the value differs. onTouch claims a press as it begins and follows it by its id
 * until endDrag sends END_INTERACTION. Dragging never moves the thumb directly: draw places it
 * from the value.
 */
#include "engine/kit/Slider.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    reportError("Slider", std::string(what) + " must be a finite number; ignored");
    return false;
}

} // namespace

Slider::Slider() {
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

double Slider::clampValue(double v) const {
    // With the maximum below the minimum the range shrinks to the minimum, which also keeps the
    // bounds of std::clamp in order.
    double hi = std::max(minimum_, maximum_);
    v = std::clamp(v, minimum_, hi);
    // Steps count from the minimum: from 5 in steps of 10, 17 becomes 15. The cap matters when the
    // range is no multiple of the step: from 0 to 10 in steps of 4, 10 rounds to 12 and is cut
    // back to 10.
    if (step_ > 0) v = std::min(hi, minimum_ + std::round((v - minimum_) / step_) * step_);
    return v;
}

void Slider::applyValue(double v) {
    v = clampValue(v);
    // Dragging within one step ends here, without CHANGE.
    if (v == value_) return;
    value_ = v;
    invalidate(Invalid::Data);
    dispatchEventWith(KitEvent::CHANGE);
}

void Slider::setMinimum(double v) {
    if (!finite(v, "minimum") || v == minimum_) return;
    minimum_ = v;
    if (maximum_ < minimum_) reportError("Slider", "maximum below minimum; the range is the minimum alone");
    invalidate(Invalid::Data);
    // Fits the present value into the new range, which may send CHANGE.
    applyValue(value_);
}

void Slider::setMaximum(double v) {
    if (!finite(v, "maximum") || v == maximum_) return;
    maximum_ = v;
    if (maximum_ < minimum_) reportError("Slider", "maximum below minimum; the range is the minimum alone");
    invalidate(Invalid::Data);
    applyValue(value_);
}

void Slider::setValue(double v) {
    if (!finite(v, "value")) return;
    applyValue(v);
}

void Slider::setStep(double v) {
    if (!finite(v, "step")) return;
    // A negative step becomes 0, which means no snapping.
    step_ = std::max(0.0, v);
    applyValue(value_);
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    invalidate(Invalid::Layout);
}

void Slider::setThumbSkin(std::shared_ptr<DisplayObject> skin) {
    if (thumb_) thumb_->removeFromParent();
    thumb_ = std::move(skin);
    if (thumb_) {
        thumbSize_ = {thumb_->width(), thumb_->height()};
        addChild(thumb_);
    }
    invalidate(Invalid::Skin);
}

void Slider::setTrackSkin(std::shared_ptr<DisplayObject> skin) {
    if (track_) track_->removeFromParent();
    track_ = std::move(skin);
    if (track_) {
        // Taken before draw stretches the track, so the default size comes from the skin's own
        // size.
        trackSize_ = {track_->width(), track_->height()};
        addChildAt(track_, 0);
    }
    invalidate(Invalid::Skin);
}

void Slider::setIsEnabled(bool enabled) {
    // Must come first: once disabled, onTouch ignores the release and END_INTERACTION would not
    // follow.
    if (!enabled) endDrag();
    Control::setIsEnabled(enabled);
}

void Slider::endDrag() {
    if (pressId_ == 0) return;
    // Cleared before the event, so a listener that disables the slider does not end the drag
    // twice.
    pressId_ = 0;
    dispatchEventWith(KitEvent::END_INTERACTION);
}

void Slider::destroy() {
    if (isDestroyed()) return;
    pressId_ = 0;
    thumb_.reset();
    track_.reset();
    Control::destroy();
}

void Slider::removedFromStage() {
    endDrag();
}

double Slider::thumbLength() const {
    return direction_ == Direction::Horizontal ? thumbSize_.x : thumbSize_.y;
}

// The thumb travels the length less its own: on a width of 200 with a thumb of 20 held at its
// middle, x = 100 gives 90 / 180 = 0.5.
void Slider::dragTo(const Point& local) {
    bool horizontal = direction_ == Direction::Horizontal;
    double usable = (horizontal ? actualWidth() : actualHeight()) - thumbLength();
    double pos = (horizontal ? local.x : local.y) - grabOffset_;
    double ratio = usable > 0 ? std::clamp(pos / usable, 0.0, 1.0) : 0;
    // Local y grows downwards, while the minimum lies at the bottom.
    if (!horizontal) ratio = 1 - ratio;
    double hi = std::max(minimum_, maximum_);
    applyValue(minimum_ + ratio * (hi - minimum_));
}

void Slider::onTouch(TouchEvent& e) {
    // CHANGE listeners may release the slider during the drag.
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled() || isDestroyed()) return;
    if (pressId_ == 0) {
        const Touch* t = e.getTouch(this, TouchPhase::Began);
        if (!t || !TouchClaims::claim(*t, *this)) return;
        pressId_ = t->pressId;
        // The thumb must stand at its current value before the grab is measured against it.
        validate();
        Point local = t->getLocation(this);
        bool horizontal = direction_ == Direction::Horizontal;
        // A grabbed thumb keeps its offset to the finger and does not jump; a press elsewhere
        // centres the thumb there at once.
        if (thumb_ && t->isTouching(thumb_.get())) {
            grabOffset_ = horizontal ? local.x - thumb_->x() : local.y - thumb_->y();
        } else {
            grabOffset_ = thumbLength() / 2;
            dragTo(local);
        }
        return;
    }
    auto it = std::find_if(e.touches().begin(), e.touches().end(),
                           [this](const Touch& t) { return t.pressId == pressId_; });
    if (it == e.touches().end()) return;
    if (it->phase == TouchPhase::Moved || it->phase == TouchPhase::Ended) dragTo(it->getLocation(this));
    if (it->phase == TouchPhase::Ended) {
        TouchClaims::release(*it, *this);
        endDrag();
    }
}

void Slider::draw() {
    bool horizontal = direction_ == Direction::Horizontal;
    double w = pick(explicitWidth(), std::max(trackSize_.x, thumbSize_.x));
    double h = pick(explicitHeight(), std::max(trackSize_.y, thumbSize_.y));
    setActualSize(w, h);
    if (track_) {
        if (horizontal) {
            track_->setWidth(w);
            track_->setPosition(0, (h - track_->height()) / 2);
        } else {
            track_->setHeight(h);
            track_->setPosition((w - track_->width()) / 2, 0);
        }
    }
    if (thumb_) {
        double hi = std::max(minimum_, maximum_);
        // An empty range would divide by zero, so the ratio is 0.
        double ratio = hi > minimum_ ? (value_ - minimum_) / (hi - minimum_) : 0;
        if (horizontal) {
            thumb_->setPosition(ratio * (w - thumbSize_.x), (h - thumbSize_.y) / 2);
        } else {
            thumb_->setPosition((w - thumbSize_.x) / 2, (1 - ratio) * (h - thumbSize_.y));
        }
    }
}

} // namespace engine
