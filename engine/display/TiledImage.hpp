#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

#include <memory>

namespace engine {

// A texture repeated over an area from its top left corner; the last row and column are cut.
// Setting width or height resizes the area.
class TiledImage : public DisplayObject {
public:
    TiledImage(std::shared_ptr<Texture> texture, double width, double height, double textureScale = 1);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    double textureScale() const { return textureScale_; }
    void setTextureScale(double scale);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    std::shared_ptr<Texture> texture_;
    double textureScale_;
    double width_;
    double height_;
    uint32_t color_ = 0xFFFFFF;
    bool smoothing_ = true;
};

} // namespace engine
