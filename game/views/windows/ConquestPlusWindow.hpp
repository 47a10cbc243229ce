#pragma once
#include "game/views/windows/BaseWindow.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

namespace game {

class GameModel;

// The get-lives window: buy the missing hearts with gold ("BUY_HEARTS"; the purchase controller
// buys them when the gold suffices and opens the gold shop otherwise) or, for a player signed in
// through the social network, ask friends for them ("REQUEST_CONQUEST_LIVES"; the social
// controller opens the friend selector). Each button sends its event on the shared dispatcher and
// closes the window; the close button closes it without an event; nothing is sent once closing
// has begun. Shown through the window controller; the small-window mediator builds it.
class ConquestPlusWindow : public BaseWindow {
public:
    static constexpr std::uint32_t BUY_COLOR = 0xFB2E00;
    static constexpr std::uint32_t ASK_COLOR = 0x5DB5DB;

    // The hearts to fill (0 to 5) and the gold price of one heart; only stored here.
    ConquestPlusWindow(int heartsToFill, std::int64_t heartPrice);

    using BaseScreen::inject;
    void inject(engine::Container& container) override;
    // The buy row, the ask row when signed in socially, the close button; then the fade-in.
    void create() override;

    const int heartsToFill;
    const std::int64_t heartPrice;
    // "<hearts><LOC_GetLives><hearts x price>", in English "5 lives = 25".
    std::string buyLabel() const;

    std::shared_ptr<BaseButton> buyButton;
    std::shared_ptr<BaseButton> askButton; // none for a guest

private:
    std::shared_ptr<BaseButton> addOfferRow(const std::string& label, std::uint32_t color,
                                            const std::string& leftIcon, const std::string& rightIcon);
    void send(const char* type);

    const GameModel* gameModel_ = nullptr;
};

} // namespace game
