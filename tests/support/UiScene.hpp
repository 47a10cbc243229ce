#pragma once
#include "engine/assets/AssetManager.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/interfaces/ISoundOutput.hpp"
#include "tests/support/TestPaths.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {
class AssetsController;
class GameModel;
class WindowController;
class LayoutController;
class LocaleController;
class SoundController;
class UserInterfaceFactory;
} // namespace game

namespace test_support {

// A sound output that plays nothing and lists the effects asked for, and those stopped (each
// channel's first stop).
class RecordingSoundOutput : public game::ISoundOutput {
public:
    std::vector<std::string> effects;
    const std::vector<std::string>& stopped() const { return *stopped_; }

    bool hasSound(const std::string&) const override { return true; }
    std::shared_ptr<game::ISoundChannel> playEffect(const std::string& id, double volume) override;
    std::shared_ptr<game::ISoundChannel> playMusic(const std::string& id, double startMs, int loops,
                                                   double volume) override;
    size_t count(const std::string& id) const;

private:
    std::shared_ptr<std::vector<std::string>> stopped_ = std::make_shared<std::vector<std::string>>();
};

// The game's view wiring for tests of views and mediators: a manual main clock, a 480 x 320
// stage with the root view and its three layers ("subView", "mainView", "tooltipView"), a started
// container with the services views and controllers take (game model, main game, errors, local
// data in a temporary folder, navigation, windows, locale, assets, layout, UI factory, sound, text
// effects), an asset store of plain textures, and touches in stage units.
//
// Register more objects (mediators, controllers) in the `before` hook of the constructor; it
// runs before the container starts. A game model, main game, error, local data, navigation or
// window controller registered there is used instead of the scene's own.
class UiScene {
public:
    using Setup = std::function<void(engine::Container&)>;

    // `phone`: the layout's phone flag.
    explicit UiScene(Setup before = {}, engine::Rectangle visibleViewport = {0, 0, 480, 320},
                     bool phone = true);
    ~UiScene();
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // A plain texture of w x h points under the id (replacing one of that id).
    void addTexture(const std::string& id, double w, double h, std::uint32_t rgba = 0xC8A064FF);

    // Frames of 1/60 s.
    void advance(double seconds) { clock.advance(seconds); }
    void frames(int n) { clock.advanceFrames(n); }

    // Touch input, processed at once (id 1, a finger).
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);

    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(480, 320);
    std::shared_ptr<engine::Sprite> root = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> subLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> mainLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> tooltipLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::ViewManager> subView, mainView, tooltipView;
    std::shared_ptr<engine::AssetManager> store = std::make_shared<engine::AssetManager>(2);
    RecordingSoundOutput sounds;
    testing_support::TempDir storage;
    std::unique_ptr<engine::Container> container;
    engine::TouchProcessor touches{stage};

    game::LocaleController& locale();
    game::AssetsController& assets();
    game::LayoutController& layout();
    game::UserInterfaceFactory& uiFactory();
    game::SoundController& sound();
    game::GameModel& gameModel();
    game::WindowController& windows();
    engine::EventDispatcher& dispatcher() { return container->dispatcher(); }

private:
    void step(engine::TouchPhase phase, double x, double y);
};

} // namespace test_support
