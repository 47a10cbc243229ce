#pragma once
#include "engine/core/TaskHandle.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/Control.hpp"
#include "engine/kit/TapTracker.hpp"
#include "engine/kit/TextEditBuffer.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TouchEvent;

// A single-line text field the player types into. A tap gives it the keyboard focus (opening the
// on-screen keyboard where the platform has one) and puts the caret at the tapped place; a press
// anywhere else on the stage takes the focus away. While focused it takes the text typed on the
// stage (UTF-8; the input method's composition, from KeyboardFocus, shown underlined at the
// caret) and the editing keys: backspace, delete, left, right, home, end, and return, which
// dispatches ENTER.
// CHANGE goes out on every change of the text, FOCUS_IN and FOCUS_OUT with the focus. Text
// beyond the maximum length is cut; malformed input is left out and reported.
class TextInput : public Control {
public:
    TextInput();

    const std::string& text() const { return buffer_.text(); }
    void setText(std::string_view text);
    // 0: no limit.
    size_t maxChars() const { return buffer_.maxChars(); }
    void setMaxChars(size_t n);
    const std::string& composition() const { return buffer_.composition(); }
    size_t caretIndex() const { return buffer_.caret(); }

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin) { setSkin(0, std::move(skin)); }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) { setSkin(1, std::move(skin)); }
    void setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> skin) { setSkin(2, std::move(skin)); }
    const std::shared_ptr<DisplayObject>& currentBackground() const { return current_; }

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);
    void setPadding(double all) { setPadding(all, all, all, all); }
    void setPadding(double top, double right, double bottom, double left);

    bool hasFocus() const { return focused_; }
    void setFocus();
    void clearFocus();

    // Keyboard input (the stage's text and key events while focused). pressKey takes SDL key
    // codes and tells whether the key was used.
    void insertText(std::string_view utf8);
    void setComposition(std::string_view utf8);
    bool pressKey(SDL_Keycode key);

    void setIsEnabled(bool enabled) override;
    void destroy() override;

protected:
    void draw() override;
    void removedFromStage() override;

private:
    friend class KeyboardFocus;

    void setSkin(size_t slot, std::shared_ptr<DisplayObject> skin);
    void focusGained();
    void focusLost();
    void onTouch(TouchEvent& e);
    void edited(bool changed);
    double textWidth(std::string_view text) const;
    size_t caretAt(double localX) const;
    Rectangle textArea() const;

    TextEditBuffer buffer_;
    std::array<std::shared_ptr<DisplayObject>, 3> skins_;
    std::array<Point, 3> skinSizes_;
    std::shared_ptr<DisplayObject> current_;
    std::shared_ptr<Sprite> textLayer_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Quad> caret_;
    std::shared_ptr<Quad> underline_;
    std::string fontName_ = "Helvetica";
    double fontSize_ = 12;
    uint32_t color_ = 0x000000;
    std::array<double, 4> padding_{2, 4, 2, 4};
    double scrollX_ = 0;
    bool focused_ = false;
    bool caretOn_ = true;
    TaskHandle blink_;
    TapTracker tap_;
    Subscription touch_;
    Subscription stageTouch_;
    Subscription stageText_;
    Subscription stageKeys_;
};

} // namespace engine
