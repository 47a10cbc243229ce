/*
 * Turns touches, wheel notches, scroll bar changes and calls from code into one scroll position
 * per axis (index 0 horizontal, 1 vertical) and moves the content by its negative. Position
 * changes go through moveTo, which also updates the bars and sends SCROLL. onTouch follows a
 * press, endPress ends it, and throwAt turns a finished drag into a throw or a spring-back that
 * step then advances on the juggler. draw measures the content and derives the ranges and view
 * size that clamping, dragging and the bars rely on, so these are current only after validation.
 */
#include "engine/kit/Scroller.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ScrollWheelEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kVelocityWindow = 0.1;   // seconds of moves that give the speed of a throw
constexpr double kStopVelocity = 5;       // units per second: a throw slower than this has ended
constexpr double kSnapVelocity = 40;      // beyond an edge: slower than this springs back
constexpr double kOvershootDamping = 0.7; // speed kept per frame beyond an edge
constexpr double kMaxOvershoot = 0.25;    // share of the view a throw may overshoot
// Seconds a floating bar waits after scrolling ends; the next constant is how long it then takes
// to fade.
constexpr double kBarFadeDelay = 0.3;
constexpr double kBarFadeTime = 0.2;

// Fast at first, slowing towards the end: k = 0.5 gives 1 - 0.125 = 0.875, and k = 1 gives exactly
// 1.
double easeOutCubic(double k) {
    double r = 1 - k;
    return 1 - r * r * r;
}

// Accepts finite positive numbers, and zero only with allowZero. NaN and infinities fail too; the
// setters then keep their old value.
bool checked(double v, bool allowZero, const char* what) {
    if (std::isfinite(v) && (v > 0 || (allowZero && v == 0))) return true;
    reportError("Scroller", std::string(what) + " out of range; ignored");
    return false;
}

} // namespace

Scroller::Scroller() {
    // The clip rectangle sits on the outer sprite and the scroll offset on the inner one, so the
    // visible window stays put while the content moves.
    viewPort_ = std::make_shared<Sprite>();
    content_ = std::make_shared<Sprite>();
    viewPort_->addChild(content_);
    addChild(viewPort_);
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
    wheel_ = addEventListener(ScrollWheelEvent::SCROLL_WHEEL, [this](Event& e) {
        if (auto* w = dynamic_cast<ScrollWheelEvent*>(&e)) onWheel(*w);
    });
}

Scroller::~Scroller() = default;

// ---- positions -------------------------------------------------------------------------------

double Scroller::clampAxis(int axis, double v) const {
    // max_ starts at 0 and draw never makes it negative, which std::clamp needs: its lower bound
    // may not exceed the upper.
    return std::clamp(v, 0.0, max_[axis]);
}

// An unchanged position returns early, so SCROLL is sent for real changes only. The position may
// lie beyond an edge here; the bars are given the clamped one.
void Scroller::moveTo(double horizontal, double vertical) {
    if (horizontal == pos_[0] && vertical == pos_[1]) return;
    pos_ = {horizontal, vertical};
    content_->setPosition(-pos_[0], -pos_[1]);
    // While this is set, onBarChange ignores the bars. Otherwise a CHANGE caused by setValue would
    // cancel the running animation and pull an overshoot back to the edge.
    barsUpdating_ = true;
    for (int a = 0; a < 2; ++a)
        if (bars_[a]) bars_[a]->setValue(clampAxis(a, pos_[a]));
    barsUpdating_ = false;
    // A SCROLL listener may drop the last reference to this scroller; the local one keeps it alive
    // until scrollChanged has run.
    auto keepAlive = weak_from_this().lock();
    dispatchEventWith(KitEvent::SCROLL);
    scrollChanged();
}

void Scroller::setAxisPosition(int axis, double v) {
    if (!std::isfinite(v)) {
        reportError("Scroller", "scroll position must be a finite number; ignored");
        return;
    }
    // A running animation would overwrite the new position at its next step.
    if (animating_) {
        animation_.cancel();
        animating_ = false;
        motion_ = {};
    }
    // Before measuring, max_ can be out of date. It is 0 before the first draw, so clamping then
    // would turn a requested 300 into 0.
    if (measured()) {
        v = clampAxis(axis, v);
    } else {
        invalidate(Invalid::Scroll); // clamped once measured
    }
    std::array<double, 2> p = pos_;
    p[axis] = v;
    moveTo(p[0], p[1]);
}

