/*
 * Drives SoundController with a hand-moved clock, a recording sound output and a map in place of
 * saved settings. Requests go in as dispatched events, navigation events or direct calls; the
 * tests then advance the clock through the fades and read the result from the recorded channels. A
 * track change fades for about 0.4 seconds and a stop for less than 0.25, and many of the advances
 * are chosen to land inside or just after one of these. The map outlives a controller, so building
 * another one acts as a restart of the game.
 */
#include "game/controllers/SoundController.hpp"

#include "FakeSoundOutput.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/system/AppActivation.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using game::MainGameEvent;
using game::SoundController;

namespace {

// The ids the fake output accepts. Names outside this list, such as "noSuchMusic", are refused,
// which the tests for unknown sounds rely on.
const char* const kAllSounds[] = {"LoadingMusic",
                                  "battleMusic",
                                  "attackPhaseQuestionMusic",
                                  "selectionMusic",
                                  "distribPhaseQuestionMusic",
                                  "clickSnd",
                                  "submitAnswerSnd",
                                  "attackPhase",
                                  "winGameMusic",
                                  "loseGameMusic",
                                  "conquestStart",
                                  "wheelClick"};

// Holds everything the controller is connected to, plus one started controller. Tests may build
// more with makeController(); these share the dispatcher, the output and the store with the first.
class SoundControllerTest : public ::testing::Test {
public:
    SoundControllerTest() {
        for (const char* id : kAllSounds) output.sounds.insert(id);
        sound = makeController();
    }

    // Returns a controller that is already started. Its services point into the fixture, so it
    // must not outlive it.
    std::unique_ptr<SoundController> makeController() {
        auto controller = std::make_unique<SoundController>();
        SoundController::Services services;
        services.dispatcher = &dispatcher;
        services.activation = &activation;
        services.output = &output;
        // A missing key gives nullopt, which is how a first start looks to the controller.
        services.getValue = [this](const std::string& key) -> std::optional<std::string> {
            auto found = store.find(key);
            if (found == store.end()) return std::nullopt;
            return found->second;
        };
        services.saveValue = [this](const std::string& key, const std::string& value) { store[key] = value; };
        // Both answers are read from the fixture when the controller asks, so a test can change
        // the flags after the start.
        services.attackPhase = [this] { return attackPhase; };
        services.isGameWinner = [this] { return won; };
        controller->setServices(services);
        controller->start();
        return controller;
    }

    void send(const char* type) { dispatcher.dispatchEventWith(type); }
    // Asks for a screen the way the game does, with the screen's class as the event data; no
    // screen is built.
    template <class Screen>
    void navigate() {
        game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                    engine::ViewClass::of<Screen>());
        dispatcher.dispatchEvent(event);
    }
    void advance(double seconds) { clock.advance(seconds); }
    // Gives "" when no music channel is live. A channel at volume 0 still counts as playing, so
    // muted music has to be checked through volumeNow.
    std::string playing() const {
        auto music = output.music();
        return music ? music->id : "";
    }

    engine::Clock clock;
    // Makes the fixture's clock the main one, from which the fake output takes the start time of
    // each play.
    engine::Clock::MainScope useClock{clock};
    engine::EventDispatcher dispatcher;
    engine::AppActivation activation;
    FakeSoundOutput output;
    std::map<std::string, std::string> store;
    bool attackPhase = false;
    bool won = false;
    // Declared last so that it is destroyed first, while the dispatcher, the output and the store
    // it uses still exist.
    std::unique_ptr<SoundController> sound;
};

TEST_F(SoundControllerTest, FirstStartPlaysAtHalfVolumeAndASilencedMusicStaysSilentAfterARestart) {
    EXPECT_EQ(sound->getMusicVolume(), 0.5);
    EXPECT_EQ(sound->getSoundVolume(), 0.5);
    EXPECT_EQ(SoundController::getInstance(), sound.get());
    sound->playLoadingMusic();
    ASSERT_EQ(playing(), "LoadingMusic");
    EXPECT_EQ(output.music()->volumeNow, 0.5);

    sound->setMusicVolume(0); // the menu's toggle
    EXPECT_EQ(store["musicVolume"], "0");
    // Setting one volume saves both, so the untouched effect volume is in the store as well.
    EXPECT_EQ(store["soundVolume"], "0.5");

    sound.reset();
    EXPECT_EQ(SoundController::getInstance(), nullptr);
    // Drops the old controller's channels, so that output.music() below can only find one started
    // by the new controller.
    output.plays.clear();
    sound = makeController();
    EXPECT_EQ(sound->getMusicVolume(), 0);
    sound->playLoadingMusic();
    // A volume of 0 does not prevent the play: the channel exists and is silent, ready to be
    // turned up.
    EXPECT_EQ(output.music()->volumeNow, 0);
}

