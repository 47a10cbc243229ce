#pragma once
#include "engine/display/DisplayObject.hpp"
#include "engine/display/TextLayout.hpp"
#include "engine/render/Painter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box: UTF-8, wrapped at word boundaries (or not), aligned in the box, optionally shrunk
// until it fits ("auto-scale"). Fonts are named through FontTable. The text is laid out at the
// pixel scale it is drawn at and drawn as quads of glyphs from the shared GlyphAtlas, so fields
// batch with each other and a new text costs no texture; the layout is kept until something
// changes, and the colour is applied when drawing. Setting width or height resizes the box.
// Texts longer than kMaxShownCharacters are shown cut, with an ellipsis.
class TextField : public DisplayObject {
public:
    static constexpr size_t kMaxShownCharacters = 2000;

    TextField(double width, double height, std::string text = "", std::string fontName = "Myriad",
              double fontSize = 12, uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool bold() const { return bold_; }
    void setBold(bool on);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    // The font size used after shrinking to fit (the font size when auto-scale is off).
    double renderedFontSize() const;
    // Where the text lies in the box (local units), and its lines.
    Rectangle textBounds() const;
    size_t lineCount() const;

    void render(Painter& painter) override;
    void dispose() override;

    // "left", "center", "right" / "top", "center", "bottom"; unknown names give the centre.
    static HAlign hAlignFromName(const std::string& name);
    static VAlign vAlignFromName(const std::string& name);

protected:
    Rectangle localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }

private:
    struct Layout {
        double scale = 1;    // pixels per unit it was made for
        double fontSize = 0; // in units
        std::shared_ptr<Font> font;
        std::vector<TextLayout::Line> lines;
        std::vector<TextLayout::PlacedGlyph> glyphs;
        int lineSkip = 0;   // pixels
        int lineHeight = 0; // pixels
        Rectangle bounds;   // units, inside the box
    };
    // Glyph quads of one atlas page.
    struct Run {
        const TextureSource* page;
        std::vector<Painter::SourceRect> rects;
    };
    const Layout& layout(double scale) const;
    void changed();
    void place(double scale, bool again = true);
    std::string shownText() const;

    std::string text_;
    std::string fontName_;
    double fontSize_;
    uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool autoScale_ = false;
    bool wordWrap_ = true;
    double boxWidth_;
    double boxHeight_;

    mutable std::optional<Layout> layout_;
    std::vector<Run> runs_;
    uint64_t runsGeneration_ = 0; // of the glyph atlas
    double placedScale_ = 0;
    bool placed_ = false;
};

} // namespace engine
