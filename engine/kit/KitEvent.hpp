#pragma once

namespace engine {

// Event types of the UI controls, dispatched on the control itself.
struct KitEvent {
    // A button was tapped: a touch began on it and ended over it.
    static constexpr const char* TRIGGERED = "triggered";
    // A value changed: selection, slider or scroll bar value, text, list selection.
    static constexpr const char* CHANGE = "change";
    // A slider's drag ended (released, or cut short by the slider leaving the stage or being
    // disabled), so whoever keeps its value can store it once.
    static constexpr const char* END_INTERACTION = "endInteraction";
    // A scroller's position changed (dragging, throwing, settling, wheel or code).
    static constexpr const char* SCROLL = "scroll";
    // The return key in a text input.
    static constexpr const char* ENTER = "enter";
    // A text input gained or lost the keyboard focus.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    // A control's measured size changed (does not bubble).
    static constexpr const char* RESIZE = "resize";
};

} // namespace engine
