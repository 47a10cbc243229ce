#pragma once
#include "engine/assets/Bitmap.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The pixels behind one or more textures: a decoded bitmap waiting for (or kept beside) its GPU
// copy, or a render target that exists only on the GPU. Renderers find their GPU copy by id().
class TextureSource : public std::enable_shared_from_this<TextureSource> {
public:
    // Mipmaps: a chain of halved copies that renderers pick from when the picture is drawn small.
    // With premultiply, the kept pixels (and the chain) are premultiplied by their alpha, ready for
    // renderers that upload them so: made on a worker, their upload is then a plain copy. Only for
    // pixels that nobody but a renderer reads.
    static std::shared_ptr<TextureSource> fromBitmap(Bitmap bitmap, bool mipmaps = false,
                                                     bool premultiply = false);
    // A GPU-only surface of the given pixel size that the renderer draws into.
    static std::shared_ptr<TextureSource> renderTarget(int width, int height);

    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    // Render targets hold premultiplied colours (that is what blending into them produces).
    bool premultiplied() const { return renderTarget_; }

    // The CPU copy, or null (render targets, or pixels released after upload).
    const Bitmap* pixels() const { return pixels_ ? pixels_.get() : nullptr; }
    std::shared_ptr<const Bitmap> sharedPixels() const { return pixels_; }
    // Whether those pixels are premultiplied by their alpha (fromBitmap with premultiply).
    bool pixelsPremultiplied() const { return pixelsPremultiplied_; }
    // Whether the CPU copy stays after the GPU copy is made (default: yes).
    bool keepsPixels() const { return keepPixels_; }
    void setKeepPixels(bool keep);
    // Called by a renderer once its GPU copy exists.
    void uploaded() const;

    // Pictures drawn into on the CPU after their upload (glyph pages): write through
    // editablePixels(), then tell pixelsChanged() the rectangle; renderers whose copy is of an
    // older version() send changedSince() again. Null for render targets and released pixels.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Bitmap* editablePixels() { return renderTarget_ ? nullptr : pixels_.get(); }
    void pixelsChanged(int x, int y, int w, int h);
    // What changed after `version` (the whole picture when that is older than what is kept),
    // and marking everything up to now as sent.
    Region changedSince(uint64_t version) const;
    void changesSent() const;

    size_t mipLevelCount() const { return mips_.size(); }
    // Level 1 is half the size of this source, level 2 a quarter, ...; 0 or out of range: this.
    const TextureSource& mipLevel(size_t level) const;

    // Bumped when a render target is drawn again, or pixels change, so cached copies know they
    // are stale.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // Sources destroyed since the program began (renderers free GPU copies when it moves).
    static uint64_t releasedCount();

private:
    TextureSource(int width, int height, bool target);

    uint64_t id_;
    int width_;
    int height_;
    bool renderTarget_;
    bool keepPixels_ = true;
    bool pixelsPremultiplied_ = false;
    uint64_t version_ = 0;
    mutable uint64_t sentVersion_ = 0; // changed_ holds every change after this version
    mutable Region changed_;
    mutable std::shared_ptr<Bitmap> pixels_;
    std::vector<std::shared_ptr<TextureSource>> mips_;
};

} // namespace engine
