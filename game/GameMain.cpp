/*
 * Builds the root view with its object container and drives the start-up as a chain of callbacks.
 * The configuration opens the picture queue, a countdown of finished pictures opens the asset
 * queue, and full progress leads to the hand-over to home. Steps run guarded, so a failed picture
 * or screen part is reported and the chain still moves on. One-way flags keep the stages from
 * running twice. Callbacks that may outlive the root hold a weak pointer and check it before they
 * touch members.
 */
#include "game/GameMain.hpp"

#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/ImageDecoder.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/NativeAlert.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/PlatformServices.hpp"
#include "game/constants/C_Game.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/AssetsEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/providers/Commands.hpp"
#include "game/providers/ControllerServices.hpp"
#include "game/providers/Controllers.hpp"
#include "game/providers/Mediators.hpp"
#include "game/providers/Models.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/utils/VersionGate.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"
#include "game/views/screens/HomeScreen.hpp"

#include <optional>

namespace game {

std::string GameMain::PUSH_NOTIF_TOKEN;

namespace {

// Seconds. The fade starts at 1.2 and lasts 0.1, so the loading texts are gone at 1.3, just when
// the scheduled hand-over fires. Change these three together. The menu and disposal delays count
// from the hand-over instead.
constexpr double kProgressTween = 0.5;
constexpr double kFadeStart = 1.2;
constexpr double kFadeDuration = 0.1;
constexpr double kHandOverDelay = 1.3;
constexpr double kMainMenuDelay = 0.1;
constexpr double kDisposalDelay = 0.2;

engine::Juggler& juggler() {
    return engine::Clock::main().juggler();
}

// Runs one step of the start-up; a step that throws is reported and the start-up goes on.
template <class F>
void step(const char* where, F&& fn) {
    // The success flag of guarded() is dropped here. Code that must react to a failure, such as
    // finishing a picture, calls engine::guarded itself.
    engine::guarded(where, std::forward<F>(fn));
}

} // namespace

// One picture of the external image queue.
struct GameMain::ExternalImage {
    // The kind sets the order in which textures are made once all pictures are done; it has no
    // effect on the order of loading.
    enum class Kind { Logo, Category, Flag } kind;
    std::string queueName;
    std::string cacheFile; // looked for in the disk cache
    std::string url;       // on the static file server
    std::string textureId;
    bool mipmaps = false;
    std::string storedName; // written to the disk cache as storedName + ".png"
    // Filled by a successful decode and emptied when the texture jobs are built. A picture that is
    // done but has no bitmap failed to load and gets no texture.
    std::optional<engine::Bitmap> bitmap;
    bool done = false; // loaded or failed; counted once
};

// The order of the addChild calls is the stacking order: screens at the bottom, tooltips on top.
GameMain::GameMain(PlatformServices& platform)
    : platform_(platform), screens_(std::make_shared<engine::Sprite>()),
      menu_(std::make_shared<engine::Sprite>()), tooltips_(std::make_shared<engine::Sprite>()) {
    screens_->setName(kScreenLayer);
    menu_->setName(kMenuLayer);
    tooltips_->setName(kTooltipLayer);
    addChild(screens_);
    addChild(menu_);
    addChild(tooltips_);
}

// Defaulted here because the header only forward-declares Container and ControllerServices, and
// unique_ptr needs the complete types to delete them.
GameMain::~GameMain() = default;

// The order matters: providers register their objects first, then the view managers are bound to
// the root's layers, and the root is added as a view. The container must be in container_ before
// the services are built from it, and start() comes last, when everything is in place. Root and
// container hold each other from here on, so dropping the returned pointer frees neither;
// dispose() breaks the cycle.
std::shared_ptr<GameMain> GameMain::create(PlatformServices& platform) {
    auto root = std::make_shared<GameMain>(platform);
    auto container = std::make_unique<engine::Container>();
    // List rows are wired when a list attaches them, but no mediator hears of them.
    container->setAnnounced([](const engine::DisplayObject& view) {
        // False for list rows, true for other views.
        return dynamic_cast<const BaseListItemRenderer*>(&view) == nullptr;
    });
    Models::addTo(*container, platform);
    Commands::addTo(*container, platform);
    Mediators::addTo(*container, platform);
    Controllers::addTo(*container, platform);
    container->add(kTooltipLayer, std::make_shared<engine::ViewManager>(root->tooltips_));
    container->add(kMenuLayer, std::make_shared<engine::ViewManager>(root->menu_));
    container->add(kScreenLayer, std::make_shared<engine::ViewManager>(root->screens_));
    container->addRootView(root);
    root->container_ = std::move(container);
    root->services_ = std::make_unique<ControllerServices>(*root->container_, platform, *root);
    root->container_->start();
    return root;
}

// These are borrowed pointers to objects the container owns. They are valid until dispose()
// releases container_, and start() uses them unchecked, so wiring has to come first.
void GameMain::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    localData_ = &c.get<LocalDataController>();
    layout_ = &c.get<LayoutController>();
    locale_ = &c.get<LocaleController>();
    sound_ = &c.get<SoundController>();
    cache_ = &c.get<CacheController>();
    uiFactory_ = &c.get<UserInterfaceFactory>();
    gameModel_ = &c.get<GameModel>();
}

