#include "engine/kit/Button.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>

namespace engine {
namespace {

size_t slot(std::optional<Button::State> s) {
    return s ? static_cast<size_t>(*s) : 4;
}

double finiteOrZero(double v, const char* what) {
    if (std::isfinite(v)) return v;
    reportError("Button", std::string(what) + " must be a finite number; using 0");
    return 0;
}

} // namespace

Button::Button() {
    setUseHandCursor(true);
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

void Button::setSkin(bool selected, std::optional<State> state, std::shared_ptr<DisplayObject> skin) {
    auto& slotRef = skins_[selected ? 1 : 0][slot(state)];
    if (slotRef == skin) return;
    remember(skin);
    slotRef = std::move(skin);
    invalidate(Invalid::Skin);
}

void Button::setIcon(bool selected, std::optional<State> state, std::shared_ptr<DisplayObject> icon) {
    auto& slotRef = icons_[selected ? 1 : 0][slot(state)];
    if (slotRef == icon) return;
    remember(icon);
    slotRef = std::move(icon);
    invalidate(Invalid::Skin);
}

void Button::remember(const std::shared_ptr<DisplayObject>& o) {
    if (!o) return;
    originalSizes_.erase(std::remove_if(originalSizes_.begin(), originalSizes_.end(),
                                        [](const auto& e) { return e.first.expired(); }),
                         originalSizes_.end());
    for (const auto& e : originalSizes_)
        if (e.first.lock() == o) return;
    originalSizes_.emplace_back(o, Point{o->width(), o->height()});
}

Point Button::originalSize(const std::shared_ptr<DisplayObject>& o) const {
    if (!o) return {};
    for (const auto& e : originalSizes_)
        if (e.first.lock() == o) return e.second;
    return {o->width(), o->height()};
}

void Button::setLabel(std::string text) {
    if (label_ == text) return;
    label_ = std::move(text);
    invalidate(Invalid::Data);
}

void Button::setLabelField(std::shared_ptr<TextField> field) {
    if (field == labelField_) return;
    if (labelField_) labelField_->removeFromParent(true);
    labelField_ = std::move(field);
    if (labelField_) {
        if (label_.empty()) label_ = labelField_->text();
        addChild(labelField_);
    }
    invalidate(Invalid::Data);
}

void Button::setHorizontalAlign(HAlign a) {
    hAlign_ = a;
    invalidate(Invalid::Layout);
}

void Button::setVerticalAlign(VAlign a) {
    vAlign_ = a;
    invalidate(Invalid::Layout);
}

void Button::setIconPosition(IconPosition p) {
    iconPosition_ = p;
    invalidate(Invalid::Layout);
}

void Button::setGap(double g) {
    gap_ = finiteOrZero(g, "gap");
    invalidate(Invalid::Layout);
}

void Button::setPadding(double top, double right, double bottom, double left) {
    padding_ = {finiteOrZero(top, "padding"), finiteOrZero(right, "padding"), finiteOrZero(bottom, "padding"),
                finiteOrZero(left, "padding")};
    invalidate(Invalid::Layout);
}

void Button::setIsSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(Invalid::Selected | Invalid::Skin);
    dispatchEventWith(KitEvent::CHANGE);
}

void Button::setIsEnabled(bool enabled) {
    if (!enabled) resetPress();
    Control::setIsEnabled(enabled);
}

void Button::destroy() {
    if (isDestroyed()) return;
    resetPress();
    skins_ = {};
    icons_ = {};
    currentSkin_.reset();
    currentIcon_.reset();
    labelField_.reset();
    originalSizes_.clear();
    Control::destroy();
}

void Button::removedFromStage() {
    resetPress();
    hovered_ = false;
    setState(State::Up);
}

void Button::resetPress() {
    pressId_ = 0;
    if (state_ == State::Down) setState(State::Up);
}

void Button::setState(State s) {
    if (state_ == s) return;
    state_ = s;
    invalidate(Invalid::State);
}

void Button::trigger() {
    if (toggle_) setIsSelected(!selected_);
    dispatchEventWith(KitEvent::TRIGGERED);
}

bool Button::isOver(double globalX, double globalY) {
    Stage* s = stage();
    if (!s) return false;
    DisplayObject* hit = s->hitTest({globalX, globalY}, true);
    return hit && contains(hit);
}

void Button::onTouch(TouchEvent& e) {
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled() || isDestroyed()) {
        resetPress();
        return;
    }
    if (pressId_ != 0) {
        auto it = std::find_if(e.touches().begin(), e.touches().end(),
                               [this](const Touch& t) { return t.pressId == pressId_; });
        if (it == e.touches().end()) return;
        const Touch& t = *it;
        if (TouchClaims::claimedByOther(t, *this)) {
            resetPress();
            return;
        }
        if (t.phase == TouchPhase::Moved) {
            setState(isOver(t.globalX, t.globalY) ? State::Down : State::Up);
        } else if (t.phase == TouchPhase::Ended) {
            bool over = isOver(t.globalX, t.globalY);
            pressId_ = 0;
            setState(State::Up);
            if (over) trigger();
        }
        return;
    }
    if (const Touch* t = e.getTouch(this, TouchPhase::Began)) {
        pressId_ = t->pressId;
        setState(State::Down);
        return;
    }
    hovered_ = e.getTouch(this, TouchPhase::Hover) != nullptr;
    setState(hovered_ ? State::Hover : State::Up);
}

