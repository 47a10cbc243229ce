/*
 * A container that owns its children through shared pointers, while each child points back with a
 * plain parent pointer. Adding and removing keep the list and that pointer in step and send events
 * on the way, whose listeners may change the tree again, so state is checked anew after
 * dispatching. List order is drawing order, and hit tests walk it backwards. Bounds, drawing and
 * disposal pass down to the children.
 */
#include "engine/display/Sprite.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>

namespace engine {
namespace {

// Lists an object and all its descendants, parents before children.
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!o) return;
    out.push_back(o);
    if (auto* s = dynamic_cast<Sprite*>(o.get()))
        for (const auto& c : s->children()) collect(c, out);
}

} // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children may outlive the sprite when others hold them, and would otherwise keep a dangling
    // parent pointer.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Sprite::childAt(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// Looks at direct children only and returns the first match.
std::shared_ptr<DisplayObject> Sprite::childByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// Climbs from the object to the root, so a sprite contains itself.
bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), children_.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    if (!child) {
        reportError("Sprite::addChild", "no child given");
        return;
    }
    auto* childSprite = dynamic_cast<Sprite*>(child.get());
    // Adding an ancestor would close a loop, and walks along parents or children would never end.
    if (child.get() == this || (childSprite && childSprite->contains(this))) {
        reportError("Sprite::addChild", "an object cannot contain itself");
        return;
    }
    if (child->parent_ == this) {
        // A child already here is only moved, with no events. The list holds at least that child,
        // so size - 1 cannot wrap.
        setChildIndex(child.get(), std::min(index, children_.size() - 1));
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) return; // a listener put it elsewhere
    // Clamped only now, because listeners of the removal may have changed the number of children.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->dispatchEventWith(DisplayEvent::ADDED, true);
    // An ADDED listener may already have moved the child away, in which case it must not be
    // announced here.
    if (child->parent_ == this && stage()) broadcastStage(*child, true);
}

bool Sprite::removeChild(DisplayObject* child, bool dispose) {
    int i = childIndex(child);
    if (i < 0) return false;
    removeChildAt(static_cast<size_t>(i), dispose);
    return true;
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(size_t index, bool dispose) {
    if (index >= children_.size()) return nullptr;
    // Own references to the child and to this sprite keep both alive through the listeners' calls.
    std::shared_ptr<DisplayObject> child = children_[index];
    auto self = weak_from_this().lock();
    // Sent while the child still has its parent and its place in the list, so listeners see the
    // tree as it was.
    child->dispatchEventWith(DisplayEvent::REMOVED, true);
    if (child->parent_ == this && stage()) broadcastStage(*child, false);
    // Searched again because a listener may have shifted the index or removed the child; its
    // parent is cleared only if it was still in this list.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(bool dispose) {
    while (!children_.empty()) removeChildAt(children_.size() - 1, dispose);
}

void Sprite::setChildIndex(DisplayObject* child, size_t index) {
    int old = childIndex(child);
    if (old < 0) return;
    auto keep = children_[static_cast<size_t>(old)];
    children_.erase(children_.begin() + old);
    // The index counts after the child is taken out, so it is the final position: moving A to 1 in
    // A, B, C gives B, A, C.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
}

void Sprite::broadcastStage(DisplayObject& top, bool added) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    // The list is complete before the first event goes out, so listeners that change the tree
    // cannot disturb the loop, and its pointers keep the objects alive.
    collect(top.weak_from_this().lock(), all);
    const char* type = added ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE;
    for (const auto& o : all) o->dispatchEventWith(type, false);
}

Rectangle Sprite::contentBounds(const DisplayObject* target) const {
    Matrix m = getTransformationMatrix(target);
    Rectangle out;
    bool any = false;
    for (const auto& c : children_) {
        Rectangle b = c->getBounds(target);
        if (!any) {
            // The first child sets the bounds, and later ones extend them even when empty, unlike
            // Rectangle::unionWith(). A 10 x 10 child at (0, 0) and an empty one at (50, 0) give a
            // width of 50.
            out = b;
            any = true;
        } else {
            double l = std::min(out.x, b.x), t = std::min(out.y, b.y);
            double r = std::max(out.right(), b.right()), bo = std::max(out.bottom(), b.bottom());
            out = {l, t, r - l, bo - t};
        }
    }
    if (!any) {
        // With no children the result is a zero-size rectangle at the sprite's origin in the
        // target's space.
        Point p = m.transform(0, 0);
        out = {p.x, p.y, 0, 0};
    }
    return out;
}

DisplayObject* Sprite::hitTestContent(const Point& local, bool forTouch) {
    // Later children are drawn over earlier ones, so the last in the list gets the first chance.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        // The inverse of the child's matrix takes the point from this sprite's space into the
        // child's.
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

void Sprite::render(Painter& painter) {
    for (const auto& c : children_) c->draw(painter);
}

void Sprite::dispose() {
    // Makes a repeated call harmless. Children are removed and disposed first, while this sprite
    // can still send their events.
    if (isDisposed()) return;
    removeChildren(true);
    DisplayObject::dispose();
}

} // namespace engine