// Any name other than the screen or menu layer gives the tooltip layer, an unknown one included.
engine::Sprite& GameMain::layer(const std::string& name) const {
    if (name == kScreenLayer) return *screens_;
    if (name == kMenuLayer) return *menu_;
    return *tooltips_;
}

// Before the wiring there is no dispatcher, and the event is dropped silently.
void GameMain::dispatch(engine::Event& event) {
    if (dispatcher_) dispatcher_->dispatchEvent(event);
}

void GameMain::start(std::shared_ptr<engine::Texture> backgroundTexture,
                     std::shared_ptr<engine::Texture> logoTexture,
                     std::shared_ptr<engine::AssetManager> assets) {
    assets_ = std::move(assets);
    // Sent before anything else so that listeners have the asset manager by the time the loading
    // screen is built and the queue starts.
    AssetsEvent setAssets(AssetsEvent::SET_ASSETS_MANAGER, true, assets_);
    dispatchEvent(setAssets);
    setAlpha(0.9999);
    localizationChange_ = dispatcher_->addEventListener(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE,
                                                        [this](engine::Event&) { showLoadingTexts(); });
    sound_->playLoadingMusic();
    // If building throws, the parts not yet made stay null. The later code that fills, animates,
    // fades and drops them checks for that, so loading goes on without a complete screen.
    step("loading screen", [&] { buildLoadingScreen(std::move(backgroundTexture), std::move(logoTexture)); });

    // The configuration may have arrived before this call, in which case its event will not come
    // again for this listener; hence the flag is checked first and the listener is added only when
    // it is unset.
    if (gameModel_->configLoaded) {
        loadExternalImages();
    } else {
        configLoaded_ =
            dispatcher_->addEventListener(MainGameEvent::SERVER_CONFIG_LOADED, [this](engine::Event&) {
                configLoaded_.reset();
                loadExternalImages();
            });
    }
}

