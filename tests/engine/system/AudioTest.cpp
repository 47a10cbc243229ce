/*
 * Plays generated tones and a few game sounds through Audio and checks the channels it returns:
 * position, time played, volume, completion events and error reports. Completion is delivered by
 * clock ticks, so a test attaches its counter right after starting a sound, then runs frames until
 * the event arrives, and compares times with a tolerance. A channel that plays out, or whose sound
 * cannot be played, completes once; a stopped channel, or music replaced by other music, sends
 * nothing.
 */
#include "engine/system/Audio.hpp"

#include "AssetPaths.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Juggler.hpp"
#include "tests/support/AudioFixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::Audio;
using engine::Sound;
using engine::SoundChannel;
using testing_support::AudioFixture;
using testing_support::toneSound;

namespace {

// Counts the completions of one channel. The listener captures this, so a counter has to stay
// where it was built for as long as the subscription lives.
struct CompletionCounter {
    int count = 0;
    engine::Subscription subscription;
    explicit CompletionCounter(SoundChannel& channel)
        : subscription(
              channel.addEventListener(SoundChannel::SOUND_COMPLETE, [this](engine::Event&) { ++count; })) {}
};

} // namespace

TEST_F(AudioFixture, AnEffectPlaysToItsEndAndCompletesOnce) {
    auto sound = toneSound("clickSnd", 120);
    EXPECT_NEAR(audio.lengthOf(sound), 120, 1);
    auto channel = audio.play(sound, 0, 0, 0.5);
    CompletionCounter done(*channel);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    ASSERT_TRUE(frameUntil([&] { return done.count > 0; }));
    // Extra frames after the end, which would bring out a second completion.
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
        // Each repeat starts again at startMs, so the total is (lengthMs - startMs) * (loops + 1):
        // 60 * 3 = 180, 50 * 1 = 50 and 50 * 2 = 100.
        double expectPlayedMs;
    };
    const Case cases[] = {
        {60, 0, 2, 180},   // three plays
        {200, 150, 0, 50}, // the last 50 ms once
        {200, 150, 1, 100},
    };
    for (const auto& c : cases) {
        auto channel = audio.play(toneSound("s", c.lengthMs), c.startMs, c.loops);
        CompletionCounter done(*channel);
        EXPECT_GE(channel->position(), c.startMs - 1);
        ASSERT_TRUE(frameUntil([&] { return done.count > 0; }));
        EXPECT_NEAR(channel->playedMs(), c.expectPlayedMs, 25) << c.lengthMs << " from " << c.startMs;
    }
}

TEST_F(AudioFixture, AStoppedChannelSendsNoCompletion) {
    auto channel = audio.play(toneSound("timeRunOut", 3000));
    CompletionCounter done(*channel);
    ASSERT_TRUE(frameUntil([&] { return channel->position() > 50; }));
    channel->stop();
    // A second stop changes nothing; position() then stays where the first one left it.
    channel->stop();
    double at = channel->position();
    EXPECT_FALSE(channel->isPlaying());
    // About 40 ms of further frames. The tone lasts 3000 ms, so it cannot have reached its own
    // end, and a completion here could come only from stop().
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
    auto channel = audio.play(toneSound("music", 3000), 0, 0, 2.0);
    EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
    channel->setVolume(-1);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
    channel->setVolume(0.8);
    // From 0.8 to 0.2 in 0.4 s. After 0.2 s the volume is strictly between the two; another 0.25 s
    // makes 0.45 s, past the end, and the tween must land on exactly 0.2 without overshooting.
    clock.juggler().tween(channel, 0.4).to(channel->volumeProperty(), 0.2).start();
    clock.advance(0.2);
    EXPECT_GT(channel->volume(), 0.2);
    EXPECT_LT(channel->volume(), 0.8);
    clock.advance(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.2);
    channel->stop();
}

TEST_F(AudioFixture, MusicStreamsWithAPositionAndNewMusicStopsTheOld) {
    auto first = audio.playMusic(toneSound("LoadingMusic", 5000), 1000);
    CompletionCounter firstDone(*first);
    EXPECT_TRUE(first->isMusic());
    // Playback begins at 1000 ms, so passing 1050 proves that the position counts from the start
    // offset and moves on. The upper bound below catches a jump towards the end.
    ASSERT_TRUE(frameUntil([&] { return first->position() > 1050; }));
    EXPECT_LT(first->position(), 4000);

    auto second = audio.playMusic(toneSound("battleMusic", 150));
    CompletionCounter secondDone(*second);
    EXPECT_FALSE(first->isPlaying());
    ASSERT_TRUE(frameUntil([&] { return secondDone.count > 0; }));
    // The old music was cut off while playing, which counts as a stop: these frames give it the
    // chance to send a completion it must not send.
    for (int i = 0; i < 5; ++i) clock.tick();
    EXPECT_EQ(firstDone.count, 0);
    EXPECT_EQ(secondDone.count, 1);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(AudioFixture, SoundsByIdComeFromTheLookup) {
    auto click = toneSound("clickSnd", 50);
    // The lookup answers null for an unknown id, and playSound and playMusicById pass that on as a
    // null channel. Callers have to test the result before using it.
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
    // This drops the last owner the test holds. Audio does not keep the assets alive, so the same
    // id that played above now gives null, again without a report.
    assets.reset(); // held weakly
    EXPECT_EQ(audio.playSound("clickSnd"), nullptr);
    // reports[0] is evaluated only when the expectation fails, which means the list has an
    // element.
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
            // Even a sound that cannot be decoded gives a channel, not null. Its completion waits
            // for the next tick so that the caller has time to attach a listener; code that waits
            // for the end of a sound therefore still goes on.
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

// Forty held channels and five dropped ones sound together. The mixer has to grow past its first
// channels without cutting off a held sound, and dropping a handle must cause no error.
TEST_F(AudioFixture, ChannelsLetGoMayPlayOutAndManyCanPlayAtOnce) {
    auto sound = toneSound("wheelClick", 80);
    std::vector<std::shared_ptr<SoundChannel>> held;
    for (int i = 0; i < 40; ++i) held.push_back(audio.play(sound)); // more than the first 32 channels
    for (int i = 0; i < 5; ++i) audio.play(sound);                  // handles dropped at once
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](auto& c) { return c->isPlaying(); }));
    ASSERT_TRUE(frameUntil(
        [&] { return std::none_of(held.begin(), held.end(), [](auto& c) { return c->isPlaying(); }); }));
    EXPECT_TRUE(reports.empty());
}

// While one Audio holds the mixer, a second one reports once on construction and stays closed, yet
// it remains usable: play() returns a channel that completes on the next tick, even for a null
// sound.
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
