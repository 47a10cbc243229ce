#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TextField;
} // namespace engine

namespace game {

class BaseButton;

// The overlay along the bottom of the battle screen when the player's part of a turn is over: the
// title, "Waiting for <opponent>...", a main-menu button to the battle lobby and a right button
// that goes on to the next battle awaiting the player ("Next") or, in poke mode, pokes the
// opponent ("Poke"). No background of its own. Both buttons fade in after a moment; in poke mode
// without a turn request left the right button stays hidden. The first press of either button
// counts, later ones do nothing.
//
// The small windows' mediator builds it (create) when the battle screen adds it and destroys it
// when it leaves the display tree.
class BattleEndTurnWindow : public BaseComponent {
public:
    static constexpr double BUTTONS_DELAY = 0.5;
    static constexpr double BUTTONS_FADE_TIME = 1;
    static constexpr double EVENT_DELAY = 0.2;
    // Percent of the visible viewport.
    static inline const engine::Rectangle MAIN_MENU_RECT{1.5, 88, 20, 10};
    static inline const engine::Rectangle RIGHT_BUTTON_RECT{78.5, 88, 20, 10};
    static inline const engine::Rectangle TITLE_RECT{25, 77, 50, 10};
    static inline const engine::Rectangle WAITING_RECT{22.5, 88.5, 55, 8};
    static constexpr std::uint32_t TITLE_COLOR = 0xFFE70B;
    static constexpr std::uint32_t RIGHT_LABEL_COLOR = 0xD42800;

    BattleEndTurnWindow(bool hasNextBattle, std::string oppName, bool pokeButton, bool canPoke);
    ~BattleEndTurnWindow() override;

    void create();
    void destroy() override;

    const bool hasNextBattle;
    const std::string oppName;
    const bool pokeButton;
    const bool canPoke;

    const std::shared_ptr<BaseButton>& mainMenuButton() const { return mainMenuButton_; }
    const std::shared_ptr<BaseButton>& rightButton() const { return rightButton_; }
    const std::shared_ptr<engine::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<engine::TextField>& waitingTF() const { return waitingTF_; }
    // A button was pressed: the window's way out is under way.
    bool isLeaving() const { return leaving_; }

private:
    std::shared_ptr<BaseButton> makeButton(const std::string& textId, const engine::Rectangle& rect,
                                           const std::string& skin);
    std::shared_ptr<engine::TextField> makeLine(const std::string& text, const engine::Rectangle& rect,
                                                const std::string& font, std::uint32_t color);
    void onMainMenu();
    void onRight();
    void dispatchLater(std::function<void(engine::EventDispatcher&)> send);

    std::shared_ptr<BaseButton> mainMenuButton_;
    std::shared_ptr<BaseButton> rightButton_;
    std::shared_ptr<engine::TextField> titleTF_;
    std::shared_ptr<engine::TextField> waitingTF_;
    std::vector<engine::Subscription> presses_;
    bool leaving_ = false;
};

} // namespace game
