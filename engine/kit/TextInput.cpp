/*
 * Joins a TextEditBuffer, which holds the text and caret, to a clipped layer that shows them.
 * Setters, keys and taps change the buffer or a style and invalidate; draw() then measures,
 * scrolls and places everything, so scrollX_ changes only there. setFocus() and clearFocus()
 * merely ask KeyboardFocus, while focusGained() and focusLost() change focused_ and hold or drop
 * the stage subscriptions. Text edits finish in edited(), which decides whether CHANGE goes out.
 */
#include "engine/kit/TextInput.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/FontCache.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/KeyboardEvent.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextLayout.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KeyboardFocus.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 0.53;
constexpr double kCaretHeight = 1.15; // times the font size

} // namespace

TextInput::TextInput() {
    textLayer_ = std::make_shared<Sprite>();
    textLayer_->setTouchable(false);
    field_ = std::make_shared<TextField>(0, 0, "", fontName_, fontSize_, color_);
    field_->setWordWrap(false);
    field_->setHAlign(HAlign::Left);
    field_->setVAlign(VAlign::Center);
    caret_ = std::make_shared<Quad>(1, fontSize_ * kCaretHeight, color_);
    caret_->setVisible(false);
    underline_ = std::make_shared<Quad>(1, 1, color_);
    underline_->setVisible(false);
    textLayer_->setName("textLayer");
    field_->setName("text");
    caret_->setName("caret");
    // Child order is drawing order: underline and caret lie over the text, and draw() puts the
    // background below this layer.
    textLayer_->addChild(field_);
    textLayer_->addChild(underline_);
    textLayer_->addChild(caret_);
    addChild(textLayer_);
    touch_ = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

void TextInput::setText(std::string_view text) {
    // A copy, because CHANGE depends on comparing the text before and after; setting the same text
    // again sends none.
    std::string before = buffer_.text();
    buffer_.setText(text);
    if (buffer_.droppedBadInput())
        reportError("TextInput", "malformed or control characters in the text were left out");
    edited(buffer_.text() != before);
}

void TextInput::setMaxChars(size_t n) {
    std::string before = buffer_.text();
    buffer_.setMaxChars(n);
    edited(buffer_.text() != before);
}

void TextInput::setSkin(size_t slot, std::shared_ptr<DisplayObject> skin) {
    if (skins_[slot] == skin) return;
    // The skin on show has to leave the display list before its slot is overwritten; draw() then
    // picks a skin anew.
    if (skins_[slot] && skins_[slot] == current_) {
        current_->removeFromParent();
        current_.reset();
    }
    skins_[slot] = std::move(skin);
    // Measured now, because draw() stretches the skin to the control's size, and measuring it
    // later would turn that stretched size into the new default.
    if (skins_[slot]) skinSizes_[slot] = {skins_[slot]->width(), skins_[slot]->height()};
    invalidate(Invalid::Skin);
}

void TextInput::setFontName(std::string name) {
    fontName_ = std::move(name);
    invalidate(Invalid::Styles);
}

void TextInput::setFontSize(double size) {
    if (!std::isfinite(size) || size <= 0) {
        reportError("TextInput", "font size must be a positive number; ignored");
        return;
    }
    fontSize_ = size;
    invalidate(Invalid::Styles);
}

void TextInput::setColor(uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    invalidate(Invalid::Styles);
}

void TextInput::setPadding(double top, double right, double bottom, double left) {
    // Negative, infinite and NaN paddings become 0.
    for (double* p : {&top, &right, &bottom, &left})
        if (!std::isfinite(*p) || *p < 0) *p = 0;
    padding_ = {top, right, bottom, left};
    invalidate(Invalid::Layout);
}

// ---- focus -----------------------------------------------------------------------------------

void TextInput::setFocus() {
    if (!isEnabled() || isDestroyed() || !stage()) return;
    KeyboardFocus::instance().focus(*this);
}

void TextInput::clearFocus() {
    KeyboardFocus::instance().release(*this);
}

void TextInput::focusGained() {
    // Makes a repeated call harmless: no second blink task and no second FOCUS_IN.
    if (focused_) return;
    focused_ = true;
    caretOn_ = true;
    // The blink task holds only a weak pointer, so it does not keep the field alive, and it
    // returns false once the field is gone.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    double elapsed = 0;
    blink_ = juggler().animate(owner(), [weak, elapsed](double seconds) mutable {
        auto self = std::static_pointer_cast<TextInput>(weak.lock());
        if (!self) return false;
        elapsed += seconds;
        if (elapsed >= kBlinkSeconds) {
            // Keeps the remainder so that the rhythm does not drift: 0.6 s leaves 0.07. A long
            // frame of 1.2 s leaves 0.14 and still toggles just once.
            elapsed = std::fmod(elapsed, kBlinkSeconds);
            self->caretOn_ = !self->caretOn_;
            self->caret_->setVisible(self->focused_ && self->caretOn_);
        }
        return true;
    });
    if (Stage* s = stage()) {
        stageTouch_ = s->addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
            auto* t = dynamic_cast<TouchEvent*>(&e);
            if (!t) return;
            for (const Touch& touch : t->touches())
                if (touch.phase == TouchPhase::Began && !touch.isTouching(this)) {
                    clearFocus();
                    return;
                }
        });
        stageText_ = s->on<TextInputEvent>(TextInputEvent::TEXT_INPUT,
                                           [this](TextInputEvent& e) { insertText(e.text()); });
        stageKeys_ = s->on<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                                          [this](KeyboardEvent& e) { pressKey(e.keyCode()); });
    }
    invalidate(Invalid::State);
    // A listener may drop the last outside reference to the field; this one keeps it alive until
    // the dispatch returns.
    auto keepAlive = weak_from_this().lock();
    dispatchEventWith(KitEvent::FOCUS_IN);
}