void GameMain::buildLoadingScreen(std::shared_ptr<engine::Texture> backgroundTexture,
                                  std::shared_ptr<engine::Texture> logoTexture) {
    const engine::Rectangle vis = layout_->visVP;
    const uint32_t white = 0xFFFFFF;

    // A missing picture is replaced by the empty texture, so the layout below always has an image
    // to measure.
    backgroundTexture_ = backgroundTexture ? backgroundTexture : engine::Texture::empty();
    background_ = std::make_shared<engine::Image>(backgroundTexture_);
    background_->setName("background");
    background_->setBlendMode(engine::BlendMode::None);
    layout_->proportionHeightScale(*background_, vis, 100);
    layout_->horizontalAlignCenter(*background_);
    layout_->verticalAlignTop(*background_, vis, 0);
    // Taken after scaling and aligning, since the bar and the question are placed as fractions of
    // the background as it appears on screen. Measuring earlier would put the bar off the spot
    // meant for it in the picture.
    const engine::Rectangle bg{background_->x(), background_->y(), background_->width(),
                               background_->height()};

    caption_ = uiFactory_->getTF("", 6, 40, 7.5, true, vis, "MyriadBold");
    caption_->setName("caption");
    caption_->setColor(white);
    layout_->verticalAlignTop(*caption_, vis, 0);
    layout_->horizontalAlignCenter(*caption_);

    logoText_ = std::make_shared<engine::Image>(logoTexture ? logoTexture : engine::Texture::empty());
    logoText_->setName("logo");
    // The pivot is the centre of the picture at its original size, so it is set before the
    // scaling. The position given below is then the logo's centre, not its corner.
    logoText_->setPivot(logoText_->width() / 2, logoText_->height() / 2);
    logoText_->setTouchable(false);
    layout_->proportionHeightScale(*logoText_, vis, 14.5);
    logoText_->setPosition(layout_->relX(50), layout_->relY(72));

    // The bar's picture comes with the app, at scale factor 2 on every device.
    engine::ImageCodec::Decoded bar = engine::ImageCodec::decodeFile(EmbeddedAssets::file("NoNetButton"));
    if (!bar.ok()) engine::reportError("loading screen", "no loading bar picture: " + bar.error);
    auto barTexture =
        bar.ok() ? engine::Texture::fromBitmap(std::move(*bar.bitmap), 2) : engine::Texture::empty();
    auto barImage = std::make_shared<engine::Scale9Image>(
        engine::Scale9Textures{barTexture, UserInterfaceFactory::getScale9Rect("NoNetButton")}, 0.75);
    // With a background 1000 wide at x 0, the bar is 347 wide and starts at 332, ending at 679.
    // barWidth_ is kept because onProgress() computes the clip from it.
    barWidth_ = bg.width * 0.347;
    const double barHeight = bg.height * 0.077;
    barImage->setWidth(barWidth_);
    barImage->setHeight(barHeight);
    mLoadingProgress_ = std::make_shared<engine::Sprite>();
    mLoadingProgress_->setName("progressBar");
    mLoadingProgress_->addChild(barImage);
    mLoadingProgress_->setPosition(bg.x + bg.width * 0.332, bg.y + bg.height * 0.911);
    // The clip starts as the whole bar, so the answer beneath it is fully covered at progress 0.
    mLoadingProgress_->setClipRect(engine::Rectangle{0, 0, barWidth_, barHeight});
    const double barX = mLoadingProgress_->x(), barY = mLoadingProgress_->y();

    // Label and value share the bar's area: the label takes 5% to 30% of its width, aligned left,
    // and the value 30% to 95%, aligned right.
    answerLabel_ = uiFactory_->getTF("", 0, barWidth_ * 0.25, barHeight, false);
    answerLabel_->setName("answerLabel");
    answerLabel_->setColor(white);
    answerLabel_->setHAlign(engine::HAlign::Left);
    answerLabel_->setPosition(barX + barWidth_ * 0.05, barY);

    answerValue_ = uiFactory_->getTF("", 0, barWidth_ * 0.65, barHeight, false);
    answerValue_->setName("answerValue");
    answerValue_->setColor(white);
    answerValue_->setHAlign(engine::HAlign::Right);
    answerValue_->setPosition(barX + barWidth_ * 0.3, barY);

    question_ = uiFactory_->getTF("", 0, bg.width * 0.44, bg.height * 0.07, false, {}, "MyriadBold");
    question_->setName("question");
    question_->setY(layout_->relY(88) - question_->height());
    layout_->horizontalAlignCenter(*question_);

    // The background goes to index 0, beneath the three layers; the other parts are added above
    // them. The answer texts must come before the bar, because the bar hides them until its clip
    // shrinks.
    addChildAt(background_, 0);
    addChild(caption_);
    addChild(answerValue_);
    addChild(answerLabel_);
    addChild(question_);
    addChild(mLoadingProgress_);
    addChild(logoText_);
}

// Runs on each completed change of localization. The caption is set in any case; without a loading
// question the label, answer and question texts are left as they are.
void GameMain::showLoadingTexts() {
    if (caption_) caption_->setText(locale_->getString("LOC_Caption"));
    if (gameModel_->loadingQuestion.empty()) return;
    if (answerLabel_) answerLabel_->setText(locale_->getString("LOC_Answer"));
    if (answerValue_) answerValue_->setText(gameModel_->loadingAnswer);
    if (question_) question_->setText(gameModel_->loadingQuestion);
}

