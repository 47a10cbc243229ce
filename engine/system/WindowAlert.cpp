/*
 * Draws a modal message box with the renderer the window already has, and runs its own event loop
 * until a button is chosen. The layout turns texts into textures and computes the panel and button
 * rectangles in output pixels; draw() repeats it when the output size changes. Mouse positions
 * arrive in window units and are matched against converted button rectangles. A failure is kept in
 * error_, which is not cleared again, and from then on draw() does nothing.
 */
#include "engine/system/WindowAlert.hpp"

#include "engine/display/FontTable.hpp"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

constexpr SDL_Color kInk{0x4A, 0x2C, 0x17, 0xFF};
constexpr SDL_Color kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr SDL_Color kShade{0x2B, 0x1A, 0x0E, 0xFF};
constexpr SDL_Color kPanel{0xF6, 0xE7, 0xC1, 0xFF};
constexpr SDL_Color kButton{0x4E, 0x9A, 0x2C, 0xFF};
constexpr SDL_Color kButtonHover{0x7C, 0xC2, 0x4A, 0xFF};
constexpr SDL_Color kButtonEdge{0x2E, 0x63, 0x18, 0xFF};

void fill(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

// A filled rectangle with an edge of `edge` pixels.
void framed(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color inside, SDL_Color border, int edge) {
    // The border colour fills the whole rectangle and the inside then covers all but the edge: 100
    // by 40 with an edge of 2 leaves 96 by 36.
    fill(r, rect, border);
    fill(r, {rect.x + edge, rect.y + edge, rect.w - 2 * edge, rect.h - 2 * edge}, inside);
}

// The words of a text in lines no wider than `width` (a longer word stands on a line alone).
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // The test includes text.size(), so an empty text still goes through once, with an empty word.
    while (at <= text.size()) {
        std::size_t end = text.find_first_of(" \n", at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        std::string tried = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, tried.c_str(), &w, &h);
        if (w > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        // A newline ends the line even when nothing stands on it, so "a\n\nb" gives "a", "" and
        // "b".
        if (end < text.size() && text[end] == '\n') {
            lines.push_back(line);
            line.clear();
        }
        at = end + 1;
    }
    // A newline at the very end adds no blank line, but an empty text gives one empty line, so the
    // result is never empty.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace

WindowAlert::WindowAlert(SDL_Window* window, std::string title, std::string message,
                         std::vector<std::string> buttons)
    : window_(window), title_(std::move(title)), message_(std::move(message)), labels_(std::move(buttons)) {
    // At least one button must exist: waitForPress() takes size - 1 as the last index, and
    // layout() counts the gaps the same way.
    if (labels_.empty()) labels_.push_back("OK");
    // SDL_ttf counts its initialisations, so only a successful one is paired with TTF_Quit in the
    // destructor.
    ttfReady_ = TTF_Init() == 0;
    // The renderer is borrowed, not owned. It must outlive the alert, whose textures belong to it.
    renderer_ = window_ ? SDL_GetRenderer(window_) : nullptr;
    if (!renderer_) {
        error_ = "the window has no renderer";
        return;
    }
    layout();
}

WindowAlert::~WindowAlert() {
    freeLines();
    // Fonts are closed while SDL_ttf is still initialised, hence before TTF_Quit.
    for (const OpenFont& f : fonts_) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

void WindowAlert::freeLines() {
    auto free = [](Line& line) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        // Resetting the line clears its texture pointer, so a second call does not destroy the
        // texture twice.
        line = {};
    };
    free(titleLine_);
    for (Line& line : messageLines_) free(line);
    for (Line& line : buttonLines_) free(line);
    messageLines_.clear();
    buttonLines_.clear();
}

// Opens a font once per weight and size and keeps it in fonts_ until the destructor; callers must
// not close it. A resize that changes the sizes adds further fonts.
TTF_Font* WindowAlert::font(bool bold, int pixelSize) {
    for (const OpenFont& f : fonts_)
        if (f.bold == bold && f.size == pixelSize) return f.font;
    FontTable::Face face = FontTable::instance().faceFor("Helvetica", bold);
    TTF_Font* opened = ttfReady_ && !face.file.empty() ? TTF_OpenFont(face.file.c_str(), pixelSize) : nullptr;
    if (!opened) {
        error_ = "no font to draw the alert with";
        return nullptr;
    }
    if (face.emboldened) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    fonts_.push_back({bold, pixelSize, opened});
    return opened;
}

// On failure the line comes back without a texture and error_ says why, so callers check error_
// and not the line.
WindowAlert::Line WindowAlert::makeLine(const std::string& text, bool bold, int pixelSize, SDL_Color color) {
    Line line;
    TTF_Font* font = this->font(bold, pixelSize);
    if (!font) return line;
    // SDL_ttf does not render a text of zero width. A blank line takes the size of a space
    // instead, so it keeps its height in the panel, and draw() skips its missing texture.
    if (text.empty()) {
        TTF_SizeUTF8(font, " ", &line.width, &line.height);
        return line;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!surface) {
        error_ = std::string("cannot draw the alert's text: ") + TTF_GetError();
        return line;
    }
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    return line;
}

void WindowAlert::layout() {
    freeLines();
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    // Sizes follow from one unit, a 36th of the shorter side but at least 12. An output of 1280 by
    // 720 gives a unit of 20, text of 22, a title of 28 and a panel at most 1200 wide.
    const int unit = std::max(12, std::min(outputW_, outputH_) / 36);
    const int textSize = unit * 11 / 10;
    const int maxWidth = std::max(8 * unit, outputW_ - 4 * unit);

    titleLine_ = makeLine(title_, true, unit * 7 / 5, kInk);
    TTF_Font* text = font(false, textSize);
    if (!text) return;
    // Wrapping leaves two units free on either side of the message.
    for (const std::string& line : wrap(text, message_, maxWidth - 4 * unit))
        messageLines_.push_back(makeLine(line, false, textSize, kInk));
    for (const std::string& label : labels_) buttonLines_.push_back(makeLine(label, true, textSize, kWhite));
    if (!error_.empty()) return;

    const int buttonH = textSize * 2;
    int rowW = 0;
    std::vector<int> widths;
    for (const Line& label : buttonLines_) {
        // A button is at least six units wide, else its label plus a unit on each side: with a
        // unit of 20, a label of 50 gives 120 and one of 150 gives 190.
        widths.push_back(std::max(6 * unit, label.width + 2 * unit));
        rowW += widths.back();
    }
    rowW += unit * static_cast<int>(widths.size() - 1);
    int contentW = std::max(titleLine_.width, rowW);
    for (const Line& line : messageLines_) contentW = std::max(contentW, line.width);
    // The width stays at 16 units or more unless maxWidth is smaller, which then wins.
    const int panelW = std::min(maxWidth, std::max(16 * unit, contentW + 4 * unit));
    // From the top: margin, title, gap, message, a gap of one and a half units, buttons, margin.
    // With a unit of 20 and text of 22 that is 174 plus the heights of title and message.
    int panelH = 2 * unit + titleLine_.height + unit + 3 * unit / 2 + buttonH + 2 * unit;
    for (const Line& line : messageLines_) panelH += line.height;
    panel_ = {(outputW_ - panelW) / 2, (outputH_ - panelH) / 2, panelW, panelH};

    buttons_.clear();
    int x = panel_.x + (panelW - rowW) / 2;
    const int y = panel_.y + panelH - 2 * unit - buttonH;
    for (int w : widths) {
        buttons_.push_back({x, y, w, buttonH});
        x += w + unit;
    }
}

void WindowAlert::draw() {
    if (!ok()) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != outputW_ || h != outputH_) layout();
    // Checked again because the new layout may have failed.
    if (!ok()) return;

    // The game's drawing state is put back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    Uint8 cr, cg, cb, ca;
    SDL_GetRenderDrawColor(renderer_, &cr, &cg, &cb, &ca);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);

    // The target goes first, so that the settings after it apply to the window and not to a
    // texture the game was drawing into.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    // The fills are opaque and need no blending; the text still blends, since SDL_RenderCopy uses
    // the texture's own mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);

    // Must stay the same formula as in layout(), or the text no longer fits the panel measured
    // there.
    const int unit = std::max(12, std::min(outputW_, outputH_) / 36);
    fill(renderer_, {0, 0, outputW_, outputH_}, kShade);
    framed(renderer_, panel_, kPanel, kInk, std::max(2, unit / 6));
    auto put = [this](const Line& line, int x, int y) {
        if (!line.texture) return;
        SDL_Rect at{x, y, line.width, line.height};
        SDL_RenderCopy(renderer_, line.texture, nullptr, &at);
    };
    // These steps down the panel repeat the ones summed in panelH.
    int y = panel_.y + 2 * unit;
    put(titleLine_, panel_.x + (panel_.w - titleLine_.width) / 2, y);
    y += titleLine_.height + unit;
    for (const Line& line : messageLines_) {
        put(line, panel_.x + (panel_.w - line.width) / 2, y);
        y += line.height;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const SDL_Rect& b = buttons_[i];
        framed(renderer_, b, static_cast<int>(i) == hover_ ? kButtonHover : kButton, kButtonEdge,
               std::max(2, unit / 8));
        const Line& label = buttonLines_[i];
        put(label, b.x + (b.w - label.width) / 2, b.y + (b.h - label.height) / 2);
    }

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    // Passing the saved rectangle when clipping was off would switch clipping on.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    SDL_SetRenderDrawColor(renderer_, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
}

