/*
 * Checks what the game's container holds and how it serves views. Each test builds a fresh root
 * with makeRoot() and compares addresses from root->container() with what views, rows and layers
 * received. The listed classes are found by type, while the three layer managers are found by
 * layer name. Views get their services on being attached below the root, whether a manager or a
 * plain addChild() puts them there.
 */
#include "tests/game/startup/StartupFixture.hpp"

#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ConquestController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/PurchaseController.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/controllers/SocialController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/controllers/UserController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/mediators/BattleLobbyMediator.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/mediators/ConquestScreenMediator.hpp"
#include "game/mediators/FriendSelectorMediator.hpp"
#include "game/mediators/HomeScreenMediator.hpp"
#include "game/mediators/LobbyWindowMediator.hpp"
#include "game/mediators/MainMenuMediator.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/NotificationMediator.hpp"
#include "game/mediators/ProfileScreenMediator.hpp"
#include "game/mediators/RankingsScreenMediator.hpp"
#include "game/mediators/SettingsScreenMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"
#include "game/views/screens/HomeScreen.hpp"

namespace {

// A view that takes services when the container attaches it.
class ServiceView : public engine::Sprite, public engine::Injectable {
public:
    // The pointers stay null until inject() runs, so a view that was not served fails the address
    // comparisons. The counter shows repeated injection, which the pointers alone would hide.
    game::GameModel* model = nullptr;
    game::LayoutController* layout = nullptr;
    int injections = 0;
    void inject(engine::Container& c) override {
        model = &c.get<game::GameModel>();
        layout = &c.get<game::LayoutController>();
        ++injections;
    }
};

class BeanListsTest : public StartupFixture {};

// Adds up one has<T>() answer per type: five registered classes give 5, and one missing gives 4.
// The pack needs at least one type, since a fold over + has no value for an empty one.
template <class... T>
int registered(engine::Container& c) {
    return (static_cast<int>(c.has<T>()) + ...);
}

} // namespace

TEST_F(BeanListsTest, EveryListedClassHasOneInstance) {
    makeRoot();
    engine::Container& c = root->container();
    using namespace game;
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // arguments. A class added to a list here needs its expected number raised as well.
    EXPECT_EQ((registered<GameModel, ConquestModel, UserModel, BattleModel, SocialModel>(c)), 5);
    EXPECT_EQ(
        (registered<MainMenuMediator, HomeScreenMediator, ProfileScreenMediator, SettingsScreenMediator,
                    RankingsScreenMediator, ConquestScreenMediator, BattleLobbyMediator, MiniMediators,
                    LobbyWindowMediator, CategorySelectMediator, BattleScreenMediator, TimerPanelMediator,
                    MoneyPanelMediator, FriendSelectorMediator, NotificationMediator>(c)),
        15);
    EXPECT_EQ((registered<AssetsController, MainGameController, NavigationController, LayoutController,
                          LocalDataController, LocaleController, WindowController, UserInterfaceFactory,
                          ConquestController, CommController, BattleController, ErrorController, TextEffects,
                          RankingController, CacheController, SoundController, PurchaseController,
                          TutorialController, UserController, SocialController, AnalyticsController>(c)),
              21);
    // The root is registered in its own container as the same object, not a second one.
    EXPECT_EQ(&c.get<GameMain>(), root.get());
    // The layer managers are reached by id only, each on its own layer.
    for (const char* id : {"subView", "mainView", "tooltipView"})
        EXPECT_EQ(&c.get<engine::ViewManager>(id).layer(), &root->layer(id)) << id;
    // Asking by type alone finds no manager although three exist under ids, so code that needs one
    // has to name its layer.
    EXPECT_FALSE(c.has<engine::ViewManager>());
}

// Child order is drawing order, so a later layer covers the earlier ones: tooltips lie over
// windows, and windows over screens.
TEST_F(BeanListsTest, LayersStackScreensThenMenusThenTooltips) {
    makeRoot();
    ASSERT_EQ(root->numChildren(), 3u);
    EXPECT_EQ(root->childAt(0)->name(), "subView");
    EXPECT_EQ(root->childAt(1)->name(), "mainView");
    EXPECT_EQ(root->childAt(2)->name(), "tooltipView");
}

TEST_F(BeanListsTest, ViewsShareTheInstancesOfTheControllersAndAreInjectedOnEveryAttach) {
    makeRoot();
    engine::Container& c = root->container();
    auto window = std::make_shared<ServiceView>();
    auto screen = std::make_shared<ServiceView>();
    // The window goes through its manager and the screen straight into a layer. Both must end up
    // with the same model, which shows that attachment triggers the injection rather than the
    // manager.
    c.get<engine::ViewManager>("mainView").addView(window);
    root->layer("subView").addChild(screen);
    EXPECT_EQ(window->model, &c.get<game::GameModel>());
    EXPECT_EQ(screen->model, window->model);
    EXPECT_EQ(screen->layout, &c.get<game::LayoutController>());

    // Taking the view off and adding it again injects a second time, so an inject() must bear
    // being called repeatedly on one object.
    c.get<engine::ViewManager>("mainView").removeView(window.get());
    c.get<engine::ViewManager>("mainView").addView(window);
    EXPECT_EQ(window->injections, 2);
}

TEST_F(BeanListsTest, LayerManagersLeaveWhatTheyDidNotAdd) {
    makeRoot();
    engine::ViewManager& windows = root->container().get<engine::ViewManager>("mainView");
    // Added to the layer behind the manager's back. removeView() must leave it there, so its
    // parent is still the layer afterwards.
    auto stranger = std::make_shared<engine::Sprite>();
    root->layer("mainView").addChild(stranger);
    windows.removeView(stranger.get());
    EXPECT_EQ(stranger->parent(), &root->layer("mainView"));

    engine::ViewManager& screens = root->container().get<engine::ViewManager>("subView");
    // setScreen() creates the screen from its class and takes the previous one off the layer, so
    // `first` loses its parent when `second` arrives.
    auto first = screens.setScreen(engine::ViewClass::of<game::HomeScreen>());
    auto second = screens.setScreen(engine::ViewClass::of<game::HomeScreen>());
    EXPECT_NE(first, second); // the same class gives a new screen
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), &root->layer("subView"));
}

TEST_F(BeanListsTest, AListRowAttachedUnderTheRootGetsItsServices) {
    makeRoot();
    // Rows are created by plain make_shared and have empty service fields until they join the
    // display tree; no manager takes part.
    auto row = std::make_shared<game::BaseListItemRenderer>();
    root->layer("subView").addChild(row);
    EXPECT_EQ(row->dispatcher, &root->container().dispatcher());
    EXPECT_EQ(row->layout, &root->container().get<game::LayoutController>());
    EXPECT_EQ(row->localeController, &root->container().get<game::LocaleController>());
}
