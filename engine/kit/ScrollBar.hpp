#pragma once
#include "engine/kit/Button.hpp"
#include "engine/kit/Control.hpp"

#include <cstdint>
#include <memory>

namespace engine {

class TouchEvent;

// A scroll bar: a thumb that slides along a track (the minimum track), both buttons given by the
// builder. The thumb's length shows the page (the visible part) against the whole range. Dragging
// the thumb, or pressing the track (one page towards the press), changes the value and
// dispatches CHANGE; values set from code do not.
class ScrollBar : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollBar(Direction direction = Direction::Vertical);

    Direction direction() const { return direction_; }

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    double page() const { return page_; }
    // The range, the value and the visible amount together (from the scroller).
    void setRange(double minimum, double maximum, double page);
    void setValue(double v);

    void setThumb(std::shared_ptr<Button> thumb);
    void setMinimumTrack(std::shared_ptr<Button> track);
    const std::shared_ptr<Button>& thumb() const { return thumb_; }
    const std::shared_ptr<Button>& minimumTrack() const { return track_; }

    bool isDragging() const { return pressId_ != 0 && draggingThumb_; }

    void setIsEnabled(bool enabled) override;
    void destroy() override;

protected:
    void draw() override;
    void removedFromStage() override;

private:
    void onTouch(TouchEvent& e);
    void userValue(double v);
    double along(const Point& p) const { return direction_ == Direction::Vertical ? p.y : p.x; }

    Direction direction_;
    double minimum_ = 0;
    double maximum_ = 0;
    double value_ = 0;
    double page_ = 0;
    std::shared_ptr<Button> thumb_;
    std::shared_ptr<Button> track_;
    Point thumbSize_;
    Point trackSize_;
    uint64_t pressId_ = 0;
    bool draggingThumb_ = false;
    double grabOffset_ = 0;
    Subscription touch_;
};

} // namespace engine