void Scroller::setHorizontalScrollPosition(double v) {
    setAxisPosition(0, v);
}
void Scroller::setVerticalScrollPosition(double v) {
    setAxisPosition(1, v);
}

// Validation comes before the targets are clamped, so that max_ fits the present content. A
// duration that is zero, negative, NaN or infinite moves at once.
void Scroller::scrollToPosition(double horizontal, double vertical, double duration) {
    stopScrolling();
    validate();
    // NaN is replaced by the current position first, so only infinities reach the error report
    // below.
    std::array<double, 2> target{std::isnan(horizontal) ? pos_[0] : horizontal,
                                 std::isnan(vertical) ? pos_[1] : vertical};
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(target[a])) {
            reportError("Scroller", "scroll target must be a finite number; ignored");
            target[a] = pos_[a];
        }
        target[a] = clampAxis(a, target[a]);
    }
    if (!(duration > 0) || !std::isfinite(duration)) {
        moveTo(target[0], target[1]);
        return;
    }
    bool any = false;
    for (int a = 0; a < 2; ++a) {
        // An axis already at its target gets no motion; when neither has to move, no animation
        // starts and no bar appears.
        if (target[a] == pos_[a]) continue;
        motion_[a] = Motion{true, true, 0, pos_[a], target[a], 0, duration};
        any = true;
    }
    if (!any) return;
    showFloatingBars();
    startAnimation();
}

// The flags are cleared before the move, so SCROLL listeners already see isScrolling as false and
// hideFloatingBars, which does nothing during scrolling, can start the fade. With pressId_ at 0,
// further moves of the old press are ignored until a new one begins.
void Scroller::stopScrolling() {
    animation_.cancel();
    animating_ = false;
    motion_ = {};
    pressId_ = 0;
    dragAxis_ = {false, false};
    samples_.clear();
    moveTo(clampAxis(0, pos_[0]), clampAxis(1, pos_[1]));
    hideFloatingBars();
}

// ---- settings --------------------------------------------------------------------------------

void Scroller::setHorizontalScrollPolicy(ScrollPolicy p) {
    policy_[0] = p;
    invalidate(Invalid::Layout);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy p) {
    policy_[1] = p;
    invalidate(Invalid::Layout);
}

void Scroller::setScrollBarDisplayMode(ScrollBarDisplayMode m) {
    barMode_ = m;
    invalidate(Invalid::Styles);
}

void Scroller::setInteractionMode(InteractionMode m) {
    interaction_ = m;
    invalidate(Invalid::Styles);
}

// Only drops the old bar; makeBars builds the new one at the next draw. An empty factory leaves
// the axis without a bar.
void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory f) {
    if (bars_[0]) bars_[0]->removeFromParent(true);
    bars_[0].reset();
    barChanges_[0].reset();
    barFactories_[0] = std::move(f);
    invalidate(Invalid::Styles);
}

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory f) {
    if (bars_[1]) bars_[1]->removeFromParent(true);
    bars_[1].reset();
    barChanges_[1].reset();
    barFactories_[1] = std::move(f);
    invalidate(Invalid::Styles);
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) background_->removeFromParent();
    background_ = std::move(skin);
    // Index 0 puts the skin behind the view port and the bars; draw gives it the control's size.
    if (background_) addChildAt(background_, 0);
    invalidate(Invalid::Skin);
}

void Scroller::setMinimumDragDistance(double d) {
    if (checked(d, true, "minimum drag distance")) minDrag_ = d;
}

void Scroller::setElasticity(double e) {
    // Above 1 the content would run ahead of the finger beyond an edge, so larger values become 1.
    if (checked(e, true, "elasticity")) elasticity_ = std::min(1.0, e);
}

void Scroller::setDecelerationRate(double r) {
    // A rate of 1 or more would never slow a throw; such a value is dropped without a report.
    if (checked(r, false, "deceleration rate") && r < 1) deceleration_ = r;
}