// Fills mainQueue_ from the configuration, then starts the loads. If filling it throws, the
// pictures queued so far are still loaded.
void GameMain::loadExternalImages() {
    if (externalStarted_) return;
    externalStarted_ = true;
    step("external images", [&] {
        // The stored version is written when the asset queue completes, so a first run, or one
        // after FILE_CACHE_VER changed, ignores the cached files and fetches the pictures again.
        cacheIsValid_ = localData_->getValue(C_Game::FILE_CACHE_VER_KEY) == std::string(FILE_CACHE_VER);
        const std::string base = gameModel_->staticUrl + "/externalAssets/";
        auto add = [this](ExternalImage image) {
            // These names come from the model and end up as file names in the disk cache, so both
            // the name read and the name written are checked. A refused picture is reported and
            // never counted as pending.
            if (!UrlUtil::isSafeFileName(image.cacheFile) ||
                !UrlUtil::isSafeFileName(image.storedName + ".png")) {
                engine::reportError("external images", "refused picture name \"" + image.queueName + "\"");
                return;
            }
            mainQueue_.push_back(std::make_shared<ExternalImage>(std::move(image)));
        };

        // A logo name of "7.png" is looked up as "logoChars7.png" and stored under "logoChars7"
        // plus ".png", which is the same file. The texture id stays "logoChars" whatever the name,
        // so users of the texture need not know which logo was chosen.
        const std::string& logo = gameModel_->logoName;
        add({ExternalImage::Kind::Logo,
             "logoChars",
             "logoChars" + logo,
             base + "chars/logoChars" + logo,
             "logoChars",
             false,
             "logoChars" + logo.substr(0, logo.find('.')),
             {}});
        for (const std::string& category : gameModel_->categoryNames)
            add({ExternalImage::Kind::Category,
                 category,
                 category + ".png",
                 base + "categories/" + category + ".png",
                 category,
                 false,
                 category,
                 {}});
        // For the code "en" the address ends in "flags/en.png", while the cache file and the
        // texture take the prefix "flag_", which keeps them apart from a category of the same
        // name. Flags are the one kind made with mipmaps.
        for (const std::string& code : gameModel_->countries) {
            if (!UrlUtil::isLanguageCode(code)) {
                engine::reportError("external images", "refused language code \"" + code + "\"");
                continue;
            }
            add({ExternalImage::Kind::Flag,
                 code,
                 "flag_" + code + ".png",
                 base + "flags/" + code + ".png",
                 "flag_" + code,
                 true,
                 "flag_" + code,
                 {}});
        }
    });
    // With three pictures the count starts at 4. A load may finish during the loop, and without
    // the extra one the count could reach zero before the last load had begun. With an empty queue
    // the release below takes 1 to 0 and the asset queue starts at once.
    externalPending_ = mainQueue_.size() + 1; // one more for the start itself, released below
    for (const auto& image : std::vector(mainQueue_)) {
        // A picture whose load fails by an exception is done all the same.
        if (!engine::guarded("external image", [&] { loadExternalImage(image); })) finishImage(image);
    }
    externalImageDone();
}

// Each picture lowers the count once. A load can report its end and then still throw, which makes
// the starting loop call this again; the flag stops the second call from counting for another
// picture.
void GameMain::finishImage(const std::shared_ptr<ExternalImage>& image) {
    if (image->done) return;
    image->done = true;
    externalImageDone();
}

// Uses the cache when the version matches, the file exists and it can be read; a miss on any of
// these falls through to the fetch.
void GameMain::loadExternalImage(const std::shared_ptr<ExternalImage>& image) {
    if (cacheIsValid_ && cache_->fileIsCached(image->cacheFile)) {
        std::optional<std::string> bytes = platform_.storage->readFile(image->cacheFile);
        if (bytes) {
            // Decoded off the frame loop; an unreadable cache file is deleted and fetched again.
            std::weak_ptr<DisplayObject> weak = weak_from_this();
            engine::ImageDecoder::decodeMemory(
                platform_.background, std::move(*bytes),
                [this, weak, image](engine::ImageCodec::Decoded decoded) {
                    // The root may be gone when the decode ends, so the weak pointer is tested
                    // before any member is used through the captured this.
                    if (!weak.lock()) return;
                    if (decoded.ok()) {
                        image->bitmap = std::move(decoded.bitmap);
                        finishImage(image);
                        return;
                    }
                    // If the report, the removal or the new fetch throws, nobody else would finish
                    // this picture and the count would never reach zero, so it is finished here.
                    const bool fetching = engine::guarded("external images", [&] {
                        engine::reportError("external images", "cached " + image->cacheFile +
                                                                   " unreadable, deleted: " + decoded.error);
                        platform_.storage->removeFile(image->cacheFile);
                        fetchExternalImage(image);
                    });
                    if (!fetching) finishImage(image);
                });
            return;
        }
    }
    fetchExternalImage(image);
}

