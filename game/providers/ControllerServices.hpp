#pragma once
#include "engine/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace engine {
class Container;
class DisplayObject;
} // namespace engine

namespace game {

class MixerSoundOutput;
struct PlatformServices;

// Hands the controllers that are not wired through the container what they use of the platform
// and of each other: the localisation its HTTP client, storage and reply check, the image caches
// their fetcher and storage folder, the sound controller its audio output and stored volumes, the
// conquest controller the app's deactivation and the screen's keep-awake, the purchases the
// stores, the social network and the store settings, the social requests the social network and
// the lives object id, the battle controller the social network, the session its hook for the
// booster prices (and, when the deployment asks, the social sign-in at the first way home); the
// asset store reaches the assets controller. Holds what it made for them for as long as the
// container lives.
class ControllerServices {
public:
    ControllerServices(engine::Container& container, PlatformServices& platform, engine::DisplayObject& root);
    ~ControllerServices();
    ControllerServices(const ControllerServices&) = delete;
    ControllerServices& operator=(const ControllerServices&) = delete;

private:
    std::unique_ptr<MixerSoundOutput> soundOutput_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