void TextInput::focusLost() {
    if (!focused_) return;
    focused_ = false;
    // Blinking, stage input and the composition all end before FOCUS_OUT goes out, so its
    // listeners find the field already at rest. An unfinished composition is discarded, not
    // inserted.
    blink_.cancel();
    stageTouch_.reset();
    stageText_.reset();
    stageKeys_.reset();
    buffer_.setComposition("");
    invalidate(Invalid::State);
    auto keepAlive = weak_from_this().lock();
    dispatchEventWith(KitEvent::FOCUS_OUT);
}

void TextInput::setIsEnabled(bool enabled) {
    if (!enabled) clearFocus();
    Control::setIsEnabled(enabled);
}

void TextInput::removedFromStage() {
    tap_.reset();
    clearFocus();
}

void TextInput::destroy() {
    if (isDestroyed()) return;
    // The focus is given up before Control::destroy(). The task and subscriptions are dropped here
    // as well, so none of them depends on what release() does.
    clearFocus();
    blink_.cancel();
    stageTouch_.reset();
    stageText_.reset();
    stageKeys_.reset();
    skins_ = {};
    current_.reset();
    Control::destroy();
}

void TextInput::onTouch(TouchEvent& e) {
    auto keepAlive = weak_from_this().lock();
    if (!isEnabled() || isDestroyed()) {
        tap_.reset();
        return;
    }
    const Touch* tap = tap_.onTouch(e, *this);
    if (!tap) return;
    // Measured before taking the focus, against the text and scroll position that the player
    // tapped on.
    size_t at = caretAt(tap->getLocation(this).x);
    setFocus();
    // The buffer has no direct way to place the caret, so it steps from the start in whole
    // characters. moveRight() returns false at the end, which stops the loop even if the text has
    // become shorter than the offset.
    buffer_.moveHome();
    while (buffer_.caret() < at && buffer_.moveRight()) {
    }
    invalidate(Invalid::Data);
}

// ---- editing ---------------------------------------------------------------------------------

void TextInput::edited(bool changed) {
    // Redraws even when the text is the same, since an insert that adds nothing still clears the
    // composition.
    invalidate(Invalid::Data);
    if (!changed) return;
    auto keepAlive = weak_from_this().lock();
    dispatchEventWith(KitEvent::CHANGE);
}

void TextInput::insertText(std::string_view utf8) {
    bool changed = buffer_.insert(utf8);
    if (buffer_.droppedBadInput())
        reportError("TextInput", "malformed or control characters in the input were left out");
    edited(changed);
}

void TextInput::setComposition(std::string_view utf8) {
    buffer_.setComposition(utf8);
    invalidate(Invalid::Data);
}

bool TextInput::pressKey(SDL_Keycode key) {
    if (!buffer_.composition().empty()) return false; // the input method is editing
    switch (key) {
    case SDLK_BACKSPACE:
        edited(buffer_.backspace());
        return true;
    case SDLK_DELETE:
        edited(buffer_.deleteForward());
        return true;
    case SDLK_LEFT:
        // Caret keys count as used even at the end of the text, where nothing moves.
        buffer_.moveLeft();
        break;
    case SDLK_RIGHT:
        buffer_.moveRight();
        break;
    case SDLK_HOME:
        buffer_.moveHome();
        break;
    case SDLK_END:
        buffer_.moveEnd();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
        auto keepAlive = weak_from_this().lock();
        dispatchEventWith(KitEvent::ENTER);
        return true;
    }
    default:
        return false;
    }
    // Shows the caret at once after a move, even if it was in the dark half of a blink.
    caretOn_ = true;
    invalidate(Invalid::Data);
    return true;
}

