#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;

// The conquest tile of the home screens: the title, five heart slots showing the player's hearts,
// the time to the next heart and a plus button that opens the get-lives window. A touch that
// ends on the plus button sends "SHOW_GET_HEART_WINDOW"; one that ends anywhere else on the tile
// clicks and sends "START_CONQUEST_GAME_REQUEST"; each goes out 0.2 s after the touch, on the
// shared dispatcher.
//
// The home screen builds it (create, then addHeartsButton) and its mediator drives it: isActive,
// setHearts, setHeartRefillTime. It starts inactive; a count passed while it is inactive is
// dropped.
class ConquestPanel : public BaseComponent {
public:
    static constexpr int HEART_SLOTS = 5;
    static constexpr double EVENT_DELAY = 0.2;
    static constexpr double ACTIVE_FADE_TIME = 0.5;
    static constexpr double INACTIVE_DELAY = 1;
    static constexpr double HEART_IN_TIME = 0.3;
    static constexpr double HEART_IN_DELAY = 1; // then 0.1 s more for each slot
    static constexpr double HEART_IN_STAGGER = 0.1;
    static constexpr double HEART_FALL_TIME = 3;
    static constexpr double PLUS_FADE_TIME = 0.2;

    // An empty heart and the full heart drawn exactly over it.
    struct HeartSlot {
        std::shared_ptr<engine::Image> empty;
        std::shared_ptr<engine::Image> fill;
        double restX = 0; // the fill's resting place: its centre over the empty heart's
    };

    // The background, title, heart slots (all empty) and the refill text.
    void create();
    // The plus button at the top right corner; it and the refill text start invisible.
    void addHeartsButton();
    // Shows n hearts (0 to 5): new hearts fade in one after another, lost ones fall away; the
    // plus button and the refill text show while n is below 5. Nothing while inactive or for a
    // count outside 0..5.
    void setHearts(int n);
    // Active: fades in over 0.5 s and takes touches. Inactive: takes no touches and fades out over
    // 0.5 s after 1 s. The last call wins.
    void isActive(bool active);
    bool active() const { return active_; }
    int heartsShown() const { return heartsShown_; }
    // "<LOC_HeartRefillPrefix> <time>".
    void setHeartRefillTime(const std::string& time);

    void onTouch(engine::TouchEvent& e) override;
    void destroy() override;

    std::shared_ptr<BaseButton> backgroundButton;
    std::shared_ptr<engine::TextField> title;
    std::array<HeartSlot, HEART_SLOTS> hearts;
    double fillRestY = 0;
    std::shared_ptr<engine::TextField> refillText;
    std::shared_ptr<BaseButton> plusButton;

private:
    void sendLater(const char* type);
    void fadePlusAndRefill(bool visible);

    int heartsShown_ = 0;
    bool active_ = false;
    engine::Subscription plusTriggered_;
};

} // namespace game
