/*
 * Simulates and draws a cloud of textured particles. Control comes in through start() and stop(),
 * which set the remaining emission time. Each advanceTime() step then moves the living particles,
 * drops the dead, emits new ones and reports the end of a timed run. attachTo() lets a juggler
 * drive those steps, while render() turns the current list into one mesh without changing it.
 * Texture, blend mode, colours and alphas are shared by the whole system; the other traits are
 * drawn per particle at birth.
 */
#include "engine/display/ParticleSystem.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Blends two RGB colours channel by channel, rounding to nearest. From 0xFF0000 to 0x0000FF at t =
// 0.5, red and blue both give 127.5 and round to 128, so the result is 0x800080. The cast to
// double comes before the subtraction because an unsigned difference would wrap when b's channel
// is the smaller.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double v = ((a >> shift) & 0xFF) + (double(((b >> shift) & 0xFF)) - ((a >> shift) & 0xFF)) * t;
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

} // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<Texture> texture, ParticleConfig config)
    : texture_(texture ? std::move(texture) : Texture::empty()), config_(config) {
    setTouchable(false);
    // Copied once: a later change of blendMode through config() does not reach the display object,
    // while colours and alphas are read again on each draw.
    setBlendMode(config_.blendMode);
}

ParticleSystem::~ParticleSystem() {
    ticking_.cancel();
}

void ParticleSystem::setEmitterPosition(double x, double y) {
    if (std::isfinite(x)) emitterX_ = x;
    if (std::isfinite(y)) emitterY_ = y;
}

void ParticleSystem::start(double duration) {
    // Written as a negated test so that NaN is refused together with zero and negative durations.
    if (!(duration > 0)) return;
    emitTime_ = duration;
    // An endless emission is not timed, so it never leads to COMPLETE.
    timed_ = std::isfinite(duration);
}

void ParticleSystem::stop(bool clearParticles) {
    // timed_ stays set, so particles still flying after a timed run is stopped lead to COMPLETE
    // when the last one dies. If they are cleared here, the next step finds no work and sends
    // nothing.
    emitTime_ = 0;
    emitCarry_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

double ParticleSystem::vary(double base, double variance) {
    // Zero variance takes no number from the generator, so switching a variance on or off shifts
    // the random sequence that follows for the same seed. Otherwise base 100 with variance 20
    // gives 80 to 120.
    if (variance == 0) return base;
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    return base + variance * d(random_);
}

void ParticleSystem::emitOne() {
    // At the limit the birth is dropped, not postponed: advanceTime() still takes it off the
    // carry.
    if (static_cast<int>(particles_.size()) >= config_.maxParticles) return;
    Particle p;
    p.x = vary(emitterX_, config_.sourceVarianceX);
    p.y = vary(emitterY_, config_.sourceVarianceY);
    double angle = vary(config_.angle, config_.angleVariance);
    double speed = vary(config_.speed, config_.speedVariance);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.age = 0;
    // The positive floor keeps age / life defined in localBounds() and render().
    p.life = std::max(0.01, vary(config_.lifespan, config_.lifespanVariance));
    p.startSize = std::max(0.0, vary(config_.startSize, config_.startSizeVariance));
    p.endSize = std::max(0.0, vary(config_.endSize, config_.endSizeVariance));
    p.rotation = 0;
    p.spin = vary(config_.rotationSpeed, config_.rotationSpeedVariance);
    particles_.push_back(p);
}

void ParticleSystem::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    bool hadWork = !particles_.empty() || emitTime_ > 0;
    // Existing particles move before new ones are born, so a newborn is first seen at age 0 at its
    // birth place. Velocity is updated before position, so gravity already counts in the same
    // step.
    for (auto& p : particles_) {
        p.age += seconds;
        p.vx += config_.gravityX * seconds;
        p.vy += config_.gravityY * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
        p.rotation += p.spin * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (emitTime_ > 0 && config_.emissionRate > 0) {
        double span = std::min(seconds, emitTime_);
        // The carry keeps fractions of a particle between steps. At 30 per second and steps of
        // 0.05 s, the first adds 1.5, emits one and keeps 0.5; the second reaches 2 and emits two.
        emitCarry_ += span * config_.emissionRate;
        while (emitCarry_ >= 1) {
            emitOne();
            emitCarry_ -= 1;
        }
        emitTime_ -= span;
    }
    if (timed_ && hadWork && emitTime_ <= 0 && particles_.empty()) {
        // Cleared before the dispatch so that a listener can call start() again without its new
        // setting being overwritten.
        timed_ = false;
        // Keeps the system alive if a listener drops the last outside reference.
        auto self = weak_from_this().lock();
        dispatchEventWith(DisplayEvent::COMPLETE);
    }
}

void ParticleSystem::attachTo(Juggler& juggler) {
    ticking_.cancel();
    // The callback holds only a weak pointer, so it does not keep the system alive; once the
    // system is gone it returns false. The object must be owned by a shared_ptr for this to work.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    ticking_ = juggler.animate(Owner(weak), [weak](double dt) {
        auto self = std::static_pointer_cast<ParticleSystem>(weak.lock());
        if (!self) return false;
        self->advanceTime(dt);
        return true;
    });
}

void ParticleSystem::detach() {
    ticking_.cancel();
}

Rectangle ParticleSystem::localBounds() const {
    if (particles_.empty()) return {emitterX_, emitterY_, 0, 0};
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (const auto& p : particles_) {
        double k = p.age / p.life;
        double half = (p.startSize + (p.endSize - p.startSize) * k) / 2;
        l = std::min(l, p.x - half);
        t = std::min(t, p.y - half);
        r = std::max(r, p.x + half);
        b = std::max(b, p.y + half);
    }
    return {l, t, r - l, b - t};
}

void ParticleSystem::render(Painter& painter) {
    if (particles_.empty()) return;
    std::vector<Painter::MeshVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    const double aspect = texture_->height() > 0 ? texture_->width() / texture_->height() : 1;
    for (const auto& p : particles_) {
        double k = std::clamp(p.age / p.life, 0.0, 1.0);
        double size = p.startSize + (p.endSize - p.startSize) * k;
        double alpha = config_.startAlpha + (config_.endAlpha - config_.startAlpha) * k;
        uint32_t color = mix(config_.startColor, config_.endColor, k);
        // Size is the height, and the width follows the texture: a 64 x 32 texture at size 10 is
        // drawn 20 x 10.
        double hw = size * aspect / 2, hh = size / 2;
        double c = std::cos(p.rotation), s = std::sin(p.rotation);
        int base = static_cast<int>(vertices.size());
        const double corners[4][4] = {{-hw, -hh, 0, 0}, {hw, -hh, 1, 0}, {-hw, hh, 0, 1}, {hw, hh, 1, 1}};
        for (const auto& q : corners)
            vertices.push_back(
                {p.x + q[0] * c - q[1] * s, p.y + q[0] * s + q[1] * c, q[2], q[3], color, alpha});
        // Two triangles share the corners 1 and 2. The second particle has base 4 and gets 4, 5,
        // 6, 5, 7, 6.
        for (int i : {0, 1, 2, 1, 3, 2}) indices.push_back(base + i);
    }
    painter.drawMesh(*texture_, vertices, indices);
}

void ParticleSystem::dispose() {
    ticking_.cancel();
    particles_.clear();
    DisplayObject::dispose();
}

} // namespace engine
