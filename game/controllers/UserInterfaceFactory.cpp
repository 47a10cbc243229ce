/*
 * Builds widgets in layers: texture() and gridTable() resolve an id to a picture and its
 * nine-slice centre, layout() turns percentages into stage units, and the public builders combine
 * the results. getToggleButton extends getDefaultButton, which in turn relies on getScale9Image
 * and getTF. The one piece of state declared in this class is buttonLabelRect_, which changes the
 * labels of default and toggle buttons built while it is set. A picture that texture() cannot find
 * is reported and replaced, but an id without a grid throws, as does a percentage conversion
 * before a layout controller is injected.
 */
#include "game/controllers/UserInterfaceFactory.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TiledImage.hpp"
#include "engine/display/WaveFilter.hpp"
#include "engine/kit/ScrollBar.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/utils/PixelMask.hpp"
#include "game/views/components/BaseButton.hpp"

#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>

namespace game {
namespace {

using engine::Rectangle;

// Built once, on the first call, and read-only afterwards. An id must be listed here before it can
// be used as a nine-slice skin or mask, even when its texture is loaded.
const std::map<std::string, Rectangle>& gridTable() {
    static const std::map<std::string, Rectangle> table = [] {
        std::map<std::string, Rectangle> t;
        // Gives one grid to a whole group of ids. An id listed twice keeps the grid of the later
        // row.
        auto row = [&t](std::initializer_list<const char*> ids, Rectangle grid) {
            for (const char* id : ids) t[id] = grid;
        };
        // A grid is x, y, width and height of the stretching centre: here it starts 8.5 in from
        // the left and top and ends at 30 on both axes. What lies outside it forms the borders,
        // whose corners are not stretched.
        row({"accordionContentBg",
             "accordionContentBg2",
             "BaseButtonBlue",
             "BaseButtonGreen",
             "BaseButtonDisabled",
             "accordionBarInactive",
             "accordionBarActive",
             "BaseButtonWhite",
             "InvertedBaseButtonWhite",
             "MultipleChoiceBg",
             "BaseButtonRed",
             "BaseButtonSepia",
             "AnswerInputBg",
             "AnswerInputTextBg",
             "TimerBg",
             "YesButton",
             "NoButton",
             "categoryLockedButton",
             "categorySelectBg",
             "tutorialBg",
             "categoryActive",
             "UnlockedCat",
             "NoNetButton"},
            {8.5, 8.5, 21.5, 21.5});
        // An x of 0 leaves no fixed left border, so the left edge stretches along with the centre.
        row({"MultipleChoicePercentage"}, {0, 8.5, 21.5, 21.5});
        row({"empty_texture"}, {0.5, 0.5, 9, 9});
        row({"text_input_bg"}, {10, 6, 111, 10});
        row({"textInputBg"}, {11, 11, 78.5, 5});
        row({"profileBg"}, {35, 35, 442, 273.5});
        row({"vScrollBar", "vScrollBarBg"}, {6, 6, 2, 4.5});
        row({"BaseButtonOrange"}, {2, 5, 96.5, 17.5});
        row({"SquareButtonActive"}, {0, 0, 97.5, 38});
        row({"rankingRowBg"}, {4, 4, 26, 26});
        row({"rankingsBackground"}, {24.5, 5.5, 58, 193});
        row({"scroll0"}, {60, 24, 44, 91});
        row({"phoneRankingsButton"}, {41, 0, 20, 70});
        row({"PlayerProfileBg"}, {4, 3, 186.5, 94.5});
        row({"battleEndButton1", "battleEndButton2"}, {20, 2, 41.5, 24.5});
        row({"questionBg"}, {58, 0, 361.5, 122.5});
        row({"questAuthorBg"}, {9.5, 8.5, 43, 16});
        row({"questionScroll"}, {18.5, 0, 23, 42.5});
        return t;
    }();
    return table;
}

} // namespace

const LayoutController& UserInterfaceFactory::layout() const {
    // Fails with a clear message instead of following a null pointer. Calls with relSize false can
    // skip this check, as getTF shows.
    if (!layoutController) throw std::logic_error("UserInterfaceFactory: no LayoutController was injected");
    return *layoutController;
}

std::shared_ptr<engine::TextField> UserInterfaceFactory::getTF(const std::string& text, double textSize,
                                                               double relWidth, double relHeight,
                                                               bool relSize, const OptRect& rectangle,
                                                               const std::string& font) const {
    double width = relWidth, height = relHeight;
    // The default size is taken in the unit of relHeight and converted below together with the
    // box. With relHeight 40 it is 28; in a rectangle 600 units high that becomes a box of 240
    // with a font size of 168.
    double size = textSize == 0 ? relHeight * 0.7 : textSize;
    if (relSize) {
        width = layout().relWidth(relWidth, rectangle);
        height = layout().relHeight(relHeight, rectangle);
        // Font sizes scale with the rectangle's height, not its width, so text keeps its
        // proportion to the box height. Only the box is rounded to whole units.
        size = layout().relHeight(size, rectangle);
    }
    auto tf = std::make_shared<engine::TextField>(std::round(width), std::round(height), text, font, size,
                                                  TEXT_COLOR);
    tf->setTouchable(false);
    tf->setHAlign(engine::HAlign::Center);
    tf->setAutoScale(true);
    return tf;
}

std::shared_ptr<engine::TextField> UserInterfaceFactory::addShadow(engine::TextField& source, double distance,
                                                                   std::uint32_t color, double alpha) const {
    // The source's box and font size are already in stage units, hence relSize false; converting
    // them as percentages would change the size of the copy.
    auto shadow = getTF(source.text(), source.fontSize(), source.boxWidth(), source.boxHeight(), false, {},
                        source.fontName());
    shadow->setColor(color);
    shadow->setAlpha(alpha);
    // getTF sets its own auto-scale and horizontal alignment, so the source's values have to be
    // copied over them or the two texts would not line up.
    shadow->setAutoScale(source.autoScale());
    shadow->setHAlign(source.hAlign());
    shadow->setVAlign(source.vAlign());
    // The distance is a percentage of width and the same offset serves both axes, so the shadow
    // falls at 45 degrees. In a viewport 1000 units wide, 0.15 gives 1.5 units.
    double offset = layout().relWidth(distance);
    shadow->setPosition(source.x() + offset, source.y() + offset);
    if (engine::Sprite* parent = source.parent()) {
        // Inserting at the source's own index moves the source up by one, which puts the shadow
        // directly beneath it. Other children keep their order, but indices from there on grow by
        // one.
        parent->addChildAt(shadow, static_cast<size_t>(parent->childIndex(&source)));
    } else {
        engine::reportError("UserInterfaceFactory", "addShadow: the text field \"" + source.text() +
                                                        "\" has no parent; its shadow is not inserted");
    }
    return shadow;
}

double UserInterfaceFactory::percentWidth(double value, bool relSize, const OptRect& rect) const {
    return relSize ? layout().relWidth(value, rect) : value;
}

double UserInterfaceFactory::percentHeight(double value, bool relSize, const OptRect& rect) const {
    return relSize ? layout().relHeight(value, rect) : value;
}

std::shared_ptr<BaseButton> UserInterfaceFactory::getDefaultButton(
    const std::string& label, double relWidth, double relHeight, bool relSize, const OptRect& rect,
    const std::string& defaultSkin, const std::string& disabledSkin, const std::string& font,
    const std::string& overlayTexture, const std::string& overlayTextureMask) {
    auto button = std::make_shared<BaseButton>(getScale9Image(defaultSkin));
    button->setDisabledSkin(getScale9Image(disabledSkin));
    // From here on sizes are in stage units, so the label calls below pass relSize false to avoid
    // a second conversion.
    double w = percentWidth(relWidth, relSize, rect), h = percentHeight(relHeight, relSize, rect);
    button->setSize(w, h);

    std::shared_ptr<engine::TextField> tf;
    if (buttonLabelRect_) {
        const Rectangle& box = *buttonLabelRect_;
        // The box holds fractions of the button. On a 200 x 50 button, a box of {0.25, 0.1, 0.5,
        // 0.8} gives a 100 x 40 field at (50, 5), and the text size of 0 makes getTF choose 28.
        tf = getTF(label, 0, box.width * w, box.height * h, false, {}, font);
        tf->setPosition(box.x * w, box.y * h);
        button->setLabel(tf, false);
    } else {
        tf = getTF(label, h * 0.35, w, h, false, {}, font);
        button->setLabel(tf);
    }
    button->validate();
    // The mask id is looked up only when there is an overlay; it then needs a row in gridTable or
    // the call throws.
    if (!overlayTexture.empty())
        button->setPattern(texture(overlayTexture), getScale9Texture(overlayTextureMask));
    tf->setBold(true);
    // Replaces the brown TEXT_COLOR that getTF gives to each field.
    tf->setColor(0xFFFFFF);
    return button;
}

std::shared_ptr<BaseButton> UserInterfaceFactory::getToggleButton(
    const std::string& label, double relWidth, double relHeight, bool relSize, const OptRect& rect,
    const std::string& activeSkin, const std::string& inactiveSkin, const std::string& font,
    const std::string& overlayTexture, const std::string& overlayTextureMask) {
    // The inactive skin is passed twice, as default and as disabled skin, so a disabled unselected
    // button looks the same as an enabled one.
    auto button = getDefaultButton(label, relWidth, relHeight, relSize, rect, inactiveSkin, inactiveSkin,
                                   font, overlayTexture, overlayTextureMask);
    // One image serves the three selected states, so a change made to it shows in all of them.
    auto active = getScale9Image(activeSkin);
    button->setSelectedUpSkin(active);
    button->setSelectedDownSkin(active);
    button->setSelectedHoverSkin(active);
    return button;
}

std::shared_ptr<BaseButton> UserInterfaceFactory::getCheckBox(double relHeight, const OptRect& rect) {
    auto box = std::make_shared<BaseButton>(image("checkBoxEmpty"));
    box->setDefaultSelectedIcon(image("checkBoxFilled"));
    box->setIsToggle(true);
    box->validate();
    // Scales from the height the box has after validation: a box 50 units high with a target of 30
    // gets a scale of 0.6. A height of 0 would mean dividing by zero, so the scale is then left as
    // it is.
    if (box->height() > 0) box->setScale(layout().relHeight(relHeight, rect) / box->height());
    return box;
}

std::shared_ptr<BaseButton> UserInterfaceFactory::getBaseButton(std::shared_ptr<engine::DisplayObject> skin) {
    return std::make_shared<BaseButton>(std::move(skin));
}

std::shared_ptr<engine::TextInput> UserInterfaceFactory::getTextInput(const std::string& text,
                                                                      double textSize, double relWidth,
                                                                      double relHeight, bool relSize,
                                                                      const OptRect& rectangle,
                                                                      const std::string& background) {
    // With relSize on, a relHeight of 10 and a textSize of 0 give 4 percent, which is 24 units in
    // a rectangle 600 units high. The padding below follows this converted size, so it grows with
    // the text.
    double fontSize = percentHeight(textSize == 0 ? relHeight * 0.4 : textSize, relSize, rectangle);
    auto input = std::make_shared<engine::TextInput>();
    // The same skin object is used for the normal, disabled and focused states, so the background
    // does not change between them.
    auto skin = getScale9Image(background);
    input->setBackgroundSkin(skin);
    input->setBackgroundDisabledSkin(skin);
    input->setBackgroundFocusedSkin(skin);
    input->setSize(layout().relWidth(relWidth, rectangle), layout().relHeight(relHeight, rectangle));
    input->setFontName("Helvetica");
    input->setFontSize(fontSize);
    input->setColor(0x551412);
    input->setPadding(fontSize * 0.4, fontSize * 0.4, fontSize * 0.2, fontSize * 0.4);
    input->setText(text);
    input->validate();
    return input;
}

std::function<std::shared_ptr<engine::ScrollBar>()> UserInterfaceFactory::getScrollBarFactory() {
    // The factory lives as long as the app; the lists that keep this function do not outlive it.
    return [this] {
        // Runs anew for each bar, so every scroll bar owns its thumb and track; a display object
        // shared between two lists could have only one parent.
        auto part = [this](const char* skinId) {
            auto skin = getScale9Image(skinId);
            layout().proportionWidthScale(*skin, {}, 1);
            auto button = std::make_shared<engine::Button>();
            button->setDefaultSkin(skin);
            return button;
        };
        auto bar = std::make_shared<engine::ScrollBar>(engine::ScrollBar::Direction::Vertical);
        bar->setThumb(part("vScrollBar"));
        bar->setMinimumTrack(part("vScrollBarBg"));
        return bar;
    };
}

std::shared_ptr<engine::Sprite> UserInterfaceFactory::getTitle(double width, double, const OptRect& rect,
                                                               const std::string& title) const {
    auto board = std::make_shared<engine::Sprite>();
    auto wood = image("rankingsWood");
    auto plate = image("rankingsTitleNew");
    // The plate gets its size before the text is made, because the font size and the text box are
    // fractions of the plate's height.
    layout().proportionWidthScale(*plate, rect, 40);
    auto text =
        getTF(title, plate->height() * 0.3, plate->width(), plate->height() * 0.33, false, {}, "MyriadBold");
    text->setColor(TITLE_COLOR);
    board->addChild(wood);
    board->addChild(plate);
    board->addChild(text);

    // Measured in the board's own coordinates while the children still have their starting
    // positions. The plate and the text are then centred across this width.
    Rectangle bounds = board->getBounds(board.get());
    plate->setX(bounds.x + (bounds.width - plate->width()) / 2);
    text->setX(bounds.x + (bounds.width - text->width()) / 2);
    layout().proportionWidthScale(*board, rect, width);
    // Lifts the plate by half its height, so that it straddles the board's top edge. For a plate
    // 100 units high starting at y 0, the plate goes to -50 and the text to -2.
    plate->setY(plate->y() - plate->height() / 2);
    text->setY(plate->y() + plate->height() * 0.48);
    return board;
}

std::shared_ptr<engine::Sprite>
UserInterfaceFactory::getPaperOrnamentBg(const engine::Rectangle& rect) const {
    auto container = std::make_shared<engine::Sprite>();
    auto paper = getScale9Image("profileBg");
    paper->setWidth(layout().relWidth(rect.width));
    paper->setHeight(layout().relHeight(rect.height));
    container->addChild(paper);

    // The size is read back from the paper once, before ornaments are added, and all four corners
    // are worked out from it.
    const double w0 = paper->width(), h0 = paper->height();
    // One pair of x and y directions per corner, seen from the middle of the paper: 1 is right or
    // down, -1 is left or up.
    const int signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& s : signs) {
        auto ornament = image("ornament");
        ornament->setAlpha(0.4);
        layout().proportionHeightScale(*ornament, {}, 40);
        double w = ornament->width(), h = ornament->height();
        // A negative scale mirrors the ornament about its own origin, so it then extends left of
        // its x; the second test does the same upwards.
        if (s[0] < 0) ornament->setScaleX(-ornament->scaleX());
        if (s[1] < 0) ornament->setScaleY(-ornament->scaleY());
        // On a paper 400 wide with an ornament 50 wide, the right one starts at 342.5 and ends at
        // 392.5. The mirrored left one is placed at 57.5 and reaches back to 7.5, which leaves the
        // same margin.
        ornament->setX(w0 / 2 + s[0] * (w0 / 2 - 7.5 - w));
        ornament->setY(h0 / 2 + s[1] * (h0 / 2 - 7.5 - h));
        container->addChild(ornament);
    }
    return container;
}

