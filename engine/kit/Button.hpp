#pragma once
#include "engine/display/TextField.hpp"
#include "engine/kit/Control.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class TouchEvent;

// A button: a skin per state, an optional icon and a text label laid out inside its padding.
// TRIGGERED goes out when a touch that began on the button ends over it and no scroller (or
// other control) has claimed the touch meanwhile. In toggle mode a trigger flips isSelected
// first; every change of isSelected dispatches CHANGE. Skins and the label's text field come
// from whoever builds the button; an unset state skin falls back to the default skin (selected
// states first to the default selected skin, then to the unselected skins; a disabled selected
// button to the disabled skin before the default selected one). Icons follow the same rules.
class Button : public Control {
public:
    enum class State { Up, Down, Hover, Disabled };
    enum class IconPosition { Left, Right, Top, Bottom };

    Button();

    State currentState() const { return state_; }

    void setDefaultSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(false, std::nullopt, std::move(skin));
    }
    void setUpSkin(std::shared_ptr<DisplayObject> skin) { setSkin(false, State::Up, std::move(skin)); }
    void setDownSkin(std::shared_ptr<DisplayObject> skin) { setSkin(false, State::Down, std::move(skin)); }
    void setHoverSkin(std::shared_ptr<DisplayObject> skin) { setSkin(false, State::Hover, std::move(skin)); }
    void setDisabledSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(false, State::Disabled, std::move(skin));
    }
    void setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(true, std::nullopt, std::move(skin));
    }
    void setSelectedUpSkin(std::shared_ptr<DisplayObject> skin) { setSkin(true, State::Up, std::move(skin)); }
    void setSelectedDownSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(true, State::Down, std::move(skin));
    }
    void setSelectedHoverSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(true, State::Hover, std::move(skin));
    }
    void setSelectedDisabledSkin(std::shared_ptr<DisplayObject> skin) {
        setSkin(true, State::Disabled, std::move(skin));
    }
    const std::shared_ptr<DisplayObject>& defaultSkin() const { return skins_[0][kDefault]; }
    // The skin shown now (after validation).
    const std::shared_ptr<DisplayObject>& currentSkin() const { return currentSkin_; }

    void setDefaultIcon(std::shared_ptr<DisplayObject> icon) {
        setIcon(false, std::nullopt, std::move(icon));
    }
    void setDownIcon(std::shared_ptr<DisplayObject> icon) { setIcon(false, State::Down, std::move(icon)); }
    void setDisabledIcon(std::shared_ptr<DisplayObject> icon) {
        setIcon(false, State::Disabled, std::move(icon));
    }
    void setDefaultSelectedIcon(std::shared_ptr<DisplayObject> icon) {
        setIcon(true, std::nullopt, std::move(icon));
    }
    const std::shared_ptr<DisplayObject>& currentIcon() const { return currentIcon_; }

    const std::string& label() const { return label_; }
    void setLabel(std::string text);
    // The text field that shows the label, styled by the builder. Its box is set to the room
    // left inside the padding; without one a plain field is made for a non-empty label.
    void setLabelField(std::shared_ptr<TextField> field);
    const std::shared_ptr<TextField>& labelField() const { return labelField_; }

    // Where the icon and label sit inside the padding.
    HAlign horizontalAlign() const { return hAlign_; }
    void setHorizontalAlign(HAlign a);
    VAlign verticalAlign() const { return vAlign_; }
    void setVerticalAlign(VAlign a);
    IconPosition iconPosition() const { return iconPosition_; }
    void setIconPosition(IconPosition p);
    double gap() const { return gap_; }
    void setGap(double g);
    void setPadding(double all) { setPadding(all, all, all, all); }
    void setPadding(double top, double right, double bottom, double left);
    double paddingTop() const { return padding_[0]; }
    double paddingRight() const { return padding_[1]; }
    double paddingBottom() const { return padding_[2]; }
    double paddingLeft() const { return padding_[3]; }

    bool isToggle() const { return toggle_; }
    void setIsToggle(bool toggle) { toggle_ = toggle; }
    bool isSelected() const { return selected_; }
    virtual void setIsSelected(bool selected);

    void setIsEnabled(bool enabled) override;
    void destroy() override;

protected:
    void draw() override;
    void removedFromStage() override;
    // A completed tap: toggles (in toggle mode), then dispatches TRIGGERED.
    virtual void trigger();

private:
    static constexpr size_t kDefault = 4; // after the four states
    using SkinSet = std::array<std::shared_ptr<DisplayObject>, 5>;

    void setSkin(bool selected, std::optional<State> state, std::shared_ptr<DisplayObject> skin);
    void setIcon(bool selected, std::optional<State> state, std::shared_ptr<DisplayObject> icon);
    std::shared_ptr<DisplayObject> pickFrom(const std::array<SkinSet, 2>& sets) const;
    void showOnly(std::shared_ptr<DisplayObject>& current, const std::shared_ptr<DisplayObject>& next,
                  size_t index);
    void setState(State s);
    void onTouch(TouchEvent& e);
    bool isOver(double globalX, double globalY);
    void resetPress();
    void remember(const std::shared_ptr<DisplayObject>& o);
    Point originalSize(const std::shared_ptr<DisplayObject>& o) const;
    void layoutContent();

    std::array<SkinSet, 2> skins_;
    std::array<SkinSet, 2> icons_;
    std::shared_ptr<DisplayObject> currentSkin_;
    std::shared_ptr<DisplayObject> currentIcon_;
    std::vector<std::pair<std::weak_ptr<DisplayObject>, Point>> originalSizes_;
    std::string label_;
    std::shared_ptr<TextField> labelField_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    IconPosition iconPosition_ = IconPosition::Left;
    double gap_ = 0;
    std::array<double, 4> padding_{0, 0, 0, 0};
    bool toggle_ = false;
    bool selected_ = false;
    State state_ = State::Up;
    uint64_t pressId_ = 0;
    bool hovered_ = false;
    Subscription touch_;
};

} // namespace engine
