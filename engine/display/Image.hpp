#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/Quad.hpp"

#include <memory>

namespace engine {

// A texture drawn at its size in points, tinted by its colour. A trimmed texture keeps its full
// frame as the image's size.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    // Bilinear filtering when scaled (default) or nearest pixel.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    bool smoothing_ = true;
};

} // namespace engine
