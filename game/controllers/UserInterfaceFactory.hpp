#pragma once
#include "engine/display/Rectangle.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/wiring/Injectable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DisplayObject;
class Image;
class Sprite;
class TextField;
class WaveFilter;
} // namespace engine

namespace game {

class AssetsController;
class LayoutController;

// Makes the system's widgets in its one style: text fields, shadows, nine-slice skins by texture
// id, the title board, the paper background, masked patterns and the flag's wave.
//
// Sizes are in percent of a layout rectangle (the visible viewport when none is given) when
// relSize is true, else in stage units; a font size in percent is a percent of the rectangle's
// height. getTF and getScale9Rect need no loaded asset; the other builders take their textures
// from the main asset manager.
class UserInterfaceFactory : public engine::Injectable {
public:
    using OptRect = std::optional<engine::Rectangle>;

    static constexpr std::uint32_t TEXT_COLOR = 0x523C22;
    static constexpr std::uint32_t TITLE_COLOR = 0xB61509;
    static constexpr double SCALE9_TEXTURE_SCALE = 0.75;
    static constexpr const char* DEFAULT_FONT = "Myriad";

    void inject(engine::Container& container) override;
    // For use before the container has started (and in tests).
    void setServices(LayoutController* layout, AssetsController* assets) {
        layoutController = layout;
        assetsController = assets;
    }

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

    LayoutController* layoutController = nullptr;
    AssetsController* assetsController = nullptr;

private:
    const LayoutController& layout() const;
    std::shared_ptr<engine::Texture> texture(const std::string& id) const;
    std::shared_ptr<engine::Image> image(const std::string& id) const;
};

} // namespace game
