#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box: UTF-8, wrapped at word boundaries (or not), aligned in the box, optionally shrunk
// until it fits ("auto-scale"). Fonts are named through FontTable. The text is rasterised at the
// pixel scale it is drawn at and cached until something changes; the colour is applied when
// drawing, so colour changes cost nothing. Setting width or height resizes the box.
class TextField : public DisplayObject {
public:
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
        std::string file;
        bool emboldened = false;
        int pixelSize = 0;
        std::vector<std::string> lines;
        std::vector<int> widths; // pixels
        int lineSkip = 0;        // pixels
        int lineHeight = 0;      // pixels
        Rectangle bounds;        // units, inside the box
    };
    const Layout& layout(double scale) const;
    void changed();
    void rasterise(double scale);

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
    std::shared_ptr<Texture> texture_;
    Rectangle textureRect_;
    double textureScale_ = 0;
    bool rasterValid_ = false;
};

} // namespace engine
