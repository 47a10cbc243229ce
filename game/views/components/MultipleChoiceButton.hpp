#pragma once
#include "game/views/components/BaseButton.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Quad;
class Scale9Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class Answer;

// One option of a multiple-choice question, and its part of the reveal: coloured stripes over a
// white background layer for the players who chose it, their slot markers above its top edge,
// and the distribution booster's bar with the percentage after the option's text.
//
// Layers, bottom to top: the skin; a group clipped to the button's shape holding the background
// layer, the bar and three stripes (multiplied over the layer); the option text; three markers,
// one per slot. Made on its sized skin, then create() once attached.
class MultipleChoiceButton : public BaseButton {
public:
    static constexpr int SLOTS = 3;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t PULSE_COLOR = 0xFFDE6A;

    explicit MultipleChoiceButton(std::shared_ptr<engine::Scale9Image> skin);

    void create();

    // Shows the option: markers hidden, tint white, the bar emptied, the option's text.
    void setAnswer(std::shared_ptr<Answer> answer);
    const std::shared_ptr<Answer>& answer() const { return answer_; }
    // The local player may choose (plain skin: background layer hidden), or watches (layer shown).
    void active(bool active);

    // Who chose this option: a stripe and a marker in each chooser's colour and slot.
    void showGivenAnswers(const std::vector<std::shared_ptr<Answer>>& answers);
    // The choosers of the last showGivenAnswers.
    std::size_t numPlayersAnswer() const { return choosers_; }
    // The background layer fades out, then the stripes go (the markers stay until setAnswer).
    void hideAnswers();

    // Distribution booster: " (p%)" after the text (whole, halves up) and a bar of p % of the width.
    void showPercentage(double percentage);
    void hidePercentage();

    // Three flashes of the layer in 0xFFDE6A when nobody chose the option, else three blinks of
    // its alpha to 0.5; six legs of 0.2 s, ending white and opaque.
    void pulseRightAnswer();
    // Ends every running animation of the button and its layers where it is.
    void stopAnimations();

    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    double bgAlpha() const;
    void setBgAlpha(double alpha);

    const std::shared_ptr<engine::TextField>& optionTF() const { return optionTF_; }
    const std::shared_ptr<engine::Scale9Image>& backgroundLayer() const { return background_; }
    const std::shared_ptr<engine::Scale9Image>& percentageBar() const { return bar_; }
    const std::array<std::shared_ptr<engine::Quad>, SLOTS>& stripes() const { return stripes_; }
    const std::array<std::shared_ptr<engine::Image>, SLOTS>& markers() const { return markers_; }

    void destroy() override;

private:
    void showText(const std::string& suffix);

    double width_;
    double height_;
    std::shared_ptr<Answer> answer_;
    std::size_t choosers_ = 0;
    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<engine::Scale9Image> bar_;
    std::array<std::shared_ptr<engine::Quad>, SLOTS> stripes_;
    std::array<std::shared_ptr<engine::Image>, SLOTS> markers_;
    std::shared_ptr<engine::TextField> optionTF_;
    std::shared_ptr<engine::TextField> optionShadow_;
};

} // namespace game
