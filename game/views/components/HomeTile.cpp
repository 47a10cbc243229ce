/*
 * Builds the base of a tile: the panel button goes in first, then a title sized and placed from
 * the panel's measured size.
 */
#include "game/views/components/HomeTile.hpp"

#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {
namespace {
// Shares of the panel's size: on a panel 200 wide the title starts at 20 and is 160 wide, which
// leaves 20 on the right.
constexpr double kTitleX = 0.1, kTitleY = 0.115, kTitleW = 0.8, kTitleH = 0.17;
}

HomeTile HomeTile::build(engine::Sprite& tile, UserInterfaceFactory& uiFactory, AssetsController& assets,
                         const std::string& titleText) {
    HomeTile t;
    t.background = uiFactory.getBaseButton(assets.getImage("panelBaseNew"));
    t.background->setClickSndId("");
    t.background->clickAnimationEnabled = false;
    tile.addChild(t.background);
    // The size is read next and the whole title layout derives from it, so the button has to be
    // laid out by now.
    t.background->validate();
    t.width = t.background->width();
    t.height = t.background->height();

    t.title =
        uiFactory.getTF(titleText, 0, kTitleW * t.width, kTitleH * t.height, false, {}, "MyriadBoldCond");
    t.title->setColor(0xFFFFFF);
    t.title->setPosition(kTitleX * t.width, kTitleY * t.height);
    tile.addChild(t.title);
    uiFactory.addShadow(*t.title);
    return t;
}

} // namespace game
