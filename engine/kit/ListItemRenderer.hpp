#pragma once
#include "engine/kit/Control.hpp"
#include "engine/kit/ListItem.hpp"
#include "engine/kit/TapTracker.hpp"

namespace engine {

class List;
class TouchEvent;

// A row of a list. The list makes rows through its factory and reuses them for other records as
// it scrolls: it sets index, owner and data, and isSelected. A new index, owner or data (an equal
// one changes nothing) marks the "data" part invalid, so commitData() runs once at the next
// validation, however many of them changed. A flip of isSelected marks "selected" invalid and
// dispatches CHANGE, which the list turns into its selection. Rows give themselves their size in
// initialize() (an explicit width and height); the list uses the first row's size for all.
class ListItemRenderer : public Control {
public:
    int index() const { return index_; }
    virtual void setIndex(int index);
    List* owner() const { return owner_; }
    virtual void setOwner(List* owner);
    const ListItem& data() const { return data_; }
    virtual void setData(ListItem data);
    bool isSelected() const { return selected_; }
    virtual void setIsSelected(bool selected);

    // Shows the same record again (its content changed).
    void refreshData() { invalidate(Invalid::Data); }

protected:
    // Shows data().
    virtual void commitData() {}
    // Places the children once the size is known.
    virtual void layoutChildren() {}
    // The actual size becomes the explicit one; true when it changed.
    bool autoSizeIfNeeded();
    // commitData when the data changed, then the size, then layoutChildren.
    void draw() override;
    // The whole row takes touches, also where no child is drawn.
    DisplayObject* hitTestContent(const Point& local, bool forTouch) override;

    // A tap (a touch that began on the row and ends over it, not claimed by the scrolling list)
    // flips isSelected. Off by default; a disabled row forgets the touch it followed.
    void setSelectsOnTap(bool on);

private:
    void onTouch(TouchEvent& e);

    int index_ = -1;
    List* owner_ = nullptr;
    ListItem data_;
    bool selected_ = false;
    TapTracker tap_;
    Subscription touch_;
};

} // namespace engine
