#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class TextField;
class TouchEvent;
} // namespace engine

namespace game {

class BaseButton;
class BattleModel;
class GameModel;
class ImageLoader;
class ShortGameInfo;
class SoundController;

// A row of the battle lobby's battles list (records: ShortGameInfo). It shows the opponent's
// picture, name and power, the time left before the battle expires, and the buttons of the
// battle's state and the player's side:
//   - an incoming challenge (state 1, the player defending): "Accept" and "Decline";
//   - a finished battle that offers a rematch: "LOC_Rematch" and "GameState_2" (open it);
//   - any other: the status button ("GameState_" + state), which opens the battle;
//   - the poke button beside them while the state is 1 or 4 and the record can still poke.
// Requests go out on the shared dispatcher: "ACCEPT_BATTLE_REQUEST", "REJECT_BATTLE_REQUEST",
// "BATTLE_REMATCH_REQUEST", "LOAD_BATTLE_REQUEST" (BattleEvent with the record), "POKE_OPPONENT"
// (SocialEvent), and "VIEW_PROFILE_REQ" 0.2 s after a tap on the name or picture.
//
// Once a row has sent a battle request for its record, its buttons take no more touches until it
// shows another record, so fast taps send one request. Every part of the look is set afresh for
// each record. The time left counts down on the battle model's one clock, from the server time
// of the list: expiryTime - serverTime - the clock's count, never below 0 (then 0h:00m, in red).
class ActiveGameListItemRenderer : public BaseListItemRenderer {
public:
    static constexpr std::uint32_t ACCEPT_COLOR = 0x55FF55;
    static constexpr std::uint32_t DECLINE_COLOR = 0xFF5555;
    static constexpr std::uint32_t LOW_TIME_COLOR = 0xFF3333;
    static constexpr std::uint32_t NAME_TAP_COLOR = 0xFF3333;
    // More than a day left hides the time; four hours or less show it in red.
    static constexpr std::int64_t TIME_SHOWN_UP_TO = 86400;
    static constexpr std::int64_t LOW_TIME = 14400;
    static constexpr double PROFILE_DELAY = 0.2;

    // The row's size in stage units.
    ActiveGameListItemRenderer(double width, double height);
    ~ActiveGameListItemRenderer() override;

    void inject(engine::Container& container) override;
    void destroy() override;

    // The seconds left of a battle by the model's clock, 0 once passed.
    static std::int64_t timeLeft(const ShortGameInfo& game, const BattleModel& model);

    const std::shared_ptr<BaseButton>& statusButton() const { return statusButton_; }
    const std::shared_ptr<BaseButton>& acceptButton() const { return acceptButton_; }
    const std::shared_ptr<BaseButton>& declineButton() const { return declineButton_; }
    const std::shared_ptr<BaseButton>& pokeButton() const { return pokeButton_; }
    const std::shared_ptr<engine::Image>& statusIcon() const { return statusIcon_; }
    const std::shared_ptr<engine::Image>& pictureFrame() const { return frame_; }
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return power_; }
    const std::shared_ptr<engine::TextField>& timeTF() const { return time_; }
    // The id of the status icon's texture ("battleIconWait", "battleIconAccept", "battleIconRematch").
    const std::string& statusIconId() const { return statusIconId_; }

protected:
    void initialize() override;
    void commitData() override;
    void addedToStage() override;
    void removedFromStage() override;

private:
    enum class Role { None, Accept, Decline, Rematch, Open };

    std::shared_ptr<BaseButton> makeButton(const std::string& skin, const std::string& iconId, double width,
                                           std::shared_ptr<engine::Image>* icon = nullptr);
    void listenToClock();
    // The time text and the poke button (with the status button's place).
    void tick();
    void onRolePressed(Role role);
    void onStatusPressed();
    void onPokePressed();
    void onProfileTouch(engine::TouchEvent& e, const engine::DisplayObject& target);
    void setRequestButtonsTouchable(bool on);
    std::shared_ptr<ShortGameInfo> record() const;

    double width_;
    double height_;
    BattleModel* battleModel_ = nullptr;
    SoundController* sound_ = nullptr;
    GameModel* gameModel_ = nullptr;

    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::shared_ptr<engine::TextField> power_;
    std::shared_ptr<engine::TextField> time_;
    std::shared_ptr<BaseButton> statusButton_;
    std::shared_ptr<engine::Image> statusIcon_;
    std::string statusIconId_;
    std::shared_ptr<BaseButton> acceptButton_;
    std::shared_ptr<BaseButton> declineButton_;
    std::shared_ptr<BaseButton> pokeButton_;
    std::shared_ptr<engine::Image> separator_;

    Role acceptRole_ = Role::None;
    Role declineRole_ = Role::None;
    // The record the row last showed, and whether a battle request went out for it.
    const void* shown_ = nullptr;
    bool requested_ = false;
    double rightEdge_ = 0;
    double statusRight_ = 0; // the status button's x without the poke button
    engine::Subscription clock_;
};

} // namespace game
