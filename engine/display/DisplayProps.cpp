/*
 * Builds the getter and setter pairs through which tweens read and write display objects and
 * filters. The lambdas capture their target by reference, so an accessor must not be called after
 * its target is gone. Nothing is stored here: reads ask the target for its current value and
 * writes go through its public setters. The clip accessors share one fallback for an object
 * without a clip rectangle.
 */
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/ShineFilter.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"

#include <cmath>

namespace engine {
namespace {

template <class Get, class Set>
Accessor make(const char* name, Get get, Set set) {
    return {name, std::function<double()>(get), std::function<void(double)>(set)};
}

// Returns a copy, so callers can change one field and hand the whole rectangle back. Without a
// clip it falls back to the bounds in the object's own units, the same space a clip rectangle
// uses.
Rectangle clipOf(DisplayObject& s) {
    return s.clipRect() ? *s.clipRect() : s.getBounds(&s);
}

} // namespace

Accessor DisplayProps::x(DisplayObject& o) {
    return make(
        "x", [&o] { return o.x(); }, [&o](double v) { o.setX(v); });
}
Accessor DisplayProps::y(DisplayObject& o) {
    return make(
        "y", [&o] { return o.y(); }, [&o](double v) { o.setY(v); });
}
Accessor DisplayProps::pivotX(DisplayObject& o) {
    return make(
        "pivotX", [&o] { return o.pivotX(); }, [&o](double v) { o.setPivotX(v); });
}
Accessor DisplayProps::pivotY(DisplayObject& o) {
    return make(
        "pivotY", [&o] { return o.pivotY(); }, [&o](double v) { o.setPivotY(v); });
}
Accessor DisplayProps::scaleX(DisplayObject& o) {
    return make(
        "scaleX", [&o] { return o.scaleX(); }, [&o](double v) { o.setScaleX(v); });
}
Accessor DisplayProps::scaleY(DisplayObject& o) {
    return make(
        "scaleY", [&o] { return o.scaleY(); }, [&o](double v) { o.setScaleY(v); });
}
// Reads only the horizontal scale, without its sign: at scaleX -1.5 a tween starts from 1.5, and
// setScale puts the mirror back. If scaleY has a different size, the first write makes it match.
Accessor DisplayProps::scale(DisplayObject& o) {
    return make(
        "scale", [&o] { return std::abs(o.scaleX()); }, [&o](double v) { o.setScale(v); });
}
Accessor DisplayProps::rotation(DisplayObject& o) {
    return make(
        "rotation", [&o] { return o.rotation(); }, [&o](double v) { o.setRotation(v); });
}
Accessor DisplayProps::alpha(DisplayObject& o) {
    return make(
        "alpha", [&o] { return o.alpha(); }, [&o](double v) { o.setAlpha(v); });
}
// setWidth is virtual, so the same accessor stretches a plain object but resizes one that has a
// box of its own.
Accessor DisplayProps::width(DisplayObject& o) {
    return make(
        "width", [&o] { return o.width(); }, [&o](double v) { o.setWidth(v); });
}
Accessor DisplayProps::height(DisplayObject& o) {
    return make(
        "height", [&o] { return o.height(); }, [&o](double v) { o.setHeight(v); });
}

AlphaVisibility DisplayProps::autoAlpha(DisplayObject& o) {
    return {[&o] { return o.alpha(); }, [&o](double v) { o.setAlpha(v); }, [&o](bool v) { o.setVisible(v); }};
}

ColorAccessor DisplayProps::tint(DisplayObject& o) {
    return {"tint", [&o] { return o.tint(); }, [&o](uint32_t c) { o.setTint(c); }};
}
ColorAccessor DisplayProps::color(Quad& q) {
    return {"color", [&q] { return q.color(); }, [&q](uint32_t c) { q.setColor(c); }};
}
ColorAccessor DisplayProps::color(Scale9Image& s) {
    return {"color", [&s] { return s.color(); }, [&s](uint32_t c) { s.setColor(c); }};
}
ColorAccessor DisplayProps::color(TextField& t) {
    return {"color", [&t] { return t.color(); }, [&t](uint32_t c) { t.setColor(c); }};
}

// The first write turns a missing clip into a real one, which stays set after the tween. With
// bounds of (0, 0, 200, 80), writing 50 here gives the clip (50, 0, 200, 80): the window moves and
// keeps its size.
Accessor DisplayProps::clipX(DisplayObject& s) {
    return make(
        "clipX", [&s] { return clipOf(s).x; },
        [&s](double v) {
            Rectangle r = clipOf(s);
            r.x = v;
            s.setClipRect(r);
        });
}
Accessor DisplayProps::clipY(DisplayObject& s) {
    return make(
        "clipY", [&s] { return clipOf(s).y; },
        [&s](double v) {
            Rectangle r = clipOf(s);
            r.y = v;
            s.setClipRect(r);
        });
}
Accessor DisplayProps::clipWidth(DisplayObject& s) {
    return make(
        "clipWidth", [&s] { return clipOf(s).width; },
        [&s](double v) {
            // Read afresh on each write, so tweens of other clip parts running at the same time
            // keep their values.
            Rectangle r = clipOf(s);
            r.width = v;
            s.setClipRect(r);
        });
}
Accessor DisplayProps::clipHeight(DisplayObject& s) {
    return make(
        "clipHeight", [&s] { return clipOf(s).height; },
        [&s](double v) {
            Rectangle r = clipOf(s);
            r.height = v;
            s.setClipRect(r);
        });
}

// The reference is to the filter, not to the object showing it, so the tween's owner must keep the
// filter itself alive.
Accessor DisplayProps::shinePosition(ShineFilter& f) {
    return make(
        "shinePosition", [&f] { return f.position(); }, [&f](double v) { f.setPosition(v); });
}

} // namespace engine
