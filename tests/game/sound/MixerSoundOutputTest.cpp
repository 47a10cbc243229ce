/*
 * Plays short generated tones through MixerSoundOutput on the audio fixture and steps frames until
 * the channels report their end. The output finds its sounds through a lookup in a map, so an id
 * that is not in the map counts as unknown.
 */
#include "game/utils/MixerSoundOutput.hpp"

#include "tests/support/AudioFixture.hpp"

#include <gtest/gtest.h>

#include <map>

using game::MixerSoundOutput;

namespace {

// Sounds of a quieter, lower tone than the default one.
std::shared_ptr<const engine::Sound> tone(const std::string& name, int ms) {
    return testing_support::toneSound(name, ms, 1500, 0.05);
}

struct MixerSoundOutputTest : testing_support::AudioFixture {
    std::map<std::string, std::shared_ptr<const engine::Sound>> sounds{
        {"clickSnd", tone("clickSnd", 60)}, {"battleMusic", tone("battleMusic", 80)}};
    // The lookup reads sounds through this, so the map is declared before the output that uses it.
    MixerSoundOutput output{audio, [this](const std::string& id) -> std::shared_ptr<const engine::Sound> {
                                auto found = sounds.find(id);
                                return found == sounds.end() ? nullptr : found->second;
                            }};
};

TEST_F(MixerSoundOutputTest, PlaysKnownSoundsAndReportsTheirEnd) {
    EXPECT_TRUE(output.hasSound("clickSnd"));
    EXPECT_FALSE(output.hasSound("noSuchSound"));
    EXPECT_EQ(output.playEffect("noSuchSound", 1), nullptr);
    EXPECT_EQ(output.playMusic("noSuchSound", 0, 0, 1), nullptr);

    auto effect = output.playEffect("clickSnd", 0.25);
    ASSERT_TRUE(effect);
    EXPECT_DOUBLE_EQ(effect->volume(), 0.25);
    int ended = 0;
    effect->onComplete([&] { ++ended; });
    ASSERT_TRUE(frameUntil([&] { return ended > 0; }));
    // Further frames show that the handler is called once for a play and not again on later
    // frames.
    clock.advanceFrames(5);
    EXPECT_EQ(ended, 1);
}

TEST_F(MixerSoundOutputTest, MusicLoopsAndStopsWithoutAnEnd) {
    // The loop count is the number of repeats after the first play; the end is reported after the
    // last repeat, not after each one.
    auto music = output.playMusic("battleMusic", 0, 2, 0.5);
    ASSERT_TRUE(music);
    int ended = 0;
    music->onComplete([&] { ++ended; });
    ASSERT_TRUE(frameUntil([&] { return ended > 0; })); // three plays of 80 ms
    auto again = output.playMusic("battleMusic", 0, 5, 0.5);
    again->onComplete([&] { ++ended; });
    again->setVolume(0.1);
    EXPECT_DOUBLE_EQ(again->volume(), 0.1);
    again->stop();
    clock.advanceFrames(30);
    // Still only the end of the first music: stop() does not call the handler.
    EXPECT_EQ(ended, 1);
}

} // namespace
