/*
 * Works out which part of the fixed-size stage the screen shows and sizes and places display
 * objects inside it. Positions and lengths are given as percentages of a rectangle and converted
 * to stage units by relX, relY, relWidth and relHeight, on which the sizing and alignment methods
 * build. Centre, right, middle and bottom alignment read the object's current size, so an object
 * must be scaled before it is aligned.
 */
#include "game/controllers/LayoutController.hpp"

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "game/controllers/MainGameController.hpp"

namespace game {

double LayoutController::TOOLTIP_TEXT_SIZE = 0;

// The result is in stage units, with the overhang split evenly between both sides. Were the stage
// 1000 wide, scale 2 on a 1600 wide screen would give x = (2000 - 1600) / 2 / 2 = 100 and width
// 800. A screen wider than the scaled stage gives a negative x.
LayoutController::Rect LayoutController::visibleViewport(double scale, double screenWidth,
                                                         double screenHeight) {
    // Written as a negation so that NaN is caught along with zero and negative scales; the whole
    // stage then counts as visible.
    if (!(scale > 0)) return {0, 0, kStageWidth, kStageHeight};
    return {(kStageWidth * scale - screenWidth) / 2 / scale,
            (kStageHeight * scale - screenHeight) / 2 / scale, screenWidth / scale, screenHeight / scale};
}

// Menu and main area share one boundary: for a height of 1000 the menu takes the top 150 and the
// main area the 850 below it.
LayoutController::LayoutController(const Rect& visibleViewport, bool phone)
    : visVP(visibleViewport),
      menuRect(visibleViewport.x, visibleViewport.y, visibleViewport.width, visibleViewport.height * 0.15),
      mainRect(visibleViewport.x, visibleViewport.y + visibleViewport.height * 0.15, visibleViewport.width,
               visibleViewport.height * 0.85),
      phone_(phone) {
    // Static, so the controller built last sets the size for all users; it is 0 before the first
    // one.
    TOOLTIP_TEXT_SIZE = visibleViewport.height * 0.02;
}

LayoutController::LayoutController(const engine::Stage& stage, const engine::PlatformInfo& platform)
    : LayoutController(visibleViewport(stage.contentScale(), stage.viewportWidth(), stage.viewportHeight()),
                       !platform.isTablet() && !MainGameController::WEB) {}

// With x = 100 and width 800, 25 gives 100 + 200 = 300. Values outside 0 to 100 are not clamped
// and land outside the rectangle.
double LayoutController::relX(double val, const OptRect& r) const {
    const Rect& R = orVisible(r);
    return R.x + R.width * val / 100;
}

double LayoutController::relY(double val, const OptRect& r) const {
    const Rect& R = orVisible(r);
    return R.y + R.height * val / 100;
}

// A length, so the rectangle's origin is left out, unlike in relX.
double LayoutController::relWidth(double val, const OptRect& r) const {
    return orVisible(r).width * val / 100;
}

double LayoutController::relHeight(double val, const OptRect& r) const {
    return orVisible(r).height * val / 100;
}

// The two sides are set independently, so the object's proportions may change.
void LayoutController::setRelativeSize(engine::DisplayObject& obj, double w, double h,
                                       const OptRect& r) const {
    obj.setWidth(relWidth(w, r));
    obj.setHeight(relHeight(h, r));
}

// Here box holds percentages of l, whereas setToRectangle takes stage units.
void LayoutController::setToRelativeRectangle(engine::DisplayObject& obj, const Rect& box,
                                              const OptRect& l) const {
    obj.setX(relX(box.x, l));
    obj.setY(relY(box.y, l));
    obj.setWidth(relWidth(box.width, l));
    obj.setHeight(relHeight(box.height, l));
}

void LayoutController::setToRectangle(engine::DisplayObject& obj, const Rect& rect) const {
    obj.setX(rect.x);
    obj.setY(rect.y);
    obj.setWidth(rect.width);
    obj.setHeight(rect.height);
}

void LayoutController::scaleToVisibleStage(engine::DisplayObject& obj) const {
    setToRectangle(obj, visVP);
}

namespace {

// Multiplies both sides by the factor; an object of no size stays as it is.
void scaleBoth(engine::DisplayObject& obj, double factor) {
    // Both sides are read before either is set, so the second product cannot pick up a changed
    // value.
    double w = obj.width(), h = obj.height();
    obj.setWidth(w * factor);
    obj.setHeight(h * factor);
}

} // namespace

// Makes the height h percent of the rectangle's and lets the width follow. A 200 by 100 object
// with h = 50 in a 400 high rectangle gets factor 2 and becomes 400 by 200. Zero height has no
// factor and returns early.
void LayoutController::proportionHeightScale(engine::DisplayObject& obj, const OptRect& r, double h) const {
    if (obj.height() == 0) return;
    scaleBoth(obj, relHeight(h, r) / obj.height());
}

void LayoutController::proportionWidthScale(engine::DisplayObject& obj, const OptRect& r, double w) const {
    if (obj.width() == 0) return;
    scaleBoth(obj, relWidth(w, r) / obj.width());
}

// As proportionHeightScale, but h is in stage units.
void LayoutController::absPropHeightScale(engine::DisplayObject& obj, double h) const {
    double old = obj.height();
    if (old == 0) return;
    double w = obj.width();
    obj.setHeight(h);
    obj.setWidth(w * h / old);
}

void LayoutController::absPropWidthScale(engine::DisplayObject& obj, double w) const {
    double old = obj.width();
    if (old == 0) return;
    double h = obj.height();
    obj.setWidth(w);
    obj.setHeight(h * w / old);
}

void LayoutController::horizontalAlignLeft(engine::DisplayObject& obj, const OptRect& r, double d) const {
    obj.setX(relX(0, r) + relWidth(d, r) + obj.pivotX());
}

// A positive d moves the object right of the centre, by a percentage of the rectangle's width.
void LayoutController::horizontalAlignCenter(engine::DisplayObject& obj, const OptRect& r, double d) const {
    obj.setX(relX(0, r) + relWidth(50 + d, r) - obj.width() / 2 + obj.pivotX());
}

void LayoutController::horizontalAlignRight(engine::DisplayObject& obj, const OptRect& r, double d) const {
    // A mirrored object, with negative scaleX, extends to the left of its x, so its width is not
    // subtracted.
    double k = obj.scaleX() >= 0 ? 1 : 0;
    obj.setX(relX(0, r) + relWidth(100, r) - obj.width() * k - relWidth(d, r) + obj.pivotX());
}

void LayoutController::verticalAlignTop(engine::DisplayObject& obj, const OptRect& r, double d) const {
    obj.setY(relY(0, r) + relHeight(d, r) + obj.pivotY());
}

void LayoutController::verticalAlignMiddle(engine::DisplayObject& obj, const OptRect& r, double d) const {
    obj.setY(relY(0, r) + relHeight(50 + d, r) - obj.height() / 2 + obj.pivotY());
}

// d is measured inward from the bottom edge, so a positive value moves the object up.
void LayoutController::verticalAlignBottom(engine::DisplayObject& obj, const OptRect& r, double d) const {
    obj.setY(relY(0, r) + relHeight(100, r) - obj.height() - relHeight(d, r) + obj.pivotY());
}

// Fits the whole object into the box, keeps its proportions and centres it along the side with
// room to spare. The margins are taken off the caller's own box, so passing the same box again
// shrinks it again. With relSize, box and margins are percentages of l.
void LayoutController::putInRect(engine::DisplayObject& obj, Rect& box, const OptRect& l, bool relSize,
                                 double hMargin, double vMargin) const {
    box.x += hMargin;
    box.width -= 2 * hMargin;
    box.y += vMargin;
    box.height -= 2 * vMargin;
    if (obj.height() == 0 || box.height == 0) return;

    double a = obj.width() / obj.height();
    double boxW = relSize ? relWidth(box.width, l) : box.width;
    double boxH = relSize ? relHeight(box.height, l) : box.height;
    double boxX = relSize ? relX(box.x, l) : box.x;
    double boxY = relSize ? relY(box.y, l) : box.y;
    // Compared in stage units, because equal percentages need not be equal lengths: 50 by 50
    // percent of an 800 by 400 area has ratio 2, not 1.
    double b = boxW / boxH;
    // The object is relatively wider than the box, so width is the limit. A 200 by 100 object in a
    // 300 by 300 box becomes 300 by 150 and sits 75 below the top.
    if (a > b) {
        if (relSize)
            proportionWidthScale(obj, l, box.width);
        else
            absPropWidthScale(obj, box.width);
        obj.setX(boxX);
        // Reads the height after scaling; placing the object first would centre it by its old
        // size.
        obj.setY(boxY + (boxH - obj.height()) / 2);
    } else {
        if (relSize)
            proportionHeightScale(obj, l, box.height);
        else
            absPropHeightScale(obj, box.height);
        obj.setY(boxY);
        obj.setX(boxX + (boxW - obj.width()) / 2);
    }
}

// Gives 0 for top left, 1 for bottom left, 2 for top right and 3 for bottom right. A point exactly
// on a centre line counts as right or bottom.
int LayoutController::getQuadrant(const engine::Point& point) const {
    bool right = point.x >= kStageWidth / 2;
    bool bottom = point.y >= kStageHeight / 2;
    return (right ? 2 : 0) + (bottom ? 1 : 0);
}

} // namespace game
