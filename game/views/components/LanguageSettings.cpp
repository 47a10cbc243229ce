/*
 * Builds a column of language toggles with flags and check marks, and turns a press into a request
 * to change the language. The services are stored first, then the column is built once they are
 * present. buttons_ and checks_ grow in step, so one index means the same language in both. The
 * selection lives in the button group, whose change event updates the check marks, while each
 * button's own trigger sends its code through the dispatcher.
 */
#include "game/views/components/LanguageSettings.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ButtonGroup.hpp"

#include <any>

namespace game {

LanguageSettings::LanguageSettings(double width, double height) {
    // Its size is the filler's, whatever its buttons take.
    auto filler = std::make_shared<engine::Quad>(width, height, 0x000000);
    filler->setAlpha(0);
    filler->setTouchable(false);
    addChild(filler);
}

// Defined here because deleting the ButtonGroup through its unique_ptr needs the complete type,
// which the header only declares.
LanguageSettings::~LanguageSettings() = default;

void LanguageSettings::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    assets_ = &c.get<AssetsController>();
    layout_ = &c.get<LayoutController>();
    locale_ = &c.get<LocaleController>();
    uiFactory_ = &c.get<UserInterfaceFactory>();
}

void LanguageSettings::postConstruct() {
    // If a service is absent built_ stays false, so a later call can still build. The dispatcher
    // is not required here, as the press handler checks it itself.
    if (built_ || !assets_ || !layout_ || !locale_ || !uiFactory_) return;
    built_ = true;
    build();
}

void LanguageSettings::build() {
    const engine::Rectangle& main = layout_->mainRect;
    group_ = std::make_unique<ButtonGroup>();
    double y = layout_->relHeight(MARGIN, main);
    const double x = layout_->relWidth(MARGIN, main);
    const double iconH = layout_->relHeight(ICON_HEIGHT, main);
    for (const std::string& code : locale_->localesSupported()) {
        auto button =
            uiFactory_->getToggleButton(locale_->getString("locale_" + code), BUTTON_WIDTH, BUTTON_HEIGHT,
                                        true, main, "BaseButtonBlue", "BaseButtonDisabled", "Myriad");
        // Stored as a std::string, the exact type selectedCode casts back to; another type would
        // make it return an empty code.
        button->data = code;
        button->setPosition(x, y);
        addChild(button);
        // The flag at the button's left end, the check mark beside it; neither takes touches.
        const double margin = (button->height() - iconH) / 2;
        // The margin is half the height the icon leaves free and serves as the side inset too: a
        // button 100 high with an icon of 60 gives 20.
        auto flag = assets_->getImage("flag_" + code);
        layout_->absPropHeightScale(*flag, iconH);
        flag->setPosition(x + margin, y + margin);
        flag->setTouchable(false);
        addChild(flag);
        auto check = assets_->getImage("buttonSelectedCheck");
        layout_->absPropHeightScale(*check, iconH);
        // Uses the check mark's scaled width, so the scaling has to come first.
        check->setPosition(x + button->width() - margin - check->width(), y + margin);
        check->setTouchable(false);
        addChild(check);
        buttons_.push_back(button);
        checks_.push_back(check);
        group_->addButton(button);
        subscriptions_.push_back(
            button->addEventListener(engine::KitEvent::TRIGGERED, [this, code](engine::Event&) {
                if (!dispatcher_) return;
                MainGameEvent request(MainGameEvent::LOCALIZATION_CHANGE_REQUEST, false, code);
                dispatcher_->dispatchEvent(request);
            }));
        // Buttons 100 high start 105 apart, which leaves a gap of 5.
        y += ROW_STEP * button->height();
    }
    // Selected before the change listener is attached, so the starting check mark needs the direct
    // showChecks call below.
    group_->selectButtonByName(locale_->currentLocale());
    subscriptions_.push_back(group_->addEventListener(MainGameEvent::BUTTON_GROUP_CHANGE,
                                                      [this](engine::Event&) { showChecks(); }));
    showChecks();
}

std::string LanguageSettings::selectedCode() const {
    auto selected = group_ ? group_->selectedButton() : nullptr;
    // The pointer form of any_cast gives null for a wrong type instead of throwing.
    const std::string* code = selected ? std::any_cast<std::string>(&selected->data) : nullptr;
    return code ? *code : std::string();
}

void LanguageSettings::showChecks() {
    auto selected = group_ ? group_->selectedButton() : nullptr;
    // With nothing selected the pointer is null and matches no button, so all marks are hidden.
    for (size_t i = 0; i < buttons_.size(); ++i) checks_[i]->setVisible(buttons_[i] == selected);
}

} // namespace game
