/*
 * Checks the display objects that change with time: movie clips, tweened display properties,
 * particles and a wave filter. Clips, particle systems and filters have to be attached to a
 * juggler, and then move as the clock is ticked or advanced; tweens come from the juggler
 * directly. Several tests also check the end of that link, when an object completes, is disposed
 * or is dropped. Particle settings read from XML are checked apart, without a clock.
 */
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/ParticleConfig.hpp"
#include "engine/display/ParticleSystem.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/WaveFilter.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Makes a new texture for each frame, so comparing pointers tells which frame a clip shows.
std::vector<std::shared_ptr<Texture>> frames(int n) {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(Texture::fromBitmap(Bitmap(4, 4)));
    return out;
}

class AnimationTest : public ::testing::Test {
protected:
    Clock clock;
    // Declared after the clock it refers to, so it is also destroyed first.
    Clock::MainScope scope{clock};
};

TEST_F(AnimationTest, MovieClipStepsThroughItsFramesOnTheClock) {
    auto f = frames(4);
    auto clip = std::make_shared<MovieClip>(f, 10); // 0.1 s a frame
    clip->attachTo(clock.juggler());
    std::vector<size_t> seen;
    for (int i = 0; i < 30; ++i) {
        clock.tick();
        seen.push_back(clip->currentFrame());
    }
    // seen[i] is after i + 1 frames of 1/60 s.
    EXPECT_EQ(seen[0], 0u);
    EXPECT_EQ(seen[4], 0u);
    // Six ticks of 1/60 s make 0.1 s, so the frame changes exactly here; after five ticks it was
    // still 0.
    EXPECT_EQ(seen[5], 1u);  // 0.1 s
    EXPECT_EQ(seen[17], 3u); // 0.3 s
    EXPECT_EQ(seen[23], 0u); // 0.4 s: looped
    EXPECT_EQ(clip->texture(), f[clip->currentFrame()]);
}