void Scroller::setElasticSnapDuration(double s) {
    if (checked(s, true, "snap duration")) snapDuration_ = s;
}

void Scroller::setWheelStep(double s) {
    if (checked(s, false, "wheel step")) wheelStep_ = s;
}

// ---- touch, throw, wheel ---------------------------------------------------------------------

bool Scroller::canScroll(int axis) const {
    // Needs a real range, unlike canDrag, which also lets an axis with policy On be pulled when
    // its content fits.
    return policy_[axis] != ScrollPolicy::Off && max_[axis] > 0;
}

bool Scroller::canDrag(int axis) const {
    return policy_[axis] == ScrollPolicy::On || (policy_[axis] == ScrollPolicy::Auto && max_[axis] > 0);
}

// Follows one press at a time; pressId_ is 0 while there is none, and other touches are ignored
// meanwhile. A press becomes a drag, and claims its touch, only after moving minDrag_ along an
// axis that can drag. Until then the controls beneath may still use it.
void Scroller::onTouch(TouchEvent& e) {
    // Listeners called through moveTo may release the scroller while this method still uses its
    // members.
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled() || isDestroyed() || interaction_ == InteractionMode::Mouse) return;
    double now = Clock::main().now();
    if (pressId_ == 0) {
        const Touch* t = e.getTouch(this, TouchPhase::Began);
        if (!t || TouchClaims::claimedByOther(*t, *this)) return;
        pressId_ = t->pressId;
        pressStart_ = {t->globalX, t->globalY};
        startPos_ = pos_;
        samples_.clear();
        samples_.push_back({now, pos_[0], pos_[1]});
        if (animating_) {
            // A press on moving content stops it; it is not a tap on what lies beneath.
            animation_.cancel();
            animating_ = false;
            motion_ = {};
            TouchClaims::claim(*t, *this);
        }
        return;
    }
    auto it = std::find_if(e.touches().begin(), e.touches().end(),
                           [this](const Touch& t) { return t.pressId == pressId_; });
    if (it == e.touches().end()) return;
    const Touch& t = *it;
    // Another object has taken the touch: the press ends without a throw, and there is no claim of
    // ours to release.
    if (TouchClaims::claimedByOther(t, *this)) {
        endPress(nullptr, false);
        return;
    }
    if (t.phase == TouchPhase::Moved) {
        // Both points are converted with the present transform, so the distance is in the
        // scroller's own units and the content keeps up with the finger when the scroller is
        // scaled.
        Point from = globalToLocal(pressStart_), to = globalToLocal({t.globalX, t.globalY});
        std::array<double, 2> delta{to.x - from.x, to.y - from.y};
        if (!dragging()) {
            bool h = canDrag(0) && std::abs(delta[0]) >= minDrag_;
            bool v = canDrag(1) && std::abs(delta[1]) >= minDrag_;
            if (!h && !v) return;
            if (!TouchClaims::claim(t, *this)) {
                pressId_ = 0;
                return;
            }
            // Both axes that can drag follow the finger from here, not just the one that passed
            // the distance.
            dragAxis_ = {canDrag(0), canDrag(1)};
            // The drag is measured from this point on, so the content does not jump by the
            // distance already covered, 6 units by default.
            pressStart_ = {t.globalX, t.globalY};
            startPos_ = pos_;
            delta = {0, 0};
            showFloatingBars();
        }
        std::array<double, 2> p = pos_;
        for (int a = 0; a < 2; ++a) {
            if (!dragAxis_[a]) continue;
            // The position falls as the finger moves right or down. Beyond an edge only a share
            // counts: with max_ 100, start 90 and the finger 40 to the left, target is 130, edge
            // 100, and an elasticity of 0.33 gives 100 + 30 * 0.33 = 109.9.
            double target = startPos_[a] - delta[a];
            double edge = std::clamp(target, 0.0, max_[a]);
            p[a] = elasticEdges_ ? edge + (target - edge) * elasticity_ : edge;
        }
        // Stored before moveTo: a SCROLL listener may call stopScrolling, and the samples it
        // clears must not gain a new entry afterwards.
        samples_.push_back({now, p[0], p[1]});
        // Bounds the history of a long drag by dropping the oldest sample, the least useful for
        // the final speed.
        if (samples_.size() > 32) samples_.erase(samples_.begin());
        moveTo(p[0], p[1]);
    } else if (t.phase == TouchPhase::Ended) {
        endPress(&t, true);
    }
}

// Ends the followed press; touch is null when there is no claim to give back. The drag state is
// copied and cleared first, because the bars cannot fade while dragging() is true.
void Scroller::endPress(const Touch* touch, bool keepMotion) {
    if (touch) TouchClaims::release(*touch, *this);
    bool wasDragging = dragging();
    std::array<bool, 2> axes = dragAxis_;
    pressId_ = 0;
    dragAxis_ = {false, false};
    // A tap or a lost touch has no speed to pass on, but finished still brings content beyond an
    // edge back.
    if (!wasDragging || !keepMotion) {
        samples_.clear();
        if (!animating_) finished();
        return;
    }
    double now = Clock::main().now();
    std::array<double, 2> velocity{0, 0};
    const Sample* oldest = nullptr;
    // Walks back from the newest sample to the oldest inside the window. If that one is 0.07 s old
    // at position 100 and the content is now at 170, the speed is 70 / 0.07 = 1000 units per
    // second. A finger that rested longer than the window leaves no sample, hence no throw.
    for (auto it = samples_.rbegin(); it != samples_.rend() && it->time >= now - kVelocityWindow; ++it)
        oldest = &*it;
    // Samples taken practically now would divide by almost zero.
    if (oldest && now - oldest->time > 1e-6) {
        velocity = {(pos_[0] - oldest->h) / (now - oldest->time),
                    (pos_[1] - oldest->v) / (now - oldest->time)};
    }
    samples_.clear();
    if (!axes[0]) velocity[0] = 0;
    if (!axes[1]) velocity[1] = 0;
    throwAt(velocity[0], velocity[1]);
}

// Chooses a motion per axis: beyond an edge it springs back whatever the speed, inside the range
// it flies freely if fast enough, else it stays. One axis can spring back while the other flies.
void Scroller::throwAt(double vh, double vv) {
    std::array<double, 2> v{vh, vv};
    bool any = false;
    for (int a = 0; a < 2; ++a) {
        double edge = clampAxis(a, pos_[a]);
        if (edge != pos_[a]) {
            motion_[a] = Motion{true, true, 0, pos_[a], edge, 0, snapDuration_};
        } else if (std::abs(v[a]) >= kStopVelocity) {
            motion_[a] = Motion{true, false, v[a], 0, 0, 0, 0};
        } else {
            continue;
        }
        any = true;
    }
    if (any) {
        startAnimation();
    } else {
        finished();
    }
}

// Called when no throw follows. Content left beyond an edge gets a spring-back; only when both
// axes are in range do the bars fade.
void Scroller::finished() {
    bool any = false;
    for (int a = 0; a < 2; ++a) {
        double edge = clampAxis(a, pos_[a]);
        if (edge == pos_[a]) continue;
        motion_[a] = Motion{true, true, 0, pos_[a], edge, 0, snapDuration_};
        any = true;
    }
    if (any) {
        startAnimation();
    } else {
        hideFloatingBars();
    }
}

// One task drives both axes. When it already runs, step picks up the new motion_ entries, so
// callers fill those in first.
void Scroller::startAnimation() {
    if (animating_) return;
    animating_ = true;
    // The task holds only a weak reference, so it does not keep the scroller alive; once the
    // scroller is gone the callback returns false, as step does when nothing moves any more.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    animation_ = juggler().animate(owner(), [weak](double seconds) {
        auto object = weak.lock();
        return object && static_cast<Scroller*>(object.get())->step(seconds);
    });
}

