/*
 * Turns an XML description into textures that share one picture's source. parse() first checks the
 * document, the root element and the picture, where a failure leaves the atlas null, then goes
 * through the entries, where a bad one only adds to the problem list. Accepted entries pass
 * through addRegion() into a map by name, which the lookups read. No pixels are copied: an entry
 * is a region over the shared source.
 */
#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/NaturalOrder.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Reads a number attribute; absent gives the fallback, malformed gives false.
bool readNumber(const pugi::xml_node& n, const char* name, double fallback, double& out) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) {
        out = fallback;
        return true;
    }
    const char* text = a.value();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Refuses empty text, trailing characters such as "12px", and infinite or NaN values, so a NaN
    // in `out` can come only from the fallback.
    if (end == text || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;

} // namespace

std::string TextureAtlas::imagePathOf(const std::string& xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), kParseOptions);
    if (!r) {
        if (error) *error = std::string("bad atlas description: ") + r.description();
        return {};
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        if (error) *error = "bad atlas description: no TextureAtlas element";
        return {};
    }
    // An absent attribute also gives an empty string but leaves `error` untouched. Since `error`
    // is not cleared on success, a caller that tells the two cases apart by it must pass it in
    // empty.
    return root.attribute("imagePath").value();
}

TextureAtlas::Parsed TextureAtlas::parse(const std::string& xml, std::shared_ptr<Texture> texture) {
    Parsed out;
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), kParseOptions);
    if (!r) {
        out.problems.push_back(std::string("bad atlas description: ") + r.description() + " at offset " +
                               std::to_string(r.offset));
        return out;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        out.problems.push_back("bad atlas description: no TextureAtlas element");
        return out;
    }
    if (!texture) {
        out.problems.push_back("bad atlas: no picture");
        return out;
    }
    out.imagePath = root.attribute("imagePath").value();
    auto atlas = std::make_shared<TextureAtlas>(texture);
    const double scale = texture->scale();
    // The picture may itself be a region of a larger source, so entry positions are shifted by its
    // corner: a picture at x 100 puts an entry with x 8 at 108.
    const Rectangle bounds = texture->region();
    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string name = st.attribute("name").value();
        if (name.empty()) {
            out.problems.push_back("SubTexture without a name skipped");
            continue;
        }
        double x, y, w, h, fx, fy, fw, fh;
        // NAN as the fallback marks an absent attribute. Absent frame offsets count as 0, while a
        // malformed frame number drops the entire entry.
        bool numbers = readNumber(st, "x", NAN, x) && readNumber(st, "y", NAN, y) &&
                       readNumber(st, "width", NAN, w) && readNumber(st, "height", NAN, h) &&
                       readNumber(st, "frameX", 0, fx) && readNumber(st, "frameY", 0, fy) &&
                       readNumber(st, "frameWidth", NAN, fw) && readNumber(st, "frameHeight", NAN, fh);
        if (!numbers || std::isnan(x) || std::isnan(y) || std::isnan(w) || std::isnan(h) || w <= 0 ||
            h <= 0) {
            out.problems.push_back("SubTexture \"" + name +
                                   "\" skipped: missing or bad x, y, width or height");
            continue;
        }
        Rectangle region{bounds.x + x, bounds.y + y, w, h};
        // Checked with the unshifted numbers, since they are relative to the picture; the small
        // tolerance admits fractional sums that rounding pushes just past the edge.
        if (x < 0 || y < 0 || x + w > bounds.width + 1e-9 || y + h > bounds.height + 1e-9) {
            out.problems.push_back("SubTexture \"" + name + "\" skipped: outside the atlas picture");
            continue;
        }
        std::string rot = st.attribute("rotated").value();
        bool rotated = rot == "true" || rot == "1";
        std::optional<Rectangle> frame;
        // A frame needs both sizes; offsets alone have no effect.
        if (!std::isnan(fw) && !std::isnan(fh)) {
            if (fw <= 0 || fh <= 0) {
                out.problems.push_back("SubTexture \"" + name + "\": bad frame size ignored");
            } else {
                // Only the frame is converted to points, the region stays in source pixels: at
                // scale 2, frameX -4 and frameWidth 72 become -2 and 36.
                frame = Rectangle{fx / scale, fy / scale, fw / scale, fh / scale};
            }
        }
        // Must run before addRegion(), after which the name would be found every time.
        if (atlas->textures_.count(name))
            out.problems.push_back("SubTexture \"" + name + "\" repeated; last kept");
        atlas->addRegion(name, region, frame, rotated);
    }
    out.atlas = std::move(atlas);
    return out;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             bool rotated) {
    Texture::Description d;
    d.source = texture_->source();
    d.region = region;
    d.frame = frame;
    d.scale = texture_->scale();
    d.rotated = rotated;
    // Replaces an earlier entry of the same name; holders of the old texture keep it alive through
    // their own pointer.
    textures_[name] = std::make_shared<Texture>(std::move(d));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    return NaturalOrder::keysWithPrefix(textures_, prefix);
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // at() cannot throw here, as the names were just taken from the same map.
    for (const auto& n : getNames(prefix)) out.push_back(textures_.at(n));
    return out;
}

} // namespace engine
