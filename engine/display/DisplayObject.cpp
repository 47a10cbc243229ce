/*
 * Places, measures, hit-tests and draws one node of the display tree. Transform setters store a
 * value and mark the local matrix stale; transformationMatrix() rebuilds it on the next read, and
 * bounds, coordinate conversion and drawing take it from there. Drawing passes from draw() through
 * the filter, the flattened picture and the mask to render(), leaving out the stages the object
 * does not use.
 */
#include "engine/display/DisplayObject.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/CachedPicture.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/MaskedPicture.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Setters ignore values that fail this: a NaN or infinity let in would spread through the matrices
// to the objects below.
bool finite(double v) {
    return std::isfinite(v);
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    if (!finite(v)) return;
    x_ = v;
    matrixDirty_ = true;
}

void DisplayObject::setY(double v) {
    if (!finite(v)) return;
    y_ = v;
    matrixDirty_ = true;
}

// Each coordinate is checked by itself, so a NaN for one still lets the other change.
void DisplayObject::setPosition(double px, double py) {
    setX(px);
    setY(py);
}

void DisplayObject::setPivotX(double v) {
    if (!finite(v)) return;
    pivotX_ = v;
    matrixDirty_ = true;
}

void DisplayObject::setPivotY(double v) {
    if (!finite(v)) return;
    pivotY_ = v;
    matrixDirty_ = true;
}

void DisplayObject::setPivot(double px, double py) {
    setPivotX(px);
    setPivotY(py);
}

void DisplayObject::setScaleX(double v) {
    if (!finite(v)) return;
    scaleX_ = v;
    matrixDirty_ = true;
}

void DisplayObject::setScaleY(double v) {
    if (!finite(v)) return;
    scaleY_ = v;
    matrixDirty_ = true;
}

void DisplayObject::setScale(double v) {
    // Keeps a mirrored axis mirrored: with scaleX at -1, setScale(2) gives -2 there.
    setScaleX(scaleX_ < 0 ? -v : v);
    setScaleY(scaleY_ < 0 ? -v : v);
}

void DisplayObject::setRotation(double radians) {
    if (!finite(radians)) return;
    // Wraps into -pi to pi: 1.5 pi becomes -0.5 pi. fmod keeps the sign of its input, so both ends
    // need a correction.
    double r = std::fmod(radians, 2 * kPi);
    if (r > kPi) r -= 2 * kPi;
    if (r < -kPi) r += 2 * kPi;
    rotation_ = r;
    matrixDirty_ = true;
}

void DisplayObject::setAlpha(double v) {
    if (!finite(v)) return;
    alpha_ = std::clamp(v, 0.0, 1.0);
}

double DisplayObject::width() const {
    // Measured in the parent's space, so the object's own scale, rotation and clip count. With no
    // parent, the null target still applies the object's own transform.
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    if (!finite(w)) return;
    double sign = scaleX_ < 0 ? -1 : 1;
    // Goes back to scale 1, sign kept, to measure the natural width: an unrotated object 50 wide
    // set to 100 ends at 2, or at -2 when mirrored. This also recovers from a scale of 0. If the
    // natural width is 0, the scale stays at 1 or -1.
    setScaleX(sign);
    double actual = width();
    if (actual != 0) setScaleX(sign * w / actual);
}

void DisplayObject::setHeight(double h) {
    if (!finite(h)) return;
    double sign = scaleY_ < 0 ? -1 : 1;
    setScaleY(sign);
    double actual = height();
    if (actual != 0) setScaleY(sign * h / actual);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() const {
    // Null while the topmost object is not a Stage, that is, while the tree is detached.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent may hold the last reference; this one keeps the object alive until
        // removeChild() returns.
        auto keep = weak_from_this().lock();
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

std::shared_ptr<EventDispatcher> DisplayObject::bubbleParent() const {
    if (!parent_) return nullptr;
    return parent_->weak_from_this().lock();
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        matrix_ = Matrix::compose(x_, y_, pivotX_, pivotY_, scaleX_, scaleY_, rotation_);
        matrixDirty_ = false;
    }
    return matrix_;
}

// Maps this object's units to the target's; a null target means the space above the root, with the
// root's own transform included. Otherwise it climbs to the nearest common ancestor and then
// applies the inverse of the target's climb to the same place.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return {};
    if (target && target == parent_) return transformationMatrix();
    Matrix up; // this -> the common ancestor (or the global space)
    if (!target) {
        for (const DisplayObject* o = this; o; o = o->parent_) up = up.concat(o->transformationMatrix());
        return up;
    }
    // The nearest ancestor of this that is also an ancestor of (or is) the target.
    std::vector<const DisplayObject*> targetChain;
    for (const DisplayObject* o = target; o; o = o->parent_) targetChain.push_back(o);
    const DisplayObject* common = nullptr;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // Tested before the matrix is added: both climbs must end in the ancestor's own units, so
        // its transform stays out.
        if (std::find(targetChain.begin(), targetChain.end(), o) != targetChain.end()) {
            common = o;
            break;
        }
        up = up.concat(o->transformationMatrix());
    }
    if (!common) {
        // Different trees: go through the global space of each.
        return getTransformationMatrix(nullptr).concat(target->getTransformationMatrix(nullptr).inverted());
    }
    Matrix targetUp;
    for (const DisplayObject* o = target; o != common; o = o->parent_)
        targetUp = targetUp.concat(o->transformationMatrix());
    return up.concat(targetUp.inverted());
}

