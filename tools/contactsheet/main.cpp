// contactsheet --out FILE.png --font FONT.ttf DIR...: every sub-texture of the atlases in the
// folders, drawn on a checkerboard with its id and size in points (pixels / scale).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A cell is 200 pixels square: a picture box 168 wide and 200 - 34 - 8 = 158 high, with two lines
// of text in the 34 pixels at the bottom.
constexpr int kCell = 200;
constexpr int kPicture = 168;
constexpr int kLabel = 34;
constexpr int kColumns = 10;

// One sub-texture to draw: region is its place in the page, while frameW and frameH are used only
// for the size in the label.
struct Entry {
    std::string atlas;
    std::string id;
    SDL_Surface* page = nullptr; // owned by the page list
    SDL_Rect region{};
    int frameW = 0; // untrimmed size in pixels
    int frameH = 0;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Area-averaged shrink of a region into a w x h RGBA surface.
SurfacePtr shrink(SDL_Surface* src, const SDL_Rect& r, int w, int h) {
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* in = static_cast<uint8_t*>(src->pixels);
    auto* out = static_cast<uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Source columns for target column x, end not included: 5 columns shrunk to 2 give 0-1
            // and 2-4. The max takes at least one pixel, so n is never 0.
            int x0 = r.x + x * r.w / w, x1 = std::max(x0 + 1, r.x + (x + 1) * r.w / w);
            int y0 = r.y + y * r.h / h, y1 = std::max(y0 + 1, r.y + (y + 1) * r.h / h);
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = in + sy * src->pitch + sx * 4;
                    // Colours are weighted by alpha so that transparent pixels do not tint the
                    // edges. One opaque pixel with red 255 beside a fully transparent one gives
                    // red 255 and alpha 255 * 1 / 2 = 127.
                    double a = p[3] / 255.0;
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    ++n;
                }
            uint8_t* q = out + y * dst->pitch + x * 4;
            double a = acc[3];
            for (int c = 0; c < 3; ++c) q[c] = a > 0 ? static_cast<uint8_t>(std::min(255.0, acc[c] / a)) : 0;
            q[3] = static_cast<uint8_t>(255 * a / n);
        }
    }
    return dst;
}

void checker(SDL_Surface* sheet, const SDL_Rect& box) {
    for (int y = 0; y < box.h; y += 8)
        for (int x = 0; x < box.w; x += 8) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            // Squares at the right and bottom are cut to the box: at a height of 158 the last row
            // is 6 pixels high.
            SDL_Rect sq{box.x + x, box.y + y, std::min(8, box.w - x), std::min(8, box.h - y)};
            SDL_FillRect(sheet, &sq,
                         dark ? SDL_MapRGB(sheet->format, 190, 190, 190)
                              : SDL_MapRGB(sheet->format, 225, 225, 225));
        }
}

void text(SDL_Surface* sheet, TTF_Font* font, const std::string& s, int x, int y, int maxW) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{30, 20, 10, 255});
    if (!t) return;
    // Text wider than maxW loses its right end; narrower text is centred, so 100 pixels in 196
    // start 48 from x.
    SDL_Rect src{0, 0, std::min(t->w, maxW), t->h};
    SDL_Rect dst{x + (maxW - src.w) / 2, y, src.w, src.h};
    SDL_BlitSurface(t, &src, sheet, &dst);
    SDL_FreeSurface(t);
}

} // namespace