std::shared_ptr<engine::Sprite> UserInterfaceFactory::getPattern(const engine::DisplayObject& image,
                                                                 const std::string& patternTexture,
                                                                 const std::string& maskTexture) const {
    // Only the width and height of `image` are used; the image itself is neither changed nor added
    // to the result.
    auto pattern =
        std::make_shared<engine::TiledImage>(texture(patternTexture), image.width(), image.height());
    auto mask = getScale9Image(maskTexture);
    mask->setWidth(image.width());
    mask->setHeight(image.height());
    return PixelMask::setMask(pattern, mask);
}

std::shared_ptr<engine::WaveFilter> UserInterfaceFactory::getWaveFilter() const {
    engine::WaveSource first{0, 0.003, 4, 10, 20};
    engine::WaveSource second{0, 0.004, 2, 15, 5};
    auto filter = std::make_shared<engine::WaveFilter>(std::vector<engine::WaveSource>{first, second});
    // The filter is handed to the main juggler here, so callers need not add it to a clock
    // themselves.
    filter->attachTo(engine::Juggler::main());
    return filter;
}

engine::Rectangle UserInterfaceFactory::getScale9Rect(const std::string& textureID) {
    const auto& table = gridTable();
    auto it = table.find(textureID);
    // The exception also passes through getScale9Texture and the builders that use it, so a
    // mistyped skin id stops the whole widget from being built.
    if (it == table.end()) throw std::invalid_argument("[IN-CODE ERROR] Scale9Texture error");
    return it->second;
}