TEST_F(SoundControllerTest, StoredVolumesThatAreNotNumbersKeepTheDefaults) {
    // The whole text has to be a finite number: "0.5x" is refused despite its valid beginning, and
    // so are "nan" and "inf", which common number parsers accept.
    for (std::string bad : {"", "loud", "0.5x", "nan", "inf"}) {
        store = {{"soundVolume", bad}, {"musicVolume", bad}};
        auto controller = makeController();
        EXPECT_EQ(controller->getSoundVolume(), 0.5) << bad;
        EXPECT_EQ(controller->getMusicVolume(), 0.5) << bad;
    }
    store = {{"soundVolume", "0.3"}, {"musicVolume", "7"}};
    auto controller = makeController();
    EXPECT_EQ(controller->getSoundVolume(), 0.3);
    EXPECT_EQ(controller->getMusicVolume(), 1); // out of range: clamped
}

TEST_F(SoundControllerTest, HomeAfterLoadingKeepsTheThemeAndABattleAndBackResumesIt) {
    sound->playLoadingMusic();
    auto theme = output.music();
    theme->positionMs = 12000;
    navigate<game::HomeScreen>();
    advance(1);
    EXPECT_EQ(output.music(), theme); // not restarted
    EXPECT_EQ(theme->volumeNow, 0.5);

    theme->positionMs = 20000;
    navigate<game::BattleScreen>();
    // Halfway through the fade of about 0.4 seconds the volume is half of 0.5, which is 0.25. The
    // tolerance leaves room for the fade moving in whole frames.
    advance(0.2);
    EXPECT_EQ(output.music(), theme); // fading out
    EXPECT_NEAR(theme->volumeNow, 0.25, 0.04);
    // Brings the total to 0.45 seconds, just past the fade, when the new track takes over.
    advance(0.25);
    ASSERT_EQ(playing(), "battleMusic");
    EXPECT_EQ(output.music()->startMs, 0);

    // The lobby shares its theme with the home screen, so the position saved when the battle began
    // applies here too.
    navigate<game::BattleLobbyScreen>();
    advance(0.45);
    ASSERT_EQ(playing(), "LoadingMusic");
    EXPECT_EQ(output.music()->startMs, 20000); // where it was left
    // The resumed play runs once to its end; a resumed track that looped here would repeat from
    // the middle.
    EXPECT_EQ(output.music()->loops, 0);
}

TEST_F(SoundControllerTest, TwoRequestsForTheBattleScreenStartItsMusicOnce) {
    sound->playLoadingMusic();
    // The second request comes at the same moment, halfway through the fade, and after the swap is
    // complete.
    for (double gap : {0.0, 0.2, 1.0}) {
        SCOPED_TRACE(gap);
        navigate<game::HomeScreen>();
        advance(1);
        // Counted after the return to the home screen, whose theme may itself have needed a new
        // play.
        size_t before = output.musicPlays().size();
        navigate<game::BattleScreen>();
        advance(gap);
        navigate<game::BattleScreen>();
        advance(1);
        EXPECT_EQ(playing(), "battleMusic");
        EXPECT_EQ(output.musicPlays().size(), before + 1);
        EXPECT_EQ(output.music()->volumeNow, 0.5);
    }
}

TEST_F(SoundControllerTest, TracksLoopFromTheirBeginningAfterTheFirstPlay) {
    sound->setMusic("battleMusic");
    // A track set from silence also waits out the swap fade, so the channel exists only after
    // this.
    advance(0.5);
    auto first = output.music();
    // Calls the controller's end handler directly, so the looping play is there on the next line
    // without any time passing.
    first->finish();
    auto loop = output.music();
    ASSERT_NE(loop, first);
    EXPECT_EQ(loop->id, "battleMusic");
    EXPECT_EQ(loop->startMs, 0);
    EXPECT_EQ(loop->loops, 99999);
    EXPECT_EQ(loop->volumeNow, 0.5);
}

