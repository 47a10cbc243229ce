#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Matrix.hpp"
#include "engine/display/Point.hpp"
#include "engine/display/Rectangle.hpp"
#include "engine/render/BlendMode.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class CachedPicture;
class Filter;
class MaskedPicture;
class Painter;
class Sprite;
class Stage;
// A node of the display tree. Parents own their children; a child knows its parent. Events that
// bubble go up the parent chain. Create objects with std::make_shared (the tree relies on it).
//
// Transform: the pivot is moved to (x, y) after scaling (negative scales mirror) and rotation
// (radians, clockwise on screen, read back in -pi..pi). Alpha, tint and the blend mode carry down
// to children. An invisible object is neither drawn nor hit; an untouchable one (with everything
// in it) is skipped by touches.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double px, double py);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    virtual void setScaleX(double v);
    virtual void setScaleY(double v);
    // Both axes; keeps a mirrored axis mirrored.
    void setScale(double v);
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    // A pointer over this object (or anything in it) shows the hand cursor.
    bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool v) { handCursor_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    // Multiplies the colours of this object and everything in it (0xRRGGBB; white = none).
    uint32_t tint() const { return tint_; }
    void setTint(uint32_t rgb) { tint_ = rgb & 0xFFFFFF; }

    // Size in the parent's units. Setting it scales the object (keeping a mirror); subclasses with
    // a box of their own (text fields, nine-slice and tiled images) resize instead.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Sprite* parent() const { return parent_; }
    // The topmost ancestor (this when unparented).
    DisplayObject* root();
    const DisplayObject* root() const;
    // The stage this object is on, or null.
    Stage* stage() const;
    // Leaves the parent, if any. dispose also disposes this object.
    void removeFromParent(bool dispose = false);

    const Matrix& transformationMatrix() const;
    // From this object's units to the target's (null: the root's parent space, that is global).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in the target's units (null: global), cut by the clip rectangle.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    // The topmost object under a point of this object's space, or null. With forTouch, invisible
    // and untouchable objects (and all below them) are skipped. Bounding rectangles decide; a mask
    // limits hits to its bounds.
    DisplayObject* hitTest(const Point& local, bool forTouch = false);

    // Limits drawing and hits to a rectangle of this object's units (axis-aligned on screen:
    // its bounds there when the object is rotated). Tweenable through DisplayProps.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }

    // A picture effect drawn from the object's rendered content (null: none).
    const std::shared_ptr<Filter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<Filter> filter) { filter_ = std::move(filter); }
    // An object in this object's space whose opaque pixels are the only ones of this object shown
    // (null: none). It is not part of the tree. Where the renderer cannot mask, its bounds clip.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }

    // Draws the object once into a cached picture and shows that until unflatten() (or another
    // flatten(), which draws it again). A masked object that does not change is best flattened:
    // the masked picture is then made once instead of every frame.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    // Draws this object with its transform, alpha, tint, blend mode, mask, filter and cache.
    void draw(Painter& painter);
    // Draws the object's own content in its local units (no transform, mask or cache).
    virtual void render(Painter& painter) = 0;

    // Releases listeners, caches, filter and mask, and cancels what the main juggler runs for this
    // object (tweens, delayed calls, animations); containers dispose their children. Safe to call
    // twice.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

protected:
    std::shared_ptr<EventDispatcher> bubbleParent() const override;
    // The bounds of a leaf's content in its own units.
    virtual Rectangle localBounds() const { return {}; }
    // The bounds of the content in the target's units, before the clip (default: localBounds()).
    virtual Rectangle contentBounds(const DisplayObject* targetSpace) const;
    // Hit test after the visibility, touchability and mask checks (default: localBounds()).
    virtual DisplayObject* hitTestContent(const Point& local, bool forTouch);

private:
    friend class Filter;
    friend class Sprite;
    friend class Stage;

    Rectangle maskBounds() const;
    void drawContent(Painter& painter);
    void drawUncached(Painter& painter);
    void drawMasked(Painter& painter);
    void drawFlattened(Painter& painter);
    void drawFiltered(Painter& painter);

    std::string name_;
    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool handCursor_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    uint32_t tint_ = 0xFFFFFF;
    Sprite* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;

    std::optional<Rectangle> clipRect_;
    std::shared_ptr<Filter> filter_;
    std::shared_ptr<DisplayObject> mask_;
    bool flattened_ = false;
    bool cacheValid_ = false;
    std::unique_ptr<CachedPicture> flat_;
    std::unique_ptr<MaskedPicture> masked_;
    bool disposed_ = false;
};

} // namespace engine
