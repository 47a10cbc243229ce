/*
 * Draws a texture stretched to the quad's size; a null texture is replaced by the empty one, so
 * `texture_` can be used without a check.
 */
#include "engine/display/Image.hpp"
#include "engine/render/Painter.hpp"

namespace engine {

// The Quad base is initialised before `texture_`, so the size is read before the pointer is moved
// away.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 1, texture ? texture->height() : 1),
      texture_(texture ? std::move(texture) : Texture::empty()) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = texture ? std::move(texture) : Texture::empty();
}

void Image::readjustSize() {
    setQuadSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter) {
    // The stored pixels sit inside the frame; the quad's size stretches the frame.
    double sx = texture_->width() > 0 ? quadWidth() / texture_->width() : 1;
    double sy = texture_->height() > 0 ? quadHeight() / texture_->height() : 1;
    double fx = 0, fy = 0;
    if (const auto& f = texture_->frame()) {
        // A frame x of -5, in a quad twice the texture's width, starts the pixels 10 units in.
        fx = -f->x;
        fy = -f->y;
    }
    Rectangle r{fx * sx, fy * sy, texture_->storedWidth() * sx, texture_->storedHeight() * sy};
    painter.drawTexture(*texture_, r, 0, 0, 1, 1, color(), smoothing_);
}

} // namespace engine
