/*
 * Builds the two parts a demo scene needs in place of the running game: a picture cache that
 * answers with drawn portraits, and a container filled with the game's models and controllers.
 * Services that would need a server or saved settings are replaced by small lambdas. The container
 * is returned before it is started, so the scene can still add to it.
 */
#include "app/DemoWiring.hpp"
#include "app/DemoArt.hpp"

#include "AssetPaths.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Stage.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/CacheController.hpp"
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

#include <fstream>
#include <optional>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so the caller learns of it only
// from what the parser makes of empty text.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

std::unique_ptr<game::CacheController> makeDemoPictureCache(engine::OwnerToken& token,
                                                            const std::string& name) {
    auto cache = std::make_unique<game::CacheController>();
    game::CacheController::Services pictures;
    // Holds the token by reference, so the token must outlive the cache. The failure callback is
    // left unnamed because this fetch does not report failures.
    pictures.fetch = [&token](const std::string& address, std::function<void(std::string)> loaded,
                              std::function<void(std::string)>) {
        // Going through the juggler means the picture never arrives inside the fetch call itself,
        // and cancelling the token drops it.
        engine::Juggler::main().delayedCall(token, 0.1, [address, loaded] { loaded(portraitPng(address)); });
    };
    pictures.reportError = [name](const std::string& m) { engine::reportError(name, m); };
    cache->setServices(pictures);
    return cache;
}

std::unique_ptr<engine::Container> makeDemoContainer(engine::Stage& stage,
                                                     std::shared_ptr<engine::AssetManager> store,
                                                     const fs::path& storageFolder, const DemoViews& views,
                                                     const std::string& name) {
    auto container = std::make_unique<engine::Container>();
    auto& c = *container;
    c.make<game::GameModel>()->staticUrl = "http://127.0.0.1:8470/static";
    c.make<game::MainGameController>();
    c.make<game::ErrorController>();
    c.make<game::LocalDataController>(storageFolder);
    c.make<game::NavigationController>();
    c.make<game::WindowController>();
    auto locale = c.make<game::LocaleController>();
    // The texts are looked up in a locale folder beside the external art folder, not inside it.
    const fs::path texts = fs::path(asset_paths::external).parent_path() / "locale" / "en.xml";
    auto parsed = game::LocaleController::parse(readText(texts));
    if (parsed.entries)
        locale->setTexts("en", *parsed.entries);
    else
        engine::reportError(name, "no texts in " + texts.string());
    c.make<game::AssetsController>()->setAssetsManager(std::move(store));
    c.make<game::LayoutController>(stage.visVP(), true);
    c.make<game::UserInterfaceFactory>();
    auto sound = c.make<game::SoundController>();
    game::SoundController::Services services;
    // The dispatcher lives in the heap-allocated container, so this pointer stays valid when the
    // unique_ptr is returned.
    services.dispatcher = &c.dispatcher();
    // Every lookup answers that nothing is saved, and saving discards the value, so sound settings
    // do not carry over between runs.
    services.getValue = [](const std::string&) { return std::optional<std::string>(); };
    services.saveValue = [](const std::string&, const std::string&) {};
    sound->setServices(services);
    c.make<game::TextEffects>();
    // The three views share one type, so they are registered under names.
    c.add("tooltipView", views.tooltipView);
    c.add("mainView", views.mainView);
    c.add("subView", views.subView);
    return container;
}

} // namespace app
