#pragma once
#include <SDL.h>

#include <memory>

namespace engine {

class TextInput;

// The text input that has the keyboard: at most one. Giving it the focus starts SDL's text input
// (the on-screen keyboard on phones, the input method's candidate window near the field);
// clearing it stops it. The input method's composition goes to the focused input.
class KeyboardFocus {
public:
    static KeyboardFocus& instance();

    std::shared_ptr<TextInput> focused() const { return focused_.lock(); }
    void focus(TextInput& input);
    // Takes the focus from whichever input has it.
    void clear();
    // Takes the focus from this input, when it has it.
    void release(TextInput& input);
    // Hands a composition (SDL_TEXTEDITING) to the focused input; true when used.
    bool handle(const SDL_Event& event);

private:
    KeyboardFocus() = default;
    void startTextInput(TextInput& input);
    void stopTextInput();

    std::weak_ptr<TextInput> focused_;
};

} // namespace engine