// Advances both axes by the elapsed seconds, then moves once, so a diagonal throw sends a single
// SCROLL per step. Returns whether an axis is still moving.
bool Scroller::step(double seconds) {
    if (!animating_) return false;
    std::array<double, 2> p = pos_;
    bool any = false;
    for (int a = 0; a < 2; ++a) {
        Motion& m = motion_[a];
        if (!m.active) continue;
        if (m.easing) {
            m.t += seconds;
            // A snap duration of 0 counts as complete and jumps straight to the target.
            double k = m.duration > 0 ? std::min(1.0, m.t / m.duration) : 1;
            p[a] = m.from + (m.to - m.from) * easeOutCubic(k);
            if (k >= 1) {
                // Lands on the exact target; a rounding remainder could leave the position
                // slightly beyond the edge.
                p[a] = m.to;
                m.active = false;
            }
        } else {
            p[a] += m.velocity * seconds;
            double edge = clampAxis(a, p[a]);
            if (edge != p[a]) {
                if (!elasticEdges_) {
                    p[a] = edge;
                    m.active = false;
                } else {
                    // The factor is per frame at 60 frames per second, raised to the time really
                    // passed: a step of 1/30 s keeps 0.7 * 0.7 = 0.49 of the speed, as two short
                    // steps would.
                    m.velocity *= std::pow(kOvershootDamping, seconds * 60);
                    // The overshoot turns into a spring-back from the current place once it is
                    // slow, or deeper than a quarter of the view: 100 units for a view of 400.
                    if (std::abs(m.velocity) < kSnapVelocity ||
                        std::abs(p[a] - edge) > view_[a] * kMaxOvershoot)
                        m = Motion{true, true, 0, p[a], edge, 0, snapDuration_};
                }
            } else {
                // Here the factor is per millisecond: 0.998 keeps about 97% of the speed over a
                // 60th of a second and about 13.5% over a full one.
                m.velocity *= std::pow(deceleration_, seconds * 1000);
                if (std::abs(m.velocity) < kStopVelocity) m.active = false;
            }
        }
        any = any || m.active;
    }
    moveTo(p[0], p[1]);
    if (!any) {
        // Cleared before hiding the bars, which are left alone while isScrolling is true.
        animating_ = false;
        hideFloatingBars();
    }
    return any;
}

// A vertical notch moves the vertical axis if it has a range, otherwise the horizontal one, so a
// plain wheel also works on a horizontal list. Positive y leads to the start: from 100, one notch
// of 24 goes to 76.
void Scroller::onWheel(ScrollWheelEvent& e) {
    if (!isEnabled() || isDestroyed()) return;
    int axis = -1;
    double target = 0;
    if (e.deltaY() != 0 && canScroll(1)) {
        axis = 1;
        target = pos_[1] - e.deltaY() * wheelStep_;
    } else if (e.deltaX() != 0 && canScroll(0)) {
        axis = 0;
        target = pos_[0] + e.deltaX() * wheelStep_;
    } else if (e.deltaY() != 0 && canScroll(0)) {
        axis = 0;
        target = pos_[0] - e.deltaY() * wheelStep_;
    }
    if (axis < 0) return;
    target = clampAxis(axis, target);
    if (target == pos_[axis]) return; // at the edge: an outer scroller may use it
    // Keeps outer scrollers from moving for the same notch.
    e.stopPropagation();
    stopScrolling();
    // Read after stopScrolling, which may have brought the other axis back from beyond an edge.
    std::array<double, 2> p = pos_;
    p[axis] = target;
    showFloatingBars();
    moveTo(p[0], p[1]);
    hideFloatingBars();
}

// ---- scroll bars -----------------------------------------------------------------------------

void Scroller::makeBars() {
    for (int a = 0; a < 2; ++a) {
        // Runs at every draw but builds a bar only where a factory is set and none exists yet.
        if (!barFactories_[a] || bars_[a]) continue;
        auto bar = barFactories_[a]();
        if (!bar) {
            reportError("Scroller", "the scroll bar factory made no scroll bar");
            // Forgetting the factory keeps the same error from being reported at every draw.
            barFactories_[a] = nullptr;
            continue;
        }
        bars_[a] = bar;
        addChild(bar);
        barChanges_[a] = bar->addEventListener(KitEvent::CHANGE, [this, a](Event&) { onBarChange(a); });
        // A floating bar stays hidden until scrolling starts.
        if (barMode_ == ScrollBarDisplayMode::Float) bar->setVisible(false);
    }
}

