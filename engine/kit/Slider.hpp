#pragma once
#include "engine/kit/Control.hpp"

#include <cstdint>
#include <memory>

namespace engine {

class TouchEvent;

// A value between a minimum and a maximum, picked by dragging a thumb along a track (or by
// pressing the track, which moves the thumb there and goes on dragging). Horizontal sliders grow
// to the right, vertical ones upwards. Values are clamped (and snapped to the step when there is
// one); CHANGE goes out on every change of the value, while dragging too, and END_INTERACTION
// once a drag ends (isDragging() is false by then). A press on the slider is claimed, so a
// scroller around it does not take the drag.
class Slider : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    Slider();

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    double step() const { return step_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    // 0: any value.
    void setStep(double v);

    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    void setThumbSkin(std::shared_ptr<DisplayObject> skin);
    void setTrackSkin(std::shared_ptr<DisplayObject> skin);
    const std::shared_ptr<DisplayObject>& thumb() const { return thumb_; }
    const std::shared_ptr<DisplayObject>& track() const { return track_; }

    bool isDragging() const { return pressId_ != 0; }

    void setIsEnabled(bool enabled) override;
    void destroy() override;

protected:
    void draw() override;
    void removedFromStage() override;

private:
    void onTouch(TouchEvent& e);
    void dragTo(const Point& local);
    void endDrag();
    void applyValue(double v);
    double clampValue(double v) const;
    double thumbLength() const;

    double minimum_ = 0;
    double maximum_ = 1;
    double value_ = 0;
    double step_ = 0;
    Direction direction_ = Direction::Horizontal;
    std::shared_ptr<DisplayObject> thumb_;
    std::shared_ptr<DisplayObject> track_;
    Point thumbSize_;
    Point trackSize_;
    uint64_t pressId_ = 0;
    double grabOffset_ = 0;
    Subscription touch_;
};

} // namespace engine
