#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/PlatformServices.hpp"

#include <memory>

namespace engine {
class UncaughtErrorGuard;
}

namespace game {

class GameMain;

// The native root: sets up the platform services, probes the game server until it answers
// (a native alert with a retry while it does not), then starts the engine with the root view
// on the 480 x 320 design stage and hands it the loading textures and the asset queue.
class Mobile {
public:
    // A full-screen width of at most this many pixels selects the small asset set.
    static constexpr int kSmallScreenLimit = 480;
    // Between probes where no alert can be shown.
    static constexpr double kRetryWithoutAlert = 5;

    struct AssetSet {
        double scaleFactor;
        bool small;
    };
    static AssetSet chooseAssetSet(int fullScreenWidth);

    // The guard, when given, reports uncaught errors to the error log from now on.
    explicit Mobile(PlatformServices platform, engine::UncaughtErrorGuard* guard = nullptr);
    ~Mobile();
    Mobile(const Mobile&) = delete;
    Mobile& operator=(const Mobile&) = delete;

    bool engineStarted() const { return root_ != nullptr; }
    // The root view once the engine has started, else null.
    const std::shared_ptr<GameMain>& root() const { return root_; }
    const PlatformServices& platform() const { return platform_; }

private:
    void registerPush();
    void probe();
    void onProbeFailed();
    void startEngine();
    struct StartPictures;
    void startWith(const StartPictures& files, StartPictures&& decoded);

    PlatformServices platform_;
    engine::UncaughtErrorGuard* guard_;
    std::shared_ptr<GameMain> root_;
    bool starting_ = false; // the start's pictures are being decoded
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::OwnerToken owner_;
};

} // namespace game
