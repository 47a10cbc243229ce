#pragma once
#include "engine/display/Point.hpp"
#include "game/views/windows/BaseWindow.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class BattleModel;
class BattleRankBadge;
class UserModel;

// The end of a battle: the result, the player's category rank and battle rank before and after
// (with their star and sword animations), the power and the gold won, and two buttons, back to
// the menu ("BATTLE_RESULTS_ACCEPTED") and a rematch ("REQUEST_REMATCH_FROM_ENDGAME"). Every
// number comes from the battle model's end-of-battle values, read when the window is made; the
// player's power from the user model when it is built.
//
// Modal, on "rankingsBackground", without a close button. The battle screen adds it itself and
// calls create(), which plays a fixed timeline of about 12 s: steps counted from create() and
// steps counted from the end of the fade-in (see the constants), "MONEY_GAIN_ANIM" 8.5 s after
// the fade-in. The buttons fade in at 11 s and 12 s; the first press closes the window (a 0.2 s
// fade) and sends its event, later presses do nothing. Destroying it drops its pending steps.
class BattleEndWindow : public BaseWindow {
public:
    // From create().
    static constexpr double TITLE_AT = 1;
    static constexpr double FIRST_LABEL_AT = 2;
    static constexpr double CATEGORY_RANK_AT = 4;
    static constexpr double BATTLE_RANK_AT = 6;
    static constexpr double POWER_SHOWN_AT = 6.5;
    static constexpr double POWER_COUNT_AT = 7;
    static constexpr double POWER_TOTAL_AT = 8.5;
    static constexpr double GOLD_LABEL_AT = 9;
    static constexpr double GOLD_COUNT_AT = 10;
    static constexpr double MENU_BUTTON_AT = 11;
    static constexpr double REMATCH_BUTTON_AT = 12;
    // From the end of the fade-in.
    static constexpr double CATEGORY_BADGE_AT = 3;
    static constexpr double CATEGORY_STARS_AT = 3.5;
    static constexpr double CATEGORY_GAIN_AT = 4.5;
    static constexpr double BATTLE_BADGE_AT = 5;
    static constexpr double BATTLE_MARKS_AT = 5.5;
    static constexpr double MONEY_AT = 8.5;

    static constexpr double COUNT_TIME = 1;
    static constexpr double BADGE_HEIGHT = 30; // percent of the viewport's height
    static constexpr const char* WIN_SOUND = "endScreenPopupWinSound";
    static constexpr const char* LOSE_SOUND = "endScreenPopupLoseSound";

    explicit BattleEndWindow(const BattleModel& battleModel);
    ~BattleEndWindow() override;

    void inject(engine::Container& container) override;
    void create() override;
    void onFadeInComplete() override;
    void destroy() override;

    // The rank sound: the win sound unless the rank went down while the stars went up.
    static const char* rankSound(int rank, int rankNew, int stars, int starsNew);
    // What follows the power total: " (+12)", " (+0)", " (-15)".
    static std::string powerSuffix(std::int64_t eloWon);

    // The end-of-battle values, as read from the model.
    const bool isGameWinner;
    const std::int64_t eloWon;
    const std::int64_t goldWon;
    const int catRank, catRankNew, catRankStars, catRankStarsNew;
    const int batRank, batRankNew, batRankStars, batRankStarsNew;

    const std::shared_ptr<engine::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<engine::TextField>& firstLabel() const { return firstLabel_; }
    const std::shared_ptr<engine::TextField>& secondLabel() const { return secondLabel_; }
    const std::shared_ptr<BattleRankBadge>& categoryBadge() const { return categoryBadge_; }
    const std::shared_ptr<BattleRankBadge>& playerBadge() const { return playerBadge_; }
    const std::shared_ptr<engine::TextField>& powerLabel() const { return powerLabel_; }
    const std::shared_ptr<engine::Image>& powerIcon() const { return powerIcon_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return powerTF_; }
    const std::shared_ptr<engine::TextField>& goldLabel() const { return goldLabel_; }
    const std::shared_ptr<engine::Image>& goldIcon() const { return goldIcon_; }
    const std::shared_ptr<engine::TextField>& goldTF() const { return goldTF_; }
    const std::shared_ptr<BaseButton>& menuButton() const { return menuButton_; }
    const std::shared_ptr<BaseButton>& rematchButton() const { return rematchButton_; }

private:
    void drawTitle();
    void drawBadges();
    void drawValueRows();
    void drawButtons();
    void addSpacer(double heightPercent);
    std::shared_ptr<engine::TextField> addLabel(const std::string& font, double widthPercent);
    void scheduleFromCreate();
    void scheduleFromFadeIn();
    void at(double seconds, std::function<void()> step);
    void type(const std::shared_ptr<engine::TextField>& tf, const std::string& textId);
    void play(const char* sound);
    void press(const char* eventType);

    UserModel* userModel_ = nullptr;
    std::int64_t power_ = 0;
    engine::Point goldOrigin_;
    engine::Point categoryBadgeCentre_;

    std::shared_ptr<engine::TextField> titleTF_;
    std::shared_ptr<engine::TextField> titleShadow_;
    std::shared_ptr<engine::TextField> firstLabel_;
    std::shared_ptr<engine::TextField> secondLabel_;
    std::shared_ptr<BattleRankBadge> categoryBadge_;
    std::shared_ptr<BattleRankBadge> playerBadge_;
    std::shared_ptr<engine::TextField> powerLabel_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::shared_ptr<engine::TextField> powerTF_;
    std::shared_ptr<engine::TextField> goldLabel_;
    std::shared_ptr<engine::Image> goldIcon_;
    std::shared_ptr<engine::TextField> goldTF_;
    std::shared_ptr<BaseButton> menuButton_;
    std::shared_ptr<BaseButton> rematchButton_;
};

} // namespace game
