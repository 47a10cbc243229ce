/*
 * Builds a panel once from pictures sized against the caller's layoutRect, in coordinates that
 * start at the header's top-left corner. create needs the three injected services; without them it
 * reports an error and leaves the accessors null. The header comes first, as the paper, plate,
 * title and flag are centred on its width. Children are added back to front, so the order of the
 * addChild calls decides what covers what.
 */
#include "game/views/components/DecorativePaperBackground.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/WaveFilter.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {

DecorativePaperBackground::DecorativePaperBackground(bool drawTitle) : drawTitle(drawTitle) {}

void DecorativePaperBackground::create(double width, double height, const engine::Rectangle& layoutRect,
                                       const std::string& title, bool addFlag, double headerHeight) {
    if (!uiFactory || !assetsController || !layout) {
        engine::reportError("DecorativePaperBackground",
                            "create before the services were injected; nothing drawn");
        return;
    }
    setTouchable(false);

    header_ = assetsController->getImage("rankingsWood");
    layout->proportionWidthScale(*header_, layoutRect, width);
    if (headerHeight > 0) header_->setHeight(layout->relHeight(headerHeight, layoutRect));
    // Read only after the header has its final size, because the centring below uses it: a header
    // 800 wide with a paper 752 wide puts the paper at x = 24.
    double panelWidth = header_->width();

    paper_ = uiFactory->getScale9Image("rankingsBackground");
    paper_->setWidth(0.94 * layout->relWidth(width, layoutRect));
    paper_->setHeight(layout->relHeight(height, layoutRect));
    paper_->setPosition((panelWidth - paper_->width()) / 2, header_->height() / 3);
    // Added before the header, so that the wood covers the paper's top edge, which starts a third
    // of the way down the header.
    addChild(paper_);
    addChild(header_);

    if (drawTitle) {
        plate_ = assetsController->getImage("rankingsTitleNew");
        layout->putInRect(*plate_, engine::Rectangle(0, 0, 40, 14), layoutRect);
        plate_->setPosition((panelWidth - plate_->width()) / 2, -0.3 * plate_->height());
        addChild(plate_);

        titleTF =
            uiFactory->getTF(title, 0, plate_->width(), 0.6 * plate_->height(), false, {}, "MyriadBold");
        titleTF->setColor(TITLE_COLOR);
        // With a plate 100 high, the plate spans y -30 to 70 and the title box -15 to 45.
        titleTF->setPosition((panelWidth - titleTF->width()) / 2, plate_->y() + 0.15 * plate_->height());
        addChild(titleTF);
    }

    if (addFlag) {
        flag_ = assetsController->getImage("logoBgFlag");
        layout->putInRect(*flag_, engine::Rectangle(0, 0, 84, 20), layoutRect);
        flag_->setPosition((panelWidth - flag_->width()) / 2, -flag_->height() / 2);
        flag_->setTouchable(false);
        flag_->setFilter(uiFactory->getWaveFilter());
        addChild(flag_);
    }
}

void DecorativePaperBackground::destroy() {
    if (isDestroyed()) return;
    // The filter is detached while flag_ still holds the picture; after the resets it could no
    // longer be reached from here.
    if (flag_ && flag_->filter()) {
        flag_->filter()->detach();
        flag_->setFilter(nullptr);
    }
    header_.reset();
    paper_.reset();
    plate_.reset();
    flag_.reset();
    titleTF.reset();
    BaseComponent::destroy();
}

} // namespace game
