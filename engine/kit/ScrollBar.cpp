#include "engine/kit/ScrollBar.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollBar::ScrollBar(Direction direction) : direction_(direction) {
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

void ScrollBar::setRange(double minimum, double maximum, double page) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(page)) {
        reportError("ScrollBar", "range must be finite numbers; ignored");
        return;
    }
    maximum = std::max(minimum, maximum);
    page = std::max(0.0, page);
    if (minimum == minimum_ && maximum == maximum_ && page == page_) return;
    minimum_ = minimum;
    maximum_ = maximum;
    page_ = page;
    invalidate(Invalid::Data);
}

void ScrollBar::setValue(double v) {
    if (!std::isfinite(v) || v == value_) return;
    value_ = v;
    invalidate(Invalid::Data);
}

void ScrollBar::userValue(double v) {
    v = std::clamp(v, minimum_, maximum_);
    if (v == value_) return;
    value_ = v;
    invalidate(Invalid::Data);
    dispatchEventWith(KitEvent::CHANGE);
}

void ScrollBar::setThumb(std::shared_ptr<Button> thumb) {
    if (thumb_) thumb_->removeFromParent();
    thumb_ = std::move(thumb);
    if (thumb_) {
        thumb_->validate();
        thumbSize_ = {thumb_->width(), thumb_->height()};
        thumb_->setIsEnabled(isEnabled());
        addChild(thumb_);
    }
    invalidate(Invalid::Skin);
}

void ScrollBar::setMinimumTrack(std::shared_ptr<Button> track) {
    if (track_) track_->removeFromParent();
    track_ = std::move(track);
    if (track_) {
        track_->validate();
        trackSize_ = {track_->width(), track_->height()};
        track_->setIsEnabled(isEnabled());
        addChildAt(track_, 0);
    }
    invalidate(Invalid::Skin);
}

void ScrollBar::setIsEnabled(bool enabled) {
    if (!enabled) pressId_ = 0;
    if (thumb_) thumb_->setIsEnabled(enabled);
    if (track_) track_->setIsEnabled(enabled);
    Control::setIsEnabled(enabled);
}

void ScrollBar::destroy() {
    if (isDestroyed()) return;
    pressId_ = 0;
    thumb_.reset();
    track_.reset();
    Control::destroy();
}

void ScrollBar::removedFromStage() {
    pressId_ = 0;
}

void ScrollBar::onTouch(TouchEvent& e) {
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled() || isDestroyed()) return;
    bool vertical = direction_ == Direction::Vertical;
    double length = vertical ? actualHeight() : actualWidth();
    double thumbLen = thumb_ ? (vertical ? thumb_->height() : thumb_->width()) : 0;
    double range = maximum_ - minimum_;
    if (pressId_ == 0) {
        const Touch* t = e.getTouch(this, TouchPhase::Began);
        if (!t || !TouchClaims::claim(*t, *this)) return;
        pressId_ = t->pressId;
        Point local = t->getLocation(this);
        draggingThumb_ = thumb_ && t->isTouching(thumb_.get());
        if (draggingThumb_) {
            grabOffset_ = along(local) - (vertical ? thumb_->y() : thumb_->x());
        } else if (range > 0) {
            double thumbPos = thumb_ ? (vertical ? thumb_->y() : thumb_->x()) : 0;
            double step = page_ > 0 ? page_ : range / 10;
            userValue(value_ + (along(local) < thumbPos ? -step : step));
        }
        return;
    }
    auto it = std::find_if(e.touches().begin(), e.touches().end(),
                           [this](const Touch& t) { return t.pressId == pressId_; });
    if (it == e.touches().end()) return;
    if (draggingThumb_ && (it->phase == TouchPhase::Moved || it->phase == TouchPhase::Ended)) {
        double usable = length - thumbLen;
        double pos = along(it->getLocation(this)) - grabOffset_;
        if (usable > 0) userValue(minimum_ + std::clamp(pos / usable, 0.0, 1.0) * range);
    }
    if (it->phase == TouchPhase::Ended) {
        TouchClaims::release(*it, *this);
        pressId_ = 0;
        draggingThumb_ = false;
    }
}

void ScrollBar::draw() {
    bool vertical = direction_ == Direction::Vertical;
    double thick = std::max(vertical ? thumbSize_.x : thumbSize_.y, vertical ? trackSize_.x : trackSize_.y);
    double w = pick(explicitWidth(), vertical ? thick : std::max(thumbSize_.x, trackSize_.x));
    double h = pick(explicitHeight(), vertical ? std::max(thumbSize_.y, trackSize_.y) : thick);
    setActualSize(w, h);
    double length = vertical ? h : w;
    if (track_) {
        if (vertical) {
            track_->setHeight(h);
            track_->validate();
            track_->setPosition((w - track_->width()) / 2, 0);
        } else {
            track_->setWidth(w);
            track_->validate();
            track_->setPosition(0, (h - track_->height()) / 2);
        }
    }
    if (thumb_) {
        double range = maximum_ - minimum_;
        double minLen = vertical ? thumbSize_.y : thumbSize_.x;
        double len = range > 0 ? std::max(minLen, length * page_ / (range + page_)) : length;
        len = std::min(len, length);
        double ratio = range > 0 ? std::clamp((value_ - minimum_) / range, 0.0, 1.0) : 0;
        double pos = ratio * (length - len);
        if (vertical) {
            thumb_->setHeight(len);
            thumb_->validate();
            thumb_->setPosition((w - thumb_->width()) / 2, pos);
        } else {
            thumb_->setWidth(len);
            thumb_->validate();
            thumb_->setPosition(pos, (h - thumb_->height()) / 2);
        }
    }
}

} // namespace engine
