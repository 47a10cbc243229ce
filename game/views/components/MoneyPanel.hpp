#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class TextEffects;

// The gold counter in the bottom left corner of both game screens: a background (lying on phones,
// upright on tablets) with the local player's gold, which counts over 1 s to each new amount. Its
// mediator builds it and feeds it; a tap clicks and sends "MONEY_PANEL_TOUCHED".
class MoneyPanel : public BaseComponent {
public:
    static constexpr double COUNT_TIME = 1;
    // Where the background is fitted, in percent of the visible viewport.
    static const engine::Rectangle PHONE_RECT;
    static const engine::Rectangle TABLET_RECT;

    MoneyPanel();
    ~MoneyPanel() override;

    void inject(engine::Container& container) override;
    // Builds the background and the number for the device kind, places the panel and listens
    // for taps.
    void create();
    // Counts the number from the amount last given (0 at first) to the new one.
    void setGold(std::int64_t newGold);
    void onTouch(engine::TouchEvent& e) override;
    // Ends a running count, then the children. Safe to call twice.
    void destroy() override;

    std::int64_t gold() const { return gold_; }
    const std::shared_ptr<engine::TextField>& goldTF() const { return goldTF_; }
    const std::shared_ptr<engine::Image>& background() const { return background_; }

private:
    TextEffects* textEffects_ = nullptr;
    std::int64_t gold_ = 0;
    std::shared_ptr<engine::Image> background_;
    std::shared_ptr<engine::TextField> goldTF_;
};

} // namespace game
