/*
 * Edits a UTF-8 string through a caret kept as a byte offset, with the utf8 helpers finding the
 * code point boundaries. Incoming text is cleaned first and cut second, so dropped bytes use up
 * none of the room. The composition stays apart and is merged in only for display.
 */
#include "engine/kit/TextEditBuffer.hpp"
#include "engine/kit/Utf8.hpp"

namespace engine {

size_t TextEditBuffer::length() const {
    return utf8::length(text_);
}

void TextEditBuffer::setText(std::string_view text) {
    text_ = utf8::sanitize(text, &dropped_);
    if (maxChars_ > 0) text_.resize(utf8::offsetOf(text_, maxChars_));
    caret_ = text_.size();
    composition_.clear();
}

void TextEditBuffer::setMaxChars(size_t n) {
    maxChars_ = n;
    // The limit counts code points, while the caret and size() count bytes, hence the conversion
    // through offsetOf.
    if (maxChars_ > 0 && length() > maxChars_) {
        text_.resize(utf8::offsetOf(text_, maxChars_));
        if (caret_ > text_.size()) caret_ = text_.size();
    }
}

bool TextEditBuffer::insert(std::string_view text) {
    // The composition goes even when nothing is inserted below.
    composition_.clear();
    std::string clean = utf8::sanitize(text, &dropped_);
    if (maxChars_ > 0) {
        size_t have = length();
        // With a limit of 5 and 4 characters present, room is 1 and "ab" goes in as "a"; a full
        // buffer leaves nothing and returns false.
        size_t room = have >= maxChars_ ? 0 : maxChars_ - have;
        clean.resize(utf8::offsetOf(clean, room));
    }
    if (clean.empty()) return false;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    return true;
}

bool TextEditBuffer::backspace() {
    if (caret_ == 0) return false;
    size_t from = utf8::previous(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (caret_ >= text_.size()) return false;
    size_t to = utf8::next(text_, caret_);
    text_.erase(caret_, to - caret_);
    return true;
}

bool TextEditBuffer::moveLeft() {
    size_t to = utf8::previous(text_, caret_);
    bool moved = to != caret_;
    caret_ = to;
    return moved;
}

bool TextEditBuffer::moveRight() {
    size_t to = utf8::next(text_, caret_);
    bool moved = to != caret_;
    caret_ = to;
    return moved;
}

bool TextEditBuffer::moveHome() {
    bool moved = caret_ != 0;
    caret_ = 0;
    return moved;
}

bool TextEditBuffer::moveEnd() {
    bool moved = caret_ != text_.size();
    caret_ = text_.size();
    return moved;
}

void TextEditBuffer::setComposition(std::string_view text) {
    composition_ = utf8::sanitize(text);
}

std::string TextEditBuffer::displayText() const {
    if (composition_.empty()) return text_;
    return text_.substr(0, caret_) + composition_ + text_.substr(caret_);
}

} // namespace engine
