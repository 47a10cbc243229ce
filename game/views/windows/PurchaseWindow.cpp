#include "game/views/windows/PurchaseWindow.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/Button.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kBoldFont = "MyriadBold";

// Fits a picture into a box of w x h, keeping its proportions.
void fitInto(engine::DisplayObject& object, double w, double h) {
    double ow = object.width() / std::max(object.scaleX(), 1e-9);
    double oh = object.height() / std::max(object.scaleY(), 1e-9);
    if (ow <= 0 || oh <= 0) return;
    object.setScale(std::min(w / ow, h / oh));
}

} // namespace

PurchaseWindow::PurchaseWindow(std::vector<std::shared_ptr<PurchasePackageVO>> packages)
    : packages_(std::move(packages)) {}

void PurchaseWindow::create() {
    if (!layout || !uiFactory) return;
    const engine::Rectangle& vp = layout->visVP;
    addBackgroundShade();

    panelRect_ = {vp.x + vp.width * 0.07, vp.y + vp.height * 0.16, vp.width * 0.86, vp.height * 0.8};
    const double centre = panelRect_.x + panelRect_.width / 2;

    // The tabs stand on the panel's top edge; the paper hides their lower part.
    double tabW = vp.width * 0.26;
    double tabH = vp.height * 0.12;
    auto getGold = makeTab("LOC_GetGold", "UnlockedCat", tabW, tabH);
    getGold->setPosition(centre - tabW - 2, panelRect_.y - tabH * 0.75);
    getGold->setRotation(-0.02);
    auto freeGold = makeTab("LOC_FreeGold", "accordionBarInactive", tabW, tabH);
    freeGold->setPosition(centre + 2, panelRect_.y - tabH * 0.55);
    freeGold->setRotation(0.03);
    addChild(getGold);
    addChild(freeGold);

    auto paper = uiFactory->getPaperOrnamentBg({0, 0, 86, 80});
    paper->setPosition(panelRect_.x, panelRect_.y);
    addChild(paper);

    // Two touching columns meeting at the centre line, three rows from the top.
    double buttonW = vp.width * 0.38;
    double buttonH = (panelRect_.height * 0.84) / 3;
    double top = panelRect_.y + panelRect_.height * 0.08;
    for (size_t i = 0; i < packages_.size(); ++i) {
        if (!packages_[i]) continue;
        auto button = makePackageButton(packages_[i], buttonW, buttonH);
        button->setPosition(i % 2 == 0 ? centre - buttonW : centre,
                            top + static_cast<double>(i / 2) * buttonH);
        addChild(button);
        packageButtons_.push_back(button);
    }

    drawCloseButton();

    setAlpha(0);
    engine::Juggler::main()
        .tween(engine::Owner(weak_from_this()), FADE_IN_TIME)
        .to(engine::DisplayProps::alpha(*this), 1)
        .start();
}

void PurchaseWindow::drawCloseButton() {
    auto button = std::make_shared<engine::Button>();
    double side = layout->visVP.height * 0.11;
    if (layout->isPhone()) {
        auto skin = uiFactory->getScale9Image("accordionBarInactive");
        skin->setWidth(side);
        skin->setHeight(side);
        button->setDefaultSkin(skin);
        auto label = uiFactory->getTF("X", side * 0.6, side, side, false, {}, kBoldFont);
        button->setLabelField(label);
        button->setLabel("X");
    } else {
        auto image = assetsController->getImage("close_button");
        fitInto(*image, side, side);
        button->setDefaultSkin(image);
    }
    button->setPosition(panelRect_.x + panelRect_.width - side * 0.8, panelRect_.y - side * 0.2);
    subscriptions_.push_back(button->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        if (!closing_) send(MainGameEvent::REMOVE_PURCHASE_WIN);
    }));
    addChild(button);
    closeButton_ = button;
}

std::shared_ptr<engine::Button>
PurchaseWindow::makePackageButton(const std::shared_ptr<PurchasePackageVO>& package, double width,
                                  double height) {
    auto face = std::make_shared<engine::Sprite>();
    auto skin = uiFactory->getScale9Image("UnlockedCat");
    skin->setWidth(width);
    skin->setHeight(height);
    face->addChild(skin);

    auto picture = assetsController->getImage("purchaseAmount" + std::to_string(package->id));
    fitInto(*picture, height * 0.9, height * 0.8);
    picture->setPosition(width * 0.03, (height - picture->height()) / 2);
    face->addChild(picture);

    auto amount = uiFactory->getTF(std::to_string(package->value), height * 0.42, width * 0.3, height * 0.7,
                                   false, {}, kBoldFont);
    amount->setWordWrap(false);
    amount->setPosition(width * 0.32, height * 0.15);
    amount->setTouchable(false);
    face->addChild(amount);

    auto plate = assetsController->getImage("purchasePriceUnder");
    fitInto(*plate, width * 0.34, height * 0.7);
    plate->setPosition(width * 0.63, (height - plate->height()) / 2);
    face->addChild(plate);
    auto price = uiFactory->getTF(package->localizedPrice, height * 0.3, plate->width() * 0.9,
                                  plate->height() * 0.8, false, {}, kBoldFont);
    price->setColor(0xFFFFFF);
    price->setPosition(plate->x() + plate->width() * 0.05, plate->y() + plate->height() * 0.1);
    face->addChild(price);

    auto button = std::make_shared<engine::Button>();
    button->setDefaultSkin(face);
    subscriptions_.push_back(
        button->addEventListener(engine::KitEvent::TRIGGERED, [this, package](engine::Event&) {
            if (closing_) return;
            send(MainGameEvent::BUY_GOLD_REQ, package);
            send(MainGameEvent::REMOVE_PURCHASE_WIN);
        }));
    return button;
}

std::shared_ptr<engine::DisplayObject>
PurchaseWindow::makeTab(const std::string& textId, const std::string& skinId, double width, double height) {
    auto tab = std::make_shared<engine::Sprite>();
    auto skin = uiFactory->getScale9Image(skinId);
    skin->setWidth(width);
    skin->setHeight(height);
    tab->addChild(skin);
    auto text = uiFactory->getTF(locale ? locale->getString(textId) : textId, height * 0.4, width * 0.9,
                                 height * 0.55, false, {}, kBoldFont);
    text->setPosition(width * 0.05, height * 0.05);
    tab->addChild(text);
    tab->setTouchable(false);
    return tab;
}

void PurchaseWindow::close() {
    if (closing_) return;
    closing_ = true;
    setTouchable(false);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, FADE_OUT_TIME)
        .to(engine::DisplayProps::alpha(*this), 0)
        .onComplete([this] {
            auto keep = shared_from_this();
            subscriptions_.clear();
            destroy();
            removeFromParent(true);
        })
        .start();
}

void PurchaseWindow::send(const char* type, std::any data) {
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(data));
    dispatcher->dispatchEvent(event);
}

} // namespace game
