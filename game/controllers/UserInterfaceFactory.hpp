#pragma once
#include "engine/display/Rectangle.hpp"
#include "engine/display/Scale9Image.hpp"
#include "game/controllers/BaseController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DisplayObject;
class Image;
class ScrollBar;
class Sprite;
class TextField;
class TextInput;
class WaveFilter;
} // namespace engine

namespace game {

class BaseButton;

// Makes the system's widgets in its one style: text fields, shadows, buttons on nine-slice skins,
// toggles, check boxes, text inputs, scroll bars, nine-slice skins by texture id, the title board,
// the paper background, masked patterns and the flag's wave.
//
// Sizes are in percent of a layout rectangle (the visible viewport when none is given) when
// relSize is true, else in stage units; a font size in percent is a percent of the rectangle's
// height. getTF and getScale9Rect need no loaded asset; the other builders take their textures
// from the main asset manager.
class UserInterfaceFactory : public BaseController {
public:
    using OptRect = std::optional<engine::Rectangle>;

    static constexpr std::uint32_t TEXT_COLOR = 0x523C22;
    static constexpr std::uint32_t TITLE_COLOR = 0xB61509;
    static constexpr double SCALE9_TEXTURE_SCALE = 0.75;
    static constexpr const char* DEFAULT_FONT = "Myriad";

    // An untouchable text field, centred horizontally, coloured 0x523C22, shrinking its text to fit
    // its box. A textSize of 0 is 70 % of the box height.
    std::shared_ptr<engine::TextField> getTF(const std::string& text, double textSize = 0,
                                             double relWidth = 40, double relHeight = 40, bool relSize = true,
                                             const OptRect& rectangle = {},
                                             const std::string& font = DEFAULT_FONT) const;

    // A copy of the field in `color` at `alpha`, inserted into the source's parent just below it,
    // offset right and down by `distance` percent of the viewport's width. The copy does not follow
    // later changes of the source. A source without a parent gets a copy that is not inserted
    // (reported).
    std::shared_ptr<engine::TextField> addShadow(engine::TextField& sourceTF, double distance = 0.15,
                                                 std::uint32_t color = 0, double alpha = 0.7) const;

    // A button on the nine-slice skin (and disabled skin) with a bold white label. Without a label
    // box the label fills the button at 35 % of its height; with one (setButtonLabelRect) it fills
    // that box at 70 % of the box's height. The overlay texture, when given, lays stripes over the
    // skin, clipped by the mask's nine-slice. Validated, so its size and skins are final.
    std::shared_ptr<BaseButton> getDefaultButton(
        const std::string& label, double relWidth = 20, double relHeight = 8, bool relSize = true,
        const OptRect& rect = {}, const std::string& defaultSkin = "BaseButtonBlue",
        const std::string& disabledSkin = "BaseButtonDisabled", const std::string& font = "MyriadBoldCond",
        const std::string& overlayTexture = "", const std::string& overlayTextureMask = "accordionContentBg");
    // The label box of the default and toggle buttons made from now on, in fractions (x, y, width,
    // height) of the button; none centres the label again. Prefer ButtonLabelRectScope, which
    // also resets the box when a build stops half-way.
    void setButtonLabelRect(const OptRect& rect) { buttonLabelRect_ = rect; }
    const OptRect& buttonLabelRect() const { return buttonLabelRect_; }

    // Sets the label box for the buttons made in its lifetime and sets none when it ends.
    class [[nodiscard]] ButtonLabelRectScope {
    public:
        ButtonLabelRectScope(UserInterfaceFactory& factory, const engine::Rectangle& rect)
            : factory_(factory) {
            factory_.setButtonLabelRect(rect);
        }
        ~ButtonLabelRectScope() { factory_.setButtonLabelRect(std::nullopt); }
        ButtonLabelRectScope(const ButtonLabelRectScope&) = delete;
        ButtonLabelRectScope& operator=(const ButtonLabelRectScope&) = delete;

    private:
        UserInterfaceFactory& factory_;
    };
    ButtonLabelRectScope labelRectScope(const engine::Rectangle& rect) { return {*this, rect}; }

    // A default button showing the inactive skin normally (and disabled) and the active skin while
    // selected; its owner sets the selection, as a rule through a ButtonGroup.
    std::shared_ptr<BaseButton>
    getToggleButton(const std::string& label, double relWidth = 20, double relHeight = 8, bool relSize = true,
                    const OptRect& rect = {}, const std::string& activeSkin = "BaseButtonBlue",
                    const std::string& inactiveSkin = "BaseButtonDisabled",
                    const std::string& font = DEFAULT_FONT, const std::string& overlayTexture = "",
                    const std::string& overlayTextureMask = "accordionContentBg");
    // A check box that toggles on every tap, relHeight percent of the rectangle's height high.
    std::shared_ptr<BaseButton> getCheckBox(double relHeight = 4, const OptRect& rect = {});
    // A plain button on the skin.
    std::shared_ptr<BaseButton> getBaseButton(std::shared_ptr<engine::DisplayObject> skin);
    // A one-line text input on the nine-slice background, holding the text at first. A textSize of
    // 0 is 40 % of the box height.
    std::shared_ptr<engine::TextInput> getTextInput(const std::string& text, double textSize = 0,
                                                    double relWidth = 40, double relHeight = 40,
                                                    bool relSize = true, const OptRect& rectangle = {},
                                                    const std::string& background = "text_input_bg");
    // Makes a new vertical scroll bar on each call: a "vScrollBar" thumb on a "vScrollBarBg" track.
    std::function<std::shared_ptr<engine::ScrollBar>()> getScrollBarFactory();

    // The wooden title board with its plate and title, scaled to `width` percent of the rectangle's
    // width (the height is not used).
    std::shared_ptr<engine::Sprite> getTitle(double width, double height, const OptRect& rect,
                                             const std::string& title) const;
    // The paper panel of rect.width x rect.height percent of the viewport with an ornament in each
    // corner, 7.5 units from both edges; the rectangle's position is not used.
    std::shared_ptr<engine::Sprite> getPaperOrnamentBg(const engine::Rectangle& rect) const;
    // The tiled pattern shown only where the nine-slice mask is opaque, the image's size; not placed.
    std::shared_ptr<engine::Sprite> getPattern(const engine::DisplayObject& image,
                                               const std::string& patternTexture,
                                               const std::string& maskTexture) const;
    // The gentle two-wave flag effect, already moving with the main clock.
    std::shared_ptr<engine::WaveFilter> getWaveFilter() const;

    // The centre grid of a nine-slice texture id, in points. Throws std::invalid_argument with
    // "[IN-CODE ERROR] Scale9Texture error" for an id that is not in the table.
    static engine::Rectangle getScale9Rect(const std::string& textureID);
    // The texture of the id from the main asset manager with its grid. A texture the store lacks
    // is reported and the empty texture stands in.
    engine::Scale9Textures getScale9Texture(const std::string& textureID) const;
    // A nine-slice image of the id at texture scale 0.75.
    std::shared_ptr<engine::Scale9Image> getScale9Image(const std::string& textureID) const;

private:
    const LayoutController& layout() const;
    double percentWidth(double value, bool relSize, const OptRect& rect) const;
    double percentHeight(double value, bool relSize, const OptRect& rect) const;

    OptRect buttonLabelRect_;
    std::shared_ptr<engine::Texture> texture(const std::string& id) const;
    std::shared_ptr<engine::Image> image(const std::string& id) const;
};

} // namespace game
