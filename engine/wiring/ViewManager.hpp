#pragma once
#include "engine/display/Sprite.hpp"
#include "engine/wiring/ViewClass.hpp"

#include <memory>
#include <vector>

namespace engine {

// Manages the views of one layer of the root view: views put on top by addView and taken off by
// removeView, and the one screen that setScreen replaces. It only ever takes off what it put on.
class ViewManager {
public:
    explicit ViewManager(std::shared_ptr<Sprite> layer) : layer_(std::move(layer)) {}

    Sprite& layer() const { return *layer_; }

    // Puts the view on top of the layer, unless this manager holds it already.
    void addView(const std::shared_ptr<DisplayObject>& view);
    // Takes a view this manager added off the layer (not disposed); any other view is left alone.
    void removeView(const DisplayObject* view);
    // Added by addView and still on the layer.
    bool holds(const DisplayObject* view) const;
    std::vector<std::shared_ptr<DisplayObject>> views() const;

    // Takes the current screen off the layer (not disposed), makes a new instance of the class,
    // takes every added view off the layer, then puts the new screen on. Returns the new screen;
    // null (and the layer left without a screen) for the empty class.
    std::shared_ptr<DisplayObject> setScreen(const ViewClass& screenClass);
    const std::shared_ptr<DisplayObject>& screen() const { return screen_; }
    const ViewClass& screenClass() const { return screenClass_; }

private:
    void prune() const;

    std::shared_ptr<Sprite> layer_;
    mutable std::vector<std::weak_ptr<DisplayObject>> views_;
    std::shared_ptr<DisplayObject> screen_;
    ViewClass screenClass_;
};

} // namespace engine
