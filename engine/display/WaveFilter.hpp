#pragma once
#include "engine/display/Filter.hpp"

#include <vector>

namespace engine {

class TextureSource;

// One wave of a WaveFilter. The picture is displaced up and down by
//   amplitude x gain x d x height x sin(2 pi x frequency x d - speed x t + phase)
// where d is the horizontal distance from `origin` (0 the left edge, 1 the right) in widths and
// t the time in seconds: the side at `origin` stays still (a flag's pole) and the wave grows
// towards the other side.
struct WaveSource {
    double origin = 0;
    double amplitude = 0.003;
    double frequency = 4; // waves across the width
    double speed = 10;    // radians a second
    double gain = 20;
    double phase = 0;
};

// Animated mesh distortion: the object is drawn into a texture and that texture onto a grid
// whose points move with the sum of the waves, lightly shaded along the slopes. Advance it with
// attachTo() (or advanceTime).
class WaveFilter : public Filter {
public:
    explicit WaveFilter(std::vector<WaveSource> sources, int columns = 24, int rows = 6);

    const std::vector<WaveSource>& sources() const { return sources_; }
    double time() const { return time_; }
    void advanceTime(double seconds) override;
    void draw(Painter& painter, DisplayObject& object) override;

    // The vertical displacement at (u, v) of the object's area, as a fraction of its height.
    double displacement(double u) const;

private:
    std::vector<WaveSource> sources_;
    int columns_;
    int rows_;
    double time_ = 0;
    CachedPicture content_;
};

} // namespace engine
