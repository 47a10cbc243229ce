/*
 * Draws a gold amount over a device-dependent background and turns a finished tap into an event.
 * create needs inject to have run, fits the background first and derives the number's box from it.
 * setGold then feeds the text, through TextEffects when the container has one, and gold_ keeps the
 * last amount as the start of the next count.
 */
#include "game/views/components/MoneyPanel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/utils/TextEffects.hpp"

namespace game {

const engine::Rectangle MoneyPanel::PHONE_RECT{1, 84, 16, 15};
const engine::Rectangle MoneyPanel::TABLET_RECT{1, 75, 9, 22.5};

MoneyPanel::MoneyPanel() = default;
MoneyPanel::~MoneyPanel() = default;

void MoneyPanel::inject(engine::Container& c) {
    BaseComponent::inject(c);
    // Not owned here, so the service must outlive its use by the panel; null makes setGold write
    // the number at once.
    textEffects_ = c.has<TextEffects>() ? &c.get<TextEffects>() : nullptr;
}

void MoneyPanel::create() {
    if (!uiFactory || !layout || !assetsController) {
        engine::reportError("MoneyPanel", "create before the services were injected; nothing drawn");
        return;
    }
    const bool phone = layout->isPhone();
    background_ = assetsController->getImage(phone ? "moneyBgHorizontal" : "moneyBgVertical");
    addChild(background_);
    // Has to precede the reads below, since the number's box is computed from the fitted
    // background.
    layout->putInRect(*background_, engine::Rectangle(phone ? PHONE_RECT : TABLET_RECT));
    const double bx = background_->x(), by = background_->y();
    const double bw = background_->width(), bh = background_->height();

    if (phone) {
        // On the right part of the lying background, centred vertically.
        const double h = 0.65 * bh;
        goldTF_ = uiFactory->getTF("0", 0.32 * bh, 0.435 * bw, h, false, {}, "MyriadBold");
        // With a 200 by 100 background at (10, 20) the box is 65 high and starts at (112, 37.5).
        goldTF_->setPosition(bx + 0.51 * bw, by + (bh - h) / 2);
    } else {
        // A band across the upright background, a fifth of the way down.
        goldTF_ = uiFactory->getTF("0", 0, bw, 0.24 * bh, false, {}, "MyriadBold");
        goldTF_->setPosition(bx, by + 0.2 * bh);
    }
    goldTF_->setColor(0xFFFFFF);
    addChild(goldTF_);
    addButtonBehavior();
}

void MoneyPanel::setGold(std::int64_t newGold) {
    // An amount given before create or after destroy is dropped, and gold_ keeps its old value.
    if (!goldTF_ || isDestroyed()) return;
    if (textEffects_)
        textEffects_->animateNumericValue(goldTF_, newGold, COUNT_TIME, gold_);
    else
        goldTF_->setText(std::to_string(newGold));
    // Updated last, because the count above starts from the old value: after 100, setGold(250)
    // counts from 100 to 250.
    gold_ = newGold;
}

void MoneyPanel::onTouch(engine::TouchEvent& e) {
    if (!e.getTouch(this, engine::TouchPhase::Ended)) return;
    BaseComponent::onTouch(e);
    if (!dispatcher) return;
    MainGameEvent touched(MainGameEvent::MONEY_PANEL_TOUCHED);
    dispatcher->dispatchEvent(touched);
}

void MoneyPanel::destroy() {
    if (isDestroyed()) return;
    // Needs goldTF_ to find the count, so it comes before the reset.
    if (textEffects_ && goldTF_) textEffects_->stop(*goldTF_);
    BaseComponent::destroy();
    goldTF_.reset();
    background_.reset();
}

} // namespace game
