/*
 * Collects invalid flags from setters and turns them into a draw() per validation. A change adds
 * its bits to flags_ and, on a stage, queues the control; off stage the bits wait until
 * ADDED_TO_STAGE queues it. validate() runs initialize() the first time and then draw() if a flag
 * is set, keeping flags raised meanwhile for the next pass. setActualSize() stores the measured
 * size, which contentBounds() reports.
 */
#include "engine/kit/Control.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ValidationQueue.hpp"

#include <algorithm>

namespace engine {
namespace {

double sanitizedSize(double v, const char* what) {
    if (std::isnan(v)) return v; // unset
    if (!std::isfinite(v) || v < 0) {
        reportError("Control", std::string(what) + " must be a finite size of 0 or more; using 0");
        return 0;
    }
    return v;
}

} // namespace

Control::Control() {
    stageAdded_ = addEventListener(DisplayEvent::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() != this || destroyed_) return;
        if (flags_ != 0 || !initialized_) ValidationQueue::instance().enqueue(*this);
        addedToStage();
    });
    stageRemoved_ = addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() != this || destroyed_) return;
        removedFromStage();
    });
}

Control::~Control() = default;

void Control::setIsEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate(Invalid::State);
}

void Control::setExplicitWidth(double w) {
    w = sanitizedSize(w, "width");
    // NaN does not equal itself, so going from unset to unset needs its own test or it would
    // invalidate every time.
    if (w == explicitWidth_ || (std::isnan(w) && std::isnan(explicitWidth_))) return;
    explicitWidth_ = w;
    invalidate(Invalid::Size);
}

void Control::setExplicitHeight(double h) {
    h = sanitizedSize(h, "height");
    if (h == explicitHeight_ || (std::isnan(h) && std::isnan(explicitHeight_))) return;
    explicitHeight_ = h;
    invalidate(Invalid::Size);
}

void Control::setSize(double w, double h) {
    setExplicitWidth(w);
    setExplicitHeight(h);
}

void Control::setWidth(double w) {
    // Width 100 at scale 2 gives an explicit 50; abs() keeps a mirrored control's size positive,
    // and scale 0 would divide by zero.
    double s = std::abs(scaleX());
    if (!std::isfinite(w) || s == 0) return;
    setExplicitWidth(w / s);
}

void Control::setHeight(double h) {
    double s = std::abs(scaleY());
    if (!std::isfinite(h) || s == 0) return;
    setExplicitHeight(h / s);
}

void Control::invalidate(unsigned flags) {
    if (destroyed_ || flags == 0) return;
    if (validating_) {
        // ~Scope overwrites flags_ when drawing ends, so a flag added there now would be lost.
        flagsDuringDraw_ |= flags;
    } else {
        flags_ |= flags;
    }
    if (stage()) ValidationQueue::instance().enqueue(*this);
}

void Control::validate() {
    if (destroyed_ || validating_) return;
    // Declared before any Scope and so released after it: if a listener drops the last outside
    // reference during draw(), ~Scope still has a control to write to.
    auto keepAlive = weak_from_this().lock();
    struct Scope {
        Control& c;
        explicit Scope(Control& control) : c(control) { c.validating_ = true; }
        ~Scope() {
            c.validating_ = false;
            c.flags_ = c.flagsDuringDraw_;
            c.flagsDuringDraw_ = 0;
        }
    };
    if (!initialized_) {
        initialized_ = true;
        Scope scope(*this);
        flagsDuringDraw_ = Invalid::All; // everything is new after initialize
        initialize();
    }
    if (flags_ == 0 || destroyed_) return;
    Scope scope(*this);
    draw();
}

bool Control::setActualSize(double w, double h) {
    if (!std::isfinite(w) || w < 0) w = 0;
    if (!std::isfinite(h) || h < 0) h = 0;
    if (w == actualWidth_ && h == actualHeight_) return false;
    // Stored before RESIZE goes out, so listeners read the new size.
    actualWidth_ = w;
    actualHeight_ = h;
    dispatchEventWith(KitEvent::RESIZE);
    return true;
}

Juggler& Control::juggler() {
    Juggler& j = Juggler::main();
    juggler_ = j.weak_from_this();
    return j;
}

void Control::destroy() {
    if (destroyed_) return;
    // Set first, so a nested destroy() returns at once and invalidate() ignores changes made
    // during the teardown.
    destroyed_ = true;
    auto keepAlive = weak_from_this().lock();
    if (auto j = juggler_.lock(); j && keepAlive) j->cancelAll(owner());
    subscriptions_.clear();
    removeChildren(true);
    removeEventListeners();
    flags_ = 0;
}

void Control::dispose() {
    if (isDisposed()) return;
    destroy();
    Sprite::dispose();
}

Rectangle Control::contentBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, actualWidth_, actualHeight_});
}

} // namespace engine
