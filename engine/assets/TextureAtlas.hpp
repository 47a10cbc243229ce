#pragma once
#include "engine/assets/Texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Named sub-textures of one atlas picture, read from an XML description:
//   <TextureAtlas imagePath="atlas.png">
//     <SubTexture name="coin" x="0" y="0" width="32" height="32"
//                 frameX="-2" frameY="-1" frameWidth="36" frameHeight="34" rotated="false"/>
//   </TextureAtlas>
// x, y, width, height: the stored pixels in the picture; frame*: the full, untrimmed picture
// (optional; frameX/frameY zero or negative); all in picture pixels, divided by the scale factor.
class TextureAtlas {
public:
    struct Parsed {
        std::shared_ptr<TextureAtlas> atlas; // null when the description could not be read
        std::string imagePath;               // the imagePath attribute, as written
        std::vector<std::string> problems;   // entries skipped and why; the error when atlas is null
        bool ok() const { return atlas != nullptr; }
    };

    // Reads the description and cuts its sub-textures from `texture` (the atlas picture).
    // Bad entries (no name, bad numbers, outside the picture) are skipped and listed.
    static Parsed parse(const std::string& xml, std::shared_ptr<Texture> texture);
    // Only the imagePath attribute (so a loader can find the picture first); empty when absent.
    static std::string imagePathOf(const std::string& xml, std::string* error = nullptr);

    explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Names beginning with the prefix, in natural order ("x_2" before "x_10").
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    size_t size() const { return textures_.size(); }

    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = {},
                   bool rotated = false);

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
