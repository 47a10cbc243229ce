#include "engine/system/Audio.hpp"

#include "AssetPaths.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using engine::Audio;
using engine::Sound;
using engine::SoundChannel;

namespace {

// A mono 16-bit WAV file of a quiet tone, `ms` long.
std::shared_ptr<const Sound> tone(const std::string& name, int ms) {
    const int rate = 22050;
    const int samples = rate * ms / 1000;
    std::vector<uint8_t> bytes(44 + samples * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    put32(4, static_cast<uint32_t>(36 + samples * 2));
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&bytes[36], "data", 4);
    put32(40, static_cast<uint32_t>(samples * 2));
    for (int i = 0; i < samples; ++i)
        put16(44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.06))));
    return std::make_shared<Sound>(name, name + ".wav", std::move(bytes));
}

struct AudioFixture : ::testing::Test {
    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    std::vector<std::string> reports;
    Audio audio{clock, [this](const engine::ErrorReport& r) { reports.push_back(r.message); }};

    void SetUp() override { ASSERT_TRUE(audio.isOpen()) << (reports.empty() ? "" : reports[0]); }

    // Runs frames (audio plays in real time) until the condition holds; false after 10 s.
    template <class Pred>
    bool frameUntil(Pred done) {
        Uint64 deadline = SDL_GetTicks64() + 10000;
        while (!done()) {
            if (SDL_GetTicks64() > deadline) return false;
            clock.tick();
            SDL_Delay(2);
        }
        return true;
    }
};

struct CompletionCounter {
    int count = 0;
    engine::Subscription subscription;
    explicit CompletionCounter(SoundChannel& channel)
        : subscription(
              channel.addEventListener(SoundChannel::SOUND_COMPLETE, [this](engine::Event&) { ++count; })) {}
};

} // namespace

