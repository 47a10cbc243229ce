/*
 * Loads pictures by address, keeps the decoded bitmaps in memory and stores image files on disk. A
 * request goes from getCachedBitmap through the fetcher to onLoaded, the decoder and onDecoded,
 * while failures go to onFailed; both paths hand the result to the waiters through deliver.
 * entries_ holds loading and loaded addresses alike, told apart by whether node is set. useOrder_
 * lists just the loaded ones, least recently used first, so the two must change together. The disk
 * methods share only services_ with the memory cache.
 */
#include "game/controllers/CacheController.hpp"

#include "engine/assets/ImageDecoder.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/AtomicFile.hpp"
#include "engine/system/ImageEncoder.hpp"

#include <exception>

namespace game {
namespace {

// Not owned: the constructor sets it and the destructor clears it.
CacheController* instance = nullptr;

} // namespace

CacheController::CacheController() {
    instance = this;
}

CacheController::~CacheController() {
    // If a second controller was built meanwhile, the pointer names that one and must survive the
    // end of this one.
    if (instance == this) instance = nullptr;
}

CacheController* CacheController::getInstance() {
    return instance;
}

CacheController::Fetcher CacheController::httpFetcher(engine::HttpClient& http, std::size_t maxBytes) {
    return [&http, maxBytes](const std::string& address, std::function<void(std::string)> loaded,
                             std::function<void(std::string)> failed) {
        http.loadBytes(
            address, [loaded](const std::string& bytes) { loaded(bytes); },
            [failed](const engine::HttpError& error) { failed(error.message); }, maxBytes);
    };
}

CacheController::CallbackId CacheController::getCachedBitmap(const std::string& address,
                                                             BitmapCallback callback) {
    CallbackId id = nextId_++;
    auto found = entries_.find(address);
    if (found != entries_.end() && found->second.node) {
        Entry& entry = found->second;
        // A copy, so the bitmap handed out below stays alive even if the callback makes further
        // requests that push this entry out of the cache.
        Cached cached = std::any_cast<Cached>(entry.node->data);
        // Now the most recently used.
        useOrder_.remove(entry.node);
        entry.node = useOrder_.addLast(cached);
        deliver({Waiter{id, std::move(callback)}}, cached.bitmap);
        return id;
    }
    if (found != entries_.end()) {
        // An entry without a node is still loading, so the callback joins its waiters and no
        // second fetch starts.
        found->second.waiting.push_back({id, std::move(callback)});
        return id;
    }
    // The entry must exist before the fetch starts: onLoaded, onDecoded and onFailed find their
    // waiters through it, and later requests for the address join it.
    entries_[address].waiting.push_back({id, std::move(callback)});
    if (!services_.fetch) {
        // Without a fetcher the callback gets null before this call returns its id.
        onFailed(address, "no network");
        return id;
    }
    // Expires together with the controller, so a reply that arrives after its destruction touches
    // nothing.
    std::weak_ptr<char> alive = alive_;
    try {
        services_.fetch(
            address,
            [this, alive, address](std::string bytes) {
                if (!alive.expired()) onLoaded(address, bytes);
            },
            [this, alive, address](std::string why) {
                if (!alive.expired()) onFailed(address, why);
            });
    } catch (const std::exception& e) {
        // A fetcher that throws counts as a failed load; otherwise the entry would stay in the
        // loading state and later requests would wait on it.
        onFailed(address, e.what());
    }
    return id;
}

void CacheController::onLoaded(const std::string& address, const std::string& bytes) {
    auto found = entries_.find(address);
    if (found == entries_.end() || found->second.node) return;
    std::weak_ptr<char> alive = alive_;
    engine::ImageDecoder::decodeMemory(services_.background, bytes,
                                       [this, alive, address](engine::ImageCodec::Decoded decoded) {
                                           if (!alive.expired()) onDecoded(address, std::move(decoded));
                                       });
}

void CacheController::onDecoded(const std::string& address, engine::ImageCodec::Decoded decoded) {
    auto found = entries_.find(address);
    // Checked again because the entry may have changed while the picture was being decoded.
    if (found == entries_.end() || found->second.node) return;
    if (!decoded.ok()) {
        onFailed(address, "not a picture: " + decoded.error);
        return;
    }
    Bitmap bitmap = std::make_shared<const engine::Bitmap>(std::move(*decoded.bitmap));
    Entry& entry = found->second;
    // From here on the entry counts as loaded. The node goes in at the recent end, so the eviction
    // below takes other pictures first.
    entry.node = useOrder_.addLast(Cached{address, bitmap});
    std::vector<Waiter> waiting = std::move(entry.waiting);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    entry.waiting.clear();
    // Drop the least recently used beyond the limit; views keep the pictures they made of them.
    while (useOrder_.length() > CACHED_ITEMS) {
        std::shared_ptr<LinkNode> head = useOrder_.removeFirst();
        // The local head keeps the node alive while its address is used as the key to erase.
        entries_.erase(std::any_cast<const Cached&>(head->data).address);
    }
    // Last, once the map and the list agree again, because a callback may call back into the
    // cache.
    deliver(std::move(waiting), bitmap);
}

void CacheController::onFailed(const std::string& address, const std::string& why) {
    report("The picture " + address + " could not be loaded: " + why);
    auto found = entries_.find(address);
    // The failure is reported in any case, but only an entry that is still loading has waiters to
    // tell.
    if (found == entries_.end() || found->second.node) return;
    std::vector<Waiter> waiting = std::move(found->second.waiting);
    entries_.erase(found); // tried again on the next request
    // Called after the erase, so a callback that asks for the address again starts a fresh load
    // instead of joining the failed one.
    deliver(std::move(waiting), nullptr);
}

// Takes the waiters by value: callbacks may add or erase entries without disturbing this loop. An
// exception from one callback is reported and the remaining ones still run.
void CacheController::deliver(std::vector<Waiter> waiting, const Bitmap& bitmap) {
    for (Waiter& waiter : waiting) {
        try {
            if (waiter.callback) waiter.callback(bitmap);
        } catch (const std::exception& e) {
            report(std::string("A picture callback failed: ") + e.what());
        }
    }
}

void CacheController::clearCallback(const std::string& address, CallbackId id) {
    auto found = entries_.find(address);
    if (found == entries_.end()) return;
    auto& waiting = found->second.waiting;
    // Removes only the callback. The load goes on even with no waiters left, and its bitmap still
    // enters the cache.
    std::erase_if(waiting, [id](const Waiter& w) { return w.id == id; });
}

bool CacheController::storeFile(const std::string& name, const std::string& type,
                                const engine::Bitmap& bitmap) {
    const std::string fileName = storedFileName(name, type);
    if (fileName.empty()) return false;
    std::string error;
    std::optional<std::string> encoded = type == "png"
                                             ? engine::ImageEncoder::encodePng(bitmap, &error)
                                             : engine::ImageEncoder::encodeJpeg(bitmap, JPEG_QUALITY, &error);
    if (!encoded) {
        report("The picture " + fileName + " could not be encoded: " + error);
        return false;
    }
    // storage is not null here, since storedFileName gives an empty name without it.
    return services_.storage->writeFile(fileName, *encoded);
}

std::string CacheController::storedFileName(const std::string& name, const std::string& type) const {
    if (!services_.storage) {
        report("The picture " + name + " cannot be stored: no storage folder");
        return {};
    }
    std::string fileName = name + "." + type;
    // The parts are tested one by one because the joined name always contains the dot: an empty
    // name with type "png" would give ".png".
    if (name.empty() || type.empty() || !engine::AppStorage::isValidName(fileName)) {
        report("The picture cannot be stored under the name \"" + fileName + "\"");
        return {};
    }
    return fileName;
}

std::function<std::string()> CacheController::storeFileJob(const std::string& name, const std::string& type,
                                                           std::shared_ptr<const engine::Bitmap> bitmap) {
    const std::string fileName = storedFileName(name, type);
    // A null bitmap also gives a null job, but without a report.
    if (fileName.empty() || !bitmap) return nullptr;
    const std::filesystem::path file = services_.storage->folder() / fileName;
    // Captures copies and a share of the bitmap, not the controller, so the job may outlive it.
    return [file, fileName, png = type == "png", bitmap]() -> std::string {
        std::string error;
        std::optional<std::string> encoded =
            png ? engine::ImageEncoder::encodePng(*bitmap, &error)
                : engine::ImageEncoder::encodeJpeg(*bitmap, JPEG_QUALITY, &error);
        if (!encoded) return "The picture " + fileName + " could not be encoded: " + error;
        // Mode 0600 lets only the owner read and write the file.
        error = engine::AtomicFile::write(file, *encoded, 0600);
        return error.empty() ? std::string() : "The picture " + fileName + " could not be stored: " + error;
    };
}

bool CacheController::fileIsCached(const std::string& fileName) const {
    if (!services_.storage || !engine::AppStorage::isValidName(fileName)) return false;
    if (!services_.storage->exists(fileName)) return false;
    auto modified = services_.storage->modificationTime(fileName);
    if (!modified) {
        report("The age of the cached file " + fileName + " cannot be read");
        // A file of unknown age counts as not cached.
        return false;
    }
    auto now = services_.now ? services_.now() : std::chrono::system_clock::now();
    double ageMs = std::chrono::duration<double, std::milli>(now - *modified).count();
    // A file 13 days old is 1123200000 ms, or about 1.86 weeks, and is valid; at exactly 14 days
    // the quotient is 2 and it is not.
    return ageMs / WEEK_MS < CACHE_TIME_WEEKS;
}

void CacheController::report(const std::string& message) const {
    if (services_.reportError)
        services_.reportError(message);
    else
        engine::reportError("image cache", message);
}

} // namespace game
