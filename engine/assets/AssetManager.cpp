/*
 * Turns queued paths into named textures, atlases, sounds and XML text in three stages. The
 * enqueue methods sort paths into queue_ by kind. readAhead hands copies of the next items to the
 * Worker, where prepare reads and decodes them without touching the manager. advanceTime then has
 * takeIn put one finished result into the maps on the caller's thread. The futures in ahead_ line
 * up with queue_ from next_ onwards, so the two must move together. Failures travel as text in
 * Prepared::error and end in report, so one bad file does not stop the load.
 */
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/NaturalOrder.hpp"
#include "engine/core/Worker.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A file that opens but holds nothing counts as read, with empty text; prepare tests for empty
// sounds itself.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool isImage(const std::string& ext) {
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}
bool isSound(const std::string& ext) {
    return ext == ".wav" || ext == ".ogg" || ext == ".mp3" || ext == ".flac";
}

// The picture of an atlas description: its imagePath beside it, else the same stem with .png.
std::string atlasPicturePath(const std::string& xmlPath, const std::string& xml) {
    fs::path xp(xmlPath);
    std::string imagePath = TextureAtlas::imagePathOf(xml);
    if (!imagePath.empty()) {
        fs::path ip(imagePath);
        // Only a plain name or a path below the description's folder.
        bool safe = ip.is_relative();
        // One ".." part rejects the whole path, even if it would lead back below the folder. For
        // ui/menu.xml, an imagePath of "../hero.png" is dropped and the result is ui/menu.png.
        for (const auto& part : ip)
            if (part == "..") safe = false;
        if (safe) return (xp.parent_path() / ip).string();
    }
    return (xp.parent_path() / (xp.stem().string() + ".png")).string();
}

} // namespace

// Zero, negative and NaN scales all fail the comparison and become 1.
AssetManager::AssetManager(double scaleFactor)
    : scaleFactor_(scaleFactor > 0 ? scaleFactor : 1), empty_(Texture::empty()) {}

// Defined here because the header only forward-declares Worker, and unique_ptr needs the complete
// type to delete it.
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::string& path, const std::string& name, Options options) {
    std::error_code ec;
    // With an error_code a missing path gives false instead of throwing. It is then queued by its
    // extension, and the failure is reported when prepare tries to read it.
    if (fs::is_directory(path, ec)) {
        enqueueFolder(path, options);
        return;
    }
    fs::path p(path);
    std::string ext = lower(p.extension().string());
    // The stem drops the folder, so ui/ok.png and game/ok.png both become "ok" and the one taken
    // in later wins.
    std::string asset = name.empty() ? p.stem().string() : name;
    if (ext == ".xml") {
        queue_.push_back({Kind::Xml, path, asset, options});
    } else if (isImage(ext)) {
        queue_.push_back({Kind::Image, path, asset, options});
    } else if (isSound(ext)) {
        queue_.push_back({Kind::Sound, path, asset, options});
    } else {
        report("cannot load " + path + ": unknown kind of file");
    }
}

// Kind::Atlas makes prepare skip the root element check that decides what a Kind::Xml item is.
void AssetManager::enqueueAtlas(const std::string& xmlPath, Options options) {
    queue_.push_back({Kind::Atlas, xmlPath, fs::path(xmlPath).stem().string(), options});
}

void AssetManager::enqueueFolder(const std::string& dir, Options options) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Files found before the error are still queued.
    if (ec) report("cannot read folder " + dir + ": " + ec.message());
    // Directory iteration has no defined order. Sorting fixes the queue order, and with it which
    // of two equal names wins.
    std::sort(files.begin(), files.end());
    // Pictures that belong to an atlas come with it, not as textures of their own.
    std::set<std::string> atlasPictures;
    // Descriptions are read here on the calling thread just to learn their pictures; prepare reads
    // them again later. Both use atlasPicturePath, so they agree on the file, and canonical paths
    // let different spellings of it match.
    for (const auto& f : files) {
        if (lower(f.extension().string()) != ".xml") continue;
        std::string xml;
        if (readFile(f.string(), xml) && !TextureAtlas::imagePathOf(xml).empty())
            atlasPictures.insert(fs::weakly_canonical(atlasPicturePath(f.string(), xml), ec).string());
    }
    for (const auto& f : files) {
        std::string ext = lower(f.extension().string());
        if (isImage(ext) && atlasPictures.count(fs::weakly_canonical(f, ec).string())) continue;
        // Other kinds of file in a folder are passed over silently, whereas enqueue reports one
        // that is named directly.
        if (ext == ".xml" || isImage(ext) || isSound(ext)) enqueue(f.string(), "", options);
    }
}

