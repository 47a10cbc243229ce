/*
 * Shows the game's own interface pieces on one screen, with no game server behind them, and keeps
 * opening and closing three windows over it. The constructor sets everything up in a fixed order:
 * the game root, then art and texts put into its container, then the screen, and last the window
 * cycle. From there the main juggler drives it all through delayed calls. The window calls are
 * registered under owner_, which lets the destructor cancel them together before it takes the
 * screen and the root down.
 */
#include "app/UiDemo.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/GameMain.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ButtonGroup.hpp"
#include "game/views/components/Tooltip.hpp"
#include "game/views/screens/BaseScreen.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/ConfirmWindow.hpp"
#include "game/views/windows/NoNetWindow.hpp"

#include <filesystem>

namespace app {
namespace {

// Seconds from one window to the next, and also the pause before the first one.
constexpr double kWindowTime = 2.5;

// The ids are what the windows look up: showWindows() passes "QuitConfirmQuestion" and
// "LOC_NoConnection", not the sentences. A window given another id needs an entry here.
game::LocaleController::Table demoTexts() {
    const std::pair<const char*, const char*> entries[] = {
        {"OK", "OK"},
        {"Yes", "Yes"},
        {"No", "No"},
        {"LOC_Quit", "Quit"},
        {"QuitConfirmQuestion", "Do you really want to leave the match? Your heart is lost."},
        {"LOC_NoConnection", "No connection to the game server. Check your network and try again."},
    };
    game::LocaleController::Table table;
    for (const auto& [id, text] : entries) table[id].text = text;
    return table;
}

// A screen of the UI foundation's pieces on a paper panel.
class DemoScreen : public game::BaseScreen {
public:
    // Uses layout and uiFactory without a check, so both have to be set by now; the constructor
    // calls this only after addView(). Nearly everything is placed from the paper's left and top,
    // so moving the paper moves the rest along.
    void create() override {
        const engine::Rectangle& vp = layout->visVP;
        addDefaultBackground();

        auto paper = uiFactory->getPaperOrnamentBg({0, 0, 80, 72});
        // Centred in the visible area: with vp.x 0, a width of 100 and a paper 80 wide, x is 10.
        paper->setPosition(vp.x + (vp.width - paper->width()) / 2, layout->relY(19));
        addChild(paper);
        double left = paper->x() + layout->relWidth(6), top = paper->y();

        auto heading = uiFactory->getTF("Choose your battle", 0, 50, 9, true, {}, "MyriadBold");
        heading->setPosition(vp.x + (vp.width - heading->width()) / 2, top + layout->relHeight(5));
        addChild(heading);

        const char* skins[] = {"BaseButtonBlue", "BaseButtonRed", "BaseButtonBlue"};
        const char* labels[] = {"Play", "Leave", "Locked"};
        double x = left;
        for (int i = 0; i < 3; ++i) {
            auto b = uiFactory->getDefaultButton(labels[i], 14.5, 10, true, {}, skins[i]);
            b->setPosition(x, top + layout->relHeight(17));
            addChild(b);
            // Steps by the button's real width plus a gap, so a wider label pushes the next ones
            // along. After the loop x is where the fourth button, "Random opponent", goes.
            x += b->width() + layout->relWidth(2);
            if (i == 2) b->setEnabled(false);
        }
        auto random = uiFactory->getDefaultButton("Random opponent", 18, 10, true, {}, "BaseButtonGreen",
                                                  "BaseButtonDisabled", "MyriadBoldCond", "buttonStripes");
        random->setPosition(x, top + layout->relHeight(17));
        addChild(random);

        x = left;
        for (const char* label : {"Today", "This week", "All time"}) {
            auto b = uiFactory->getToggleButton(label, 16, 8.5);
            b->data = std::string(label);
            b->setPosition(x, top + layout->relHeight(32));
            addChild(b);
            filters_.addButton(b);
            x += b->width() + layout->relWidth(1.5);
        }
        // Has to follow the loop, as the group knows no buttons before addButton().
        filters_.selectButtonByName("This week");

        auto box = uiFactory->getCheckBox(4.5);
        box->setPosition(left, top + layout->relHeight(49));
        box->setIsSelected(true);
        addChild(box);
        auto remember = uiFactory->getTF("Remember me", 0, 22, 6, true, {}, "Myriad");
        remember->setHAlign(engine::HAlign::Left);
        // Centres the text on the box by their heights. When the text is the taller one the offset
        // is negative: a box of 20 and a text of 26 give 3 above the box's top.
        remember->setPosition(box->x() + box->width() + layout->relWidth(1),
                              box->y() + (box->height() - remember->height()) / 2);
        addChild(remember);

        shop_ = uiFactory->getDefaultButton("Shop", 15.5, 10, true, {}, "BaseButtonGreen");
        // Right-aligned by its own width, so it must exist before it can be placed: a paper at 10
        // and 80 wide, a margin of 6 and a button of 15 give x 69.
        shop_->setPosition(paper->x() + paper->width() - layout->relWidth(6) - shop_->width(),
                           top + layout->relHeight(47));
        addChild(shop_);
        shop_->setTooltip(
            std::make_shared<game::Tooltip>("Gold, hearts and boosters", 96, 22, "MyriadBold", "", false));

        auto search = uiFactory->getTextInput("Search players", 0, 30, 9, true, {}, "textInputBg");
        search->setColor(0xFFFFFF); // as the lobby's search field
        search->setPosition(left, top + layout->relHeight(58));
        addChild(search);

        drawQuitButton();
        drawPhaseTF();
    }

