/*
 * Builds a panel from rows and sizes it from running totals: each row is measured when the next
 * one opens or when finishDrawing runs, and the sums then size the background. The parts are
 * created once in create and shared with subclasses through public members, so create has to run
 * before any row is added. Opening and closing are tweens on the main juggler, and the end of the
 * closing one leads to the removal from the layer.
 */
#include "game/views/windows/BaseWindow.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/views/components/BaseButton.hpp"

#include <algorithm>

namespace game {

using engine::DisplayProps;

BaseWindow::BaseWindow(bool modal, std::string backgroundTexture)
    : modal(modal), backgroundTexture(std::move(backgroundTexture)) {}

// The reference points into this window or into the layout controller, so use it at once and don't
// keep it across a change of rectangle.
const engine::Rectangle& BaseWindow::layoutRect() const {
    return rectangle ? *rectangle : layout->visVP;
}
double BaseWindow::relW(double percent) const {
    return layout->relWidth(percent, rectangle);
}
double BaseWindow::relH(double percent) const {
    return layout->relHeight(percent, rectangle);
}

void BaseWindow::create() {
    if (modal) {
        const engine::Rectangle& vp = layout->visVP;
        windowShade = std::make_shared<engine::Quad>(vp.width, vp.height, 0x000000);
        windowShade->setPosition(vp.x, vp.y);
        windowShade->setAlpha(0.65);
        addChild(windowShade);
    }
    // Added after the shade, so the panel lies above it. Everything but the shade goes into this
    // container, which lets fadeIn scale the panel while the shade keeps its size.
    windowContainer = std::make_shared<engine::Sprite>();
    addChild(windowContainer);
    drawBackground();

    auto rowsLayout = std::make_shared<engine::VerticalLayout>();
    rowsLayout->setHorizontalAlign(engine::HorizontalAlign::Center);
    rowsLayout->setVerticalAlign(engine::VerticalAlign::Middle);
    rowsLayout->setGap(relH(VERTICAL_GAP));
    scrollContainer = std::make_shared<engine::ScrollContainer>();
    scrollContainer->setLayout(rowsLayout);
    scrollContainer->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    scrollContainer->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    scrollContainer->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::None);
    scrollContainer->setPosition(relW(HORIZONTAL_MARGIN), relH(VERTICAL_MARGIN));
    windowContainer->addChild(scrollContainer);
}

// The image passed in is ignored. Index 0 keeps the background under the rows, whatever was added
// before it.
void BaseWindow::drawBackground(std::shared_ptr<engine::Image>) {
    windowBackground = uiFactory->getScale9Image(backgroundTexture);
    windowBackground->setAlpha(1);
    windowContainer->addChildAt(windowBackground, 0);
}

void BaseWindow::addRow(double width, double height, double gap) {
    horizontalPointer = 0;
    horizontalGap = gap;
    // The previous row is measured here, so its elements must be in place by now. With rows 40 and
    // 60 high and a gap of 10, this adds 50, finishDrawing adds 60, and the total is 110.
    if (currentRow) {
        currentWidth = std::max(currentWidth, currentRow->width());
        currentHeight += relH(VERTICAL_GAP) + currentRow->height();
    }
    currentRow = std::make_shared<engine::Sprite>();
    if (width > 0) {
        auto spacer = std::make_shared<engine::Quad>(width, height == 0 ? 0.001 : height, 0x000000);
        spacer->setVisible(false);
        currentRow->addChild(spacer);
    }
    rows.push_back(currentRow);
    scrollContainer->addItem(currentRow);
}

void BaseWindow::addElement(std::shared_ptr<engine::DisplayObject> element, bool autoX, int elementIndex) {
    // Without an open row the element is dropped silently, so addRow must come first.
    if (!element || !currentRow) return;
    if (elementIndex == -1)
        currentRow->addChild(element);
    else
        currentRow->addChildAt(element, static_cast<size_t>(std::max(0, elementIndex)));
    if (autoX) {
        element->setX(horizontalPointer);
        // The width is read now. An element that gets its size only later needs placing again by
        // the caller, along with those after it.
        horizontalPointer += element->width() + relW(horizontalGap);
    }
}

