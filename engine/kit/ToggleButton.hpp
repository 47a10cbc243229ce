#pragma once
#include "engine/kit/Button.hpp"

namespace engine {

// A button that flips isSelected on every tap (toggle mode on from the start).
class ToggleButton : public Button {
public:
    ToggleButton() { setIsToggle(true); }
};

} // namespace engine
