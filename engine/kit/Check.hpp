#pragma once
#include "engine/kit/ToggleButton.hpp"

namespace engine {

// A check box: a toggle whose icon is the box (the default icon empty, the selected icon ticked)
// with the label beside it on the right.
class Check : public ToggleButton {
public:
    Check();

    // The empty and the ticked box.
    void setBoxIcons(std::shared_ptr<DisplayObject> empty, std::shared_ptr<DisplayObject> ticked);
};

} // namespace engine
