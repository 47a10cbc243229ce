#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/core/TaskHandle.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/ParticleConfig.hpp"

#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace engine {

class Juggler;

// A particle emitter: particles of one texture are born at the emitter (within the birth area),
// fly with a speed and direction, fall with gravity, and change size, colour and alpha over their
// life. Particles live in the system's units, so moving the emitter leaves the flying ones where
// they are. It does not take touches. Dispatches DisplayEvent::COMPLETE when a timed emission
// has ended and its last particle died.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(std::shared_ptr<Texture> texture, ParticleConfig config);
    ~ParticleSystem() override;

    ParticleConfig& config() { return config_; }
    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterPosition(double x, double y);

    // Emits for the given time (forever by default).
    void start(double duration = std::numeric_limits<double>::infinity());
    // Stops emitting; the flying particles live on unless cleared.
    void stop(bool clear = false);
    void clear();
    bool isEmitting() const { return emitTime_ > 0; }
    size_t numParticles() const { return particles_.size(); }

    void advanceTime(double seconds);
    void attachTo(Juggler& juggler);
    void detach();
    void setSeed(unsigned seed) { random_.seed(seed); }

    void render(Painter& painter) override;
    void dispose() override;

protected:
    Rectangle localBounds() const override;

private:
    struct Particle {
        double x, y, vx, vy;
        double age, life;
        double startSize, endSize;
        double rotation, spin;
    };
    double vary(double base, double variance);
    void emitOne();

    std::shared_ptr<Texture> texture_;
    ParticleConfig config_;
    std::vector<Particle> particles_;
    double emitterX_ = 0, emitterY_ = 0;
    double emitTime_ = 0;
    double emitCarry_ = 0;
    bool timed_ = false;
    std::mt19937 random_{12345};
    TaskHandle ticking_;
};

} // namespace engine
