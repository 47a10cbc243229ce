#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class RankIndicator;

// A shield showing a rank: the number in its top circle, a caption across its band and, below,
// three swords (the battle rank) or stars (a category rank) in `rankStars`, whose count the
// placing screen sets. Green for a category rank, red otherwise. setRank shows a new rank and can
// pulse the number: green when it rose, red when it fell.
//
// Build it with create() once attached.
class BattleRankBadge : public BaseComponent {
public:
    static constexpr std::uint32_t RISE_COLOR = 0x72851D;
    static constexpr std::uint32_t FALL_COLOR = 0xB72F2A;
    static constexpr std::uint32_t NUMBER_COLOR = 0x000000;
    static constexpr double PULSE_LEG_TIME = 1;
    static constexpr int PULSE_REPEATS = 14; // legs after the first
    static constexpr double PULSE_SCALE = 1.4;
    static constexpr int MARKS = 3;

    // `height`: the shield's height in percent of the viewport's; 0 keeps the picture's size.
    BattleRankBadge(bool isLocalPlayer, bool isCategoryRank, int rank, double height = 0);

    void create();
    // Shows the new rank at once; when showDifference and the rank changed, the number pulses in
    // the colour of the change and grows to 1.4, 15 legs of 1 s, and stays so.
    void setRank(int newRank, bool showDifference = true);
    int rank() const { return rank_; }
    // Replaces the caption with the text at the caption's height times relSize, with a shadow.
    void setLabelText(const std::string& text, double relSize);

    std::shared_ptr<RankIndicator> rankStars;
    const bool isLocalPlayer;
    const bool isCategoryRank;
    const double preferredHeightPercent;

    const std::shared_ptr<engine::Image>& shield() const { return shield_; }
    const std::shared_ptr<engine::TextField>& caption() const { return caption_; }
    const std::shared_ptr<engine::TextField>& rankTF() const { return rankTF_; }

    void destroy() override;

private:
    void addCaption(const std::string& text, double fontSize);

    int rank_;
    std::shared_ptr<engine::Image> shield_;
    std::shared_ptr<engine::TextField> caption_;
    std::shared_ptr<engine::TextField> captionShadow_;
    std::shared_ptr<engine::TextField> rankTF_;
    double captionHeight_ = 0;
};

} // namespace game
