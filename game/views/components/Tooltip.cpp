/*
 * Draws a caption centred on a faint box and can refresh it when a chosen event arrives. The
 * constructor only stores the settings; inject() fetches the services, and postConstruct() then
 * builds the picture, so they must run in that order. The first draw and later refreshes both take
 * their text from shownText().
 */
#include "game/views/components/Tooltip.hpp"

#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {

Tooltip::Tooltip(std::string text, double width, double height, std::string font, std::string updateEvent,
                 bool localizeTooltip)
    : text_(std::move(text)), width_(width), height_(height), font_(std::move(font)),
      updateEvent_(std::move(updateEvent)), localize_(localizeTooltip) {}

void Tooltip::inject(engine::Container& c) {
    assetsController = &c.get<AssetsController>();
    layoutController = &c.get<LayoutController>();
    userInterfaceFactory = &c.get<UserInterfaceFactory>();
    localeController = &c.get<LocaleController>();
    dispatcher = &c.dispatcher();
}

void Tooltip::postConstruct() {
    // Drawn at most once: a repeated call finds the text field, and a call after destroy() finds
    // the flag.
    if (!textField_ && !destroyed_) draw();
}

std::string Tooltip::shownText() const {
    return localize_ && localeController ? localeController->getString(text_) : text_;
}

void Tooltip::draw() {
    background_ = userInterfaceFactory->getScale9Image("empty_texture");
    background_->setWidth(width_);
    background_->setHeight(height_);
    background_->setAlpha(0.9);
    addChild(background_);

    // The text box takes 80% of each side and starts 10% in, so a width of 200 gives a 160-wide
    // field with 20 free on either side.
    textField_ = userInterfaceFactory->getTF(shownText(), LayoutController::TOOLTIP_TEXT_SIZE, width_ * 0.8,
                                             height_ * 0.8, false, {}, font_);
    textField_->setPosition(width_ * 0.1, height_ * 0.1);
    textField_->setHAlign(engine::HAlign::Center);
    textField_->setVAlign(engine::VAlign::Center);
    addChild(textField_);

    if (!updateEvent_.empty() && dispatcher) {
        // The listener holds the tooltip weakly, so subscribing does not keep it alive; the lock
        // keeps it alive while the text is replaced.
        std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
        update_ = dispatcher->addEventListener(updateEvent_, [this, weak](engine::Event&) {
            if (auto alive = weak.lock(); alive && textField_) textField_->setText(shownText());
        });
    }
}

void Tooltip::destroy() {
    // Set first and never cleared, so a tooltip destroyed before it was attached stays undrawn if
    // it is injected later.
    destroyed_ = true;
    update_.reset();
    removeChildren(true);
    background_.reset();
    textField_.reset();
    removeEventListeners();
}

} // namespace game
