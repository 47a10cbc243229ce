#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scale9Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class BattleRankBadge;
class Player;
class PlayerAvatar;

// One player's profile: picture, name, country and flag, power, four answer statistics with the
// strongest and weakest category, bar charts of conquest placings and of battle wins and losses,
// the battle rank badge and, on another player's profile when the local player is signed in
// through the social network, a challenge button ("BATTLE_CHALLENGE_REQUEST").
//
// Its mediator calls draw with the player (the screen does not use create), then fills in what the
// profile reply brings. Places and sizes are in percent of the viewport.
class ProfileScreen : public BaseScreen {
public:
    // The bars: the shortest width and the growth of the longest, in percent of the viewport's width.
    static constexpr double CONQ_BAR_MIN = 5;
    static constexpr double CONQ_BAR_RANGE = 15;
    // The line of the two section titles, in percent of the viewport's height.
    static constexpr double CONQUEST_TITLE_Y = 57;
    // The lower frame that holds the charts and the badge.
    static inline const engine::Rectangle INNER_FRAME_RECT{4, 55, 92, 40};
    static constexpr int MAX_SWORDS = 3;
    // The statistic labels, whose values setStatData writes.
    static constexpr const char* RIGHT_ANSWERS = "LOC_RightAnswerPercent";
    static constexpr const char* ANSWER_TIME = "LOC_AvgAnswerTime";
    static constexpr const char* STRONGEST = "LOC_StrongestCat";
    static constexpr const char* WEAKEST = "LOC_WeakestCategory";

    // Builds the whole screen for the player: no statistics yet, the badge at a rank of 0.
    void draw(std::shared_ptr<Player> player);
    // The challenge button, under the badge.
    void drawChallengeBut();
    void setCategoryIcons(const std::string& strongestId, const std::string& weakestId);
    void setStatData(const std::string& labelId, const std::string& text);
    // Charts: fewer values than bars draw nothing; a new chart replaces the one shown.
    void setConquestStats(const std::vector<std::int64_t>& placings);
    void setBattleStats(const std::vector<std::int64_t>& winsAndLosses);
    // The badge shows the rank at once and the swords limited to 0..3.
    void setBattleRank(int rank, int stars);
    void setPower(const std::string& text);
    // "LOC_" plus the code as the country's name (none for no code); the flag changes only when
    // the code has one.
    void setCountry(const std::string& code);

    void destroy() override;

    // The width a bar grows to, in percent of the viewport's width: 5 + 15 x value / the largest
    // value (values below 0 count as 0; all at 0 give 5 each).
    static std::vector<double> barWidths(const std::vector<std::int64_t>& values);

    // The parts, for the mediator and the tests.
    const std::shared_ptr<Player>& player() const { return player_; }
    const std::shared_ptr<PlayerAvatar>& avatar() const { return avatar_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<engine::TextField>& countryTF() const { return countryTF_; }
    const std::shared_ptr<engine::Image>& flag() const { return flag_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return powerTF_; }
    std::string statText(const std::string& labelId) const;
    const std::shared_ptr<engine::Image>& strongestIcon() const { return strongestIcon_; }
    const std::shared_ptr<engine::Image>& weakestIcon() const { return weakestIcon_; }
    const std::shared_ptr<BattleRankBadge>& badge() const { return badge_; }
    int shownStars() const { return stars_; }
    const std::shared_ptr<BaseButton>& challengeButton() const { return challengeButton_; }
    // The bars of a chart (0 conquest, 1 battle), their value texts.
    const std::vector<std::shared_ptr<engine::Scale9Image>>& bars(int chart) const {
        return charts_[chart].bars;
    }
    const std::vector<std::shared_ptr<engine::TextField>>& barValues(int chart) const {
        return charts_[chart].values;
    }

private:
    struct Chart {
        std::shared_ptr<engine::Sprite> layer;
        std::vector<std::shared_ptr<engine::Scale9Image>> bars;
        std::vector<std::shared_ptr<engine::TextField>> values;
    };
    std::shared_ptr<engine::TextField> addText(const std::string& text, const engine::Rectangle& box,
                                               const std::string& font = "Myriad");
    void addStatistic(const char* labelId, double x, double y, double width);
    void drawBars(Chart& chart, const std::vector<std::int64_t>& values,
                  const std::vector<std::uint32_t>& colors, double originX, double originY, double barHeight,
                  const std::string& labelPrefix);
    void onChallengePressed();

    std::shared_ptr<Player> player_;
    std::shared_ptr<PlayerAvatar> avatar_;
    std::shared_ptr<engine::TextField> nameTF_;
    std::shared_ptr<engine::TextField> countryTF_;
    std::shared_ptr<engine::Image> flag_;
    std::shared_ptr<engine::TextField> powerTF_;
    std::map<std::string, std::shared_ptr<engine::TextField>> statValues_;
    engine::Rectangle categoryIconsRect_;
    std::shared_ptr<engine::Image> strongestIcon_;
    std::shared_ptr<engine::Image> weakestIcon_;
    std::shared_ptr<engine::TextField> conquestTitle_;
    std::shared_ptr<engine::TextField> battleTitle_;
    std::shared_ptr<BattleRankBadge> badge_;
    int stars_ = MAX_SWORDS;
    std::shared_ptr<BaseButton> challengeButton_;
    engine::Subscription challengePressed_;
    Chart charts_[2];
};

} // namespace game
