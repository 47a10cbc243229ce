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
class GameModel;
class ImageLoader;
class ShortPlayerInfo;
class SoundController;
class UserModel;

// A row of the home screen's friends list, showing a ShortPlayerInfo: on a row of the power
// ranking (rankType "power") the rank, the picture, the name and the power, with a heart button
// to ask that friend for a conquest life; on a row of the friend list (no ranking type) the
// picture and the name, with an invite button. A tap on the name or the picture of a power row
// opens that player's profile. The local player's own rows show no button.
//
// Sends on the shared dispatcher: "VIEW_PROFILE_REQ" (the record, 0.2 s after the tap),
// "SEND_SINGLE_LIVES_REQUEST" (the friend's social id) and "INVITE_FRIEND_REQUEST" (the record);
// a button pressed fades out and clears its flag on the record, so it stays hidden when the row
// shows the record again.
//
// The phone's full-width row; also, made for the local player, the phone's own row outside the
// list, whose name is in the local player's colour. Rows are reused for other records, so a row
// shows everything from its record (commitData).
class RankingListItemRenderer : public BaseListItemRenderer {
public:
    static constexpr std::uint32_t LOCAL_PLAYER_COLOR = 0xD42800;
    static constexpr std::uint32_t TAPPED_NAME_COLOR = 0xFF3333;
    static constexpr double NAME_FLASH_TIME = 0.2;
    static constexpr double PROFILE_DELAY = 0.2;
    static constexpr double BUTTON_FADE_TIME = 0.5;
    static constexpr const char* POWER_RANKING = "power";
    static constexpr const char* ALL_TIME = "alltime";
    static constexpr const char* DEFAULT_AVATAR_PATH = "/externalAssets/defaultAvatar/defaultAvatar.png";

    explicit RankingListItemRenderer(bool localPlayer = false);

    void inject(engine::Container& container) override;

    // The record shown, or null.
    std::shared_ptr<ShortPlayerInfo> record() const;
    bool isLocalPlayerRow() const { return localPlayer_; }
    // The address the picture is loaded from: the record's, else the default avatar's.
    std::string avatarAddress(const ShortPlayerInfo& info) const;

    std::shared_ptr<engine::TextField> rankingTF;
    std::shared_ptr<engine::Image> imgBg;
    std::shared_ptr<ImageLoader> playerPic;
    std::shared_ptr<BaseButton> livesButton;
    std::shared_ptr<engine::TextField> nameTF;
    std::shared_ptr<engine::TextField> powerTF;
    std::shared_ptr<BaseButton> inviteButton;
    std::shared_ptr<engine::Image> powerIcon;

    SoundController* soundController = nullptr;
    GameModel* gameModel = nullptr;
    UserModel* userModel = nullptr;

protected:
    // Sizes of the row's parts in fractions of the row's width W or height H.
    struct Geometry {
        double widthPercent; // W, in percent of the viewport's width
        double rankWidth;    // of W
        double rankHeight;   // of H
        double rankTop;      // of H
        double frameTop;     // of H; the frame is H high
        double heartHeight;  // of H
        double heartTop;     // of H
        const char* powerFont;
        double powerWidth;   // of the name's width
        double powerOffset;  // the power's left edge, in icon widths right of the icon's left edge
        bool localNameColor; // the local player's row shows its name in LOCAL_PLAYER_COLOR
    };
    virtual Geometry geometry() const;
    // After the parts are built: what a layout adds of its own (the separator).
    virtual void addDecoration(double /*width*/, double /*height*/) {}

    void initialize() override;
    void commitData() override;

private:
    void onNameOrAvatarTouch(engine::TouchEvent& e, const engine::DisplayObject& touched);
    void onLifeReq();
    void onInvitePressed();
    std::uint32_t nameColor() const;
    bool isLocalPlayersRecord(const ShortPlayerInfo& info) const;
    static void showButton(BaseButton& button, bool shown);

    bool localPlayer_;
    engine::Subscription nameTouch_, frameTouch_, lifeTriggered_, inviteTriggered_;
};

} // namespace game
