#pragma once
#include "engine/display/DisplayObject.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// A container. Children are drawn in order (the last on top). Adding a child that has a parent
// moves it (the same object, with its state); adding it to its own parent moves it to the top.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    size_t numChildren() const { return children_.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // Null when out of range.
    std::shared_ptr<DisplayObject> childAt(size_t index) const;
    std::shared_ptr<DisplayObject> childByName(const std::string& name) const;
    // -1 when it is not a child.
    int childIndex(const DisplayObject* child) const;
    // The object itself or one of its descendants.
    bool contains(const DisplayObject* object) const;

    void addChild(std::shared_ptr<DisplayObject> child);
    // The index is clamped to 0..numChildren().
    void addChildAt(std::shared_ptr<DisplayObject> child, size_t index);
    // False when it is not a child.
    bool removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(size_t index, bool dispose = false);
    void removeChildren(bool dispose = false);
    void setChildIndex(DisplayObject* child, size_t index);
    void swapChildren(DisplayObject* a, DisplayObject* b);

    Rectangle contentBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

protected:
    DisplayObject* hitTestContent(const Point& local, bool forTouch) override;

private:
    void broadcastStage(DisplayObject& top, bool added);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace engine
