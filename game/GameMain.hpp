#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/core/TaskHandle.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetManager;
class Bitmap;
class Container;
class EventDispatcher;
class Image;
class Scale9Image;
class TextField;
class Texture;
} // namespace engine

namespace game {

class CacheController;
class ControllerServices;
class GameModel;
class LayoutController;
class LocalDataController;
class LocaleController;
class SoundController;
class UserInterfaceFactory;
struct PlatformServices;

// The root view: three layers (screens, menu and windows, tooltips), the container of every
// long-lived object, and the loading screen that runs from start() to the hand-over to home.
//
// Loading: wait for the configuration, load the external pictures (logo characters, category
// pictures, flags) from the disk cache or the static file server, run the asset queue while the
// progress bar uncovers the loading question's answer, then, 1.3 s after the queue completes or
// at the first tap, pass the version gate and request the home screen.
class GameMain : public engine::Sprite, public engine::Injectable {
public:
    // The disk cache version; images come from the cache only while local storage holds it.
    static constexpr const char* FILE_CACHE_VER = "1";
    // The push token; empty until the device registration succeeds.
    static std::string PUSH_NOTIF_TOKEN;

    // Layer names, bottom to top, and the ids of their view managers.
    static constexpr const char* kScreenLayer = "subView";
    static constexpr const char* kMenuLayer = "mainView";
    static constexpr const char* kTooltipLayer = "tooltipView";

    // The root with its layers and its container, every registered object wired and started.
    static std::shared_ptr<GameMain> create(PlatformServices& platform);

    explicit GameMain(PlatformServices& platform); // the layers only; use create()
    ~GameMain() override;

    void inject(engine::Container& container) override;

    // Builds the loading screen and runs the loading. Called once, when the engine has the root.
    void start(std::shared_ptr<engine::Texture> backgroundTexture,
               std::shared_ptr<engine::Texture> logoTexture, std::shared_ptr<engine::AssetManager> assets);

    // The logo of the loading screen; it stays on the root until the home screen takes it.
    const std::shared_ptr<engine::Image>& getLogoText() const { return logoText_; }
    // The home screen gives the logo back before its teardown: it leaves the screen, neither
    // disposed nor moved, and waits off the display for the next home screen.
    void returnLogoText();

    // Requests the home screen and, 0.1 s later, the main menu bar (once).
    void gotoHomeScreen();

    engine::Container& container() { return *container_; }
    engine::Sprite& layer(const std::string& name) const;
    bool cacheIsValid() const { return cacheIsValid_; }
    bool handedOver() const { return handedOver_; }

    // Frees the container and everything it holds (it holds the root too).
    void dispose() override;

private:
    struct ExternalImage;

    void buildLoadingScreen(std::shared_ptr<engine::Texture> backgroundTexture,
                            std::shared_ptr<engine::Texture> logoTexture);
    void showLoadingTexts();
    void loadExternalImages();
    void loadExternalImage(const std::shared_ptr<ExternalImage>& image);
    void finishImage(const std::shared_ptr<ExternalImage>& image);
    void fetchExternalImage(const std::shared_ptr<ExternalImage>& image);
    void externalImageDone();
    void startAssetQueue();
    void onProgress(double ratio);
    void onAssetsLoaded();
    void tryHandOver();
    void showUpdateAlert();
    void disposeLoadingParts();
    void dispatch(engine::Event& event);

    PlatformServices& platform_;
    std::unique_ptr<engine::Container> container_;
    std::unique_ptr<ControllerServices> services_; // after the container: it goes first
    std::shared_ptr<engine::Sprite> screens_, menu_, tooltips_;

    engine::EventDispatcher* dispatcher_ = nullptr;
    LocalDataController* localData_ = nullptr;
    LayoutController* layout_ = nullptr;
    LocaleController* locale_ = nullptr;
    SoundController* sound_ = nullptr;
    CacheController* cache_ = nullptr;
    UserInterfaceFactory* uiFactory_ = nullptr;
    GameModel* gameModel_ = nullptr;

    std::shared_ptr<engine::AssetManager> assets_;
    std::vector<std::shared_ptr<ExternalImage>> mainQueue_;
    std::size_t externalPending_ = 0;
    bool cacheIsValid_ = false;
    bool externalStarted_ = false;

    std::shared_ptr<engine::Image> background_;
    std::shared_ptr<engine::Texture> backgroundTexture_;
    std::shared_ptr<engine::TextField> caption_, answerLabel_, answerValue_, question_;
    std::shared_ptr<engine::Image> logoText_;
    std::shared_ptr<engine::Sprite> mLoadingProgress_; // the bar, clipped
    double barWidth_ = 0;

    bool assetsDone_ = false;
    bool handedOver_ = false;
    bool wentHome_ = false;
    bool updateAlertOpen_ = false;
    engine::TaskHandle scheduledHandOver_;
    engine::Subscription configLoaded_, localizationChange_, stageTouch_, assetFrames_;
};

} // namespace game
