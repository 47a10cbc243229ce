#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "game/data/LinkedList.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AppStorage;
class BackgroundTasks;
class HttpClient;
} // namespace engine

namespace game {

// Pictures from the network by address: a memory cache of the 80 most recently used decoded
// bitmaps (views asking for one address while it loads share one request and one bitmap), and a
// disk cache of image files in the app's storage folder that counts as valid for two weeks.
//
// A load that fails is reported, its waiters are told (with a null bitmap) and the address is
// forgotten, so a later request tries again.
class CacheController {
public:
    static constexpr std::size_t CACHED_ITEMS = 80;
    static constexpr int CACHE_TIME_WEEKS = 2;
    static constexpr double WEEK_MS = 604800000;
    static constexpr int JPEG_QUALITY = 70;

    using Bitmap = std::shared_ptr<const engine::Bitmap>;
    // Gets the bitmap of the address, or null when it could not be loaded.
    using BitmapCallback = std::function<void(const Bitmap& bitmap)>;
    using CallbackId = std::uint64_t;

    // Fetches the bytes of an address; exactly one of the two runs later, never inside the call.
    using Fetcher =
        std::function<void(const std::string& address, std::function<void(std::string bytes)> loaded,
                           std::function<void(std::string error)> failed)>;

    struct Services {
        Fetcher fetch;
        engine::AppStorage* storage = nullptr;
        std::function<void(const std::string& message)> reportError;
        std::function<std::chrono::system_clock::time_point()> now; // empty: the system clock
        engine::BackgroundTasks* background = nullptr; // decodes off the frame loop; null: at once
    };

    CacheController();
    ~CacheController();
    CacheController(const CacheController&) = delete;
    CacheController& operator=(const CacheController&) = delete;

    // The one instance, for picture views that are not wired; null before there is one.
    static CacheController* getInstance();

    void setServices(Services services) { services_ = std::move(services); }
    // Pictures come from addresses the server names: a longer reply is cut off and fails.
    static constexpr std::size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;
    // A fetcher that loads with the HTTP client, which must outlive the controller.
    static Fetcher httpFetcher(engine::HttpClient& http, std::size_t maxBytes = MAX_PICTURE_BYTES);

    // Delivers the bitmap: at once, inside this call, when it is in memory; else once it has
    // loaded. The id withdraws the callback with clearCallback.
    CallbackId getCachedBitmap(const std::string& address, BitmapCallback callback);
    // Withdraws a callback still waiting for the address; anything else is left alone.
    void clearCallback(const std::string& address, CallbackId id);

    // Writes the bitmap to the storage folder as "<name>.<type>": PNG for "png", else JPEG of
    // quality 70. False (and reported) when it could not.
    bool storeFile(const std::string& name, const std::string& type, const engine::Bitmap& bitmap);
    // The work of storeFile for a background thread (encoding, then an atomic write; it touches
    // nothing of the controller): the job returns what went wrong, or an empty text. Null, and
    // reported now, when the name is refused or there is no storage folder.
    std::function<std::string()> storeFileJob(const std::string& name, const std::string& type,
                                              std::shared_ptr<const engine::Bitmap> bitmap);
    // A file of exactly that name is in the storage folder and younger than two weeks.
    bool fileIsCached(const std::string& fileName) const;

private:
    struct Waiter {
        CallbackId id;
        BitmapCallback callback;
    };
    struct Entry {
        std::vector<Waiter> waiting;
        std::shared_ptr<LinkNode> node; // null while loading
    };
    struct Cached {
        std::string address;
        Bitmap bitmap;
    };

    void onLoaded(const std::string& address, const std::string& bytes);
    // The file name to store a picture under, or empty (and reported).
    std::string storedFileName(const std::string& name, const std::string& type) const;
    void onDecoded(const std::string& address, engine::ImageCodec::Decoded decoded);
    void onFailed(const std::string& address, const std::string& why);
    void deliver(std::vector<Waiter> waiting, const Bitmap& bitmap);
    void report(const std::string& message) const;

    Services services_;
    std::unordered_map<std::string, Entry> entries_;
    LinkedList useOrder_;
    CallbackId nextId_ = 1;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace game
