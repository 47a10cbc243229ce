/*
 * Opens a font face with FreeType, shapes text with HarfBuzz and moves rendered glyphs into the
 * shared atlas. open() must succeed before anything is shaped or rendered, since it sets up the
 * face, shaper and buffer the other methods use. Glyph sizes are measured once and kept, while
 * pixels are rendered again whenever the atlas does not hold them. The face has a single glyph
 * slot and the shaping buffer is reused, so each result must be read before the next call replaces
 * it.
 */
#include "engine/display/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// Rounds 26.6 fixed point up to whole pixels: 64 gives 1, 65 gives 2.
int ceilPixels(FT_Long v) {
    return static_cast<int>(((v + 63) & -64) / 64);
}

} // namespace

// The FreeType library the fonts are opened with; kept alive by every font.
class FontLibrary {
public:
    FT_Library ft = nullptr;
    ~FontLibrary() {
        if (ft) FT_Done_FreeType(ft);
    }
};

// The font declares this after its library pointer, so it is destroyed first and the face is
// closed while FreeType is still running.
struct Font::Handles {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::vector<uint8_t> coverage; // a glyph's rows, when they must be converted
    ~Handles() {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

std::shared_ptr<FontLibrary> Font::makeLibrary() {
    auto library = std::make_shared<FontLibrary>();
    if (FT_Init_FreeType(&library->ft) != 0) return nullptr;
    return library;
}

Font::Font(std::shared_ptr<FontLibrary> library, std::string file, int pixelSize, bool emboldened)
    : library_(std::move(library)), file_(std::move(file)), pixelSize_(pixelSize), emboldened_(emboldened),
      handles_(std::make_unique<Handles>()) {}

Font::~Font() = default;

bool Font::open() {
    Handles& h = *handles_;
    if (FT_New_Face(library_->ft, file_.c_str(), 0, &h.face) != 0) {
        // Leaves nothing for the destructor to close after a failed open.
        h.face = nullptr;
        return false;
    }
    if (FT_IS_SCALABLE(h.face)) {
        // With the resolution left at 0, FreeType assumes 72 dpi, where a point is a pixel: size
        // 24 is passed as 1536 and gives 24 pixels per em.
        if (FT_Set_Char_Size(h.face, 0, static_cast<FT_F26Dot6>(pixelSize_) * 64, 0, 0) != 0) return false;
        FT_Fixed scale = h.face->size->metrics.y_scale;
        ascent_ = ceilPixels(FT_MulFix(h.face->ascender, scale));
        height_ = ceilPixels(FT_MulFix(h.face->ascender - h.face->descender, scale));
        lineSkip_ = ceilPixels(FT_MulFix(h.face->height, scale));
    } else {
        // A bitmap-only face cannot be scaled, so its first strike is used whatever pixel size was
        // asked for.
        if (h.face->num_fixed_sizes <= 0 || FT_Select_Size(h.face, 0) != 0) return false;
        ascent_ = ceilPixels(h.face->size->metrics.ascender);
        height_ = ceilPixels(h.face->size->metrics.height);
        lineSkip_ = height_;
    }
    // Made after the size is set, because HarfBuzz takes its scale from the face at this point.
    // The load flags match those of render(), so advances agree with the hinted glyphs.
    h.shaper = hb_ft_font_create_referenced(h.face);
    hb_ft_font_set_load_flags(h.shaper, kLoadFlags);
    h.buffer = hb_buffer_create();
    return h.shaper && hb_buffer_allocation_successful(h.buffer);
}

void Font::shape(std::string_view text, std::vector<ShapedGlyph>& out) {
    out.clear();
    if (text.empty()) return;
    hb_buffer_t* buffer = handles_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Counted before shaping, while the buffer still holds characters; afterwards it holds glyphs.
    charactersShaped_ += hb_buffer_get_length(buffer);
    // Left to right with no script: no kerning or contextual forms, as the text was always set.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_shape(handles_->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(count);
    // Pens are running sums of the advances: 640 then 512 put the glyphs at 0, 640 and 1152.
    int32_t pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({info[i].codepoint, pen, pos[i].x_offset, pos[i].x_advance, info[i].cluster});
        pen += pos[i].x_advance;
    }
}

bool Font::render(unsigned index) {
    FT_Face face = handles_->face;
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    // Emboldening works on outlines, so it must come before rasterising; bitmap glyphs stay as
    // they are. The strength is 1/24 of the size: 64 units, one pixel, at size 24.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && emboldened_)
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(pixelSize_) * 64 / 24);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bm = slot->bitmap;
    return bm.pixel_mode == FT_PIXEL_MODE_GRAY || bm.pixel_mode == FT_PIXEL_MODE_MONO || bm.rows == 0 ||
           bm.width == 0;
}

// A glyph that fails to render is kept as an empty one and not tried again. References into the
// map stay valid as it grows, which lets drawnGlyph() fill in the slot later.
Font::Glyph& Font::entry(unsigned index) {
    auto it = glyphs_.find(index);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (render(index)) {
        FT_GlyphSlot slot = handles_->face->glyph;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
    }
    return glyphs_.emplace(index, g).first->second;
}

const Font::Glyph& Font::glyph(unsigned index) {
    return entry(index);
}

const GlyphAtlas::Slot& Font::drawnGlyph(unsigned index) {
    Glyph& g = entry(index);
    GlyphAtlas& atlas = GlyphAtlas::instance();
    if (g.width <= 0 || g.height <= 0 || atlas.holds(g.slot)) return g.slot;
    g.slot = {};
    if (!render(index)) return g.slot;
    const FT_Bitmap& bm = handles_->face->glyph->bitmap;
    const int width = static_cast<int>(bm.width), height = static_cast<int>(bm.rows);
    // The new bitmap must match the size callers already got from glyph(); otherwise the slot
    // stays empty.
    if (width != g.width || height != g.height) return g.slot;
    const uint8_t* rows = bm.buffer;
    int pitch = bm.pitch;
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO || pitch < 0) {
        // One bit a pixel, or rows stored bottom up: make top-down rows of 8-bit coverage.
        auto& cov = handles_->coverage;
        cov.assign(static_cast<size_t>(width) * height, 0);
        const int stride = std::abs(pitch);
        for (int y = 0; y < height; ++y) {
            const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(pitch < 0 ? height - 1 - y : y) * stride;
            // In one-bit rows the leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1
            // and becomes 0 or 255.
            for (int x = 0; x < width; ++x)
                cov[static_cast<size_t>(y) * width + x] =
                    bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[x / 8] >> (7 - x % 8)) & 1) * 255 : src[x];
        }
        rows = cov.data();
        pitch = width;
    }
    g.slot = atlas.place(rows, width, height, pitch);
    return g.slot;
}

} // namespace engine