Rectangle DisplayObject::contentBounds(const DisplayObject* target) const {
    return getTransformationMatrix(target).transformBounds(localBounds());
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    Rectangle out = contentBounds(target);
    if (clipRect_) {
        Rectangle clip = getTransformationMatrix(target).transformBounds(*clipRect_);
        Rectangle cut = out.intersection(clip);
        // Content that is clipped away completely gives an empty box at the clip's corner, so the
        // result still has a position.
        out = cut.isEmpty() ? Rectangle{clip.x, clip.y, 0, 0} : cut;
    }
    return out;
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

// Takes a point in this object's units. Without `forTouch`, untouchable objects can be hit but
// invisible ones still cannot. The mask counts by its bounding box here, not by its shape.
DisplayObject* DisplayObject::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) return nullptr;
    if (!forTouch && !visible_) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    if (mask_ && !maskBounds().contains(local)) return nullptr;
    return hitTestContent(local, forTouch);
}

DisplayObject* DisplayObject::hitTestContent(const Point& local, bool) {
    return localBounds().contains(local) ? this : nullptr;
}

Rectangle DisplayObject::maskBounds() const {
    // The mask lives in this object's units: its own transform is all there is.
    return mask_ ? mask_->getBounds(mask_->parent_ ? this : nullptr) : Rectangle{};
}

void DisplayObject::flatten() {
    flattened_ = true;
    // Calling flatten() again therefore refreshes the picture at the next draw; drawFlattened()
    // does not look for changes in the content itself.
    cacheValid_ = false;
}

void DisplayObject::unflatten() {
    flattened_ = false;
    cacheValid_ = false;
    flat_.reset();
}

void DisplayObject::draw(Painter& painter) {
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
    painter.push();
    // Comes before the clip, because the clip rectangle is in this object's units.
    painter.transform(transformationMatrix());
    painter.multiplyAlpha(alpha_);
    painter.multiplyTint(tint_);
    painter.setBlendMode(blendMode_);
    if (clipRect_) painter.clipTo(*clipRect_);
    if (painter.clippedAway()) {
        // The early way out must also undo push(), or this object's state would leak into whatever
        // is drawn next.
        painter.pop();
        return;
    }
    if (filter_)
        drawFiltered(painter);
    else
        drawContent(painter);
    painter.pop();
}

void DisplayObject::drawContent(Painter& painter) {
    if (flattened_)
        drawFlattened(painter);
    else
        drawUncached(painter);
}

// Also the content recorded for the flattened picture, so a mask is baked into the cache and not
// applied again on each draw.
void DisplayObject::drawUncached(Painter& painter) {
    if (mask_)
        drawMasked(painter);
    else
        render(painter);
}

void DisplayObject::drawFlattened(Painter& painter) {
    if (!flat_) flat_ = std::make_unique<CachedPicture>();
    // A picture that is still marked valid may have lost its target in the renderer, so both are
    // checked.
    if (!cacheValid_ || !flat_->held(painter.renderer())) {
        cacheValid_ = false;
        auto drawn = [this](Painter& p) { drawUncached(p); };
        // Forced, since the decision to repaint is already made. The pixel scale is read only at
        // this point, so enlarging the object later does not sharpen the picture. On failure the
        // cache stays invalid and the next draw tries again.
        if (!flat_->update(painter, getBounds(this), painter.pixelScale(), drawn, true)) {
            drawUncached(painter); // nothing sensible to cache
            return;
        }
        cacheValid_ = true;
    }
    flat_->draw(painter);
}

void DisplayObject::drawMasked(Painter& painter) {
    if (!painter.renderer().supportsMasking()) {
        // Without masking support the content is cut to the mask's bounding box.
        painter.clipTo(maskBounds());
        render(painter);
        return;
    }
    if (!masked_) masked_ = std::make_unique<MaskedPicture>();
    masked_->draw(painter, *this, *mask_);
}

void DisplayObject::drawFiltered(Painter& painter) {
    filter_->draw(painter, *this);
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before the cleanup, so a dispose() that comes back here during it returns at once.
    disposed_ = true;
    // An Owner compares by object address, so this finds tasks on the main juggler made from any
    // pointer type to this object. An object not held by a shared_ptr has no such key and skips
    // the step.
    if (auto self = weak_from_this().lock()) Juggler::main().cancelAll(Owner(self));
    removeEventListeners();
    filter_.reset();
    // The mask is disposed along with the object it belongs to, so it should not be shared with
    // one that lives on.
    if (mask_) mask_->dispose();
    mask_.reset();
    flat_.reset();
    masked_.reset();
    flattened_ = false;
}

} // namespace engine
