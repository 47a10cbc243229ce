#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Image;
class ProgressBar;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class Answer;
class ImageLoader;
class Player;
class TextEffects;

// One row of the numeric answers, for one player slot: left to right the slot markers, the
// battle-winner knights, the value, the answer-time bar (0 to 10 s, filling from the right edge
// towards the middle) with the seconds over it, and the player's avatar beyond the right edge.
// At the reveal the value turns into its signed distance from the right value, at a time set by
// the answer's rank (third at 3.5 s, second at 4.5 s, first at 5.5 s). It decides nothing: rank,
// time, value and difference come from its caller.
class PlayerPositionBox : public BaseComponent {
public:
    static constexpr double MAX_TIME = 10;
    static constexpr std::uint32_t VALUE_COLOR = 0x523C22;
    static constexpr std::uint32_t WRONG_COLOR = 0xAA3333;
    static constexpr std::uint32_t EXACT_COLOR = 0x33AA33;
    static constexpr const char* REVEAL_TAG = "reveal";

    PlayerPositionBox(double width, double height);

    void inject(engine::Container& container) override;
    void create();

    // Shows the answer and schedules its reveal. A preliminary answer (a live one, before the time
    // is over) shows the time only; the final one that follows continues from its bar.
    void showAnswerData(const Answer& answer, std::int64_t difference, bool preliminaryAnswer,
                        bool localUserIsActive, bool showFlags = true, bool showBattleWinner = false);
    // Red and signed when the value missed, green and unchanged when it was exact.
    void showDifference(std::int64_t difference);
    // The player's picture in a frame of their colour, once; nothing without a picture address.
    void drawAvatar(const std::shared_ptr<Player>& player);
    // Drops the reveal steps still to come.
    void cancelReveal();

    bool preliminaryAnswerWasGiven() const { return preliminaryAnswerWasGiven_; }

    void destroy() override;

    const std::shared_ptr<engine::TextField>& valueTF() const { return valueTF_; }
    const std::shared_ptr<engine::TextField>& secondsTF() const { return secondsTF_; }
    const std::shared_ptr<engine::ProgressBar>& timeBar() const { return timeBar_; }
    // [column][slot]
    const std::array<std::array<std::shared_ptr<engine::Image>, 3>, 2>& markers() const { return markers_; }
    const std::array<std::shared_ptr<engine::Image>, 2>& knights() const { return knights_; }
    const std::shared_ptr<engine::Image>& avatarFrame() const { return avatarFrame_; }

private:
    void later(double seconds, std::function<void()> step);

    TextEffects* textEffects_ = nullptr;
    std::shared_ptr<engine::TextField> valueTF_;
    std::shared_ptr<engine::TextField> secondsTF_;
    std::shared_ptr<engine::TextField> secondsShadow_;
    std::shared_ptr<engine::ProgressBar> timeBar_;
    std::shared_ptr<engine::Scale9Image> barFill_;
    std::array<std::array<std::shared_ptr<engine::Image>, 3>, 2> markers_;
    std::array<std::shared_ptr<engine::Image>, 2> knights_;
    std::shared_ptr<engine::Image> avatarFrame_;
    std::shared_ptr<ImageLoader> avatar_;
    bool preliminaryAnswerWasGiven_ = false;
};

} // namespace game