// The result arrives through finishImage() on every path, with a bitmap on success and without one
// otherwise. With no network the picture is finished at once.
void GameMain::fetchExternalImage(const std::shared_ptr<ExternalImage>& image) {
    if (!platform_.network) {
        finishImage(image);
        return;
    }
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    auto finish = [this, weak, image] {
        if (weak.lock()) finishImage(image);
    };
    engine::BackgroundTasks* background = platform_.background;
    // The callbacks capture the picture and finish, not the root itself, so they can run after the
    // root is gone; finish is where the root is checked.
    platform_.network->http().loadBytes(
        image->url,
        [image, finish, background](const std::string& bytes) {
            // Whatever happens to the answer, the picture is done afterwards.
            auto decodedThen = [image, finish](engine::ImageCodec::Decoded decoded) {
                if (decoded.ok())
                    image->bitmap = std::move(decoded.bitmap);
                else
                    step("external images", [&] {
                        // Reporting is guarded so that an exception from it cannot skip finish()
                        // below.
                        engine::reportError("external images",
                                            image->queueName + " is no picture: " + decoded.error);
                    });
                finish();
            };
            if (!engine::guarded("external images",
                                 [&] { engine::ImageDecoder::decodeMemory(background, bytes, decodedThen); }))
                finish();
        },
        [image, finish](const engine::HttpError& error) {
            engine::guarded("external images", [&] {
                engine::reportError("external images",
                                    image->queueName + " failed to load: " + error.message);
            });
            finish();
        });
}

void GameMain::externalImageDone() {
    // Tests for zero before decrementing, as the unsigned count would wrap round. A count of 3
    // becomes 2 and returns; a count of 1 becomes 0 and goes on, so the rest runs once.
    if (externalPending_ == 0 || --externalPending_ > 0) return;
    // The pictures become textures (with their mip chains) and go to the disk cache off the frame
    // loop; the asset queue starts once they are in, whatever happened to them.
    struct Made {
        std::string textureId;
        std::shared_ptr<engine::TextureSource> source;
        std::string storeError;
    };
    // What the background work needs for one picture, free of references to the root. An empty
    // store function means nothing is written.
    struct Job {
        std::string textureId;
        bool mipmaps;
        std::shared_ptr<const engine::Bitmap> bitmap;
        std::function<std::string()> store;
    };
    std::vector<Job> jobs;
    step("external images", [&] {
        for (auto kind :
             {ExternalImage::Kind::Category, ExternalImage::Kind::Flag, ExternalImage::Kind::Logo}) {
            for (const auto& image : mainQueue_) {
                if (image->kind != kind || !image->bitmap) continue;
                // The upload and the cache write share this one bitmap, hence shared and const. A
                // moved-from optional still counts as filled, so the picture's own is reset.
                auto bitmap = std::make_shared<const engine::Bitmap>(std::move(*image->bitmap));
                image->bitmap.reset();
                jobs.push_back({image->textureId, image->mipmaps, bitmap,
                                cache_->storeFileJob(image->storedName, "png", bitmap)});
            }
        }
    });
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    engine::BackgroundTasks::runOrNow<std::vector<Made>>(
        platform_.background,
        [jobs = std::move(jobs)] {
            // Runs without touching the root or its members; it works from the captured jobs alone
            // and passes its results to the function below.
            std::vector<Made> made;
            for (const Job& job : jobs) {
                // Caught for each job, so one bad picture does not cost the others their textures.
                // Its entry has no source, just the message that is reported afterwards.
                try {
                    // The source's pixels are made ready for the upload (premultiplied).
                    std::string stored = job.store ? job.store() : std::string();
                    made.push_back({job.textureId,
                                    engine::TextureSource::fromBitmap(*job.bitmap, job.mipmaps, true),
                                    stored});
                } catch (const std::exception& e) {
                    made.push_back({job.textureId, nullptr, job.textureId + ": " + e.what()});
                }
            }
            return made;
        },
        [this, weak](std::vector<Made> made) {
            if (!weak.lock()) return;
            step("external images", [&] {
                for (const Made& m : made) {
                    if (m.source)
                        assets_->addTexture(m.textureId,
                                            engine::Texture::fromSource(m.source, assets_->scaleFactor()));
                    if (!m.storeError.empty()) engine::reportError("image cache", m.storeError);
                }
            });
            // Outside the guarded step on purpose: the asset queue starts even if adding a texture
            // throws.
            startAssetQueue();
        });
}

