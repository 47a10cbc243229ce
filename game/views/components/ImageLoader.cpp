/*
 * Asks the image cache for a picture and fades it in, while keeping late answers out. A load
 * stores the address and makes a request; the answer reaches a callback that checks its serial
 * number and passes the bitmap to show. Both load and withdraw raise loadSerial_, so the callback
 * of an earlier request no longer matches. Leaving the stage drops the request and the picture but
 * keeps the address for the return.
 */
#include "game/views/components/ImageLoader.hpp"

#include "engine/assets/Texture.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"

#include <exception>

namespace game {

std::shared_ptr<ImageLoader> ImageLoader::create(double width, double height, const std::string& address,
                                                 CacheController* cache) {
    auto loader = std::make_shared<ImageLoader>(width, height, cache);
    // Loading has to wait until the shared pointer exists: load takes a weak pointer to the
    // loader, and the callback ignores the answer if that cannot be locked.
    if (!address.empty()) loader->load(address);
    return loader;
}

ImageLoader::ImageLoader(double width, double height, CacheController* cache)
    : boxWidth_(width), boxHeight_(height), cache_(cache) {
    leftStage_ = addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& event) {
        if (event.target() != this) return;
        withdraw();
        freePicture();
    });
    // Back on the stage (a list row scrolled off and on again): the picture is asked for again.
    backOnStage_ = addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event& event) {
        if (event.target() != this) return;
        if (wanted_ && !picture_ && !waiting_ && !failed_) load(address_);
    });
}

ImageLoader::~ImageLoader() {
    withdraw();
}

void ImageLoader::load(const std::string& address) {
    withdraw(); // a late picture of the last address never arrives here
    address_ = address;
    wanted_ = true;
    failed_ = false;
    CacheController* images = cache();
    if (!images) {
        engine::reportError("image loader", "no image cache for " + address);
        return;
    }
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    std::uint64_t serial = ++loadSerial_;
    try {
        CacheController::CallbackId id =
            images->getCachedBitmap(address, [this, self, serial](const CacheController::Bitmap& bitmap) {
                // Locked before any member is read, since the callback may outlive the loader; the
                // lock also keeps the loader alive while show runs.
                auto alive = self.lock();
                if (!alive || serial != loadSerial_) return;
                // Tells the code after the request that the answer has already come. Storing the
                // id then would leave waiting_ set for a callback that has run.
                answered_ = serial;
                waiting_.reset();
                show(bitmap);
            });
        // A picture in memory has come inside the call already.
        if (answered_ != serial) waiting_ = id;
    } catch (const std::exception& e) {
        // failed_ stays false here, unlike after an empty bitmap, so a return to the stage tries
        // the address again.
        engine::reportError("image loader", std::string("cannot load ") + address + ": " + e.what());
    }
}

void ImageLoader::withdraw() {
    ++loadSerial_;
    if (!waiting_) return;
    // address_ must still be the one the request was made with, which is why load withdraws before
    // it stores the new address.
    if (CacheController* images = cache()) images->clearCallback(address_, *waiting_);
    waiting_.reset();
}

void ImageLoader::removeImage() {
    wanted_ = false;
    withdraw();
    freePicture();
}

void ImageLoader::freePicture() {
    if (!picture_) return;
    // Moved to a local first, so picture_ is already null for any code that runs during the
    // removal.
    std::shared_ptr<engine::Image> picture = std::move(picture_);
    picture_.reset();
    picture->removeFromParent(true);
}

void ImageLoader::show(const CacheController::Bitmap& bitmap) {
    freePicture();
    if (!bitmap || bitmap->empty()) {
        failed_ = true; // nothing could be loaded: nothing shows, and it is not asked for again
        return;
    }
    auto texture = engine::Texture::fromBitmap(*bitmap, 1, true);
    picture_ = std::make_shared<engine::Image>(texture);
    picture_->setWidth(boxWidth_);
    picture_->setHeight(boxHeight_);
    picture_->setAlpha(0);
    addChild(picture_);
    engine::Juggler::main()
        .tween(picture_, FADE_IN_SECONDS)
        .to(engine::DisplayProps::alpha(*picture_), 1)
        .start();
}

void ImageLoader::dispose() {
    removeImage();
    engine::Sprite::dispose();
}

} // namespace game