// An index out of range gives an empty rectangle, which contains no point.
SDL_Rect WindowAlert::buttonRect(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return {0, 0, 0, 0};
    // Output pixels to window units (they differ on high-density screens).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Rect& b = buttons_[static_cast<std::size_t>(index)];
    if (outputW_ <= 0 || outputH_ <= 0) return b;
    // Multiplies before dividing, as the integer ratio alone could be 0: for a window of 1280 with
    // an output of 2560, x = 600 becomes 600 * 1280 / 2560 = 300.
    return {b.x * ww / outputW_, b.y * wh / outputH_, b.w * ww / outputW_, b.h * wh / outputH_};
}

int WindowAlert::buttonAt(int windowX, int windowY) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        SDL_Rect b = buttonRect(i);
        SDL_Point p{windowX, windowY};
        if (SDL_PointInRect(&p, &b)) return i;
    }
    return -1;
}

int WindowAlert::waitForPress() {
    if (!ok()) return -1;
    const int last = static_cast<int>(labels_.size()) - 1;
    int pressed = -1;
    bool quit = false;
    while (pressed < 0) {
        draw();
        SDL_RenderPresent(renderer_);
        SDL_Event e;
        // Without input the loop still comes round every 250 ms, and draw() then notices a changed
        // output size.
        if (!SDL_WaitEventTimeout(&e, 250)) continue;
        // Handles the queued events before drawing again, but stops at the first press, so later
        // events are left for the app.
        do {
            switch (e.type) {
            case SDL_QUIT:
                quit = true;
                pressed = last;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) pressed = 0;
                if (e.key.keysym.sym == SDLK_ESCAPE) pressed = last;
                break;
            case SDL_MOUSEMOTION:
                // Off the buttons this is -1, which removes the highlight.
                hover_ = buttonAt(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release beside the buttons gives -1 and the loop goes on.
                if (e.button.button == SDL_BUTTON_LEFT) pressed = buttonAt(e.button.x, e.button.y);
                break;
            default:
                break;
            }
        } while (pressed < 0 && SDL_PollEvent(&e));
    }
    // The app hears that it was asked to quit, as it would have without the alert.
    if (quit) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    return pressed;
}

} // namespace engine
