/*
 * Connects the controllers to the platform and to each other at start-up. The constructor takes
 * the controllers and models from the container, fills a Services record for each controller that
 * needs one, and hands it over. Platform parts that are absent become null pointers or unset
 * callbacks. Many callbacks hold references to controllers and models, so those must live as long
 * as the callbacks can be called. At the end it subscribes to navigation and asset events and
 * keeps the subscriptions in a member.
 */
#include "game/providers/ControllerServices.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/native/NativeServices.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/AppActivation.hpp"
#include "engine/system/Audio.hpp"
#include "engine/system/KeepAwake.hpp"
#include "engine/wiring/Container.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/PlatformServices.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ConquestController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/PurchaseController.hpp"
#include "game/controllers/SocialController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/events/AssetsEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/MixerSoundOutput.hpp"
#include "game/views/screens/HomeScreen.hpp"

#include <fstream>
#include <iterator>

namespace game {
namespace {

// The title theme ships with the app, so that it plays before the asset store has loaded.
std::shared_ptr<const engine::Sound> embeddedTitleTheme() {
    // Loaded on the first call and then shared. A failed load is kept as well: null is returned
    // from then on, the file is not tried again and the error is reported once.
    static std::shared_ptr<const engine::Sound> theme = []() -> std::shared_ptr<const engine::Sound> {
        std::string file = EmbeddedAssets::file(SoundController::LOADING_MUSIC);
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            engine::reportError("sound", "no title theme at " + file);
            return nullptr;
        }
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::make_shared<engine::Sound>(SoundController::LOADING_MUSIC, file, std::move(bytes));
    }();
    return theme;
}

} // namespace