void GameMain::startAssetQueue() {
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    bool started = engine::guarded("asset queue", [&] {
        // The asset manager is advanced from the frame clock while it is loading. The subscription
        // is in place before loadQueue() and is dropped when the assets are done.
        assetFrames_ = engine::Clock::main().onFrame([this](double seconds) {
            if (assets_->isLoading()) assets_->advanceTime(seconds);
        });
        assets_->loadQueue([this, weak](double ratio) {
            if (weak.lock()) onProgress(ratio);
        });
    });
    if (!started) onProgress(1); // the loading ends rather than waiting for ever
}

// Calls after completion are ignored, so late progress cannot start the hand-over again. With a
// null bar the animation is skipped, but a ratio of 1 still ends the loading.
void GameMain::onProgress(double ratio) {
    if (assetsDone_) return;
    if (mLoadingProgress_) {
        // The previous step's tween may still be running and would pull the same clip towards an
        // older target.
        juggler().killTweensOf(mLoadingProgress_);
        juggler()
            .tween(mLoadingProgress_, kProgressTween)
            .to(engine::DisplayProps::clipX(*mLoadingProgress_), ratio * barWidth_)
            .to(engine::DisplayProps::clipWidth(*mLoadingProgress_), (1 - ratio) * barWidth_)
            .ease(engine::ease::strongOut)
            .start();
    }
    if (ratio >= 1) onAssetsLoaded();
}

void GameMain::onAssetsLoaded() {
    assetsDone_ = true;
    assetFrames_.reset();
    // Marks the cache as valid for the next start; cacheIsValid_ keeps this run's value. It is
    // saved even if some pictures failed, as a file missing from the cache is fetched anyway.
    localData_->saveValue(C_Game::FILE_CACHE_VER_KEY, FILE_CACHE_VER);
    MainGameEvent loaded(MainGameEvent::ASSETS_LOADED, true);
    dispatch(loaded);

    if (platform_.stage) {
        // A finished touch and the timer below both lead to tryHandOver(), whichever comes first.
        // Without a stage the timer alone does it.
        stageTouch_ =
            platform_.stage->addEventListener(engine::DisplayEvent::TOUCH, [this](engine::Event& e) {
                auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
                if (touch && touch->getTouch(platform_.stage, engine::TouchPhase::Ended)) tryHandOver();
            });
    }
    auto self = shared_from_this();
    scheduledHandOver_ = juggler().delayedCall(self, kHandOverDelay, [this] { tryHandOver(); });
    juggler().delayedCall(self, kFadeStart, [this] {
        for (const std::shared_ptr<engine::DisplayObject>& part :
             std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
                 mLoadingProgress_, answerLabel_, answerValue_, question_, caption_}) {
            // A tap can hand over early: at 0.5 s the parts are dropped at 0.7 s, and when this
            // fade runs at 1.2 s it finds null pointers.
            if (!part) continue;
            juggler().tween(part, kFadeDuration).autoAlpha(engine::DisplayProps::autoAlpha(*part), 0).start();
        }
    });
}