TEST_F(SoundControllerTest, BattleEndStopsTheMusicAndPlaysOneJingle) {
    for (bool winner : {true, false}) {
        SCOPED_TRACE(winner);
        won = winner;
        sound->setMusic("battleMusic");
        advance(1);
        auto music = output.music();
        send(MainGameEvent::SHOW_BATTLE_END);
        // Both jingles are played as effects despite their names, so they sound over the fading
        // music and are not counted in musicPlays().
        std::string jingle = winner ? "winGameMusic" : "loseGameMusic";
        ASSERT_EQ(output.effects(jingle).size(), 1u);
        EXPECT_EQ(output.effects(jingle)[0]->volumeNow, 0.5);
        // Enough for the stop fade, which is shorter than the fade of a swap.
        advance(0.25);
        EXPECT_TRUE(music->stopped);
        EXPECT_EQ(sound->currentMusicId(), std::nullopt);
        size_t plays = output.musicPlays().size();
        advance(30);
        EXPECT_EQ(output.musicPlays().size(), plays); // nothing follows by itself
        // Clears the jingles too, so the next round counts from zero.
        output.plays.clear();
    }
}

TEST_F(SoundControllerTest, AfterAStopTheThemeComesBackFromItsPositionAfterTheSilentFade) {
    sound->playLoadingMusic();
    output.music()->positionMs = 5000;
    navigate<game::ConquestScreen>();
    EXPECT_EQ(output.effects("conquestStart").size(), 1u);
    advance(0.25);
    EXPECT_EQ(playing(), "");
    navigate<game::HomeScreen>();
    advance(0.3);
    // After 0.3 seconds there is still silence: the swap fade runs its full length even with
    // nothing to fade out. The theme starts by 0.45 seconds.
    EXPECT_EQ(playing(), "");
    advance(0.15);
    ASSERT_EQ(playing(), "LoadingMusic");
    EXPECT_EQ(output.music()->startMs, 5000);
}

TEST_F(SoundControllerTest, AMusicRequestDuringTheStopFadeCancelsTheStop) {
    sound->setMusic("selectionMusic");
    advance(1);
    auto music = output.music();
    send(MainGameEvent::CONQUEST_END);
    // Inside the stop fade, so the channel is quieter but still live when it is asked for again.
    advance(0.1);
    send(MainGameEvent::START_TERR_SELECTION); // the same track again
    advance(1);
    EXPECT_EQ(output.music(), music);
    // The stop must be dropped completely; a leftover of it would end the channel within the
    // second that has passed.
    EXPECT_FALSE(music->stopped);
    EXPECT_EQ(music->volumeNow, 0.5);
    EXPECT_EQ(sound->currentMusicId(), "selectionMusic");
}

TEST_F(SoundControllerTest, AStopDuringASwapLeavesTheIdAndTheChannelInAgreement) {
    // The battle music is asked for, the music is stopped during the swap's fade, and the battle
    // music is asked for again: during the stop's fade or after it.
    for (double again : {0.05, 0.3}) {
        SCOPED_TRACE(again);
        output.plays.clear();
        // The new controller starts before the assignment destroys the old one.
        sound = makeController();
        sound->playLoadingMusic();
        auto theme = output.music();
        sound->setMusic("battleMusic");
        advance(0.1);
        // The swap is only 0.1 seconds old, so the theme is still sounding and the battle music
        // has not started. The stop has to end the theme and also forget the pending track.
        sound->stopMusic();
        advance(again);
        // If the controller still took "battleMusic" for its current track, it would ignore this
        // request and stay silent.
        sound->setMusic("battleMusic");
        advance(0.5);
        ASSERT_EQ(playing(), "battleMusic");
        EXPECT_TRUE(theme->stopped);
        EXPECT_EQ(sound->currentMusicId(), "battleMusic");
        EXPECT_EQ(output.music()->volumeNow, 0.5);

        sound->setMusic("selectionMusic"); // later requests still change the music
        advance(0.5);
        EXPECT_EQ(playing(), "selectionMusic");
        EXPECT_EQ(sound->currentMusicId(), "selectionMusic");
    }
}

