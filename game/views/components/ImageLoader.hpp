#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/controllers/CacheController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

// A picture from the network, shown stretched to a fixed size and faded in when it arrives.
// Pictures come through the image cache. A loader that leaves the stage, or loads another address,
// no longer waits for the picture it asked for; one that leaves the stage and comes back asks for
// its address again (unless removeImage let it go or the address failed to load).
class ImageLoader : public engine::Sprite {
public:
    static constexpr double FADE_IN_SECONDS = 0.3;

    // With an address the load starts at once. `cache`: null for the one instance.
    static std::shared_ptr<ImageLoader> create(double width, double height, const std::string& address = {},
                                               CacheController* cache = nullptr);
    ImageLoader(double width, double height, CacheController* cache = nullptr);
    ~ImageLoader() override;

    void load(const std::string& address);
    // Stops waiting for the remembered address and frees the picture shown, if any.
    void removeImage();

    const std::string& address() const { return address_; }
    // The picture shown, or null.
    const std::shared_ptr<engine::Image>& picture() const { return picture_; }

    void dispose() override;

private:
    CacheController* cache() const { return cache_ ? cache_ : CacheController::getInstance(); }
    void show(const CacheController::Bitmap& bitmap);
    void withdraw();
    void freePicture();

    double boxWidth_;
    double boxHeight_;
    CacheController* cache_;
    std::string address_;
    std::optional<CacheController::CallbackId> waiting_;
    std::uint64_t loadSerial_ = 0; // a callback of an older load is ignored
    std::uint64_t answered_ = 0;
    std::shared_ptr<engine::Image> picture_;
    bool wanted_ = false; // the address is to show, from load until removeImage
    bool failed_ = false; // the address gave no picture
    engine::Subscription leftStage_, backOnStage_;
};

} // namespace game
