#include "engine/kit/ListItemRenderer.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>

namespace engine {

void ListItemRenderer::setIndex(int index) {
    if (index_ == index) return;
    index_ = index;
    invalidate(Invalid::Data);
}

void ListItemRenderer::setOwner(List* owner) {
    if (owner_ == owner) return;
    owner_ = owner;
    invalidate(Invalid::Data);
}

void ListItemRenderer::setData(ListItem data) {
    if (data_ == data) return;
    data_ = std::move(data);
    invalidate(Invalid::Data);
}

void ListItemRenderer::setIsSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(Invalid::Selected);
    dispatchEventWith(KitEvent::CHANGE);
}

bool ListItemRenderer::autoSizeIfNeeded() {
    return setActualSize(pick(explicitWidth(), actualWidth()), pick(explicitHeight(), actualHeight()));
}

void ListItemRenderer::draw() {
    if (isInvalid(Invalid::Data)) commitData();
    autoSizeIfNeeded();
    layoutChildren();
}

DisplayObject* ListItemRenderer::hitTestContent(const Point& local, bool forTouch) {
    if (DisplayObject* hit = Sprite::hitTestContent(local, forTouch)) return hit;
    return Rectangle(0, 0, actualWidth(), actualHeight()).contains(local) ? this : nullptr;
}

void ListItemRenderer::setSelectsOnTap(bool on) {
    if (!on) {
        touch_.reset();
        pressId_ = 0;
        return;
    }
    if (touch_.connected()) return;
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

void ListItemRenderer::onTouch(TouchEvent& e) {
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled()) {
        pressId_ = 0;
        return;
    }
    if (pressId_ == 0) {
        if (const Touch* t = e.getTouch(this, TouchPhase::Began)) pressId_ = t->pressId;
        return;
    }
    auto it = std::find_if(e.touches().begin(), e.touches().end(),
                           [this](const Touch& t) { return t.pressId == pressId_; });
    if (it == e.touches().end()) return;
    if (TouchClaims::claimedByOther(*it, *this)) {
        pressId_ = 0;
        return;
    }
    if (it->phase != TouchPhase::Ended) return;
    pressId_ = 0;
    Stage* s = stage();
    DisplayObject* hit = s ? s->hitTest({it->globalX, it->globalY}, true) : nullptr;
    if (hit && contains(hit)) setIsSelected(!selected_);
}

} // namespace engine
