#pragma once
#include "engine/core/TaskHandle.hpp"
#include "engine/kit/Control.hpp"
#include "engine/kit/ScrollBar.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ScrollWheelEvent;
class Touch;
class TouchEvent;

// Whether an axis scrolls: always (content that fits still gives under the finger and springs
// back), never, or when the content is larger than the view.
enum class ScrollPolicy { Auto, On, Off };
// Scroll bars beside the view (Fixed: always shown, taking room), over it while scrolling
// (Float), or none.
enum class ScrollBarDisplayMode { Fixed, Float, None };
// What moves the content: dragging it, the scroll bars (and the wheel), or both.
enum class InteractionMode { Touch, Mouse, TouchAndScrollBars };

// Base of the scrolling controls: a clipped view on content larger than itself. The content is
// dragged (a press that moves further than minimumDragDistance is claimed, so the buttons under
// the finger let it go), thrown with the speed of the last moves, decelerates, overshoots the
// edges elastically and springs back; the mouse wheel scrolls the scroller under the pointer.
// SCROLL goes out on every change of the position, while dragging, throwing and settling too.
// Positions set from code are clamped to the range once the control has measured itself.
class Scroller : public Control {
public:
    using ScrollBarFactory = std::function<std::shared_ptr<ScrollBar>()>;

    Scroller();
    ~Scroller() override;

    double horizontalScrollPosition() const { return pos_[0]; }
    double verticalScrollPosition() const { return pos_[1]; }
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double minHorizontalScrollPosition() const { return 0; }
    double maxHorizontalScrollPosition() const { return max_[0]; }
    double minVerticalScrollPosition() const { return 0; }
    double maxVerticalScrollPosition() const { return max_[1]; }
    // Moves to the position (clamped) over the given seconds; NaN leaves an axis as it is.
    void scrollToPosition(double horizontal, double vertical, double duration = 0);
    // Ends dragging, throwing and animated scrolls; a position beyond an edge goes to the edge.
    void stopScrolling();
    bool isScrolling() const { return dragging() || animating_; }
    bool isDragging() const { return dragging(); }

    ScrollPolicy horizontalScrollPolicy() const { return policy_[0]; }
    void setHorizontalScrollPolicy(ScrollPolicy p);
    ScrollPolicy verticalScrollPolicy() const { return policy_[1]; }
    void setVerticalScrollPolicy(ScrollPolicy p);
    ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode m);
    InteractionMode interactionMode() const { return interaction_; }
    void setInteractionMode(InteractionMode m);

    void setHorizontalScrollBarFactory(ScrollBarFactory f);
    void setVerticalScrollBarFactory(ScrollBarFactory f);
    const std::shared_ptr<ScrollBar>& horizontalScrollBar() const { return bars_[0]; }
    const std::shared_ptr<ScrollBar>& verticalScrollBar() const { return bars_[1]; }

    // Drawn under the view at the control's size.
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    // Feel: how far a press moves before it drags (stage units), the share of a drag beyond an
    // edge that moves the content, the speed kept per millisecond of a throw, the seconds to
    // spring back, the distance of one wheel notch.
    double minimumDragDistance() const { return minDrag_; }
    void setMinimumDragDistance(double d);
    double elasticity() const { return elasticity_; }
    void setElasticity(double e);
    bool hasElasticEdges() const { return elasticEdges_; }
    void setHasElasticEdges(bool on) { elasticEdges_ = on; }
    double decelerationRate() const { return deceleration_; }
    void setDecelerationRate(double r);
    double elasticSnapDuration() const { return snapDuration_; }
    void setElasticSnapDuration(double s);
    double wheelStep() const { return wheelStep_; }
    void setWheelStep(double s);

    // The view's size (the control less any fixed scroll bars), after validation.
    double viewWidth() const { return view_[0]; }
    double viewHeight() const { return view_[1]; }

    void destroy() override;

protected:
    // The container of the content, moved against the scroll position inside the clipped view.
    Sprite& content() { return *content_; }
    // Lays the content out for a view of the given size (NaN: unbounded) and returns its size.
    virtual Point refreshContent(double viewWidth, double viewHeight) = 0;
    // After every change of the position (the content has moved already).
    virtual void scrollChanged() {}

    void draw() override;
    void removedFromStage() override;
    DisplayObject* hitTestContent(const Point& local, bool forTouch) override;

    // Moves the content without clamping (dragging, throwing, keeping rows in place).
    void moveTo(double horizontal, double vertical);

private:
    struct Motion {
        bool active = false;
        bool easing = false; // a timed move from `from` to `to`, else a free throw
        double velocity = 0;
        double from = 0, to = 0, t = 0, duration = 0;
    };
    struct Sample {
        double time, h, v;
    };

    bool dragging() const { return dragAxis_[0] || dragAxis_[1]; }
    bool canDrag(int axis) const;
    bool canScroll(int axis) const;
    double clampAxis(int axis, double v) const;
    void setAxisPosition(int axis, double v);
    void onTouch(TouchEvent& e);
    void onWheel(ScrollWheelEvent& e);
    void endPress(const Touch* touch, bool keepMotion);
    void throwAt(double vh, double vv);
    void startAnimation();
    bool step(double seconds);
    void finished();
    void makeBars();
    void layoutBars(bool showH, bool showV);
    void showFloatingBars();
    void hideFloatingBars();
    void onBarChange(int axis);
    bool measured() const {
        return !isInvalid(Invalid::Size | Invalid::Data | Invalid::Layout | Invalid::Styles);
    }

    std::shared_ptr<Sprite> viewPort_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<DisplayObject> background_;
    std::array<double, 2> pos_{0, 0};
    std::array<double, 2> max_{0, 0};
    std::array<double, 2> view_{0, 0};
    std::array<ScrollPolicy, 2> policy_{ScrollPolicy::Auto, ScrollPolicy::Auto};
    ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
    InteractionMode interaction_ = InteractionMode::Touch;
    std::array<ScrollBarFactory, 2> barFactories_;
    std::array<std::shared_ptr<ScrollBar>, 2> bars_;
    std::array<Subscription, 2> barChanges_;
    std::array<bool, 2> barShown_{false, false};

    double minDrag_ = 6;
    double elasticity_ = 0.33;
    bool elasticEdges_ = true;
    double deceleration_ = 0.998;
    double snapDuration_ = 0.5;
    double wheelStep_ = 24;

    uint64_t pressId_ = 0;
    Point pressStart_;
    std::array<double, 2> startPos_{0, 0};
    std::array<bool, 2> dragAxis_{false, false};
    std::vector<Sample> samples_;
    std::array<Motion, 2> motion_;
    bool animating_ = false;
    TaskHandle animation_;
    bool barsUpdating_ = false;
    Subscription touch_;
    Subscription wheel_;
};

} // namespace engine