void BaseWindow::drawTitle(const std::string& titleId, const std::string& font) {
    title = uiFactory->getTF(locale->getString(titleId), 0, TITLE_WIDTH, TITLE_HEIGHT, true, {}, font);
    addElement(title);
}

// Call it once, after the last element: the current row stays set, so a second call would add its
// height again.
void BaseWindow::finishDrawing(bool position) {
    if (currentRow) {
        currentWidth = std::max(currentWidth, currentRow->width());
        currentHeight += currentRow->height();
    }
    windowBackground->setWidth(currentWidth + 2 * relW(HORIZONTAL_MARGIN));
    windowBackground->setHeight(currentHeight + 2 * relH(VERTICAL_MARGIN));
    scrollContainer->validate();
    if (position) {
        // With the pivot in the middle of the background, the scaling in fadeIn grows the panel
        // about its centre instead of its top left corner.
        windowContainer->setPivot(windowBackground->width() / 2, windowBackground->height() / 2);
        const engine::Rectangle& r = layoutRect();
        windowContainer->setPosition(r.x + r.width / 2, r.y + r.height / 2);
    }
}

// Needs the background's final width, so it belongs after finishDrawing. The button is a child of
// the panel and not of a row, so it doesn't change the measured size. On a background 400 wide, a
// button 30 wide lands at x 340, y 30.
void BaseWindow::drawCloseButton() {
    closeButton = uiFactory->getBaseButton(assetsController->getImage("close_button"));
    if (closeButton->height() > 0) closeButton->setScale(relH(6) / closeButton->height());
    windowContainer->addChild(closeButton);
    keep(closeButton->addEventListener(engine::KitEvent::TRIGGERED,
                                       [this](engine::Event& e) { onClose(&e); }));
    double side = closeButton->width();
    closeButton->setPosition(windowBackground->width() - 2 * side, side);
}

void BaseWindow::fadeIn() {
    windowContainer->setScale(0.5);
    windowContainer->setAlpha(0);
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    engine::Juggler::main()
        .tween(windowContainer, FADE_IN_TIME)
        .to(DisplayProps::scale(*windowContainer), 1)
        .to(DisplayProps::alpha(*windowContainer), 1)
        .ease(engine::ease::backOut)
        .onComplete([this, self] {
            // The tween runs on the panel, not on the window, so the window may be gone when it
            // ends. The lock checks that and holds the window during the call.
            if (auto alive = self.lock()) onFadeInComplete();
        })
        .start();
}

void BaseWindow::onFadeInComplete() {
    dispatchEventWith(WINDOW_FADEIN_COMPLETE, true);
}

// closing_ is never cleared, so a closed window can't be shown again. This tween changes the
// window's own alpha and fadeIn the panel's, so closing during the fade-in doesn't set two tweens
// on one value.
void BaseWindow::onClose(engine::Event*) {
    if (closing_ || isDestroyed()) return;
    closing_ = true;
    // The shade keeps taking touches while the panel no longer does.
    if (windowContainer) windowContainer->setTouchable(false);
    auto self = shared_from_this();
    engine::Juggler::main()
        .tween(self, FADE_OUT_TIME)
        .to(DisplayProps::alpha(*this), 0)
        .onComplete([this] { onFadeOutComplete(); })
        .start();
}

void BaseWindow::onFadeOutComplete() {
    // A listener or the window controller may release the last outside reference, so this one
    // keeps the window alive to the end of the method.
    auto keepAlive = shared_from_this();
    dispatchEventWith(WINDOW_FADEOUT_COMPLETE, true);
    // A window that a screen holds itself stays where it is: its faded shade must not take touches.
    setTouchable(false);
    if (windowController) windowController->hideWindow(this);
}

void BaseWindow::keep(engine::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void BaseWindow::destroy() {
    if (isDestroyed()) return;
    // The listeners go first, so none can run while the parts are being torn down.
    subscriptions_.clear();
    BaseScreen::destroy();
    windowShade.reset();
    windowContainer.reset();
    windowBackground.reset();
    scrollContainer.reset();
    rows.clear();
    currentRow.reset();
    title.reset();
    closeButton.reset();
}

} // namespace game
