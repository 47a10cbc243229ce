#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/PlatformServices.hpp"

#include <memory>

namespace engine {
class Stage;
}

namespace game {
class BaseScreen;
class GameMain;
} // namespace game

namespace app {

// `--demo ui`: the game's UI foundation on the built art, wired as the game wires it (the root
// view with its container), without the loading and the server. A screen with the default
// background, the quit button, buttons on each skin, a toggle group, a check box, a striped
// button, a text input, a tooltip and the phase caption; then each window kind in turn, open for
// 2.5 s: an alert at 2.5 s, the leave-the-match question at 5 s, the no-connection window at
// 7.5 s (its logo characters spring up a second later); then again from the alert.
class UiDemo {
public:
    UiDemo(engine::Stage& stage, game::PlatformServices platform);
    ~UiDemo();
    UiDemo(const UiDemo&) = delete;
    UiDemo& operator=(const UiDemo&) = delete;

private:
    void loadArt();
    void showWindows(double start);

    engine::Stage& stage_;
    game::PlatformServices platform_;
    std::shared_ptr<game::GameMain> root_;
    std::shared_ptr<game::BaseScreen> screen_;
    engine::OwnerToken owner_;
};

} // namespace app
