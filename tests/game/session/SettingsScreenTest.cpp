/*
 * Drives the settings screen by taps and drags at the positions of its controls, and checks the
 * change of language and the storing of volumes. openSettings() starts a session, connects the
 * sound controller to local storage and navigates to the screen. The tests then compare three
 * things: the state of the screen, the events the fixture recorded and the values in the store.
 * Since clock and network move separately, run() alternates between them.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "engine/display/TextField.hpp"
#include "engine/kit/Slider.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/SettingsScreenMediator.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/LanguageSettings.hpp"
#include "game/views/components/SoundSettings.hpp"
#include "game/views/screens/SettingsScreen.hpp"

#include <any>

using game::MainGameEvent;
using game::SettingsScreen;
using session_test::json;
using session_test::SessionTest;

namespace {

// The settings screen with its mediator, the real localisation (the local game server's English
// and German texts) and the sound controller over real local storage.
class SettingsScreenTest : public SessionTest {
protected:
    // withPanels has to be set before start(), which registers the settings mediator only then. A
    // failed ASSERT leaves just this helper, not the test that called it.
    void openSettings() {
        withPanels = true;
        useServer();
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone(); }));
        settle();
        gameModel->assetsLoaded = true;
        // The volumes go to local storage, as in the game.
        game::SoundController::Services sound;
        sound.dispatcher = &dispatcher();
        sound.output = &scene->sounds;
        sound.getValue = [this](const std::string& key) { return localData->getValue(key); };
        sound.saveValue = [this](const std::string& key, const std::string& value) {
            localData->saveValue(key, value);
        };
        // Done before the navigation, so the screen opens with the sound controller already
        // reading and writing localData.
        scene->sound().setServices(sound);
        navigate<SettingsScreen>();
        advance(0.2);
        ASSERT_TRUE(screen());
    }
    // Null while another kind of screen is showing. Fetch it anew after a change of language or a
    // navigation, because the screen is then a different object.
    std::shared_ptr<SettingsScreen> screen() {
        return std::dynamic_pointer_cast<SettingsScreen>(scene->subView->screen());
    }
    // Taps the middle of the bounds: with x 100 and width 40, the tap lands at x 120.
    void tap(const engine::DisplayObject& o) {
        engine::Rectangle b = o.getBounds(nullptr);
        scene->tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Moves the clock in steps of 0.1 with a short poll before each, so run(0.5) makes five steps.
    // Ten additions of 0.1 come out just under 1.0; without the tolerance run(1.0) would take an
    // eleventh step.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            settle(0.02);
            advance(0.1);
        }
        settle();
    }
    // Returns null when no button carries the code. The tests dereference the result directly, so
    // they check the two buttons first.
    std::shared_ptr<game::BaseButton> languageButton(const std::string& code) {
        for (const auto& b : screen()->languageSettings()->buttons())
            if (std::any_cast<std::string>(b->data) == code) return b;
        return nullptr;
    }
};

TEST_F(SettingsScreenTest, ALanguagePressWaitsForTheLanguageAndTheOneInUseEndsTheWaitAtOnce) {
    openSettings();
    tap(*screen()->languageBar()->barButton());
    run(0.5);
    ASSERT_TRUE(screen()->languageBar()->isOpen());
    ASSERT_EQ(screen()->languageSettings()->buttons().size(), 2u); // "en" and "de" of the configuration
    EXPECT_EQ(screen()->languageSettings()->selectedCode(), "en");

    // The language in use: nothing to load, so the screen takes touches at once.
    tap(*languageButton("en"));
    EXPECT_TRUE(screen()->touchable());
    // Pressing the language in use still dispatches a request; only the loading is spared.
    EXPECT_EQ(count(MainGameEvent::LOCALIZATION_CHANGE_REQUEST), 1);

    // Another: untouchable until its texts are in, then built anew in German.
    const int loads = count(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE); // the start-up's
    tap(*languageButton("de"));
    EXPECT_EQ(screen()->languageSettings()->selectedCode(), "de");
    // Checked right after the tap, before the network is polled again, so the German texts cannot
    // have arrived yet.
    EXPECT_FALSE(screen()->touchable());
    // Compared with the count taken before the tap, since the start-up has already completed a
    // change of its own.
    ASSERT_TRUE(until([&] { return count(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE) == loads + 1; }));
    EXPECT_TRUE(screen()->touchable());
    EXPECT_EQ(screen()->languageBar()->titleTF()->text(), "Sprache");
    run(0.5);
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->languageSettings()->selectedCode(), "de");
    EXPECT_FALSE(screen()->languageBar()->isOpen()) << "the screen built anew has both bars closed";
    EXPECT_EQ(saved("lastLoadedLocale"), "de");
}

TEST_F(SettingsScreenTest, AVolumeAppliesWhileDraggedAndIsStoredWhenTheDragEnds) {
    openSettings();
    tap(*screen()->soundBar()->barButton());
    run(0.5);
    engine::Slider& effects = *screen()->soundSettings()->effectsSlider();
    EXPECT_DOUBLE_EQ(effects.value(), 0.5);
    // May be empty if nothing was stored yet; the comparison during the drag then shows that it is
    // still empty.
    const std::optional<std::string> before = saved(game::SoundController::SOUND_VOLUME_KEY);

    engine::Rectangle thumb = effects.thumb()->getBounds(nullptr);
    engine::Rectangle track = effects.track()->getBounds(nullptr);
    const double y = thumb.y + thumb.height / 2;
    // The drag begins at the centre of the thumb and passes 30% of the track before reaching its
    // left edge, so more than one move happens before the release.
    scene->press(thumb.x + thumb.width / 2, y);
    scene->move(track.x + track.width * 0.3, y);
    scene->move(track.x, y); // down to 0
    EXPECT_EQ(scene->sound().getSoundVolume(), 0);
    EXPECT_EQ(saved(game::SoundController::SOUND_VOLUME_KEY), before) << "nothing stored while dragging";
    scene->release(track.x, y);
    EXPECT_EQ(saved(game::SoundController::SOUND_VOLUME_KEY), "0");

    // The music slider stores its value the same way; a second settings screen starts there.
    engine::Slider& music = *screen()->soundSettings()->musicSlider();
    engine::Rectangle musicTrack = music.track()->getBounds(nullptr);
    const double my = musicTrack.y + musicTrack.height / 2;
    // One unit inside the right edge, so the press still hits the track; the stored value comes
    // out as 1 all the same.
    scene->press(musicTrack.x + musicTrack.width - 1, my); // a press on the track drags from there
    scene->release(musicTrack.x + musicTrack.width - 1, my);
    EXPECT_EQ(saved(game::SoundController::MUSIC_VOLUME_KEY), "1");
    navigate<game::SettingsScreen>();
    run(0.5);
    // Both sliders are fetched again here, because the references taken above belong to the
    // earlier screen.
    EXPECT_DOUBLE_EQ(screen()->soundSettings()->effectsSlider()->value(), 0);
    EXPECT_DOUBLE_EQ(screen()->soundSettings()->musicSlider()->value(), 1);
}

} // namespace
