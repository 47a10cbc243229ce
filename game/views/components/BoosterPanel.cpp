/*
 * Builds one hidden button per booster type, shows or hides the buttons on request and turns their
 * presses into events for the rest of the game. The services must be injected before create(),
 * which fills a map keyed by type; calls for one booster look its button up there and hand the
 * work to it. In the other direction, a button's ACTIVATE or CANCEL event reaches a lambda that
 * knows the type and ends in dispatchShared(). destroy() cuts those listeners before it takes the
 * buttons down.
 */
#include "game/views/components/BoosterPanel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BoosterButton.hpp"

namespace game {

// Phones: down the left edge, B below A. Tablets: along the bottom, B right of A.
const engine::Rectangle BoosterPanel::PHONE_SLOTS[2] = {{1, 52, 16, 14}, {1, 66, 16, 14}};
// The slots touch without overlapping: A ends at 53.5 + 16 = 69.5, where B starts. On phones the
// same holds downwards, 52 + 14 = 66.
const engine::Rectangle BoosterPanel::TABLET_SLOTS[2] = {{53.5, 84, 16, 14}, {69.5, 84, 16, 14}};

BoosterPanel::BoosterPanel() = default;
BoosterPanel::~BoosterPanel() = default;

void BoosterPanel::create() {
    if (!layout) {
        engine::reportError("BoosterPanel", "create before the services were injected; nothing drawn");
        return;
    }
    const double w = layout->relWidth(BUTTON_WIDTH);
    const double h = layout->relHeight(BUTTON_HEIGHT);
    const engine::Rectangle* slots = layout->isPhone() ? PHONE_SLOTS : TABLET_SLOTS;
    for (std::size_t i = 0; i < C_Booster::TYPES.size(); ++i) {
        const std::string type = C_Booster::TYPES[i];
        auto button = std::make_shared<BoosterButton>(type);
        inject(*button); // also when the panel is not under the root yet
        addChild(button);
        button->create(w, h);
        // Alpha and visibility both start off, so a first offer fades in from nothing.
        button->setAlpha(0);
        button->setVisible(false);
        // Indexes 0, 2, 4 take the first slot and 1, 3, 5 the second, so buttons of one slot lie
        // exactly over each other.
        layout->putInRect(*button, engine::Rectangle(slots[i % 2]));
        // The lambdas hold a plain pointer to the panel, so their subscriptions are kept here for
        // destroy() to drop.
        buttonEvents_.push_back(button->addEventListener(BoosterButton::ACTIVATE,
                                                         [this, type](engine::Event&) { onActivate(type); }));
        buttonEvents_.push_back(button->addEventListener(BoosterButton::CANCEL,
                                                         [this, type](engine::Event&) { onCancel(type); }));
        boosterButtons_[type] = std::move(button);
    }
}

std::shared_ptr<BoosterButton> BoosterPanel::button(const std::string& type) const {
    auto it = boosterButtons_.find(type);
    return it == boosterButtons_.end() ? nullptr : it->second;
}

// Unlike button(), a miss is reported, with the caller's name in the message. After destroy() the
// map is empty and late calls are expected to miss, so they get null without a report.
BoosterButton* BoosterPanel::find(const std::string& type, const char* what) const {
    auto it = boosterButtons_.find(type);
    if (it != boosterButtons_.end()) return it->second.get();
    if (!isDestroyed())
        engine::reportError("BoosterPanel",
                            std::string(what) + ": no button for the booster \"" + type + "\"");
    return nullptr;
}

void BoosterPanel::activateBooster(const std::string& type, const std::string& currency, double price,
                                   bool usable) {
    BoosterButton* b = find(type, "activateBooster");
    if (!b) return;
    b->activate(currency, price, usable);
    engine::Owner owner(b->weak_from_this());
    auto& juggler = engine::Juggler::main();
    // A repeated offer may come while the last fade still runs; without this, two tweens would
    // write the same alpha.
    juggler.killTweensOf(owner, "alpha");
    juggler.tween(owner, OFFER_FADE_TIME).autoAlpha(engine::DisplayProps::autoAlpha(*b), 1).start();
}

void BoosterPanel::deactivateBooster(const std::string& type, bool hideOverlay) {
    if (BoosterButton* b = find(type, "deactivateBooster")) b->hide(hideOverlay);
}

void BoosterPanel::deactivateAllBoosters() {
    for (const auto& [type, button] : boosterButtons_) button->hide(false);
}

void BoosterPanel::hideAllBoosters() {
    for (const auto& [type, button] : boosterButtons_) button->hide(true);
}

void BoosterPanel::showInfo(const std::string& boosterType, const std::string& info) {
    if (BoosterButton* b = find(boosterType, "showInfo")) b->showBoosterInfo(info);
}

void BoosterPanel::showCancelButton(const std::string& boosterType) {
    if (BoosterButton* b = find(boosterType, "showCancelButton")) b->showCancelButton();
}

void BoosterPanel::onActivate(const std::string& type) {
    dispatchShared(MainGameEvent::BOOSTER_USE_REQUEST, type);
}

void BoosterPanel::onCancel(const std::string& type) {
    dispatchShared(MainGameEvent::BOOSTER_USE_CANCEL, type);
}

void BoosterPanel::dispatchShared(const char* eventType, const std::string& boosterType) {
    if (!dispatcher || isDestroyed()) return;
    MainGameEvent event(eventType, false, boosterType);
    dispatcher->dispatchEvent(event);
}

void BoosterPanel::destroy() {
    if (isDestroyed()) return;
    // Goes first, so that nothing the buttons send while being destroyed can call back into the
    // panel.
    buttonEvents_.clear();
    for (const auto& [type, button] : boosterButtons_) button->destroy();
    BaseComponent::destroy();
    boosterButtons_.clear();
}

} // namespace game