TEST_F(AnimationTest, MovieClipWithoutLoopCompletesOnceOnItsLastFrame) {
    auto clip = std::make_shared<MovieClip>(frames(3), 30);
    clip->setLoop(false);
    int callbacks = 0, events = 0;
    clip->setOnComplete([&] { ++callbacks; });
    auto sub = clip->addEventListener(DisplayEvent::COMPLETE, [&](Event&) { ++events; });
    clip->attachTo(clock.juggler());
    // Three frames at 30 a second last 0.1 s, so a clip that still looped would go round many
    // times in this second.
    clock.advance(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(clip->currentFrame(), 2u);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    // Stopping rewinds to the first frame, so the clip can play to its end and complete a second
    // time.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0u);
    clip->play();
    clock.advance(1);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(AnimationTest, DisposedOrDroppedClipStopsTicking) {
    auto clip = std::make_shared<MovieClip>(frames(2), 60);
    clip->attachTo(clock.juggler());
    clip->dispose();
    clock.advance(0.5);
    EXPECT_EQ(clip->currentFrame(), 0u);
    std::weak_ptr<MovieClip> weak;
    {
        auto dropped = std::make_shared<MovieClip>(frames(2), 60);
        dropped->attachTo(clock.juggler());
        // Only a weak reference leaves the block; if the juggler held a shared one, it would not
        // expire.
        weak = dropped;
    }
    clock.advance(0.5); // the juggler does not keep it alive
    EXPECT_TRUE(weak.expired());
}

TEST_F(AnimationTest, TweensOfDisplayPropertiesWithAutoAlphaAndTint) {
    auto q = std::make_shared<Quad>(10, 10);
    clock.juggler()
        .tween(q, 0.5)
        .to(DisplayProps::x(*q), 100)
        .to(DisplayProps::rotation(*q), 4)
        .ease(ease::linear)
        .start();
    // Three tweens run on one quad at once. They move different properties, so none replaces
    // another.
    clock.juggler().tween(q, 0.5).autoAlpha(DisplayProps::autoAlpha(*q), 0).start();
    clock.juggler().tween(q, 0.5).toColor(DisplayProps::tint(*q), 0x000000).ease(ease::linear).start();
    clock.advance(0.25);
    EXPECT_NEAR(q->x(), 50, 1e-6);
    EXPECT_TRUE(q->visible());
    // Half of FF is 127.5, which comes out as 80 in each channel.
    EXPECT_EQ(q->tint(), 0x808080u);
    // Goes to 0.55 s, past the end at 0.5 s, so the exact final values are checked.
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(q->x(), 100);
    // 4 radians is more than pi, so it reads back as 4 - 2 pi, about -2.28.
    EXPECT_NEAR(q->rotation(), 4 - 2 * 3.141592653589793, 1e-9); // read back within -pi..pi
    EXPECT_FALSE(q->visible());
    EXPECT_EQ(q->tint(), 0u);
}

TEST_F(AnimationTest, DisposeCancelsTheObjectsTweensAndCalls) {
    auto q = std::make_shared<Quad>(10, 10);
    bool called = false;
    clock.juggler().tween(q, 1).to(DisplayProps::y(*q), 100).start();
    clock.juggler().delayedCall(q, 0.5, [&] { called = true; });
    clock.advance(0.1);
    double y = q->y();
    q->dispose();
    // Passes both the 0.5 s of the delayed call and the 1 s of the tween, so either would show if
    // it had survived.
    clock.advance(1);
    EXPECT_DOUBLE_EQ(q->y(), y);
    EXPECT_FALSE(called);
}

TEST_F(AnimationTest, ClipRectIsTweenable) {
    auto bar = std::make_shared<Sprite>();
    bar->addChild(std::make_shared<Quad>(200, 20));
    // No clip rectangle was set before; the tween brings one about, and its height of 20 is that
    // of the child quad.
    clock.juggler()
        .tween(bar, 1)
        .to(DisplayProps::clipX(*bar), 50)
        .to(DisplayProps::clipWidth(*bar), 150)
        .ease(ease::linear)
        .start();
    clock.advance(1);
    // Stops the test here if there is no rectangle, since the next lines dereference it.
    ASSERT_TRUE(bar->clipRect());
    EXPECT_DOUBLE_EQ(bar->clipRect()->x, 50);
    EXPECT_DOUBLE_EQ(bar->clipRect()->width, 150);
    EXPECT_DOUBLE_EQ(bar->clipRect()->height, 20);
}

TEST_F(AnimationTest, EmitterEmitsForItsTimeFallsAndCompletes) {
    ParticleConfig config;
    config.emissionRate = 100;
    config.lifespan = 0.5;
    config.lifespanVariance = 0;
    // With no speed and no variance in lifespan, gravity is the only thing that moves a particle,
    // and each lives exactly 0.5 s.
    config.speed = 0;
    config.speedVariance = 0;
    config.gravityY = 200;
    config.sourceVarianceX = 40;
    auto ps = std::make_shared<ParticleSystem>(Texture::fromBitmap(Bitmap(4, 4)), config);
    ps->setEmitterPosition(100, 100);
    int completions = 0;
    auto sub = ps->addEventListener(DisplayEvent::COMPLETE, [&](Event&) { ++completions; });
    ps->attachTo(clock.juggler());
    ps->start(0.6);
    clock.advance(0.3);
    // 0.3 s at 100 a second gives 30, and none has reached its 0.5 s yet. The tolerance allows for
    // emission in whole frames.
    EXPECT_NEAR(static_cast<double>(ps->numParticles()), 30, 2);
    Rectangle b = ps->getBounds(ps.get());
    EXPECT_GE(b.x, 100 - 40 - 16);
    EXPECT_LE(b.right(), 100 + 40 + 16);
    EXPECT_GT(b.bottom(), 100); // they fall
    // At 0.7 s emission has ended, but particles born after 0.2 s are still alive, so the system
    // is not complete.
    clock.advance(0.4);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(completions, 0);
    // The last particles, born near 0.6 s, are gone by about 1.1 s; the clock now reads 1.3 s.
    clock.advance(0.6);
    EXPECT_EQ(ps->numParticles(), 0u);
    EXPECT_EQ(completions, 1);

    ps->start();
    clock.advance(0.2);
    EXPECT_GT(ps->numParticles(), 0u);
    // Removes the live particles but does not end the emission.
    ps->clear();
    EXPECT_EQ(ps->numParticles(), 0u);
    EXPECT_TRUE(ps->isEmitting());
}

TEST(ParticleConfig, ReadsAttributesAndReportsBadOnes) {
    std::string error;
    auto c = ParticleConfig::fromXml(
        R"(<particles lifespan="2" gravityY="200" startColor="#FF8800" blendMode="normal" maxParticles="50"/>)",
        &error);
    EXPECT_EQ(error, "");
    EXPECT_DOUBLE_EQ(c.lifespan, 2);
    EXPECT_DOUBLE_EQ(c.gravityY, 200);
    EXPECT_EQ(c.startColor, 0xFF8800u);
    EXPECT_EQ(c.blendMode, BlendMode::Normal);
    EXPECT_EQ(c.maxParticles, 50);
    // One attribute has a value that is not a number and the other a name that is not known. Both
    // appear in the same message, and lifespan keeps its default.
    auto bad = ParticleConfig::fromXml(R"(<particles lifespan="long" wobble="3"/>)", &error);
    EXPECT_NE(error.find("lifespan"), std::string::npos);
    EXPECT_NE(error.find("wobble"), std::string::npos);
    EXPECT_DOUBLE_EQ(bad.lifespan, ParticleConfig{}.lifespan);
    ParticleConfig::fromXml("<nope", &error);
    EXPECT_FALSE(error.empty());
}

TEST_F(AnimationTest, WaveFilterMovesWithTimeAndKeepsItsOriginStill) {
    auto wave =
        std::make_shared<WaveFilter>(std::vector<WaveSource>{{0, 0.003, 4, 10, 20}, {0, 0.004, 2, 15, 5}});
    wave->attachTo(clock.juggler());
    EXPECT_DOUBLE_EQ(wave->displacement(0), 0);
    double before = wave->displacement(0.8);
    clock.advance(0.1);
    EXPECT_NEAR(wave->time(), 0.1, 1e-9);
    EXPECT_NE(wave->displacement(0.8), before);
    // The bound adds up 0.003 * 20 and 0.004 * 5, so 0.08 for the two sources together; the last
    // term allows for rounding.
    EXPECT_LE(std::abs(wave->displacement(1)), 0.003 * 20 + 0.004 * 5 + 1e-12);
}

} // namespace
