#pragma once
#include "engine/display/Rectangle.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>

namespace engine {
class TextField;
}

namespace game {

class BaseButton;

// The field that shows the number typed for a numeric question: a striped plate with the prompt
// "youranswer" above an inner frame that holds the digits. It has no limit of its own; whoever
// owns it writes `text` on every key.
class DigitInputTextField : public BaseComponent {
public:
    // `rect`: where the field goes, in percent of the visible viewport.
    explicit DigitInputTextField(engine::Rectangle rect);

    void create();
    void destroy() override;

    const std::string& text() const;
    void setText(const std::string& text);

    const std::shared_ptr<engine::TextField>& digitsTF() const { return digits_; }

private:
    engine::Rectangle rect_;
    std::shared_ptr<BaseButton> frame_;
    std::shared_ptr<engine::TextField> prompt_;
    std::shared_ptr<engine::TextField> digits_;
    std::string text_;
};

} // namespace game