// ---- drawing ---------------------------------------------------------------------------------

double TextInput::textWidth(std::string_view text) const {
    if (text.empty()) return 0;
    // Measures with the font at its size in device pixels and scales the result back: size 12 at
    // scale 2 uses a 24 px font, and a 60 px line counts as 30. Without a font every width is 0.
    double scale = stage() ? stage()->contentScale() : 1;
    if (!(scale > 0)) scale = 1;
    std::string file = FontTable::instance().fileFor(fontName_, false);
    int px = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    auto font = file.empty() ? nullptr : FontCache::instance().get(file, px);
    return font ? TextLayout::lineWidth(*font, text) / scale : 0;
}

Rectangle TextInput::textArea() const {
    return {padding_[3], padding_[0], std::max(0.0, actualWidth() - padding_[1] - padding_[3]),
            std::max(0.0, actualHeight() - padding_[0] - padding_[2])};
}

size_t TextInput::caretAt(double localX) const {
    Rectangle area = textArea();
    // Undoes what draw() does to place the text: takes off the area's left edge and adds the
    // scroll.
    double x = localX - area.x + scrollX_;
    const std::string& t = buffer_.text();
    size_t best = 0;
    double bestDistance = INFINITY;
    // Tries each code point boundary, the end of the text included, which is why the exit test
    // comes after measuring. With boundaries at 0, 6 and 12 and x at 8, the distances are 8, 2 and
    // 4, so the caret goes after the first character. On a tie the earlier boundary stays.
    for (size_t at = 0;; at = utf8::next(t, at)) {
        double d = std::abs(textWidth(std::string_view(t).substr(0, at)) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
        if (at >= t.size()) break;
    }
    return best;
}

void TextInput::draw() {
    // Disabled wins over focused, but only when its skin is set; a state without a skin of its own
    // falls back to slot 0.
    size_t slot = !isEnabled() && skins_[1] ? 1 : focused_ && skins_[2] ? 2 : 0;
    if (current_ != skins_[slot]) {
        if (current_) current_->removeFromParent();
        current_ = skins_[slot];
        if (current_) addChildAt(current_, 0);
    }
    Point skin = current_ ? skinSizes_[slot] : Point{};
    double lineH = fontSize_ * kCaretHeight;
    // The default size is the larger of the skin and the text's needs. Without a skin and with the
    // initial styles that is 12 * 8 + 8 = 104 wide and 13.8 + 4 = 17.8 high.
    double w = pick(explicitWidth(), std::max(skin.x, fontSize_ * 8 + padding_[1] + padding_[3]));
    double h = pick(explicitHeight(), std::max(skin.y, lineH + padding_[0] + padding_[2]));
    // Has to come before textArea(), which reads the actual size.
    setActualSize(w, h);
    if (current_) {
        current_->setWidth(w);
        current_->setHeight(h);
        current_->setPosition(0, 0);
    }

    Rectangle area = textArea();
    textLayer_->setClipRect(area);
    field_->setFontName(fontName_);
    field_->setFontSize(fontSize_);
    field_->setColor(color_);
    std::string shown = buffer_.displayText();
    field_->setText(shown);
    std::string_view before = std::string_view(buffer_.text()).substr(0, buffer_.caret());
    // The caret stands behind the composition, though the buffer's caret offset lies before it.
    double caretX = textWidth(before) + textWidth(buffer_.composition());
    double full = textWidth(shown);
    // Scrolls just far enough to show the caret: in an area 100 wide, a caret at 150 gives a
    // scroll of 51 and stands at 99, leaving room for its width of 1. The next line does the same
    // at the left edge.
    if (caretX - scrollX_ > area.width - 1) scrollX_ = caretX - area.width + 1;
    if (caretX < scrollX_) scrollX_ = caretX;
    // Pulls the text back when it has become shorter, so no needless blank stays at the right;
    // text that fits is not scrolled.
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, full - area.width + 1));
    field_->setWidth(std::max(area.width, full + 2));
    field_->setHeight(area.height);
    field_->setPosition(area.x - scrollX_, area.y);

    caret_->setColor(color_);
    caret_->setHeight(lineH);
    caret_->setPosition(area.x - scrollX_ + caretX, area.y + (area.height - lineH) / 2);
    caret_->setVisible(focused_ && caretOn_);
    bool composing = !buffer_.composition().empty();
    underline_->setVisible(focused_ && composing);
    if (composing) {
        double start = textWidth(before);
        underline_->setColor(color_);
        // Spans the composition alone, from the buffer's caret to the end of the composed text.
        underline_->setWidth(std::max(1.0, caretX - start));
        underline_->setHeight(1);
        underline_->setPosition(area.x - scrollX_ + start, caret_->y() + lineH - 1);
    }
}

} // namespace engine
