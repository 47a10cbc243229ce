/*
 * Builds a running piece of the game's interface for tests, with plain textures and a sound output
 * that a test can inspect. The constructor sets up the display tree, fills the texture store, lets
 * the caller's hook register objects, adds the remaining ones and starts the container, so a
 * finished scene is live at once. From then on a test sends touches, moves the clock by hand and
 * reads the effect log, while the accessors fetch controllers from the container. The destructor
 * takes the stage down while the container and the sound output still exist.
 */
#include "tests/support/UiScene.hpp"

#include "engine/assets/Bitmap.hpp"
#include "engine/assets/Texture.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/TextEffects.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace test_support {
namespace {

// Position stays 0 and the completion callback is dropped, so code that waits for a sound to
// finish gets no call from this channel. The volume is kept so that it can be read back.
class SilentChannel : public game::ISoundChannel {
public:
    explicit SilentChannel(std::function<void()> onStop = {}) : onStop_(std::move(onStop)) {}
    double volume() const override { return volume_; }
    void setVolume(double v) override { volume_ = v; }
    double position() const override { return 0; }
    void stop() override {
        // The callback is taken out before it runs, so a second stop does nothing, even one made
        // from inside the callback.
        if (onStop_) std::exchange(onStop_, {})();
    }
    void onComplete(std::function<void()>) override {}

private:
    double volume_ = 1;
    std::function<void()> onStop_;
};

// Nine-slice ids with their centre grid and room around it on each side.
void addSkins(UiScene& scene) {
    const char* skins[] = {"accordionContentBg",
                           "accordionContentBg2",
                           "BaseButtonBlue",
                           "BaseButtonGreen",
                           "BaseButtonDisabled",
                           "accordionBarInactive",
                           "accordionBarActive",
                           "BaseButtonWhite",
                           "YesButton",
                           "NoButton",
                           "TimerBg",
                           "tutorialBg",
                           "BaseButtonRed",
                           "text_input_bg",
                           "textInputBg",
                           "profileBg",
                           "vScrollBar",
                           "vScrollBarBg",
                           "rankingsBackground",
                           "empty_texture",
                           "NoNetButton"};
    for (const char* id : skins) {
        // The margin left of and above the grid is repeated on the other side: a grid at x 10 with
        // width 20 gives 2 * 10 + 20 = 40 points, which keeps it centred.
        engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
        scene.addTexture(id, 2 * grid.x + grid.width, 2 * grid.y + grid.height);
    }
}

} // namespace

std::shared_ptr<game::ISoundChannel> RecordingSoundOutput::playEffect(const std::string& id, double) {
    effects.push_back(id);
    // The log outlives the output: a view may stop its channel while the scene is taken down.
    return std::make_shared<SilentChannel>([log = stopped_, id] { log->push_back(id); });
}

std::shared_ptr<game::ISoundChannel> RecordingSoundOutput::playMusic(const std::string&, double, int,
                                                                     double) {
    // Music leaves no trace in either log: its id is not stored and its channel has no stop
    // callback.
    return std::make_shared<SilentChannel>();
}

size_t RecordingSoundOutput::count(const std::string& id) const {
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), id));
}