std::shared_ptr<DisplayObject> Button::pickFrom(const std::array<SkinSet, 2>& sets) const {
    State s = isEnabled() ? state_ : State::Disabled;
    size_t i = static_cast<size_t>(s);
    if (selected_) {
        if (sets[1][i]) return sets[1][i];
        if (s == State::Disabled && sets[0][i]) return sets[0][i]; // disabled shows before selected
        if (sets[1][kDefault]) return sets[1][kDefault];
    }
    if (sets[0][i]) return sets[0][i];
    return sets[0][kDefault];
}

void Button::showOnly(std::shared_ptr<DisplayObject>& current, const std::shared_ptr<DisplayObject>& next,
                      size_t index) {
    if (current == next) return;
    if (current && current->parent() == this) removeChild(current.get());
    current = next;
    if (current) addChildAt(current, index);
}

void Button::draw() {
    if (isInvalid(Invalid::State | Invalid::Selected | Invalid::Skin)) {
        showOnly(currentSkin_, pickFrom(skins_), 0);
        showOnly(currentIcon_, pickFrom(icons_), currentSkin_ ? 1 : 0);
    }
    if (isInvalid(Invalid::Data)) {
        if (!labelField_ && !label_.empty()) {
            auto field = std::make_shared<TextField>(0, 0, label_);
            field->setWordWrap(false);
            setLabelField(field);
        }
        if (labelField_) {
            labelField_->setText(label_);
            labelField_->setVisible(!label_.empty());
        }
    }

    Point skinSize = originalSize(currentSkin_);
    double w = explicitWidth(), h = explicitHeight();
    if (std::isnan(w) || std::isnan(h)) {
        Point content{0, 0};
        Point iconSize = originalSize(currentIcon_);
        Point text{0, 0};
        if (labelField_ && !label_.empty()) {
            labelField_->setWidth(1e5);
            labelField_->setHeight(1e5);
            Rectangle b = labelField_->textBounds();
            text = {b.width, b.height};
        }
        bool both = currentIcon_ && text.x > 0;
        bool sideways = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
        if (sideways) {
            content = {iconSize.x + text.x + (both ? gap_ : 0), std::max(iconSize.y, text.y)};
        } else {
            content = {std::max(iconSize.x, text.x), iconSize.y + text.y + (both ? gap_ : 0)};
        }
        content.x += padding_[1] + padding_[3];
        content.y += padding_[0] + padding_[2];
        w = pick(w, std::max(skinSize.x, content.x));
        h = pick(h, std::max(skinSize.y, content.y));
    }
    setActualSize(w, h);
    if (currentSkin_) {
        if (currentSkin_->width() != w) currentSkin_->setWidth(w);
        if (currentSkin_->height() != h) currentSkin_->setHeight(h);
        currentSkin_->setPosition(0, 0);
    }
    layoutContent();
}

void Button::layoutContent() {
    double w = actualWidth(), h = actualHeight();
    Rectangle area{padding_[3], padding_[0], std::max(0.0, w - padding_[1] - padding_[3]),
                   std::max(0.0, h - padding_[0] - padding_[2])};
    Rectangle labelBox = area;
    if (currentIcon_) {
        Point icon = originalSize(currentIcon_);
        double ix = 0, iy = 0;
        auto alignX = [&](double size) {
            return hAlign_ == HAlign::Left    ? area.x
                   : hAlign_ == HAlign::Right ? area.right() - size
                                              : area.x + (area.width - size) / 2;
        };
        auto alignY = [&](double size) {
            return vAlign_ == VAlign::Top      ? area.y
                   : vAlign_ == VAlign::Bottom ? area.bottom() - size
                                               : area.y + (area.height - size) / 2;
        };
        bool hasLabel = labelField_ && !label_.empty();
        switch (iconPosition_) {
        case IconPosition::Left:
            ix = hasLabel ? area.x : alignX(icon.x);
            iy = alignY(icon.y);
            labelBox = {area.x + icon.x + gap_, area.y, std::max(0.0, area.width - icon.x - gap_),
                        area.height};
            break;
        case IconPosition::Right:
            ix = hasLabel ? area.right() - icon.x : alignX(icon.x);
            iy = alignY(icon.y);
            labelBox = {area.x, area.y, std::max(0.0, area.width - icon.x - gap_), area.height};
            break;
        case IconPosition::Top:
            ix = alignX(icon.x);
            iy = hasLabel ? area.y : alignY(icon.y);
            labelBox = {area.x, area.y + icon.y + gap_, area.width,
                        std::max(0.0, area.height - icon.y - gap_)};
            break;
        case IconPosition::Bottom:
            ix = alignX(icon.x);
            iy = hasLabel ? area.bottom() - icon.y : alignY(icon.y);
            labelBox = {area.x, area.y, area.width, std::max(0.0, area.height - icon.y - gap_)};
            break;
        }
        Rectangle b = currentIcon_->getBounds(this);
        currentIcon_->setPosition(currentIcon_->x() + ix - b.x, currentIcon_->y() + iy - b.y);
    }
    if (labelField_) {
        labelField_->setWidth(labelBox.width);
        labelField_->setHeight(labelBox.height);
        labelField_->setPosition(labelBox.x, labelBox.y);
        labelField_->setHAlign(hAlign_);
        labelField_->setVAlign(vAlign_);
        setChildIndex(labelField_.get(), numChildren()); // always on top
    }
}

} // namespace engine
