#pragma once
#include "engine/render/BlendMode.hpp"

#include <cstdint>
#include <string>

namespace engine {

// How an emitter makes and moves particles. Lengths are in the emitter's units, times in seconds,
// angles in radians (0 points right, positive turns clockwise on screen).
struct ParticleConfig {
    double emissionRate = 60; // particles a second while emitting
    int maxParticles = 300;
    double lifespan = 1, lifespanVariance = 0.25;
    double speed = 120, speedVariance = 40;
    double angle = -1.5707963267948966, angleVariance = 0.6; // up, spread either side
    double gravityX = 0, gravityY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0; // birth area, either side of the emitter
    double startSize = 16, startSizeVariance = 4, endSize = 4, endSizeVariance = 0;
    double startAlpha = 1, endAlpha = 0;
    uint32_t startColor = 0xFFFFFF, endColor = 0xFFFFFF;
    double rotationSpeed = 0, rotationSpeedVariance = 0;
    BlendMode blendMode = BlendMode::Add;

    // Reads the attributes of a <particles .../> element with the field names above (colours as
    // 0xRRGGBB or #RRGGBB, blendMode by name); other fields keep their defaults. On a bad
    // document, or bad values, `error` says what was wrong and the defaults stand for them.
    static ParticleConfig fromXml(const std::string& xml, std::string* error = nullptr);
};

} // namespace engine