void Scroller::onBarChange(int axis) {
    // Leaves only changes that did not come from the scroller's own updates in moveTo and
    // layoutBars.
    if (barsUpdating_ || !bars_[axis]) return;
    if (animating_) {
        animation_.cancel();
        animating_ = false;
        motion_ = {};
    }
    std::array<double, 2> p = pos_;
    p[axis] = clampAxis(axis, bars_[axis]->value());
    showFloatingBars();
    moveTo(p[0], p[1]);
    hideFloatingBars();
}

void Scroller::showFloatingBars() {
    if (barMode_ != ScrollBarDisplayMode::Float) return;
    for (int a = 0; a < 2; ++a) {
        auto& bar = bars_[a];
        if (!bar || !canScroll(a)) continue;
        // A fade still waiting or running would go on lowering the alpha set below.
        juggler().killTweensOf(Owner(std::weak_ptr<DisplayObject>(bar)));
        bar->setVisible(true);
        bar->setAlpha(1);
    }
}

// Does nothing during a drag or an animation, so callers need not check. The fade is owned by the
// bar, which lets showFloatingBars and destroy find and kill it.
void Scroller::hideFloatingBars() {
    if (barMode_ != ScrollBarDisplayMode::Float || isScrolling()) return;
    for (auto& bar : bars_) {
        if (!bar || !bar->visible()) continue;
        std::weak_ptr<ScrollBar> weak = bar;
        // The accessors hold the bar weakly: one that is gone reads as alpha 0 and ignores writes.
        AlphaVisibility fade{[weak] {
                                 auto b = weak.lock();
                                 return b ? b->alpha() : 0.0;
                             },
                             [weak](double v) {
                                 if (auto b = weak.lock()) b->setAlpha(v);
                             },
                             [weak](bool v) {
                                 if (auto b = weak.lock()) b->setVisible(v);
                             }};
        (void)juggler()
            .tween(Owner(std::weak_ptr<DisplayObject>(bar)), kBarFadeTime)
            .delay(kBarFadeDelay)
            .autoAlpha(fade, 0)
            .start();
    }
}

void Scroller::layoutBars(bool showH, bool showV) {
    std::array<bool, 2> shown{showH, showV};
    for (int a = 0; a < 2; ++a) {
        auto& bar = bars_[a];
        if (!bar) continue;
        bool scrollable = canDrag(a);
        bar->setTouchable(interaction_ != InteractionMode::Touch);
        if (a == 1) {
            bar->setHeight(view_[1]);
            // The bar's own thickness must be current before it is placed against the right edge,
            // or the bottom edge for the horizontal one.
            bar->validate();
            bar->setPosition(actualWidth() - bar->width(), 0);
        } else {
            bar->setWidth(view_[0]);
            bar->validate();
            bar->setPosition(0, actualHeight() - bar->height());
        }
        // As in moveTo, a CHANGE sent by these calls must not reach onBarChange, which would stop
        // a running throw.
        barsUpdating_ = true;
        bar->setRange(0, max_[a], view_[a]);
        bar->setValue(clampAxis(a, pos_[a]));
        barsUpdating_ = false;
        bar->validate();
        switch (barMode_) {
        case ScrollBarDisplayMode::None:
            bar->setVisible(false);
            break;
        case ScrollBarDisplayMode::Fixed:
            bar->setVisible(shown[a]);
            // Full alpha undoes a fade left over from Float mode.
            bar->setAlpha(1);
            break;
        case ScrollBarDisplayMode::Float:
            // Otherwise the visibility of a floating bar is left to showFloatingBars and
            // hideFloatingBars.
            if (!scrollable) bar->setVisible(false);
            break;
        }
    }
}

// ---- drawing ---------------------------------------------------------------------------------

