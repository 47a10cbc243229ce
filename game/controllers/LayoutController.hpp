#pragma once
#include "engine/display/Point.hpp"
#include "engine/display/Rectangle.hpp"

#include <optional>

namespace engine {
class DisplayObject;
class PlatformInfo;
class Stage;
} // namespace engine

namespace game {

// Positions and sizes in percent of a rectangle, by default the visible part of the 480 x 320
// design stage (visVP). Every rectangle and the phone flag are fixed when the controller is made.
// Percentages may be any number, negative or above 100.
class LayoutController {
public:
    using Rect = engine::Rectangle;
    using OptRect = std::optional<engine::Rectangle>;

    static constexpr double kStageWidth = 480;
    static constexpr double kStageHeight = 320;

    // The visible part of the design stage for a screen of W x H pixels shown at `scale` pixels per
    // stage unit, centred.
    static Rect visibleViewport(double scale, double screenWidth, double screenHeight);

    LayoutController(const Rect& visibleViewport, bool phone);
    // From the engine's stage (its scale and window size) and the device's screen.
    LayoutController(const engine::Stage& stage, const engine::PlatformInfo& platform);

    const Rect viewPort{0, 0, kStageWidth, kStageHeight};
    const Rect visVP;
    const Rect menuRect;                  // top 15 % of visVP: the main menu bar
    const Rect mainRect;                  // the 85 % below it
    const double mainMenuButtonSize = 10; // percent of the visible height
    // Text size of tooltips: 2 % of the visible height, in stage units.
    static double TOOLTIP_TEXT_SIZE;

    bool isPhone() const { return phone_; }

    double relX(double val, const OptRect& r = {}) const;
    double relY(double val, const OptRect& r = {}) const;
    double relWidth(double val, const OptRect& r = {}) const;
    double relHeight(double val, const OptRect& r = {}) const;

    void setRelativeSize(engine::DisplayObject& obj, double w, double h, const OptRect& r = {}) const;
    // box in percent of l.
    void setToRelativeRectangle(engine::DisplayObject& obj, const Rect& box, const OptRect& l = {}) const;
    void setToRectangle(engine::DisplayObject& obj, const Rect& rect) const;
    void scaleToVisibleStage(engine::DisplayObject& obj) const;
    void proportionHeightScale(engine::DisplayObject& obj, const OptRect& r, double h) const;
    void proportionWidthScale(engine::DisplayObject& obj, const OptRect& r, double w) const;
    void absPropHeightScale(engine::DisplayObject& obj, double h) const;
    void absPropWidthScale(engine::DisplayObject& obj, double w) const;

    // Alignments add the object's pivot; d is a distance in percent of the rectangle.
    void horizontalAlignLeft(engine::DisplayObject& obj, const OptRect& r, double d) const;
    void horizontalAlignCenter(engine::DisplayObject& obj, const OptRect& r = {}, double d = 0) const;
    void horizontalAlignRight(engine::DisplayObject& obj, const OptRect& r = {}, double d = 0) const;
    void verticalAlignTop(engine::DisplayObject& obj, const OptRect& r, double d) const;
    void verticalAlignMiddle(engine::DisplayObject& obj, const OptRect& r = {}, double d = 0) const;
    void verticalAlignBottom(engine::DisplayObject& obj, const OptRect& r, double d) const;

    // Scales the object, keeping its proportions, to fit the box and centres it along the axis with
    // room to spare. The box is in percent of l when relSize, else in stage units. The margins
    // are taken off each side of the box itself: the caller's rectangle is changed.
    void putInRect(engine::DisplayObject& obj, Rect& box, const OptRect& l = {}, bool relSize = true,
                   double hMargin = 0, double vMargin = 0) const;
    void putInRect(engine::DisplayObject& obj, Rect&& box, const OptRect& l = {}, bool relSize = true,
                   double hMargin = 0, double vMargin = 0) const {
        putInRect(obj, box, l, relSize, hMargin, vMargin);
    }

    // The quarter of the design stage a stage point lies in: 0 top left, 1 bottom left, 2 top
    // right, 3 bottom right; the middle lines count as right and bottom.
    int getQuadrant(const engine::Point& point) const;

private:
    const Rect& orVisible(const OptRect& r) const { return r ? *r : visVP; }

    bool phone_;
};

} // namespace game
