#include "engine/kit/ProgressBar.hpp"
#include "engine/core/ErrorReport.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    reportError("ProgressBar", std::string(what) + " must be a finite number; ignored");
    return false;
}

} // namespace

void ProgressBar::setMinimum(double v) {
    if (!finite(v, "minimum")) return;
    minimum_ = v;
    setValue(value_);
    invalidate(Invalid::Data);
}

void ProgressBar::setMaximum(double v) {
    if (!finite(v, "maximum")) return;
    maximum_ = v;
    setValue(value_);
    invalidate(Invalid::Data);
}

void ProgressBar::setValue(double v) {
    if (!finite(v, "value")) return;
    v = std::clamp(v, minimum_, std::max(minimum_, maximum_));
    if (v == value_) return;
    value_ = v;
    invalidate(Invalid::Data);
}

double ProgressBar::ratio() const {
    double range = maximum_ - minimum_;
    return range > 0 ? std::clamp((value_ - minimum_) / range, 0.0, 1.0) : 0;
}

void ProgressBar::setDirection(Direction d) {
    direction_ = d;
    invalidate(Invalid::Layout);
}

void ProgressBar::setPadding(double all) {
    if (!finite(all, "padding")) return;
    padding_ = std::max(0.0, all);
    invalidate(Invalid::Layout);
}

void ProgressBar::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) background_->removeFromParent();
    background_ = std::move(skin);
    if (background_) {
        backgroundSize_ = {background_->width(), background_->height()};
        addChildAt(background_, 0);
    }
    invalidate(Invalid::Skin);
}

void ProgressBar::setFillSkin(std::shared_ptr<DisplayObject> skin) {
    if (fill_) fill_->removeFromParent();
    fill_ = std::move(skin);
    if (fill_) {
        fillSize_ = {fill_->width(), fill_->height()};
        addChild(fill_);
    }
    invalidate(Invalid::Skin);
}

void ProgressBar::destroy() {
    if (isDestroyed()) return;
    background_.reset();
    fill_.reset();
    Control::destroy();
}

void ProgressBar::draw() {
    double w = pick(explicitWidth(), std::max(backgroundSize_.x, fillSize_.x + 2 * padding_));
    double h = pick(explicitHeight(), std::max(backgroundSize_.y, fillSize_.y + 2 * padding_));
    setActualSize(w, h);
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
        background_->setPosition(0, 0);
    }
    if (!fill_) return;
    double r = ratio();
    fill_->setVisible(r > 0);
    double innerW = std::max(0.0, w - 2 * padding_), innerH = std::max(0.0, h - 2 * padding_);
    if (r <= 0) return;
    if (direction_ == Direction::Horizontal) {
        fill_->setWidth(innerW * r);
        fill_->setHeight(innerH);
        fill_->setPosition(padding_, padding_);
    } else {
        double len = innerH * r;
        fill_->setWidth(innerW);
        fill_->setHeight(len);
        fill_->setPosition(padding_, padding_ + innerH - len);
    }
}

} // namespace engine