UiScene::UiScene(Setup before, engine::Rectangle visibleViewport, bool phone) {
    // The stage is 480 x 320 units, so this viewport gives two pixels per unit, the same factor
    // that the store and addTexture use.
    stage->setViewport(960, 640);
    stage->addChild(root);
    root->addChild(subLayer);
    root->addChild(mainLayer);
    root->addChild(tooltipLayer);
    subView = std::make_shared<engine::ViewManager>(subLayer);
    mainView = std::make_shared<engine::ViewManager>(mainLayer);
    tooltipView = std::make_shared<engine::ViewManager>(tooltipLayer);

    addSkins(*this);
    const std::pair<const char*, std::pair<double, double>> images[] = {
        {"Background", {640, 320}},  {"conquestBg", {640, 320}},   {"smog", {64, 64}},
        {"close_button", {40, 40}},  {"checkBoxEmpty", {30, 30}},  {"checkBoxFilled", {30, 30}},
        {"ornament", {80, 80}},      {"rankingsWood", {300, 120}}, {"rankingsTitleNew", {200, 50}},
        {"buttonStripes", {16, 16}}, {"logoChars", {200, 100}},
    };
    for (const auto& [id, size] : images) addTexture(id, size.first, size.second);

    container = std::make_unique<engine::Container>();
    // The hook has to run before the registrations below, or ensure could not see what it added.
    if (before) before(*container);
    auto& c = *container;
    // What the hook registered itself is not registered again.
    auto ensure = [&c]<class T, class... Args>(std::type_identity<T>, Args&&... args) {
        // The type arrives as a type_identity argument so that T can be deduced in a plain call.
        // The other arguments are evaluated even when T is already present.
        if (!c.has<T>()) c.make<T>(std::forward<Args>(args)...);
    };
    ensure(std::type_identity<game::GameModel>{});
    ensure(std::type_identity<game::MainGameController>{});
    ensure(std::type_identity<game::ErrorController>{});
    ensure(std::type_identity<game::LocalDataController>{}, storage.path());
    ensure(std::type_identity<game::NavigationController>{});
    ensure(std::type_identity<game::WindowController>{});
    // The locale controller can come from the hook too. The objects made below do not go through
    // this check.
    ensure(std::type_identity<game::LocaleController>{});
    c.make<game::AssetsController>()->setAssetsManager(store);
    c.make<game::LayoutController>(visibleViewport, phone);
    c.make<game::UserInterfaceFactory>();
    auto sound = c.make<game::SoundController>();
    game::SoundController::Services services;
    services.dispatcher = &c.dispatcher();
    // This points at a member declared before container, so the output is destroyed after the
    // container and what it owns.
    services.output = &sounds;
    // Lookups find nothing and saves are dropped, so no sound setting carries over from one test
    // to the next.
    services.getValue = [](const std::string&) { return std::optional<std::string>(); };
    services.saveValue = [](const std::string&, const std::string&) {};
    sound->setServices(services);
    c.make<game::TextEffects>();
    c.add("tooltipView", tooltipView);
    c.add("mainView", mainView);
    c.add("subView", subView);
    c.addRootView(root);
    c.start();
    sound->start();
}

UiScene::~UiScene() {
    // The body runs before the members are destroyed, so code reacting to disposal can still reach
    // them. Clearing the juggler second also drops whatever disposal may have scheduled.
    stage->dispose();
    clock.juggler().clear();
}

void UiScene::addTexture(const std::string& id, double w, double h, std::uint32_t rgba) {
    // Sizes are in points at two pixels each, rounded up to whole pixels: 40 points give 80
    // pixels, while 10.25 points give 20.5 and so 21.
    engine::Bitmap bitmap(static_cast<int>(std::ceil(w * 2)), static_cast<int>(std::ceil(h * 2)));
    bitmap.fill(rgba);
    store->addTexture(id, engine::Texture::fromBitmap(bitmap, 2));
}

void UiScene::step(engine::TouchPhase phase, double x, double y) {
    touches.enqueue(1, phase, x, y);
    // Processing here, without moving the clock, means the touch has been handled by the time the
    // caller goes on.
    touches.process(clock.now());
}

void UiScene::press(double x, double y) {
    step(engine::TouchPhase::Began, x, y);
}
void UiScene::move(double x, double y) {
    step(engine::TouchPhase::Moved, x, y);
}
void UiScene::release(double x, double y) {
    step(engine::TouchPhase::Ended, x, y);
}
// Both phases carry the same clock time. For a longer touch, use press, advance the clock, then
// release.
void UiScene::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

game::LocaleController& UiScene::locale() {
    return container->get<game::LocaleController>();
}
game::AssetsController& UiScene::assets() {
    return container->get<game::AssetsController>();
}
game::LayoutController& UiScene::layout() {
    return container->get<game::LayoutController>();
}
game::UserInterfaceFactory& UiScene::uiFactory() {
    return container->get<game::UserInterfaceFactory>();
}
game::GameModel& UiScene::gameModel() {
    return container->get<game::GameModel>();
}
game::WindowController& UiScene::windows() {
    return container->get<game::WindowController>();
}
game::SoundController& UiScene::sound() {
    return container->get<game::SoundController>();
}

} // namespace test_support
