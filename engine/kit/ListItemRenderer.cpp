#include "engine/kit/ListItemRenderer.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"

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
        tap_.reset();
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
        tap_.reset();
        return;
    }
    if (tap_.onTouch(e, *this)) setIsSelected(!selected_);
}

} // namespace engine