engine::Scale9Textures UserInterfaceFactory::getScale9Texture(const std::string& textureID) const {
    // Looked up before the texture, so an id without a grid throws before any missing texture is
    // reported.
    Rectangle grid = getScale9Rect(textureID);
    return {texture(textureID), grid};
}

std::shared_ptr<engine::Scale9Image>
UserInterfaceFactory::getScale9Image(const std::string& textureID) const {
    return std::make_shared<engine::Scale9Image>(getScale9Texture(textureID), SCALE9_TEXTURE_SCALE);
}

std::shared_ptr<engine::Texture> UserInterfaceFactory::texture(const std::string& id) const {
    std::shared_ptr<engine::Texture> found;
    // Null when there is no assets controller or it has no asset manager yet; both cases count as
    // a missing texture and do not throw.
    auto* store = assetsController ? assetsController->assetManager.get() : nullptr;
    if (store) found = store->getTexture(id);
    if (!found) {
        engine::reportError("UserInterfaceFactory",
                            "no texture \"" + id + "\" is loaded; an empty one stands in");
        // The store's own empty texture is preferred; the engine's is used when there is no store
        // to ask.
        found = store ? store->getTextureOrEmpty(AssetsController::EMPTY_TEXTURE) : engine::Texture::empty();
    }
    return found;
}

std::shared_ptr<engine::Image> UserInterfaceFactory::image(const std::string& id) const {
    // Stricter than texture(): without an assets controller this throws, so check boxes, titles
    // and paper ornaments cannot be built before injection.
    if (!assetsController) throw std::logic_error("UserInterfaceFactory: no AssetsController was injected");
    return assetsController->getImage(id);
}

} // namespace game
