/*
 * Keeps a set of buttons in step so that selecting one unselects the one before. A TRIGGERED event
 * from a member, a lookup by name and a direct call all end in setSelectedButton(), which
 * dispatches the change. Members are held weakly, so a button that has gone simply drops out of
 * the results.
 */
#include "game/views/components/ButtonGroup.hpp"

#include "engine/kit/KitEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"

#include <string>

namespace game {
namespace {

// Data set from a string literal is stored as const char*, so both forms are compared by content.
// Empty data, another type or a null pointer never matches.
bool holdsName(const std::any& data, const std::string& name) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text == name;
    if (const auto* chars = std::any_cast<const char*>(&data)) return *chars && name == *chars;
    return false;
}

} // namespace

void ButtonGroup::addButton(const std::shared_ptr<BaseButton>& b) {
    if (!b) return;
    // Also true when the selected button has gone, so the next one added takes over. This path
    // sends no change event.
    if (!selectedButton()) {
        selected_ = b;
        b->setIsSelected(true);
    } else {
        b->setIsSelected(false);
    }
    // A shared pointer in the button's own listener would keep the button alive for good.
    std::weak_ptr<BaseButton> weak = b;
    members_.push_back({weak, b->addEventListener(engine::KitEvent::TRIGGERED, [this, weak](engine::Event&) {
                            if (auto button = weak.lock()) setSelectedButton(button);
                        })});
}

void ButtonGroup::addButtons(const std::vector<std::shared_ptr<BaseButton>>& buttons) {
    for (const auto& b : buttons) addButton(b);
}

void ButtonGroup::setSelectedButton(const std::shared_ptr<BaseButton>& b) {
    if (!b || b == selectedButton()) return;
    if (auto old = selectedButton()) old->setIsSelected(false);
    selected_ = b;
    b->setIsSelected(true);
    // Sent last, so listeners already see the new button from selectedButton() and both flags
    // settled.
    MainGameEvent change(MainGameEvent::BUTTON_GROUP_CHANGE);
    dispatchEvent(change);
}

void ButtonGroup::selectButtonByName(const std::string& name) {
    for (const auto& b : buttons()) {
        if (holdsName(b->data, name)) {
            setSelectedButton(b);
            return;
        }
    }
}

std::vector<std::shared_ptr<BaseButton>> ButtonGroup::buttons() const {
    std::vector<std::shared_ptr<BaseButton>> out;
    for (const auto& m : members_)
        if (auto b = m.button.lock()) out.push_back(b);
    return out;
}

} // namespace game
