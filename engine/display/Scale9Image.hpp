#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

#include <memory>

namespace engine {

// A texture and the grid that cuts it in nine: the grid is the stretchable centre, in the
// texture's points.
struct Scale9Textures {
    std::shared_ptr<Texture> texture;
    Rectangle grid;
};

// A nine-slice picture: corners keep their size (times the texture scale), edges stretch along
// one axis, the centre along both. Setting width or height resizes it (tweenable). When the size
// is smaller than the corners, the corners shrink to fit.
class Scale9Image : public DisplayObject {
public:
    explicit Scale9Image(Scale9Textures textures, double textureScale = 1);

    const Scale9Textures& textures() const { return textures_; }
    void setTextures(Scale9Textures textures);
    double textureScale() const { return textureScale_; }
    void setTextureScale(double scale);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    // The unscaled size.
    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    Scale9Textures textures_;
    double textureScale_;
    double width_;
    double height_;
    uint32_t color_ = 0xFFFFFF;
    bool smoothing_ = true;
};

} // namespace engine
