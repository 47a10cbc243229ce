#include "game/utils/MixerSoundOutput.hpp"

#include "engine/core/Clock.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

using game::MixerSoundOutput;

namespace {

// A mono 16-bit WAV file of a quiet tone, `ms` long.
std::shared_ptr<const engine::Sound> tone(const std::string& name, int ms) {
    const int rate = 22050;
    const int samples = rate * ms / 1000;
    std::vector<uint8_t> bytes(44 + samples * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    put32(4, static_cast<uint32_t>(36 + samples * 2));
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&bytes[36], "data", 4);
    put32(40, static_cast<uint32_t>(samples * 2));
    for (int i = 0; i < samples; ++i)
        put16(44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(1500 * std::sin(i * 0.05))));
    return std::make_shared<engine::Sound>(name, name + ".wav", std::move(bytes));
}

struct MixerSoundOutputTest : ::testing::Test {
    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    std::vector<std::string> reports;
    engine::Audio audio{clock, [this](const engine::ErrorReport& r) { reports.push_back(r.message); }};
    std::map<std::string, std::shared_ptr<const engine::Sound>> sounds{
        {"clickSnd", tone("clickSnd", 60)}, {"battleMusic", tone("battleMusic", 80)}};
    MixerSoundOutput output{audio, [this](const std::string& id) -> std::shared_ptr<const engine::Sound> {
                                auto found = sounds.find(id);
                                return found == sounds.end() ? nullptr : found->second;
                            }};

    void SetUp() override { ASSERT_TRUE(audio.isOpen()) << (reports.empty() ? "" : reports[0]); }

    // Frames until the condition holds; false after 10 s (audio plays in real time).
    bool frameUntil(const std::function<bool()>& done) {
        Uint64 deadline = SDL_GetTicks64() + 10000;
        while (!done()) {
            if (SDL_GetTicks64() > deadline) return false;
            clock.tick();
            SDL_Delay(2);
        }
        return true;
    }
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
    clock.advanceFrames(5);
    EXPECT_EQ(ended, 1);
}

TEST_F(MixerSoundOutputTest, MusicLoopsAndStopsWithoutAnEnd) {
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
    EXPECT_EQ(ended, 1);
}

} // namespace