TEST_F(SoundControllerTest, ARequestForTheFadingTrackDuringASwapTakesItBack) {
    sound->playLoadingMusic();
    auto theme = output.music();
    sound->setMusic("battleMusic");
    advance(0.2);
    sound->setMusic("LoadingMusic");
    advance(1);
    EXPECT_EQ(output.music(), theme);
    EXPECT_EQ(theme->volumeNow, 0.5);
    EXPECT_EQ(sound->currentMusicId(), "LoadingMusic");
    // The single play is the theme's own: the battle music was dropped before its channel was
    // created.
    EXPECT_EQ(output.musicPlays().size(), 1u);
}

TEST_F(SoundControllerTest, EventsChooseTheMusic) {
    struct Case {
        const char* event;
        bool attack;
        std::string music;
    };
    // Only NEW_QUESTION_RECEIVED is listed with both phases, because its track depends on
    // attackPhase. SHOW_BATTLE_QUESTION gives the attack track even with the flag off.
    const Case cases[] = {
        {"NEW_QUESTION_RECEIVED", true, "attackPhaseQuestionMusic"},
        {"NEW_QUESTION_RECEIVED", false, "distribPhaseQuestionMusic"},
        {MainGameEvent::SHOW_BATTLE_QUESTION, false, "attackPhaseQuestionMusic"},
        {MainGameEvent::HIDE_BATTLE_QUESTION, false, "battleMusic"},
        {MainGameEvent::START_TERR_SELECTION, false, "selectionMusic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Starts each case from a track that none of them expects, so the event itself must cause
        // the change.
        sound->setMusic("LoadingMusic");
        advance(1);
        attackPhase = c.attack;
        send(c.event);
        advance(1);
        EXPECT_EQ(playing(), c.music);
    }
}

TEST_F(SoundControllerTest, NavigationRequestsChooseTheMusic) {
    struct Case {
        // Takes the fixture as a parameter, so the table's lambdas need no capture;
        // c.request(*this) supplies it.
        std::function<void(SoundControllerTest&)> request;
        std::string music; // "" silence
        bool conquestStart;
    };
    const Case cases[] = {
        {[](SoundControllerTest& t) { t.navigate<game::HomeScreen>(); }, "LoadingMusic", false},
        {[](SoundControllerTest& t) { t.navigate<game::BattleLobbyScreen>(); }, "LoadingMusic", false},
        {[](SoundControllerTest& t) { t.navigate<game::BattleScreen>(); }, "battleMusic", false},
        {[](SoundControllerTest& t) { t.navigate<game::ConquestScreen>(); }, "", true},
        {[](SoundControllerTest& t) { t.navigate<game::ProfileScreen>(); }, "selectionMusic", false},
    };
    for (const Case& c : cases) {
        sound->setMusic("selectionMusic");
        advance(1);
        // Removes only the effects, so conquestStart is counted for each case alone. The music
        // channels must stay, or output.music() would lose the track that is playing.
        output.plays.erase(
            std::remove_if(output.plays.begin(), output.plays.end(), [](auto& p) { return !p->music; }),
            output.plays.end());
        c.request(*this);
        advance(1);
        EXPECT_EQ(playing(), c.music);
        EXPECT_EQ(output.effects("conquestStart").size(), c.conquestStart ? 1u : 0u);
    }
}

TEST_F(SoundControllerTest, EventsPlayEffects) {
    send("QUESTION_ANSWER");
    send(MainGameEvent::ATTACK_PHASE_STARTED);
    EXPECT_EQ(output.effects("submitAnswerSnd").size(), 1u);
    EXPECT_EQ(output.effects("attackPhase").size(), 1u);
}

TEST_F(SoundControllerTest, UnknownSoundsPlayNothingAndUnknownMusicChangesNothing) {
    EXPECT_EQ(sound->playSound("noSuchSound"), nullptr);
    sound->setMusic("battleMusic");
    advance(1);
    auto music = output.music();
    // The request is refused before any fade begins: the channel, its volume and the current id
    // all stay as they were.
    sound->setMusic("noSuchMusic");
    advance(1);
    EXPECT_EQ(output.music(), music);
    EXPECT_EQ(music->volumeNow, 0.5);
    EXPECT_EQ(sound->currentMusicId(), "battleMusic");
}

TEST_F(SoundControllerTest, ThreeEffectVolumeChangesInAMomentPlayOneSampleAtTheLast) {
    sound->setSoundVolume(0.1);
    advance(0.1);
    sound->setSoundVolume(0.2);
    advance(0.1);
    sound->setSoundVolume(0.4);
    // Now 0.45 seconds after the first change but only 0.25 after the last. The silence shows that
    // each change restarts the wait for the sample.
    advance(0.25);
    EXPECT_TRUE(output.effects("submitAnswerSnd").empty());
    // At 0.35 seconds after the last change the sample has played, at the volume chosen last.
    advance(0.1);
    auto samples = output.effects("submitAnswerSnd");
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0]->volumeNow, 0.4);
    EXPECT_EQ(store["soundVolume"], "0.4");
    // Long enough for samples left over from the first two changes to show up, if they had not
    // been cancelled.
    advance(5);
    EXPECT_EQ(output.effects("submitAnswerSnd").size(), 1u);
}

