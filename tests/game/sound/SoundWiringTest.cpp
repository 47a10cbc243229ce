// The sound controller as the start-up wires it: the embedded title theme, and navigation requests
// that views send up the tree.
#include "tests/game/startup/StartupFixture.hpp"

#include "engine/system/Audio.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/views/screens/ConquestScreen.hpp"

namespace {

class SoundWiringTest : public StartupFixture {
protected:
    SoundWiringTest() { platform.audio = &audio; }
    game::SoundController& sound() { return root->container().get<game::SoundController>(); }

    engine::Audio audio{clock};
};

TEST_F(SoundWiringTest, TheLoadingScreenPlaysTheThemeAndARequestFromAViewStopsItForConquest) {
    startLoading();
    ASSERT_EQ(sound().currentMusicId(), "LoadingMusic");
    auto button = std::make_shared<engine::Sprite>();
    root->layer("mainView").addChild(button);
    game::NavigationEvent request(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                  engine::ViewClass::of<game::ConquestScreen>());
    button->dispatchEvent(request);
    seconds(0.3);
    EXPECT_EQ(sound().currentMusicId(), std::nullopt);
}

} // namespace
