#pragma once
#include "engine/display/DisplayObject.hpp"

#include <array>

namespace engine {

// A solid rectangle from (0, 0) to its size, one colour or one per corner.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF);

    // The colour of all corners (reads the top left one).
    uint32_t color() const { return colors_[0]; }
    void setColor(uint32_t rgb);
    // Corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    uint32_t vertexColor(int corner) const;
    void setVertexColor(int corner, uint32_t rgb);

    // The unscaled size.
    double quadWidth() const { return width_; }
    double quadHeight() const { return height_; }

    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    void setQuadSize(double w, double h);

private:
    double width_;
    double height_;
    std::array<uint32_t, 4> colors_;
};

} // namespace engine