TEST_F(SoundControllerTest, AnEffectVolumeChangeCancelsDelayedEffectsOfOthers) {
    auto view = std::make_shared<int>(0);
    // The call belongs to view and not to the controller, so only the shared tag connects it to
    // the volume change that cancels it.
    engine::Juggler::main().delayedCall(
        view, 1, [this] { sound->playSound("clickSnd"); }, SoundController::PLAY_SOUND_TAG);
    sound->setSoundVolume(0);
    advance(2);
    EXPECT_TRUE(output.effects("clickSnd").empty());
}

// Mutes silence the music; the player's volume is kept, shown and saved as chosen.
TEST_F(SoundControllerTest, MutesKeepThePlayersVolume) {
    sound->setMusic("battleMusic");
    advance(1);
    auto music = output.music();
    sound->muteMusicFor(5);
    advance(0.5);
    EXPECT_EQ(music->volumeNow, 0);
    EXPECT_EQ(sound->getMusicVolume(), 0.5);
    // The saved value must be the player's 0.5 and not the 0 on the channel, or a restart during a
    // mute would lose the setting.
    sound->setSoundVolume(0.3); // saves both volumes during the mute
    EXPECT_EQ(store["musicVolume"], "0.5");
    // Now 5.5 seconds after the mute began, which leaves half a second for the music to return.
    advance(5);
    EXPECT_EQ(music->volumeNow, 0.5);
}