// When the version gate refuses, handedOver_ stays false and the touch listener stays on, so a
// later tap runs the check again.
void GameMain::tryHandOver() {
    if (handedOver_) return;
    const std::string appVersion = platform_.platform ? platform_.platform->appVersion() : "";
    if (!VersionGate::passes(appVersion, gameModel_->apiVersion)) {
        showUpdateAlert();
        return;
    }
    // Set before the events go out, so that a tap or the timer cannot enter a second time. The
    // pending timer and the touch listener are then no longer needed.
    handedOver_ = true;
    gameModel_->assetsLoaded = true;
    scheduledHandOver_.cancel();
    stageTouch_.reset();
    step("hand-over", [&] {
        MainGameEvent loadConfig(MainGameEvent::LOAD_GAME_CONFIG, true);
        dispatch(loadConfig);
    });
    // A step of its own, so that a failure while loading the game configuration does not keep home
    // from being requested.
    step("hand-over", [&] { gotoHomeScreen(); });
    juggler().delayedCall(shared_from_this(), kDisposalDelay, [this] { disposeLoadingParts(); });
}

// The menu is merely scheduled here, so the navigation to home below is dispatched first. The flag
// covers calls from outside as well as the one from the hand-over.
void GameMain::gotoHomeScreen() {
    if (wentHome_) return;
    wentHome_ = true;
    auto self = shared_from_this();
    juggler().delayedCall(self, kMainMenuDelay, [this] {
        MainGameEvent addMenu(MainGameEvent::ADD_MAIN_MENU);
        dispatch(addMenu);
    });
    NavigationEvent home(NavigationEvent::NAVIGATE_TO_VIEW, true, engine::ViewClass::of<HomeScreen>());
    dispatch(home);
}

void GameMain::returnLogoText() {
    // While the logo is still a child of the root, nothing happens. Otherwise logoText_ keeps it
    // alive after it leaves its parent.
    if (logoText_ && logoText_->parent() != this) logoText_->removeFromParent();
}

// updateAlertOpen_ keeps repeated taps from stacking alerts. Where no alert can be shown, the app
// is asked to quit directly.
void GameMain::showUpdateAlert() {
    if (updateAlertOpen_) return;
    engine::NativeAlert* alert = platform_.nativeAlert;
    auto quit = [this] {
        if (platform_.quit) platform_.quit();
    };
    if (!alert || !alert->isSupported()) {
        quit();
        return;
    }
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    updateAlertOpen_ = alert->show(locale_->getString("LOC_UpdateAppTitle"),
                                   locale_->getString("LOC_UpdateAppMsg"), {"OK"}, [this, weak, quit](int) {
                                       // Checks the root first, as the alert can be answered after
                                       // it is gone. The flag is cleared before showUpdateAlert()
                                       // is called again, which would otherwise return at once.
                                       if (!weak.lock()) return;
                                       updateAlertOpen_ = false;
                                       if (platform_.quit)
                                           quit();
                                       else
                                           showUpdateAlert(); // the platform cannot end the app
                                   });
    if (!updateAlertOpen_) quit();
}

void GameMain::disposeLoadingParts() {
    localizationChange_.reset();
    // Tweens are stopped before the part is removed, so none goes on animating a part that has
    // been taken down. Null parts are skipped, which covers a loading screen that was only partly
    // built.
    auto drop = [](auto& part) {
        if (!part) return;
        juggler().killTweensOf(part);
        part->removeFromParent(true);
        part.reset();
    };
    drop(mLoadingProgress_);
    drop(answerLabel_);
    drop(answerValue_);
    drop(question_);
    // The image goes before the reference to its texture is released. logoText_ is left out on
    // purpose, because the home screen takes it over.
    drop(background_);
    backgroundTexture_.reset();
    drop(caption_);
}

// Listeners and the timer go first, since their callbacks use members that are released below.
// services_ was built from the container and so is freed before it. The container's hold on the
// root ends here too, so the caller needs its own reference during this call, and the pointers set
// by inject() must not be used afterwards.
void GameMain::dispose() {
    configLoaded_.reset();
    localizationChange_.reset();
    stageTouch_.reset();
    assetFrames_.reset();
    scheduledHandOver_.cancel();
    // The views go first: screens and components hold the container's services until they are
    // destroyed.
    Sprite::dispose();
    services_.reset();
    container_.reset();
}

} // namespace game
