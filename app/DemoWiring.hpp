#pragma once
#include "engine/core/OwnerToken.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AssetManager;
class Container;
class Stage;
class ViewManager;
} // namespace engine

namespace game {
class CacheController;
}

namespace app {

// The three view layers of a demo scene, as the game's screens, windows and tooltips.
struct DemoViews {
    std::shared_ptr<engine::ViewManager> subView, mainView, tooltipView;
};

// A picture cache that serves a drawn portrait for every address, 0.1 s after it is asked for
// (deliveries are tied to `token`); `name` heads its error reports.
std::unique_ptr<game::CacheController> makeDemoPictureCache(engine::OwnerToken& token,
                                                            const std::string& name);

// A container holding the game's models and controllers as the game registers them, with the
// English texts, the art in `store`, the stage's layout, sound without saved settings, text
// effects and the three view layers. The scene adds its own parts, then starts it.
std::unique_ptr<engine::Container> makeDemoContainer(engine::Stage& stage,
                                                     std::shared_ptr<engine::AssetManager> store,
                                                     const std::filesystem::path& storageFolder,
                                                     const DemoViews& views, const std::string& name);

} // namespace app
