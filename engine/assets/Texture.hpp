#pragma once
#include "engine/assets/TextureSource.hpp"
#include "engine/display/Rectangle.hpp"

#include <memory>
#include <optional>

namespace engine {

// A picture to draw: a region of a texture source, with a scale factor (source pixels per point)
// and an optional trim frame. Sizes are in points. Textures are immutable and shared.
//
// Trim frame: a picture stored without its transparent margins keeps its full size in `frame`:
// frame.x and frame.y are the offset of the full picture's corner from the stored pixels (zero
// or negative), frame.width and frame.height its full size, all in points.
// Rotated: the region holds the picture turned 90 degrees clockwise (region width = picture height).
class Texture {
public:
    struct Description {
        std::shared_ptr<TextureSource> source;
        Rectangle region;               // in source pixels; empty means the whole source
        std::optional<Rectangle> frame; // in points
        double scale = 1;
        bool rotated = false;
    };

    explicit Texture(Description d);

    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1, bool mipmaps = false);
    static std::shared_ptr<Texture> fromSource(std::shared_ptr<TextureSource> source, double scale = 1);
    // 1x1 transparent.
    static std::shared_ptr<Texture> empty();

    // Full size in points (the frame when trimmed).
    double width() const;
    double height() const;
    // Size of the stored pixels, unrotated, in points.
    double storedWidth() const;
    double storedHeight() const;

    const std::shared_ptr<TextureSource>& source() const { return source_; }
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    double scale() const { return scale_; }
    bool rotated() const { return rotated_; }

    // Source texture coordinates (0..1) of a point (u, v) of the stored picture, unrotated, 0..1.
    void sourceUV(double u, double v, float& su, float& sv) const;
    // The source pixel under a point of the picture's full frame (points); nullopt outside the stored
    // pixels (the trimmed margins included).
    std::optional<Point> sourcePixelAt(const Point& local) const;

private:
    std::shared_ptr<TextureSource> source_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    double scale_;
    bool rotated_;
};

} // namespace engine