TEST_F(SoundControllerTest, OverlappingMutesEndWithTheLast) {
    struct Step {
        // Seconds since the first step, in ascending order, because the loop advances by the
        // difference between neighbours.
        double at;
        const char* what; // "timed2", "timed5", "deactivate", "activate", "volume"
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double silentUntil; // the music is silent from 0 until here, then back at `volume`
        double volume;
    };
    // In the first case the mute of 2 seconds begins at 2 and would end at 4, but the earlier one
    // lasts until 5 and decides. In the fourth the timed mute runs from 1 to 3, and the
    // deactivation holds the silence until 5.
    const Case cases[] = {
        {"timed mute during a timed mute", {{0, "timed5"}, {2, "timed2"}}, 5, 0.5},
        {"timed mute inside a longer one", {{0, "timed5"}, {1, "timed2"}}, 5, 0.5},
        {"deactivation during a timed mute", {{0, "timed2"}, {1, "deactivate"}, {4, "activate"}}, 4, 0.5},
        {"timed mute ends while deactivated", {{0, "deactivate"}, {1, "timed2"}, {5, "activate"}}, 5, 0.5},
        {"volume set during a mute", {{0, "timed2"}, {1, "volume"}}, 2, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = makeController();
        controller->setMusic("battleMusic");
        // Fixes the starting volume, because the cases share one store and a volume saved earlier
        // would otherwise carry over.
        controller->setMusicVolume(0.5);
        advance(1);
        auto music = output.music();
        ASSERT_TRUE(music);
        double t = 0;
        for (const Step& step : c.steps) {
            advance(step.at - t);
            t = step.at;
            std::string what = step.what;
            if (what == "timed5") controller->muteMusicFor(5);
            if (what == "timed2") controller->muteMusicFor(2);
            if (what == "deactivate") activation.dispatchEventWith(engine::AppActivation::DEACTIVATE);
            if (what == "activate") activation.dispatchEventWith(engine::AppActivation::ACTIVATE);
            if (what == "volume") controller->setMusicVolume(0.8);
        }
        // Stops just short of the expected end. In the first case the last step was at 2, so this
        // advances 2.95 seconds to 4.95, and the next advance reaches 5.55, with the music back.
        advance(c.silentUntil - t - 0.05);
        EXPECT_EQ(music->volumeNow, 0);
        advance(0.6);
        EXPECT_NEAR(music->volumeNow, c.volume, 1e-9);
        // Ends this controller before the next case, so that it cannot react to the activation
        // events sent there.
        controller.reset();
        output.plays.clear();
    }
}

TEST_F(SoundControllerTest, DeactivationSilencesAtOnceAndEndsASwapUnderWay) {
    sound->setMusic("battleMusic");
    advance(1);
    sound->setMusic("selectionMusic");
    // Well inside the swap fade, with the battle music still sounding.
    advance(0.1);
    // The swap has to be completed within this call, since no later frame could do it: the new
    // track starts at once, but silent.
    activation.dispatchEventWith(engine::AppActivation::DEACTIVATE); // no frames follow while away
    ASSERT_EQ(playing(), "selectionMusic");
    EXPECT_EQ(output.music()->volumeNow, 0);
    activation.dispatchEventWith(engine::AppActivation::ACTIVATE);
    advance(0.5);
    EXPECT_EQ(playing(), "selectionMusic");
    EXPECT_EQ(output.music()->volumeNow, 0.5);
}

TEST_F(SoundControllerTest, WheelClicksRepeatAtTheCurrentIntervalUntilStopped) {
    // Gaps between the clicks from the n-th on: the interval, or one frame more.
    auto gapsFrom = [this](size_t n) {
        auto clicks = output.effects("wheelClick");
        std::vector<double> gaps;
        // Each gap needs the click before it, so the first click is skipped even when n is 0.
        for (size_t i = std::max<size_t>(n, 1); i < clicks.size(); ++i)
            gaps.push_back(clicks[i]->startedAt - clicks[i - 1]->startedAt);
        return gaps;
    };
    auto expectGaps = [](const std::vector<double>& gaps, double interval) {
        // Without this an empty list would pass, and a wheel that had gone silent would go
        // unnoticed.
        ASSERT_FALSE(gaps.empty());
        for (double gap : gaps) {
            EXPECT_GE(gap, interval - 1e-9);
            // Clicks happen on frames, so one can be late by up to a frame but must not be early.
            EXPECT_LE(gap, interval + engine::Clock::kFrameSeconds + 1e-9);
        }
    };
    sound->wheelClickDelay = 0.1;
    sound->playWheelSound();
    // The first click comes with the call itself, before any time passes.
    EXPECT_EQ(output.effects("wheelClick").size(), 1u);
    advance(0.5);
    expectGaps(gapsFrom(1), 0.1);

    sound->wheelClickDelay = 0.3; // read anew for each click
    size_t changed = output.effects("wheelClick").size();
    advance(1.5);
    // Skips the first click after the change, since the wait before it may have begun with the old
    // interval. With 6 clicks counted, the click at index 6 is passed over and the gaps start at
    // index 7.
    expectGaps(gapsFrom(changed + 1), 0.3);

    sound->playWheelSound(); // a second start does not make a second repeater
    size_t restarted = output.effects("wheelClick").size();
    advance(1.5);
    // Two repeaters side by side would put clicks closer together than 0.3 seconds and fail the
    // lower bound.
    expectGaps(gapsFrom(restarted), 0.3);

    send(MainGameEvent::QUIT_CONQUEST);
    size_t stopped = output.effects("wheelClick").size();
    // More than six intervals of 0.3 seconds, so a repeater that was still running would have
    // added clicks.
    advance(2);
    EXPECT_EQ(output.effects("wheelClick").size(), stopped);
}

} // namespace
