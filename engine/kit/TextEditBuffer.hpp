#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text of a single-line input and its caret, in UTF-8. Edits work on whole code points;
// text that is inserted is cleaned (malformed bytes and control characters dropped) and cut to
// what still fits under the maximum number of characters. A composition (text an input method is
// still building) is shown at the caret but is not part of the text until it is inserted.
class TextEditBuffer {
public:
    explicit TextEditBuffer(size_t maxChars = 0) : maxChars_(maxChars) {}

    const std::string& text() const { return text_; }
    // Replaces the text (cleaned, cut to the maximum); the caret goes to the end.
    void setText(std::string_view text);
    // Byte offset of the caret, on a code point boundary.
    size_t caret() const { return caret_; }
    // Characters (code points) in the text.
    size_t length() const;

    // 0: no limit. A smaller limit cuts the text.
    size_t maxChars() const { return maxChars_; }
    void setMaxChars(size_t n);

    // Each returns whether the text changed.
    bool insert(std::string_view text);
    bool backspace();
    bool deleteForward();
    // Each returns whether the caret moved.
    bool moveLeft();
    bool moveRight();
    bool moveHome();
    bool moveEnd();

    const std::string& composition() const { return composition_; }
    void setComposition(std::string_view text);
    // The text with the composition shown at the caret.
    std::string displayText() const;
    // Whether the last insert or setText dropped something malformed.
    bool droppedBadInput() const { return dropped_; }

private:
    std::string text_;
    size_t caret_ = 0;
    size_t maxChars_;
    std::string composition_;
    bool dropped_ = false;
};

} // namespace engine
