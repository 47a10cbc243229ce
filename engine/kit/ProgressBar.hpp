#pragma once
#include "engine/kit/Control.hpp"

#include <memory>

namespace engine {

// A bar filled in proportion to a value between a minimum and a maximum: a background skin and a
// fill skin stretched along the bar inside the padding (horizontal bars fill to the right,
// vertical ones upwards). Rotate it like any display object to point it elsewhere.
class ProgressBar : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    // Clamped to the range.
    void setValue(double v);
    // 0..1.
    double ratio() const;

    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    void setPadding(double all);
    double padding() const { return padding_; }

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setFillSkin(std::shared_ptr<DisplayObject> skin);
    const std::shared_ptr<DisplayObject>& fillSkin() const { return fill_; }

    void destroy() override;

protected:
    void draw() override;

private:
    double minimum_ = 0;
    double maximum_ = 1;
    double value_ = 0;
    Direction direction_ = Direction::Horizontal;
    double padding_ = 0;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> fill_;
    Point backgroundSize_;
    Point fillSize_;
};

} // namespace engine
