#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class DecorativePaperBackground;
class Player;
class PlayerAvatar;
class TextEffects;

// The results podium at the end of a conquest match: the three players on their steps, two lines
// for the local player's place, the gold won (whose coin flies to the gold header) and the new
// power counted up from the old, then the buttons back to the menu and for another match. Its
// whole appearance is one timeline that starts in create; pending steps end with it.
class ConquestRankings : public BaseComponent {
public:
    static constexpr int SLOTS = 3;
    // Podium slot 0 (left) shows the second place, 1 (centre) the first, 2 (right) the third.
    static constexpr std::array<std::uint32_t, SLOTS> AVATAR_COLORS = {0xB7B5BE, 0xE7B83B, 0xEE712C};
    static constexpr std::array<double, SLOTS> RISE_AT = {3, 4, 2};
    // The avatars' bottom centre on the podium picture, in fractions of its width and height.
    static constexpr std::array<double, SLOTS> STEP_X = {0.165, 0.497, 0.832};
    static constexpr std::array<double, SLOTS> STEP_Y = {0.138, -0.1, 0.29};
    // The second line's colour by the local player's rank (0: not ranked).
    static constexpr std::array<std::uint32_t, 4> RANK_COLORS = {0x000000, 0xFB8E29, 0xA8BB2E, 0xD69EE7};
    static constexpr double BUTTONS_AT = 11;
    static constexpr double BUTTON_FADE = 0.5;
    static constexpr double PRESS_DELAY = 0.25;

    using BaseComponent::inject;
    void inject(engine::Container& container) override;

    // players: in podium slot order (null for an empty step); gold: gold won (below 0 counts as
    // 0); elo: power gained (may be negative); rank: the local player's, 1 to 3 or 0 when not
    // ranked; startPower: the local player's power before the match. Attach first.
    void create(const std::vector<std::shared_ptr<Player>>& players, std::int64_t gold, std::int64_t elo,
                int rank, std::int64_t startPower);

    // Both buttons stop taking touches; the event follows 0.25 s later. Once either was pressed,
    // nothing more happens.
    void onHomePressed(engine::Event& e);
    void onRematchPressed(engine::Event& e);

    void destroy() override;

    TextEffects* textEffects = nullptr;

    const std::shared_ptr<DecorativePaperBackground>& panel() const { return panel_; }
    const std::shared_ptr<engine::Image>& podium() const { return podium_; }
    // By podium slot, null for an empty step.
    const std::array<std::shared_ptr<PlayerAvatar>, SLOTS>& avatars() const { return avatars_; }
    const std::shared_ptr<engine::TextField>& line1() const { return line1_; }
    const std::shared_ptr<engine::TextField>& line2() const { return line2_; }
    const std::shared_ptr<engine::TextField>& goldTF() const { return goldTF_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return powerTF_; }
    const std::shared_ptr<engine::Image>& coin() const { return coin_; }
    const std::shared_ptr<engine::Image>& powerIcon() const { return powerIcon_; }
    const std::shared_ptr<BaseButton>& homeButton() const { return homeButton_; }
    const std::shared_ptr<BaseButton>& rematchButton() const { return rematchButton_; }

private:
    void build(const std::vector<std::shared_ptr<Player>>& players);
    std::shared_ptr<BaseButton> button(const char* labelId, const char* skin, bool home, double width,
                                       double height);
    void play();
    void at(double seconds, std::function<void()> step);
    void type(const std::shared_ptr<engine::TextField>& tf, const std::string& text);
    void press(const char* eventType);
    void playSound(const char* id);

    std::int64_t gold_ = 0;
    std::int64_t elo_ = 0;
    int rank_ = 0;
    std::int64_t startPower_ = 0;
    bool pressed_ = false;

    std::shared_ptr<DecorativePaperBackground> panel_;
    std::shared_ptr<engine::Image> flourish_;
    std::shared_ptr<engine::Image> podium_;
    std::array<std::shared_ptr<PlayerAvatar>, SLOTS> avatars_;
    std::array<double, SLOTS> avatarScaleY_{};
    std::shared_ptr<engine::TextField> line1_, line2_, wonTF_, goldTF_, newPowerTF_, powerTF_;
    std::shared_ptr<engine::Image> coin_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::shared_ptr<BaseButton> homeButton_, rematchButton_;
    double homeX_ = 0, rematchX_ = 0, slide_ = 0;
    std::vector<engine::Subscription> presses_;
};

} // namespace game