    // The tooltip as a held press shows it, and the phase caption over and over.
    void start() {
        shop_->showTooltip();
        // weak_from_this() is empty until a shared_ptr owns the screen, so start() cannot be
        // called from a constructor or on a screen that was not made with make_shared or the like.
        std::weak_ptr<engine::DisplayObject> self = weak_from_this();
        auto& juggler = engine::Juggler::main();
        juggler.delayedCall(self, 0.3, [this] { showPhaseMessage("Attack phase!"); });
        // At 2.2 s the tooltip is gone before the first window opens at 2.5 s.
        juggler.delayedCall(self, 2.2, [this] { shop_->hideTooltip(); });
    }

private:
    std::shared_ptr<game::BaseButton> shop_;
    game::ButtonGroup filters_;
};

} // namespace

UiDemo::UiDemo(engine::Stage& stage, game::PlatformServices platform)
    : stage_(stage), platform_(std::move(platform)) {
    // Has to come before create(), which is handed platform_.
    platform_.network = nullptr; // the demo talks to no game server
    root_ = game::GameMain::create(platform_);
    stage_.addChild(root_);
    // Stores into root_'s container, so it needs create() first, and it runs before the screen
    // asks the factory for its skins.
    loadArt();
    auto& c = root_->container();
    c.get<game::LocaleController>().setTexts("en", demoTexts());
    c.get<game::GameModel>().assetsLoaded = true;

    auto screen = std::make_shared<DemoScreen>();
    c.get<engine::ViewManager>(game::GameMain::kScreenLayer).addView(screen);
    screen->create();
    screen->start();
    screen_ = screen;
    showWindows(kWindowTime);
}

UiDemo::~UiDemo() {
    // Comes first because the waiting calls hold a bare `this` and would otherwise run on a
    // destroyed object. The screen is then destroyed while the root that hosts it still exists.
    engine::Juggler::main().cancelAll(owner_);
    if (screen_) screen_->destroy();
    if (root_) {
        root_->removeFromParent();
        root_->dispose();
    }
}

void UiDemo::loadArt() {
    // One flag picks the scale and both folders, so they always match: a viewport up to 480 wide
    // takes the small art at scale 1, a wider one the large art at scale 2.
    bool small = stage_.viewportWidth() <= 480;
    auto store = std::make_shared<engine::AssetManager>(small ? 1 : 2);
    store->enqueueAtlas(std::string(small ? asset_paths::smallEmbedded : asset_paths::embedded) +
                        "/MainAtlas.xml");
    store->enqueue(small ? asset_paths::smallTextures : asset_paths::textures);
    store->loadQueueNow();
    // The logo characters come from the static file server in the game; here from the local
    // game server's files.
    auto decoded =
        engine::ImageCodec::decodeFile(std::string(asset_paths::external) + "/chars/logoChars.png");
    // The bitmap is moved out only after ok(). A missing picture is just reported, and the demo
    // goes on without it.
    if (decoded.ok())
        store->addTexture(game::NoNetWindow::LOGO_CHARS,
                          engine::Texture::fromBitmap(std::move(*decoded.bitmap), 2, false));
    else
        engine::reportError("ui demo", "no logo characters: " + decoded.error);
    root_->container().get<game::AssetsController>().setAssetsManager(store);
}

// Plans one round, with `start` as the delay before its first window. From the constructor's 2.5,
// windows open at 2.5, 5 and 7.5 s and the next round is planned at 10 s; it starts with 0, so its
// first window follows without a pause.
void UiDemo::showWindows(double start) {
    auto& juggler = engine::Juggler::main();
    auto& windows = root_->container().get<game::WindowController>();
    auto open = [&juggler, &windows, this](double at,
                                           std::function<std::shared_ptr<game::BaseWindow>()> make) {
        // Runs after open() has returned, so `make` is copied, while juggler and windows refer to
        // objects that live beyond this call. The window is built only when its turn comes.
        juggler.delayedCall(owner_, at, [&windows, &juggler, this, make] {
            auto window = make();
            windows.displayWindow(window);
            // Closes 0.3 s before the next one is due: opened at 2.5 s, closed at 4.7 s, next at 5
            // s. The copied shared_ptr keeps the window alive until then.
            juggler.delayedCall(owner_, kWindowTime - 0.3, [window] { window->close(); });
        });
    };
    // This window gets a finished sentence, unlike the two below, which get text ids.
    open(start, [] {
        return std::make_shared<game::AlertWindow>("You need 120 gold to unlock this category.", true, false);
    });
    open(start + kWindowTime,
         [] { return std::make_shared<game::ConfirmWindow>("QuitConfirmQuestion", true, "QUIT_CONQUEST"); });
    open(start + 2 * kWindowTime, [] { return std::make_shared<game::NoNetWindow>("LOC_NoConnection"); });
    // Repeats through the juggler instead of calling itself directly, so the stack does not grow
    // and only one round is planned at a time.
    juggler.delayedCall(owner_, start + 3 * kWindowTime, [this] { showWindows(0); });
}

} // namespace app