void Scroller::draw() {
    makeBars();
    double w = explicitWidth(), h = explicitHeight();
    bool fixed = barMode_ == ScrollBarDisplayMode::Fixed;
    std::array<double, 2> barThickness{0, 0};
    for (int a = 0; a < 2; ++a) {
        if (!bars_[a]) continue;
        bars_[a]->validate();
        barThickness[a] = a == 1 ? bars_[a]->width() : bars_[a]->height();
    }
    std::array<bool, 2> fixedBar{fixed && bars_[0] && policy_[0] != ScrollPolicy::Off,
                                 fixed && bars_[1] && policy_[1] != ScrollPolicy::Off};
    // Starts with the bars that policy On demands; the passes below add those the content calls
    // for.
    std::array<bool, 2> show{fixedBar[0] && policy_[0] == ScrollPolicy::On,
                             fixedBar[1] && policy_[1] == ScrollPolicy::On};
    Point content;
    double aw = 0, ah = 0;
    // A bar takes room from the other axis and may make the second bar necessary. With a 100 by
    // 100 control, bars 10 thick and content of 95 by 120, pass one asks for the vertical bar,
    // pass two has only 90 of width and asks for the horizontal one, pass three confirms both. The
    // limit ends the loop even if a layout keeps changing its answer.
    for (int pass = 0; pass < 3; ++pass) {
        double vw = std::isnan(w) ? NAN : std::max(0.0, w - (show[1] ? barThickness[1] : 0));
        double vh = std::isnan(h) ? NAN : std::max(0.0, h - (show[0] ? barThickness[0] : 0));
        content = refreshContent(vw, vh);
        aw = pick(w, content.x + (show[1] ? barThickness[1] : 0));
        ah = pick(h, content.y + (show[0] ? barThickness[0] : 0));
        view_ = {std::max(0.0, aw - (show[1] ? barThickness[1] : 0)),
                 std::max(0.0, ah - (show[0] ? barThickness[0] : 0))};
        // The small tolerance keeps rounding in a layout from bringing up a bar.
        std::array<bool, 2> need{
            fixedBar[0] && (policy_[0] == ScrollPolicy::On || content.x > view_[0] + 1e-9),
            fixedBar[1] && (policy_[1] == ScrollPolicy::On || content.y > view_[1] + 1e-9)};
        if (need == show) break;
        show = need;
    }
    setActualSize(aw, ah);
    // Policy Off gives a range of 0, which pins that axis to the start however large its content
    // is.
    max_ = {policy_[0] == ScrollPolicy::Off ? 0 : std::max(0.0, content.x - view_[0]),
            policy_[1] == ScrollPolicy::Off ? 0 : std::max(0.0, content.y - view_[1])};
    viewPort_->setClipRect(Rectangle{0, 0, view_[0], view_[1]});
    if (background_) {
        background_->setWidth(aw);
        background_->setHeight(ah);
    }
    // Content that shrank may leave the position past the new end. During a drag or an animation
    // this waits, since an overshoot is intended there.
    if (!isScrolling()) {
        std::array<double, 2> clamped{clampAxis(0, pos_[0]), clampAxis(1, pos_[1])};
        if (clamped != pos_) {
            moveTo(clamped[0], clamped[1]);
            refreshContent(view_[0], view_[1]);
        }
    }
    content_->setPosition(-pos_[0], -pos_[1]);
    layoutBars(show[0], show[1]);
}

// stopScrolling may just have started a fade; off the stage it is killed and the bar hidden at
// once.
void Scroller::removedFromStage() {
    stopScrolling();
    if (barMode_ == ScrollBarDisplayMode::Float)
        for (auto& bar : bars_)
            if (bar) {
                juggler().killTweensOf(Owner(std::weak_ptr<DisplayObject>(bar)));
                bar->setVisible(false);
            }
}

// The whole area counts as a hit, so gaps between items can be dragged and wheeled too.
DisplayObject* Scroller::hitTestContent(const Point& local, bool forTouch) {
    if (DisplayObject* hit = Sprite::hitTestContent(local, forTouch)) return hit;
    return Rectangle(0, 0, actualWidth(), actualHeight()).contains(local) ? this : nullptr;
}

// Tweens are killed while the bars are still held, since the bar is the key to find them. A second
// call does nothing.
void Scroller::destroy() {
    if (isDestroyed()) return;
    animation_.cancel();
    animating_ = false;
    pressId_ = 0;
    dragAxis_ = {false, false};
    for (int a = 0; a < 2; ++a) {
        if (bars_[a]) juggler().killTweensOf(Owner(std::weak_ptr<DisplayObject>(bars_[a])));
        barChanges_[a].reset();
        bars_[a].reset();
        barFactories_[a] = nullptr;
    }
    background_.reset();
    Control::destroy();
}

} // namespace engine