// queue_ is emptied only by finish, so calling this during a load starts again from the first item
// and replaces the earlier callback.
void AssetManager::loadQueue(Progress onProgress) {
    onProgress_ = std::move(onProgress);
    loading_ = true;
    next_ = 0;
    total_ = queue_.size();
    ahead_.clear(); // what an earlier load still had on its way is not taken in
    readAhead();
}

void AssetManager::readAhead() {
    if (!worker_) worker_ = std::make_unique<Worker>();
    // next_ + ahead_.size() is the first item not yet handed out. With next_ at 4 and two futures
    // waiting, item 6 goes to the worker; then three are waiting and the loop stops.
    while (ahead_.size() < kReadAhead && next_ + ahead_.size() < queue_.size()) {
        // The task captures its own copy, because enqueue may grow queue_ during a load and move
        // its items.
        Item item = queue_[next_ + ahead_.size()];
        ahead_.push_back(worker_->run<Prepared>([item] { return prepare(item); }));
    }
}

void AssetManager::advanceTime(double) {
    if (!loading_) return;
    // Picks up files enqueued since the last call, even if nothing was left on its way.
    readAhead();
    if (!ahead_.empty()) {
        if (!Worker::isReady(ahead_.front())) return; // not decoded yet: no frame waits for it
        Prepared prepared;
        // get() rethrows what prepare threw; as an error text it costs this file and not the load.
        try {
            prepared = ahead_.front().get();
        } catch (const std::exception& e) {
            prepared.error = e.what();
        }
        ahead_.pop_front();
        // The item is copied and next_ moved on before takeIn, since an error handler called from
        // there may enqueue files and reallocate queue_.
        Item item = queue_[next_++];
        takeIn(item, std::move(prepared));
        readAhead();
    }
    // Files enqueued during a load raise the total, so the ratio can fall: 3 of 4 is 0.75, and
    // with two files added the next report is 4 of 6, about 0.67.
    total_ = std::max(total_, queue_.size());
    if (next_ >= queue_.size()) {
        finish();
        return;
    }
    if (onProgress_) onProgress_(static_cast<double>(next_) / static_cast<double>(total_));
}

void AssetManager::loadQueueNow(Progress onProgress) {
    loadQueue(std::move(onProgress));
    while (loading_) {
        // Blocks until the front future is ready, so the advanceTime below takes it in instead of
        // returning early and spinning.
        if (!ahead_.empty()) ahead_.front().wait();
        advanceTime(0);
    }
}

// All state is reset and the callback moved out before it is called, so the callback may itself
// enqueue files and start a new load.
void AssetManager::finish() {
    loading_ = false;
    queue_.clear();
    ahead_.clear();
    next_ = total_ = 0;
    Progress done = std::move(onProgress_);
    onProgress_ = nullptr;
    if (done) done(1.0);
}

// On the background thread: only the item and files, nothing of the manager.
AssetManager::Prepared AssetManager::prepare(const Item& item) {
    Prepared out;
    // Sounds stay as the file's own bytes; nothing is decoded here.
    if (item.kind == Kind::Sound) {
        std::string bytes;
        if (!readFile(item.path, bytes) || bytes.empty())
            out.error = "cannot load " + item.path + ": file missing, unreadable or empty";
        else
            out.bytes.assign(bytes.begin(), bytes.end());
        return out;
    }
    std::string picturePath = item.path;
    if (item.kind == Kind::Atlas || item.kind == Kind::Xml) {
        if (!readFile(item.path, out.xml)) {
            out.error = "cannot load " + item.path + ": file missing or unreadable";
            return out;
        }
        if (item.kind == Kind::Xml) {
            pugi::xml_document doc;
            pugi::xml_parse_result r =
                doc.load_buffer(out.xml.data(), out.xml.size(), pugi::parse_default & ~pugi::parse_doctype);
            if (!r) {
                out.error = "cannot load " + item.path + ": bad XML: " + r.description();
                return out;
            }
            // Returning with xml set and no picture is how takeIn recognises a plain document.
            if (std::string(doc.document_element().name()) != "TextureAtlas") return out; // another document
        }
        out.atlas = true;
        picturePath = atlasPicturePath(item.path, out.xml);
    }
    ImageCodec::Decoded decoded = ImageCodec::decodeFile(picturePath);
    if (!decoded.ok()) {
        out.error = (out.atlas ? "cannot load atlas " : "cannot load ") + item.path + ": " + decoded.error;
        return out;
    }
    // Pixels only the renderer reads are premultiplied here, so that their upload is a copy.
    out.picture =
        TextureSource::fromBitmap(std::move(*decoded.bitmap), item.options.mipmaps, !item.options.keepPixels);
    out.picture->setKeepPixels(item.options.keepPixels);
    return out;
}

