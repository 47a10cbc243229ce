/*
 * Lays out the settings as an accordion menu on a paper background. create() makes the two content
 * views first, and addBar() then wraps each in a bar sized from the main area. The screen keeps
 * pointers to the bars and contents so that swapLanguage() and the accessors can reach them until
 * destroy() lets them go.
 */
#include "game/views/screens/SettingsScreen.hpp"

#include "engine/display/Scale9Image.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/AccordionMenu.hpp"
#include "game/views/components/LanguageSettings.hpp"
#include "game/views/components/SoundSettings.hpp"

namespace game {
namespace {
// Percent of the main area.
constexpr double kMenuX = 5, kMenuTop = 8, kMenuW = 90, kMenuH = 84;
} // namespace

void SettingsScreen::create() {
    addDefaultBackground();
    const engine::Rectangle& main = layout->mainRect;
    auto paper = uiFactory->getScale9Image("profileBg");
    layout->setToRectangle(*paper, main);
    addChild(paper);

    menu_ = std::make_shared<AccordionMenu>(layout->relWidth(kMenuW, main), layout->relHeight(kMenuH, main));
    menu_->setPosition(layout->relX(kMenuX, main), layout->relY(kMenuTop, main));
    addChild(menu_);

    // Two bars and one open content take 12 + 12 + 38 = 62 percent of the main area's height,
    // within the menu's 84 before any gaps.
    const double contentW = layout->relWidth(BAR_WIDTH, main),
                 contentH = layout->relHeight(CONTENT_HEIGHT, main);
    languages_ = std::make_shared<LanguageSettings>(contentW, contentH);
    sounds_ = std::make_shared<SoundSettings>(contentW, contentH);
    languageBar_ = addBar("Language", "accordionBarInactive", languages_);
    soundBar_ = addBar("Sound settings", "BaseButtonBlue", sounds_);
}

// The bar joins the menu and is created before it gets its content. It receives the title's id,
// not finished text.
std::shared_ptr<AccordionBar> SettingsScreen::addBar(const std::string& titleId, const std::string& skin,
                                                     std::shared_ptr<engine::DisplayObject> content) {
    const engine::Rectangle& main = layout->mainRect;
    auto bar = std::make_shared<AccordionBar>();
    menu_->addBar(bar);
    bar->create(titleId, layout->relWidth(BAR_WIDTH, main), layout->relHeight(BAR_HEIGHT, main), skin);
    bar->setContent(std::move(content));
    return bar;
}

// The null check lets this run before create() and after destroy().
void SettingsScreen::swapLanguage() {
    for (const auto& bar : {languageBar_, soundBar_})
        if (bar) bar->swapLanguage();
}

void SettingsScreen::destroy() {
    if (isDestroyed()) return;
    // The menu is torn down while the bars and contents are still held here; their pointers are
    // released afterwards.
    if (menu_) menu_->destroy();
    menu_.reset();
    languageBar_.reset();
    soundBar_.reset();
    languages_.reset();
    sounds_.reset();
    BaseScreen::destroy();
}

} // namespace game
