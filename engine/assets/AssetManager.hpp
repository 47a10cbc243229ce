#pragma once
#include "engine/assets/Sound.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Worker;

// How the pictures of a queued file are made.
struct AssetOptions {
    bool mipmaps = false;    // pictures get a mip chain (drawn small)
    bool keepPixels = false; // keep the decoded picture in memory after it reaches the GPU
};

// The store of named textures (atlas sub-textures and single pictures), sounds and other XML
// documents, filled by a queue of files and folders loaded a few at a time with progress 0..1.
//
//   assets.enqueue("textures");                 // a folder: every file in it, sub-folders too
//   assets.loadQueue([](double p) { ... });     // p reaches 1 exactly once, when all are done
//   each frame: assets.advanceTime(dt);         // takes in the next file once it is ready
//
// Files are read and decoded on a background thread (a few ahead of the one taken in), so no
// frame waits on a decode; they are taken in on the frame loop one a frame, in queue order.
// A file that fails is reported and skipped; the queue still completes. "empty_texture"
// (1x1 transparent unless an atlas brings its own) always exists.
class AssetManager {
public:
    using Options = AssetOptions;
    using Progress = std::function<void(double ratio)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    static constexpr const char* kEmptyTexture = "empty_texture";

    explicit AssetManager(double scaleFactor = 1);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Files read and decoded ahead of the one taken in.
    static constexpr size_t kReadAhead = 3;

    double scaleFactor() const { return scaleFactor_; }

    // By extension: .xml (atlas description, or any other XML document kept by name), .png/.jpg/.jpeg
    // (single picture), .wav/.ogg/.mp3/.flac (sound); a folder enqueues its files. `name` replaces the
    // file's stem as the asset name (single files only).
    void enqueue(const std::string& path, const std::string& name = "", Options options = {});
    // An atlas description and its picture (from its imagePath, else the same stem with .png).
    void enqueueAtlas(const std::string& xmlPath, Options options = {});
    size_t queueLength() const { return queue_.size(); }
    bool isLoading() const { return loading_; }

    // Starts loading the queue; progress is reported after every file, 1 at the end. With an
    // empty queue the completion comes with the next advanceTime().
    void loadQueue(Progress onProgress);
    // While a load runs: takes in the next queued file if the background thread has it ready
    // (at most one a frame), and keeps the thread a few files ahead.
    void advanceTime(double seconds);
    // Loads everything now, waiting for each file (tools and tests).
    void loadQueueNow(Progress onProgress = {});

    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // The texture, or "empty_texture" when missing.
    std::shared_ptr<Texture> getTextureOrEmpty(const std::string& name) const;
    // Every texture whose name begins with the prefix, in natural order ("x_2" before "x_10").
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<TextureAtlas> getAtlas(const std::string& name) const;
    // The decoded picture of an atlas loaded with keepPixels, else null.
    std::shared_ptr<const Bitmap> getAtlasPixels(const std::string& name) const;

    std::shared_ptr<Sound> getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames() const;
    void addSound(const std::string& name, std::shared_ptr<Sound> sound);

    // Text of a non-atlas XML document, or empty.
    std::string getXml(const std::string& name) const;

    // Load failures of this manager, in order. They also go to the error handler (stderr by default).
    const std::vector<std::string>& errors() const { return errors_; }
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

private:
    enum class Kind { Atlas, Image, Sound, Xml };
    struct Item {
        Kind kind;
        std::string path;
        std::string name;
        Options options;
    };

    // What the background thread made of a queued file.
    struct Prepared {
        std::string error; // reported instead, when not empty
        std::string xml;   // an atlas description, or another XML document
        bool atlas = false;
        std::shared_ptr<TextureSource> picture;
        std::vector<uint8_t> bytes; // a sound
    };

    void enqueueFolder(const std::string& dir, Options options);
    void readAhead();
    static Prepared prepare(const Item& item);
    void takeIn(const Item& item, Prepared prepared);
    void report(const std::string& message);
    void finish();

    double scaleFactor_;
    std::vector<Item> queue_;
    size_t next_ = 0;
    size_t total_ = 0;
    std::deque<std::future<Prepared>> ahead_; // of queue_[next_] onwards, in order
    std::unique_ptr<Worker> worker_;
    bool loading_ = false;
    Progress onProgress_;
    ErrorHandler onError_;
    std::vector<std::string> errors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<const Bitmap>> atlasPixels_;
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
    std::map<std::string, std::string> xmls_;
    std::shared_ptr<Texture> empty_;
};

} // namespace engine