ControllerServices::ControllerServices(engine::Container& c, PlatformServices& platform,
                                       engine::DisplayObject& root) {
    engine::EventDispatcher& dispatcher = c.dispatcher();
    ErrorController& errors = c.get<ErrorController>();
    LocalDataController& localData = c.get<LocalDataController>();
    AssetsController& assets = c.get<AssetsController>();
    // Captures the error controller by reference; copies of this callback go to the locale and
    // cache services.
    auto report = [&errors](const std::string& message) { errors.handleError(message); };

    c.get<GameModel>().webSiteUrl = platform.settings.webSiteUrl;

    LocaleController::Services locale;
    locale.dispatcher = &dispatcher;
    locale.http = platform.network ? &platform.network->http() : nullptr;
    locale.gameModel = &c.get<GameModel>();
    locale.saveValue = [&localData](const std::string& key, const std::string& value) {
        localData.saveValue(key, value);
    };
    locale.reportError = report;
    locale.replyFailed = errors.replyCheck();
    c.get<LocaleController>().setServices(std::move(locale));

    CacheController::Services cache;
    // Without a network the fetch callback stays unset, while storage, background and error
    // reporting are still passed on.
    if (platform.network) cache.fetch = CacheController::httpFetcher(platform.network->http());
    cache.storage = platform.storage;
    cache.background = platform.background;
    cache.reportError = report;
    c.get<CacheController>().setServices(std::move(cache));

    PurchaseController::Services purchase;
    // Without native services the store, billing and social pointers keep their defaults; the
    // product settings below are filled in either way.
    if (platform.native) {
        purchase.iosStore = &platform.native->iosStore();
        purchase.androidBilling = &platform.native->androidBilling();
        purchase.social = &platform.native->social();
    }
    purchase.productIdPrefix = platform.settings.productIdPrefix;
    purchase.billingPublicKey = platform.settings.billingPublicKey;
    c.get<PurchaseController>().setServices(std::move(purchase));

    SocialController::Services social;
    social.social = platform.native ? &platform.native->social() : nullptr;
    social.livesObjectId = platform.settings.facebookObjectId;
    c.get<SocialController>().setServices(std::move(social));

    BattleController::Services battleServices;
    battleServices.social = platform.native ? &platform.native->social() : nullptr;
    c.get<BattleController>().setServices(battleServices);

    SoundController& sound = c.get<SoundController>();
    if (platform.audio) {
        // Owned by this object, while the sound controller gets a plain pointer to it, or null
        // when the platform has no audio.
        soundOutput_ = std::make_unique<MixerSoundOutput>(
            *platform.audio, [&assets](const std::string& id) -> std::shared_ptr<const engine::Sound> {
                // The asset manager is looked up at each request, so a store that arrives later is
                // used without rewiring. A sound found there wins over the embedded one; with no
                // match, the loading music falls back to the embedded theme and other ids give
                // null.
                if (assets.assetManager)
                    if (auto found = assets.assetManager->getSound(id)) return found;
                return id == SoundController::LOADING_MUSIC ? embeddedTitleTheme() : nullptr;
            });
    }
    SoundController::Services soundServices;
    soundServices.dispatcher = &dispatcher;
    soundServices.activation = platform.activation;
    soundServices.output = soundOutput_.get();
    soundServices.getValue = [&localData](const std::string& key) { return localData.getValue(key); };
    soundServices.saveValue = [&localData](const std::string& key, const std::string& value) {
        localData.saveValue(key, value);
    };
    ConquestModel& conquest = c.get<ConquestModel>();
    BattleModel& battle = c.get<BattleModel>();
    // Both callbacks read the model when called, so the sound controller sees the current phase
    // and winner rather than the values at start-up.
    soundServices.attackPhase = [&conquest] { return conquest.attackPhase; };
    soundServices.isGameWinner = [&battle] { return battle.isGameWinner; };
    sound.setServices(std::move(soundServices));

    // The configuration's booster prices go to the battle model.
    CommController::Hooks session;
    // Hooks are handed over by move, so this one has to be set before setHooks.
    session.setBattleBoosterPrices = [&battle](const nlohmann::json& prices) {
        battle.setBattleBoosterPrices(prices);
    };
    c.get<CommController>().setHooks(std::move(session));
    // Started after setServices, because its output, stored values and dispatcher come from there.
    sound.start();

    ConquestController::Services conquestServices;
    conquestServices.activation = platform.activation;
    // Without a keep-awake service the callback stays unset. Otherwise the lambda holds its own
    // copy of the pointer and does not depend on `platform` after the constructor returns.
    if (platform.keepAwake)
        conquestServices.keepScreenAwake = [keepAwake = platform.keepAwake](bool on) {
            keepAwake->setOn(on);
        };
    c.get<ConquestController>().setServices(std::move(conquestServices));
    // Requests that views send bubble up to the root rather than reaching the dispatcher.
    subscriptions_.push_back(root.addEventListener(
        NavigationEvent::NAVIGATE_TO_VIEW, [&sound](engine::Event& e) { sound.onNavigateToView(e); }));

    // A deployment may sign the player in through the social network the first time home is asked
    // for, unless already signed in (local play; home's login prompt asks for it too).
    if (platform.settings.socialSignInAtStart) {
        CommController& comm = c.get<CommController>();
        GameModel& game = c.get<GameModel>();
        // The lambda is copied into two listeners, so the flag sits behind a shared pointer:
        // whichever hears a home request first sets it for both, and the login is asked for at
        // most once.
        auto signIn = [&comm, &game, done = std::make_shared<bool>(false)](engine::Event& e) {
            auto* navigation = dynamic_cast<NavigationEvent*>(&e);
            // Requests for other screens return here without using up the one chance.
            if (*done || !navigation || !navigation->viewClass().is<HomeScreen>()) return;
            *done = true;
            // The flag is already set at this point, so a player who was signed in at the first
            // home request is not prompted by a later one.
            if (!game.loggedInFacebook) comm.facebookLogin();
        };
        // Registered on both the root and the dispatcher, because a view's request bubbles to the
        // root and does not reach the dispatcher.
        subscriptions_.push_back(root.addEventListener(NavigationEvent::NAVIGATE_TO_VIEW, signIn));
        subscriptions_.push_back(dispatcher.addEventListener(NavigationEvent::NAVIGATE_TO_VIEW, signIn));
    }

    // The root sends the asset store on itself at the start of loading.
    subscriptions_.push_back(root.on<AssetsEvent>(AssetsEvent::SET_ASSETS_MANAGER, [&assets](AssetsEvent& e) {
        // From here on the sound lookup above can find sounds in the loaded store, as it reads the
        // manager from this same controller.
        assets.setAssetsManager(e.assetManager());
    }));
}

ControllerServices::~ControllerServices() = default;

} // namespace game