// The order of the tests matters: the error comes first, then sounds, which have no picture
// either, and only then does a missing picture mean an XML document.
void AssetManager::takeIn(const Item& item, Prepared prepared) {
    if (!prepared.error.empty()) {
        report(prepared.error);
        return;
    }
    if (item.kind == Kind::Sound) {
        // A sound replaces one of the same name without a report, unlike a texture.
        sounds_[item.name] = std::make_shared<Sound>(item.name, item.path, std::move(prepared.bytes));
        return;
    }
    if (!prepared.picture) {
        xmls_[item.name] = std::move(prepared.xml); // some other XML document
        return;
    }
    auto picture = Texture::fromSource(prepared.picture, scaleFactor_);
    if (!prepared.atlas) {
        if (textures_.count(item.name))
            report(item.path + ": \"" + item.name + "\" replaces a texture of the same name");
        textures_[item.name] = picture;
        return;
    }
    TextureAtlas::Parsed parsed = TextureAtlas::parse(prepared.xml, picture);
    // Problems are reported even when the atlas is usable; an unusable one stores nothing.
    for (const auto& p : parsed.problems) report(item.path + ": " + p);
    if (!parsed.ok()) return;
    atlases_[item.name] = parsed.atlas;
    if (item.options.keepPixels) atlasPixels_[item.name] = prepared.picture->sharedPixels();
    // Sub-textures also go into textures_ under their own names, so getTexture finds them without
    // knowing the atlas.
    for (const auto& name : parsed.atlas->getNames()) {
        if (textures_.count(name))
            report(item.path + ": \"" + name + "\" replaces a texture of the same name");
        textures_[name] = parsed.atlas->getTexture(name);
    }
}

void AssetManager::report(const std::string& message) {
    errors_.push_back(message);
    if (onError_)
        onError_(message);
    else
        std::fprintf(stderr, "assets: %s\n", message.c_str());
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    // The map is searched first, so a loaded "empty_texture" takes precedence over the built-in
    // one.
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    return name == kEmptyTexture ? empty_ : nullptr;
}

std::shared_ptr<Texture> AssetManager::getTextureOrEmpty(const std::string& name) const {
    auto t = getTexture(name);
    return t ? t : getTexture(kEmptyTexture);
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    return NaturalOrder::keysWithPrefix(textures_, prefix);
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // at() cannot throw, as the names come from the same map. The built-in empty texture is not in
    // that map and so is not listed.
    for (const auto& n : getTextureNames(prefix)) out.push_back(textures_.at(n));
    return out;
}

// Replaces a texture of the same name without a report.
void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (name.empty() || !texture) {
        report("addTexture: a texture needs a name and a picture");
        return;
    }
    textures_[name] = std::move(texture);
}

std::shared_ptr<TextureAtlas> AssetManager::getAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<const Bitmap> AssetManager::getAtlasPixels(const std::string& name) const {
    auto it = atlasPixels_.find(name);
    return it == atlasPixels_.end() ? nullptr : it->second;
}

std::shared_ptr<Sound> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getSoundNames() const {
    std::vector<std::string> names;
    for (const auto& [n, s] : sounds_) names.push_back(n);
    // The map orders by bytes, which puts "hit_10" before "hit_2"; this sort puts them right.
    std::sort(names.begin(), names.end(), NaturalOrder());
    return names;
}

// An empty name or null sound is ignored silently, where addTexture would report it.
void AssetManager::addSound(const std::string& name, std::shared_ptr<Sound> sound) {
    if (!name.empty() && sound) sounds_[name] = std::move(sound);
}

std::string AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? std::string() : it->second;
}

} // namespace engine
