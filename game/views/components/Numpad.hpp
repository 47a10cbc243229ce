#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <vector>

namespace game {

class BaseButton;

// The on-screen keypad of a numeric question: ten digit keys, backspace and Enter. It keeps no
// text: each key raises its event on the keypad itself (not bubbling), and the owner decides what
// it means. Phones get 1-5 / 6-0 / backspace, Enter; tablets 1 2 3 / 4 5 6 / 7 8 9 0 / Enter with
// a tall backspace on the right of the first two rows. Build it with create() once attached, then
// fit it where it belongs (it is keys of 14 % (phone) or 10 % (tablet) of the viewport's height).
class Numpad : public BaseComponent {
public:
    // Data: the digit, an int 0 to 9.
    static constexpr const char* DIGIT_PRESSED = "DIGIT_PRESSED";
    static constexpr const char* BACKSPACE_PRESSED = "BACKSPACE_PRESSED";
    static constexpr const char* ENTER_PRESSED = "ENTER_PRESSED";

    void create();
    void destroy() override;

    // Key i (0 to 9) carries the digit (i + 1) mod 10.
    const std::vector<std::shared_ptr<BaseButton>>& digitKeys() const { return digitKeys_; }
    const std::shared_ptr<BaseButton>& backspaceKey() const { return backspaceKey_; }
    const std::shared_ptr<BaseButton>& enterKey() const { return enterKey_; }

private:
    std::shared_ptr<BaseButton> addKey(std::shared_ptr<BaseButton> key, double column, double row);
    void addIcon(BaseButton& key, const char* textureId, double shiftRight);

    std::vector<std::shared_ptr<BaseButton>> digitKeys_;
    std::shared_ptr<BaseButton> backspaceKey_;
    std::shared_ptr<BaseButton> enterKey_;
    std::vector<engine::Subscription> presses_;
    double keySize_ = 0;
};

} // namespace game
