/*
 * Brings the game up in steps that are mostly asynchronous: the constructor wires the process-wide
 * hooks and probes the server, an answer leads to startEngine, which has the first pictures
 * decoded, and startWith then builds the root view and the asset queue. A failed probe loops back
 * to another probe until one is answered. Callbacks that may arrive late hold a weak pointer to
 * alive_ or are tied to owner_, so they do nothing once the object is gone. root_ and starting_
 * together keep the start from running twice.
 */
#include "game/Mobile.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/Stage.hpp"
#include "engine/native/NativeServices.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/NativeAlert.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/system/UncaughtErrorGuard.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/GameMain.hpp"
#include "game/MobileEmbeddedAssets.hpp"
#include "game/SmallEmbeddedAssets.hpp"
#include "game/SmallMobileEmbeddedAssets.hpp"
#include "game/controllers/BaseController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/utils/UrlUtil.hpp"

namespace game {
namespace {

// On the background thread: the picture ready for its upload (premultiplied), or its error.
std::pair<std::shared_ptr<engine::TextureSource>, std::string> readyPicture(const std::string& file) {
    // Returns either a source with an empty error text or a null source with the reason; textureOf
    // tells the two apart by the null pointer.
    engine::ImageCodec::Decoded decoded = engine::ImageCodec::decodeFile(file);
    if (!decoded.ok()) return {nullptr, decoded.error};
    return {engine::TextureSource::fromBitmap(std::move(*decoded.bitmap), false, true), {}};
}

std::shared_ptr<engine::Texture>
textureOf(const std::string& file, const std::pair<std::shared_ptr<engine::TextureSource>, std::string>& made,
          double scale) {
    // A picture that could not be read is reported and replaced by the empty texture, so a missing
    // logo or background does not stop the start.
    if (!made.first) {
        engine::reportError("start-up", "cannot read " + file + ": " + made.second);
        return engine::Texture::empty();
    }
    return engine::Texture::fromSource(made.first, scale);
}

// Linear search by exact name; an unknown name gives an empty path, not an error.
std::string memberFile(const std::vector<EmbeddedMember>& holder, const std::string& name) {
    for (const EmbeddedMember& m : holder)
        if (m.name == name) return m.file;
    return {};
}

} // namespace

Mobile::AssetSet Mobile::chooseAssetSet(int fullScreenWidth) {
    // The limit itself counts as small: 480 gives scale 1 and the small set, 481 gives scale 2 and
    // the normal one. Callers pass 0 when there is no platform service, which also selects the
    // small set.
    if (fullScreenWidth <= kSmallScreenLimit) return {1, true};
    return {2, false};
}

Mobile::Mobile(PlatformServices platform, engine::UncaughtErrorGuard* guard)
    : platform_(std::move(platform)), guard_(guard) {
    // Playback mode and volume tweening need nothing on this platform: audio channels mix with
    // other apps and their volumes tween like any property.
    if (guard_) guard_->setReporter(&ErrorController::uncaughtErrorHandler);
    // The log posts through the network's HTTP client, or gets null where there is no network
    // service.
    ErrorController::setErrorLog(platform_.settings.serverUrl,
                                 platform_.network ? &platform_.network->http() : nullptr);
    BaseController::useNativeAlert(platform_.nativeAlert);
    UrlUtil::useBrowser(platform_.browser);
    registerPush();
    // Must stay last: without a network service this starts the engine inside the constructor, and
    // without background tasks the root view is even created and started before the constructor
    // returns. The hooks above have to be in place by then.
    probe();
}

Mobile::~Mobile() {
    *alive_ = false;
    // The root view leaves the stage and is disposed of while the browser and alert hooks are
    // still set; they are cleared only afterwards.
    if (root_) {
        root_->removeFromParent();
        root_->dispose();
        root_.reset();
    }
    // These hooks are static and would otherwise keep pointing at services, and at an HTTP client,
    // after this object is gone.
    UrlUtil::useBrowser(nullptr);
    BaseController::useNativeAlert(nullptr);
    ErrorController::setErrorLog({}, nullptr);
    if (guard_) guard_->setReporter({});
}

void Mobile::registerPush() {
    if (!platform_.native) return;
    engine::PushNotifications& push = platform_.native->push();
    if (!push.isSupported() || !push.notificationsAvailable()) return;
    // The callback captures nothing of this object and writes to a static member, so it does not
    // matter whether the token arrives before or after the root view exists. A failed registration
    // leaves the token unchanged.
    push.registerDevice(platform_.settings.pushSenderId,
                        [](const engine::PushNotifications::Registration& r) {
                            if (r.ok) GameMain::PUSH_NOTIF_TOKEN = r.token;
                        });
}

void Mobile::probe() {
    // With no network service there is nothing to probe, so the start goes ahead at once.
    if (!platform_.network) {
        startEngine();
        return;
    }
    engine::HttpRequest request;
    request.url = platform_.settings.serverUrl;
    // Locking fails once this object has been destroyed, which keeps the callbacks from touching a
    // dangling `this`.
    std::weak_ptr<bool> alive = alive_;
    platform_.network->http().send(
        std::move(request),
        [this, alive](const engine::HttpResponse&) {
            // The content of the response is not looked at; getting one is enough to start.
            if (alive.lock()) startEngine();
        },
        [this, alive](const engine::HttpError&) {
            if (alive.lock()) onProbeFailed();
        });
}

void Mobile::onProbeFailed() {
    engine::NativeAlert* alert = platform_.nativeAlert;
    std::weak_ptr<bool> alive = alive_;
    // False when there is no alert service, when it is unsupported, or when show() itself
    // declines; all three fall through to the timed retry.
    bool shown = alert && alert->isSupported() &&
                 alert->show("No network", "Connect to internet and play", {"Retry"}, [this, alive](int) {
                     if (alive.lock()) probe();
                 });
    if (!shown) {
        // Without an alert there is nobody to press Retry: try again by ourselves.
        engine::Clock::main().juggler().delayedCall(owner_, kRetryWithoutAlert, [this] { probe(); });
    }
}

// The pictures the start needs before the loading screen can show: files, or what they decoded to.
struct Mobile::StartPictures {
    std::string atlas, background, logo;
    engine::ImageCodec::Decoded atlasPicture;
    std::pair<std::shared_ptr<engine::TextureSource>, std::string> backgroundPicture, logoPicture;
};

void Mobile::startEngine() {
    // Covers both phases of a start: starting_ while the pictures are being decoded, root_ once
    // the view exists.
    if (root_ || starting_) return;
    starting_ = true;
    const AssetSet set = chooseAssetSet(platform_.platform ? platform_.platform->screenWidth() : 0);
    const std::vector<EmbeddedMember> first =
        set.small ? SmallEmbeddedAssets::members() : EmbeddedAssets::members();
    const std::vector<EmbeddedMember> second =
        set.small ? SmallMobileEmbeddedAssets::members() : MobileEmbeddedAssets::members();
    StartPictures files;
    // front() relies on the second holder having at least one member; both variants return exactly
    // one.
    files.atlas = second.front().file;
    files.background = memberFile(first, "LoadingBackground");
    files.logo = EmbeddedAssets::file("Logo");
    // Decoded off the frame loop; the engine starts once they are in.
    std::weak_ptr<bool> alive = alive_;
    // The task works on its own copy of the file names and never touches this object, so it can
    // run on another thread. The completion takes a second copy, because startWith needs the names
    // for its error messages.
    engine::BackgroundTasks::runOrNow<StartPictures>(
        platform_.background,
        [files] {
            StartPictures p;
            p.atlasPicture = engine::ImageCodec::decodeFile(files.atlas);
            p.backgroundPicture = readyPicture(files.background);
            p.logoPicture = readyPicture(files.logo);
            return p;
        },
        [this, alive, files](StartPictures decoded) {
            if (alive.lock()) startWith(files, std::move(decoded));
        });
}

void Mobile::startWith(const StartPictures& files, StartPictures&& decoded) {
    // Cleared first, since from here on root_ takes over as the guard against a second start.
    starting_ = false;
    if (root_) return;
    const AssetSet set = chooseAssetSet(platform_.platform ? platform_.platform->screenWidth() : 0);
    const std::vector<EmbeddedMember> first =
        set.small ? SmallEmbeddedAssets::members() : EmbeddedAssets::members();
    // The description's member name differs between the sets, so it is looked up by the name
    // belonging to the chosen set.
    const std::string atlasXml = memberFile(first, set.small ? "SmallMainAtlasXml" : "MainAtlasXml");

    auto assets = std::make_shared<engine::AssetManager>(set.scaleFactor);
    assets->setErrorHandler([](const std::string& message) { engine::reportError("asset queue", message); });
    // A failed atlas is only reported; the queue is still filled and the root view still starts.
    if (decoded.atlasPicture.ok())
        EmbeddedAssets::setMainAtlasBitmap(
            std::make_shared<const engine::Bitmap>(std::move(*decoded.atlasPicture.bitmap)));
    else
        engine::reportError("start-up", "cannot read the main atlas: " + decoded.atlasPicture.error);

    // The first holder, then the second (the atlas with its picture), then sounds and textures.
    for (const EmbeddedMember& m : first)
        if (m.file != atlasXml) assets->enqueue(m.file, m.name);
    assets->enqueueAtlas(atlasXml);
    assets->enqueue(asset_paths::sound);
    assets->enqueue(set.small ? asset_paths::smallTextures : asset_paths::textures);

    auto background = textureOf(files.background, decoded.backgroundPicture, set.scaleFactor);
    auto logo = textureOf(files.logo, decoded.logoPicture, set.scaleFactor);

    // From this assignment on engineStarted() is true. The view is put on the stage before start()
    // runs, and the textures and the queue are moved into it, so they must not be used here
    // afterwards.
    root_ = GameMain::create(platform_);
    if (platform_.stage) platform_.stage->addChild(root_);
    root_->start(std::move(background), std::move(logo), std::move(assets));
}

} // namespace game
