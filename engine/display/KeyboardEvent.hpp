#pragma once
#include "engine/core/Event.hpp"

#include <cstdint>
#include <string>

namespace engine {

// "keyDown" / "keyUp" on the stage. keyCode is the key's code: for keys of ASCII characters the
// character code ('0' is 48), backspace 8, enter 13, escape 27.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, int32_t keyCode, bool shift = false, bool ctrl = false, bool alt = false)
        : Event(std::move(type)), keyCode_(keyCode), shift_(shift), ctrl_(ctrl), alt_(alt) {}

    int32_t keyCode() const { return keyCode_; }
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }

private:
    int32_t keyCode_;
    bool shift_, ctrl_, alt_;
};

// "textInput" on the stage: text typed (UTF-8), after the keyboard layout and input methods.
class TextInputEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    explicit TextInputEvent(std::string text) : Event(TEXT_INPUT), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine
