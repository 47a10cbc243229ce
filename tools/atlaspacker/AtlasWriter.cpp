/*
 * Places pictures on as few and as small texture pages as its greedy search finds, then writes
 * each page as a PNG with an XML file describing its regions. pack sorts the pictures and calls
 * fillPage with growing page sizes; write then calls paint and describe for each page and deletes
 * files left from a longer earlier run. Pages hold pointers to the pictures given to pack, so that
 * vector must stay alive and unchanged until writing is done.
 */
#include "AtlasWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

std::string escapeXml(const std::string& text) {
    std::string out;
    // Each input character is handled once, so the "&" of an inserted entity is not escaped again.
    // Single quotes can pass as they are because the attributes are written in double quotes.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string AtlasWriter::pageBase(const std::string& base, size_t index) {
    // The first page keeps the plain name: "ui" gives "ui", "ui_1", "ui_2".
    return index == 0 ? base : base + "_" + std::to_string(index);
}

std::vector<Page> AtlasWriter::pack(const std::vector<Picture>& pictures) const {
    std::set<std::string> ids;
    std::vector<const Picture*> rest;
    const int border = 2 * options_.extrude + options_.padding;
    for (const Picture& p : pictures) {
        // The id becomes the region's name in the XML, so a repeated one would be ambiguous to
        // look up.
        if (!ids.insert(p.id()).second) throw std::runtime_error("picture id repeats: " + p.id());
        if (p.kept().w + border > options_.maxSize || p.kept().h + border > options_.maxSize)
            throw std::runtime_error("picture " + p.id() + " is larger than an atlas page");
        rest.push_back(&p);
    }
    // Tall pictures go first, then wide ones. Ids are unique, so the last comparison settles every
    // tie and the result does not depend on the input order.
    std::stable_sort(rest.begin(), rest.end(), [](const Picture* a, const Picture* b) {
        if (a->kept().h != b->kept().h) return a->kept().h > b->kept().h;
        if (a->kept().w != b->kept().w) return a->kept().w > b->kept().w;
        return a->id() < b->id();
    });

    std::vector<Page> pages;
    while (!rest.empty()) {
        long long area = 0;
        for (const Picture* p : rest)
            area += static_cast<long long>(p->kept().w + border) * (p->kept().h + border);
        int w = 64, h = 64;
        // The total area gives a starting size below which packing could not succeed. An area of
        // 10000 goes from 64 x 64 to 128 x 64, which is 8192, and then to 128 x 128.
        while (static_cast<long long>(w) * h < area && (w < options_.maxSize || h < options_.maxSize)) {
            if (w <= h && w < options_.maxSize)
                w *= 2;
            else
                h *= 2;
        }
        Page page;
        // A failed attempt leaves rest and page untouched, so the same list is tried again at a
        // larger size. At the largest size a partial fill takes what fits, and the outer loop
        // starts another page with the remainder.
        while (!fillPage(rest, w, h, false, page)) {
            if (w >= options_.maxSize && h >= options_.maxSize) {
                fillPage(rest, w, h, true, page);
                break;
            }
            if ((w <= h && w < options_.maxSize) || h >= options_.maxSize)
                w = std::min(w * 2, options_.maxSize);
            else
                h = std::min(h * 2, options_.maxSize);
        }
        pages.push_back(std::move(page));
    }
    if (pages.empty()) pages.push_back(Page{});
    return pages;
}

bool AtlasWriter::fillPage(std::vector<const Picture*>& rest, int w, int h, bool partial, Page& page) const {
    const int e = options_.extrude;
    const int cell = 2 * e + options_.padding;
    // Each cell has its padding on the right and bottom, which the last cell in a row or column
    // does not need. Enlarging the area by one padding lets that strip hang over the edge.
    MaxRectsPacker packer(w + options_.padding, h + options_.padding);
    Page result;
    std::vector<const Picture*> left;
    for (const Picture* p : rest) {
        Rect r;
        if (packer.insert(p->kept().w + cell, p->kept().h + cell, r)) {
            // The region starts inside the extruded border: a cell at 0 with an extrude of 2 puts
            // the picture at 2. The page size below counts both borders but not the padding.
            Placement placement{p, {r.x + e, r.y + e, p->kept().w, p->kept().h}};
            result.width = std::max(result.width, r.x + p->kept().w + 2 * e);
            result.height = std::max(result.height, r.y + p->kept().h + 2 * e);
            result.placements.push_back(placement);
        } else if (partial) {
            left.push_back(p);
        } else {
            return false;
        }
    }
    // Each successful call must place something, or the loop in pack would not end.
    if (result.placements.empty()) throw std::runtime_error("no picture fits an atlas page");
    rest = std::move(left);
    page = std::move(result);
    return true;
}

