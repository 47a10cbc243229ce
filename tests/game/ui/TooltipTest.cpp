/*
 * Checks a tooltip from construction to destruction: it stays empty until it is attached, then
 * draws a box with a text looked up in the locale tables. The tests fill those tables themselves,
 * attach tooltips to the scene's tooltip layer and read the text field back. A tooltip built with
 * an event name looks its text up again on that event, until it is destroyed.
 */
#include "game/views/components/Tooltip.hpp"

#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LocaleController.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::LocaleController;
using game::Tooltip;

namespace {

// Builds a locale table from id and text pairs. If an id is given twice, the later text wins,
// because the second assignment goes to the same entry.
LocaleController::Table texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
    LocaleController::Table table;
    for (const auto& [id, text] : entries) table[id].text = text;
    return table;
}

TEST(TooltipTest, DrawnOnceAttachedWithItsLocalisedTextCentredOnAFaintBox) {
    test_support::UiScene scene;
    scene.locale().setTexts("en", texts({{"LOC_Profile", "Your profile"}}));
    auto tooltip = std::make_shared<Tooltip>("LOC_Profile", 100, 40, "MyriadBold");
    EXPECT_EQ(tooltip->numChildren(), 0u);
    scene.tooltipLayer->addChild(tooltip);
    ASSERT_EQ(tooltip->numChildren(), 2u);

    auto box = std::dynamic_pointer_cast<engine::Scale9Image>(tooltip->childAt(0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->textures().texture, scene.store->getTexture("empty_texture"));
    EXPECT_EQ(box->getBounds(tooltip.get()), engine::Rectangle(0, 0, 100, 40));
    EXPECT_DOUBLE_EQ(box->alpha(), 0.9);

    const auto& tf = tooltip->textField();
    EXPECT_EQ(tf->text(), "Your profile");
    EXPECT_EQ(tf->fontName(), "MyriadBold");
    EXPECT_DOUBLE_EQ(tf->fontSize(), 6.4); // 2 % of the visible height
    // The text is inset by a tenth of the box on each side: 10 of 100 across and 4 of 40 down,
    // leaving 80 x 32.
    EXPECT_EQ(tf->getBounds(tooltip.get()), engine::Rectangle(10, 4, 80, 32));
    EXPECT_EQ(tf->hAlign(), engine::HAlign::Center);
    EXPECT_EQ(tf->vAlign(), engine::VAlign::Center);

    scene.tooltipLayer->removeChild(tooltip.get());
    scene.tooltipLayer->addChild(tooltip); // attached again: not drawn twice
    EXPECT_EQ(tooltip->numChildren(), 2u);
}

TEST(TooltipTest, TextTable) {
    test_support::UiScene scene;
    scene.locale().setTexts("en", texts({{"LOC_Shop", "Shop"}}));
    struct Case {
        const char* text;
        bool localize;
        const char* shown;
    };
    // An id without an entry is shown as it stands, and with localising off even a known id is
    // left untranslated.
    const Case cases[] = {
        {"LOC_Shop", true, "Shop"},
        {"LOC_Shop", false, "LOC_Shop"},
        {"LOC_Missing", true, "LOC_Missing"},
        {"Plain words", false, "Plain words"},
    };
    for (const Case& c : cases) {
        // The empty string is the update event, passed only to reach the localize argument behind
        // it.
        auto tooltip = std::make_shared<Tooltip>(c.text, 80, 30, "Myriad", "", c.localize);
        scene.tooltipLayer->addChild(tooltip);
        EXPECT_EQ(tooltip->textField()->text(), c.shown) << c.text << " " << c.localize;
    }
}

TEST(TooltipTest, AnUpdateEventReadsTheTextAgainUntilDestroyed) {
    test_support::UiScene scene;
    scene.locale().setTexts("en", texts({{"LOC_Home", "Home"}}));
    auto tooltip = std::make_shared<Tooltip>("LOC_Home", 80, 30, "Myriad", "LOCALIZATION_CHANGE_COMPLETE");
    scene.tooltipLayer->addChild(tooltip);
    scene.locale().setTexts("bg", texts({{"LOC_Home", "Начало"}}));
    // The new table is followed by the event the tooltip was built with, which makes it read the
    // text again.
    scene.dispatcher().dispatchEventWith("LOCALIZATION_CHANGE_COMPLETE");
    EXPECT_EQ(tooltip->textField()->text(), "Начало");

    // Held so that the text can be read once the tooltip has dropped its children.
    auto field = tooltip->textField();
    tooltip->destroy();
    EXPECT_EQ(tooltip->numChildren(), 0u);
    // If the tooltip still listened, the event below would turn the field back to "Home".
    scene.locale().setTexts("en", texts({{"LOC_Home", "Home"}}));
    scene.dispatcher().dispatchEventWith("LOCALIZATION_CHANGE_COMPLETE");
    EXPECT_EQ(field->text(), "Начало");
}

TEST(TooltipTest, ATooltipNeverAttachedCanBeDestroyed) {
    // Nothing was drawn and no scene exists, so destroy has to cope without a text field, box or
    // dispatcher.
    Tooltip tooltip("LOC_X", 10, 10, "Myriad", "SOMETHING");
    tooltip.destroy();
    EXPECT_EQ(tooltip.numChildren(), 0u);
}

} // namespace
