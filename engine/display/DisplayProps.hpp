#pragma once
#include "engine/core/Accessors.hpp"

namespace engine {

class DisplayObject;
class Quad;
class Scale9Image;
class ShineFilter;
class Sprite;
class TextField;

// Tween properties of display objects, for Juggler::tween(owner, seconds).to(...):
//
//     juggler.tween(button, 0.2).to(DisplayProps::scale(*button), 1.1).yoyo().repeat(1).start();
//     juggler.tween(panel, 0.2).autoAlpha(DisplayProps::autoAlpha(*panel), 0).start();
//
// The accessors hold a plain reference: tween the object with itself (or something that owns
// it) as the owner, so that the juggler keeps it alive for each step and drops the tween when it
// is gone. Names are the property names, for overwriting and killTweensOf(owner, name).
struct DisplayProps {
    static Accessor x(DisplayObject& o);
    static Accessor y(DisplayObject& o);
    static Accessor pivotX(DisplayObject& o);
    static Accessor pivotY(DisplayObject& o);
    static Accessor scaleX(DisplayObject& o);
    static Accessor scaleY(DisplayObject& o);
    // Both axes at once, keeping mirrors (reads the size of the horizontal scale).
    static Accessor scale(DisplayObject& o);
    static Accessor rotation(DisplayObject& o);
    static Accessor alpha(DisplayObject& o);
    static Accessor width(DisplayObject& o);
    static Accessor height(DisplayObject& o);
    // Opacity with visibility: invisible at 0, visible as soon as it rises.
    static AlphaVisibility autoAlpha(DisplayObject& o);
    // The tint, per RGB channel.
    static ColorAccessor tint(DisplayObject& o);
    static ColorAccessor color(Quad& q);
    static ColorAccessor color(Scale9Image& s);
    static ColorAccessor color(TextField& t);
    // The parts of the clip rectangle (a missing clip counts as the object's own bounds).
    static Accessor clipX(DisplayObject& o);
    static Accessor clipY(DisplayObject& o);
    static Accessor clipWidth(DisplayObject& o);
    static Accessor clipHeight(DisplayObject& o);
    static Accessor shinePosition(ShineFilter& f);
};

} // namespace engine
