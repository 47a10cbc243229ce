#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Subscription.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseButton;

// Radio behaviour for a set of buttons: one member is selected, a press selects its button, and
// each change of the selection dispatches "BUTTON_GROUP_CHANGE" on the group. The group neither
// owns nor shows its buttons.
class ButtonGroup : public engine::EventDispatcher {
public:
    // The first member becomes the selected one; later members are set unselected.
    void addButton(const std::shared_ptr<BaseButton>& b);
    void addButtons(const std::vector<std::shared_ptr<BaseButton>>& buttons);
    // Selects the button and announces it; the selected button again does nothing.
    void setSelectedButton(const std::shared_ptr<BaseButton>& b);
    // The first member, in the order added, whose data is the name; no match changes nothing.
    void selectButtonByName(const std::string& name);

    // Null before the first member, or once it has gone.
    std::shared_ptr<BaseButton> selectedButton() const { return selected_.lock(); }
    std::vector<std::shared_ptr<BaseButton>> buttons() const;

private:
    struct Member {
        std::weak_ptr<BaseButton> button;
        engine::Subscription trigger;
    };

    std::vector<Member> members_;
    std::weak_ptr<BaseButton> selected_;
};

} // namespace game