TEST_F(AudioFixture, AnEffectPlaysToItsEndAndCompletesOnce) {
    auto sound = tone("clickSnd", 120);
    EXPECT_NEAR(audio.lengthOf(sound), 120, 1);
    auto channel = audio.play(sound, 0, 0, 0.5);
    CompletionCounter done(*channel);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    ASSERT_TRUE(frameUntil([&] { return done.count > 0; }));
    for (int i = 0; i < 5; ++i) clock.tick();
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_NEAR(channel->playedMs(), 120, 25);
    EXPECT_NEAR(channel->position(), 120, 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AudioFixture, LoopsRepeatFromTheStartPosition) {
    struct Case {
        int lengthMs;
        double startMs;
        int loops;
        double expectPlayedMs;
    };
    const Case cases[] = {
        {60, 0, 2, 180},   // three plays
        {200, 150, 0, 50}, // the last 50 ms once
        {200, 150, 1, 100},
    };
    for (const auto& c : cases) {
        auto channel = audio.play(tone("s", c.lengthMs), c.startMs, c.loops);
        CompletionCounter done(*channel);
        EXPECT_GE(channel->position(), c.startMs - 1);
        ASSERT_TRUE(frameUntil([&] { return done.count > 0; }));
        EXPECT_NEAR(channel->playedMs(), c.expectPlayedMs, 25) << c.lengthMs << " from " << c.startMs;
    }
}

TEST_F(AudioFixture, AStoppedChannelSendsNoCompletion) {
    auto channel = audio.play(tone("timeRunOut", 3000));
    CompletionCounter done(*channel);
    ASSERT_TRUE(frameUntil([&] { return channel->position() > 50; }));
    channel->stop();
    channel->stop();
    double at = channel->position();
    EXPECT_FALSE(channel->isPlaying());
    for (int i = 0; i < 20; ++i) {
        clock.tick();
        SDL_Delay(2);
    }
    EXPECT_EQ(done.count, 0);
    EXPECT_DOUBLE_EQ(channel->position(), at);
    EXPECT_GT(at, 50);
    EXPECT_LT(at, 3000);
}

TEST_F(AudioFixture, VolumeIsClampedAndTweenable) {
    auto channel = audio.play(tone("music", 3000), 0, 0, 2.0);
    EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
    channel->setVolume(-1);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
    channel->setVolume(0.8);
    clock.juggler().tween(channel, 0.4).to(channel->volumeProperty(), 0.2).start();
    clock.advance(0.2);
    EXPECT_GT(channel->volume(), 0.2);
    EXPECT_LT(channel->volume(), 0.8);
    clock.advance(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.2);
    channel->stop();
}

TEST_F(AudioFixture, MusicStreamsWithAPositionAndNewMusicStopsTheOld) {
    auto first = audio.playMusic(tone("LoadingMusic", 5000), 1000);
    CompletionCounter firstDone(*first);
    EXPECT_TRUE(first->isMusic());
    ASSERT_TRUE(frameUntil([&] { return first->position() > 1050; }));
    EXPECT_LT(first->position(), 4000);

    auto second = audio.playMusic(tone("battleMusic", 150));
    CompletionCounter secondDone(*second);
    EXPECT_FALSE(first->isPlaying());
    ASSERT_TRUE(frameUntil([&] { return secondDone.count > 0; }));
    for (int i = 0; i < 5; ++i) clock.tick();
    EXPECT_EQ(firstDone.count, 0);
    EXPECT_EQ(secondDone.count, 1);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(AudioFixture, SoundsByIdComeFromTheLookup) {
    auto click = tone("clickSnd", 50);
    audio.setSoundLookup([&](const std::string& id) { return id == "clickSnd" ? click : nullptr; });
    EXPECT_EQ(audio.playSound("noSuchSound"), nullptr);
    EXPECT_EQ(audio.playMusicById("noSuchMusic"), nullptr);
    auto channel = audio.playSound("clickSnd");
    ASSERT_NE(channel, nullptr);
    CompletionCounter done(*channel);
    ASSERT_TRUE(frameUntil([&] { return done.count > 0; }));
    EXPECT_TRUE(reports.empty()); // a missing id is no error
}

TEST_F(AudioFixture, TheGamesOwnSoundsPlayFromTheAssetManager) {
    auto assets = std::make_shared<engine::AssetManager>();
    assets->enqueue(asset_paths::sound);
    assets->enqueue(std::string(asset_paths::embedded) + "/LoadingMusic.ogg");
    assets->loadQueueNow();
    audio.setSoundSource(assets);
    auto click = audio.playSound("clickSnd");
    ASSERT_NE(click, nullptr);
    CompletionCounter clicked(*click);
    auto music = audio.playMusicById("LoadingMusic", 2000);
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(frameUntil([&] { return clicked.count > 0 && music->position() > 2050; }));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio.playSound("noSuchSound"), nullptr);
    assets.reset(); // held weakly
    EXPECT_EQ(audio.playSound("clickSnd"), nullptr);
    EXPECT_TRUE(reports.empty()) << reports[0];
}

TEST_F(AudioFixture, AnUndecodableSoundIsReportedAndCompletesOnTheNextFrame) {
    const std::vector<std::shared_ptr<const Sound>> bad = {
        std::make_shared<Sound>("broken", "broken.ogg", std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 1, 2}),
        std::make_shared<Sound>("empty", "empty.wav", std::vector<uint8_t>{}),
    };
    for (const auto& sound : bad) {
        for (bool music : {false, true}) {
            reports.clear();
            auto channel = music ? audio.playMusic(sound) : audio.play(sound);
            CompletionCounter done(*channel);
            EXPECT_FALSE(channel->isPlaying());
            EXPECT_EQ(reports.size(), 1u) << sound->name();
            EXPECT_EQ(done.count, 0); // not inside the call
            clock.tick();
            EXPECT_EQ(done.count, 1) << sound->name();
        }
    }
}

TEST_F(AudioFixture, ChannelsLetGoMayPlayOutAndManyCanPlayAtOnce) {
    auto sound = tone("wheelClick", 80);
    std::vector<std::shared_ptr<SoundChannel>> held;
    for (int i = 0; i < 40; ++i) held.push_back(audio.play(sound)); // more than the first 32 channels
    for (int i = 0; i < 5; ++i) audio.play(sound);                  // handles dropped at once
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](auto& c) { return c->isPlaying(); }));
    ASSERT_TRUE(frameUntil(
        [&] { return std::none_of(held.begin(), held.end(), [](auto& c) { return c->isPlaying(); }); }));
    EXPECT_TRUE(reports.empty());
}

TEST(Audio, OneMixerAtATime) {
    engine::Clock clock;
    Audio first(clock);
    ASSERT_TRUE(first.isOpen());
    std::vector<std::string> reports;
    Audio second(clock, [&](const engine::ErrorReport& r) { reports.push_back(r.message); });
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(reports.size(), 1u);
    auto channel = second.play(nullptr);
    CompletionCounter done(*channel);
    clock.tick();
    EXPECT_EQ(done.count, 1);
}