void AtlasWriter::paint(const Page& page, std::vector<uint32_t>& pixels) const {
    pixels.assign(static_cast<size_t>(page.width) * page.height, 0);
    const int e = options_.extrude;
    for (const Placement& pl : page.placements) {
        const Picture& pic = *pl.picture;
        const Rect& k = pic.kept();
        for (int y = -e; y < k.h + e; ++y) {
            for (int x = -e; x < k.w + e; ++x) {
                // Coordinates outside the picture are clamped to its nearest edge pixel, which
                // fills the border. With a width of 10 and an extrude of 2, x runs from -2 to 11
                // and reads columns 0 to 9 of the kept area.
                int sx = std::clamp(x, 0, k.w - 1) + k.x;
                int sy = std::clamp(y, 0, k.h - 1) + k.y;
                pixels[static_cast<size_t>(pl.region.y + y) * page.width + pl.region.x + x] =
                    pic.pixel(sx, sy);
            }
        }
    }
}

std::string AtlasWriter::describe(const Page& page, const std::string& imageFile) const {
    std::vector<const Placement*> sorted;
    for (const Placement& pl : page.placements) sorted.push_back(&pl);
    // Sorting by id keeps the order of entries independent of where the packer put them.
    std::sort(sorted.begin(), sorted.end(),
              [](const Placement* a, const Placement* b) { return a->picture->id() < b->picture->id(); });
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    xml << "<TextureAtlas imagePath=\"" << escapeXml(imageFile) << "\">\n";
    for (const Placement* pl : sorted) {
        const Picture& pic = *pl->picture;
        xml << "  <SubTexture name=\"" << escapeXml(pic.id()) << "\" x=\"" << pl->region.x << "\" y=\""
            << pl->region.y << "\" width=\"" << pl->region.w << "\" height=\"" << pl->region.h << "\"";
        // The frame restores the untrimmed size. A kept area at (3, 5) in a 40 x 30 picture gives
        // frameX -3, frameY -5, frameWidth 40 and frameHeight 30.
        if (pic.trimmed())
            xml << " frameX=\"" << -pic.kept().x << "\" frameY=\"" << -pic.kept().y << "\" frameWidth=\""
                << pic.width() << "\" frameHeight=\"" << pic.height() << "\"";
        xml << "/>\n";
    }
    xml << "</TextureAtlas>\n";
    return xml.str();
}

void AtlasWriter::write(const std::vector<Page>& pages, const std::string& base) const {
    namespace fs = std::filesystem;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        std::string pageName = pageBase(base, i);
        std::vector<uint32_t> pixels;
        paint(page, pixels);
        // The surface uses the memory of pixels without copying it, so the vector must outlive the
        // surface.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), page.width, page.height, 32,
                                                                  page.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw std::runtime_error(std::string("cannot make atlas surface: ") + SDL_GetError());
        int saved = IMG_SavePNG(surface, (pageName + ".png").c_str());
        // Freed before the result is checked, so the throw below does not leak the surface.
        SDL_FreeSurface(surface);
        if (saved != 0) throw std::runtime_error("cannot write " + pageName + ".png: " + IMG_GetError());
        std::ofstream out(pageName + ".xml", std::ios::binary | std::ios::trunc);
        out << describe(page, fs::path(pageName + ".png").filename().string());
        if (!out) throw std::runtime_error("cannot write " + pageName + ".xml");
    }
    // If an earlier run wrote four pages and this one two, "_2" and "_3" are removed and the loop
    // stops at "_4", where neither file exists.
    for (size_t i = pages.size();; ++i) {
        std::string stale = pageBase(base, i);
        bool any = fs::remove(stale + ".png");
        // remove stands first in the expression so that the XML is deleted even when the PNG was
        // already found.
        any = fs::remove(stale + ".xml") || any;
        if (!any) break;
    }
}

} // namespace tools
