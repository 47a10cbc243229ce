#pragma once
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Subscription.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class AssetManager;
class Container;
class ListCollection;
class Sprite;
class Stage;
class ViewManager;
} // namespace engine

namespace game {
class AccordionMenu;
class CacheController;
class DynamicList;
class FoldoutContainer;
class GameModel;
class Player;
class PlayerAvatar;
} // namespace game

namespace app {

// `--demo widgets`: the game's list and player widgets on the built art, wired by a container as
// in the game: a paged ranking of 1,000 players on a paper panel (the next page arrives half a
// second after an end is reached), an accordion menu with its first section open, an open
// language fold-out, player portraits in each look (panel portraits with and without points, the
// profile portrait, an empty and a filled matchmaking seat, a results shield) and a profile card.
// Pictures come from a stand-in network that draws a portrait for any address.
class WidgetsDemo {
public:
    WidgetsDemo(engine::Stage& stage, const std::filesystem::path& storageFolder);
    ~WidgetsDemo();
    WidgetsDemo(const WidgetsDemo&) = delete;
    WidgetsDemo& operator=(const WidgetsDemo&) = delete;

private:
    void wire(const std::filesystem::path& storageFolder);
    void build();
    void buildRanking();
    void buildAccordion();
    void buildFoldout();
    void buildAvatars();
    void onPaging(bool atEnd);
    void showPage(int first);

    engine::Stage& stage_;
    engine::OwnerToken token_;
    std::shared_ptr<engine::AssetManager> store_;
    std::unique_ptr<game::CacheController> cache_;
    std::shared_ptr<engine::Sprite> root_;
    std::shared_ptr<engine::Sprite> screen_;
    std::shared_ptr<engine::ViewManager> subView_, mainView_, tooltipView_;
    std::unique_ptr<engine::Container> container_;
    std::shared_ptr<game::DynamicList> list_;
    int firstLoaded_ = 0;
    int loadedCount_ = 0;
    bool loading_ = false;
    std::shared_ptr<game::AccordionMenu> menu_;
    std::shared_ptr<game::FoldoutContainer> foldout_;
    std::vector<std::shared_ptr<game::Player>> players_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace app
