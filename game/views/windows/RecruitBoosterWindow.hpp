#pragma once
#include "game/views/windows/BaseWindow.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

// Offers the recruit booster: "do you wish to recruit more knights?", one knight per missing
// soldier (unitsMax - unitsAvailable), the gold price on a plate, and Get and No buttons that fade
// in after a moment. Modal, on "rankingsBackground". It only reports the choice: Get sends
// "BOOSTER_USE_REQUEST" with "recruit" and the window stays (the battle screen takes it off when
// the purchase has gone out); No sends "RECRUIT_BOOSTER_REJECTED", then "RECRUIT_WINDOW_CLOSED",
// and closes it. Once closing has begun the buttons do nothing. Whoever shows it calls create()
// after putting it on the window layer; once off the layer it is destroyed and released at the
// end of the frame.
class RecruitBoosterWindow : public BaseWindow {
public:
    static constexpr std::uint32_t YES_COLOR = 0xA8E409;
    static constexpr std::uint32_t NO_COLOR = 0xF67044;
    static constexpr double BUTTONS_DELAY = 0.5;
    static constexpr double BUTTONS_FADE_TIME = 1;
    static constexpr double KNIGHT_HEIGHT = 16; // percent of the viewport's height

    RecruitBoosterWindow(int unitsAvailable, int unitsMax, std::int64_t goldPrice,
                         std::int64_t diamondsPrice);

    void create() override;
    // Off the window layer, then destroyed and released at the end of the frame.
    void onFadeOutComplete() override;

    const int unitsAvailable;
    const int unitsMax;
    const std::int64_t goldPrice;
    const std::int64_t diamondsPrice;

    // One knight per soldier to recruit.
    int knightsShown() const { return static_cast<int>(knights_.size()); }
    const std::vector<std::shared_ptr<engine::Image>>& knights() const { return knights_; }
    const std::shared_ptr<engine::TextField>& priceTF() const { return priceTF_; }
    const std::shared_ptr<BaseButton>& yesButton() const { return yesButton_; }
    const std::shared_ptr<BaseButton>& noButton() const { return noButton_; }

    void destroy() override;

    // Takes a window off its layer at once; it is destroyed and released at the end of the frame,
    // so a callback of its own that led here returns on a live object.
    static void release(const std::shared_ptr<RecruitBoosterWindow>& window);

private:
    void drawQuestion();
    void drawOffer();
    void drawButtons();
    void onYes();
    void onNo();
    void dispatch(const char* type, std::any data = {});

    std::vector<std::shared_ptr<engine::Image>> knights_;
    std::shared_ptr<engine::TextField> priceTF_;
    std::shared_ptr<BaseButton> yesButton_;
    std::shared_ptr<BaseButton> noButton_;
};

} // namespace game