int main(int argc, char** argv) {
    std::string out, fontFile;
    int scale = 2; // pixels per point of the atlases shown
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--font" && i + 1 < argc)
            fontFile = argv[++i];
        else if (a == "--scale" && i + 1 < argc)
            scale = std::max(1, std::atoi(argv[++i]));
        else
            dirs.push_back(a);
    }
    if (out.empty() || fontFile.empty() || dirs.empty()) {
        std::fputs("usage: contactsheet --out FILE.png --font FONT.ttf [--scale 2] DIR...\n", stderr);
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 13);
    if (!font) {
        std::fprintf(stderr, "contactsheet: cannot open font %s\n", fontFile.c_str());
        return 1;
    }

    // Entries point to these surfaces, so pages must outlive them. Growing the vector moves only
    // the owning pointers, not the surfaces, so earlier entries stay valid.
    std::vector<SurfacePtr> pages;
    std::vector<Entry> entries;
    for (const auto& dir : dirs) {
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> xmls;
        for (const auto& f : fs::directory_iterator(dir))
            if (f.path().extension() == ".xml") xmls.push_back(f.path());
        // Directory order is unspecified; sorting makes the order of reading and of messages
        // repeatable within a folder.
        std::sort(xmls.begin(), xmls.end());
        for (const auto& xml : xmls) {
            pugi::xml_document doc;
            if (!doc.load_file(xml.c_str())) continue;
            // For a file without this root pugixml gives a null node with no attributes and no
            // children, so the file adds no entries.
            auto root = doc.child("TextureAtlas");
            fs::path png = xml.parent_path() / root.attribute("imagePath").as_string();
            SDL_Surface* raw = IMG_Load(png.c_str());
            if (!raw) {
                std::fprintf(stderr, "contactsheet: cannot read %s\n", png.c_str());
                continue;
            }
            // shrink reads four bytes a pixel with alpha last, so pages of other formats are
            // converted first.
            pages.emplace_back(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
            SDL_FreeSurface(raw);
            for (auto st : root.children("SubTexture")) {
                Entry e{xml.stem().string(),
                        st.attribute("name").as_string(),
                        pages.back().get(),
                        {st.attribute("x").as_int(), st.attribute("y").as_int(),
                         st.attribute("width").as_int(), st.attribute("height").as_int()}};
                // A sub-texture without frame attributes counts as untrimmed and uses its region's
                // size.
                e.frameW = st.attribute("frameWidth").as_int(e.region.w);
                e.frameH = st.attribute("frameHeight").as_int(e.region.h);
                entries.push_back(e);
            }
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.atlas != b.atlas ? a.atlas < b.atlas : a.id < b.id;
    });

    // Rounds up: 21 entries give (21 + 9) / 10 = 3 rows. With no entries one empty row remains, so
    // the sheet still has a height.
    int rows = std::max<int>(1, (static_cast<int>(entries.size()) + kColumns - 1) / kColumns);
    SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * kCell, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 250, 246, 236));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Fills row by row, counting from 0: entry 23 goes to column 3 of row 2, at x 600 and y
        // 400.
        int cx = static_cast<int>(i % kColumns) * kCell, cy = static_cast<int>(i / kColumns) * kCell;
        SDL_Rect box{cx + (kCell - kPicture) / 2, cy + 4, kPicture, kCell - kLabel - 8};
        checker(sheet.get(), box);
        if (e.region.w > 0 && e.region.h > 0) {
            // Shrinks to fit but never enlarges: 336x100 gets factor 0.5 and becomes 168x50. The
            // max below keeps a thin picture at 1 pixel where rounding down would give 0.
            double s = std::min(
                {1.0, static_cast<double>(box.w) / e.region.w, static_cast<double>(box.h) / e.region.h});
            int w = std::max(1, static_cast<int>(e.region.w * s)),
                h = std::max(1, static_cast<int>(e.region.h * s));
            SurfacePtr small = shrink(e.page, e.region, w, h);
            SDL_SetSurfaceBlendMode(small.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect dst{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
            SDL_BlitSurface(small.get(), nullptr, sheet.get(), &dst);
        }
        text(sheet.get(), font, e.id, cx, cy + kCell - kLabel, kCell - 4);
        char size[64];
        // %g leaves out needless zeros: a 25x48 frame at scale 2 shows as 12.5x24.
        std::snprintf(size, sizeof size, "%s  %gx%g", e.atlas.c_str(), static_cast<double>(e.frameW) / scale,
                      static_cast<double>(e.frameH) / scale);
        text(sheet.get(), font, size, cx, cy + kCell - kLabel + 16, kCell - 4);
    }
    int rc = IMG_SavePNG(sheet.get(), out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "contactsheet: cannot write %s\n", out.c_str());
    TTF_CloseFont(font);
    TTF_Quit();
    return rc;
}
