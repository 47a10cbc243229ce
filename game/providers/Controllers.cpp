/*
 * Builds the game's controllers in the container, one make call after another, and turns platform
 * objects into constructor arguments on the way. Most controllers get nothing here; the layout,
 * local data, session and analytics controllers receive their platform parts directly. The calls
 * run top to bottom, so moving a line changes which objects already exist when another is built.
 */
#include "game/providers/Controllers.hpp"

#include "engine/native/NativeServices.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/wiring/Container.hpp"
#include "game/PlatformServices.hpp"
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
#include "game/utils/TextEffects.hpp"

namespace game {

void Controllers::addTo(engine::Container& c, PlatformServices& p) {
    c.make<AssetsController>();
    c.make<MainGameController>();
    c.make<NavigationController>();
    c.make<LayoutController>(*p.stage, *p.platform);
    // The storage is dereferenced without a check, so it must be set before this runs.
    c.make<LocalDataController>(p.storage->folder());
    c.make<LocaleController>();
    c.make<WindowController>();
    c.make<UserInterfaceFactory>();
    c.make<ConquestController>();
    // The session settings are copied by value, but the social network goes in as a pointer into
    // the native services, or null without them.
    CommController::Config session;
    session.serverUrl = p.settings.serverUrl;
    session.facebookAppId = p.settings.facebookAppId;
    session.systemName = p.platform ? p.platform->osText() : std::string();
    session.social = p.native ? &p.native->social() : nullptr;
    c.make<CommController>(p.network, std::move(session));
    c.make<BattleController>();
    c.make<ErrorController>();
    c.make<TextEffects>();
    c.make<RankingController>();
    c.make<CacheController>();
    c.make<SoundController>();
    c.make<PurchaseController>();
    c.make<TutorialController>();
    c.make<UserController>();
    c.make<SocialController>();
    // AnalyticsController is made in every case: a missing network or missing native services
    // becomes a null argument instead of a dereference of nothing.
    c.make<AnalyticsController>(p.network ? &p.network->http() : nullptr,
                                p.native ? &p.native->device() : nullptr, p.settings.statisticsUrl);
}

} // namespace game
