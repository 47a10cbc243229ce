#pragma once
#include "game/views/list/BaseListItemRenderer.hpp"

#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class GameModel;
class ImageLoader;
class ShortPlayerInfo;

// A row of the battle lobby's friends list (records: ShortPlayerInfo): the friend's picture, name
// and power, and at the right end one of two buttons. A friend who plays the game has
// "LOC_Challenge", which sends "BATTLE_CHALLENGE_REQUEST" with the record; any other friend has
// "LOC_Invite", which sends "INVITE_FRIEND_REQUEST" and then turns the record's canInvite off, so
// the button reads "LOC_InviteSent", half transparent and deaf, on every row that shows the
// friend until the friends list is loaded again. Both events go out on the shared dispatcher.
class BuddyListItemRenderer : public BaseListItemRenderer {
public:
    // The row's size in stage units.
    BuddyListItemRenderer(double width, double height);
    ~BuddyListItemRenderer() override;

    void inject(engine::Container& container) override;
    void destroy() override;

    const std::shared_ptr<BaseButton>& challengeButton() const { return challengeButton_; }
    const std::shared_ptr<BaseButton>& inviteButton() const { return inviteButton_; }
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return power_; }

protected:
    void initialize() override;
    void commitData() override;
    void removedFromStage() override;

private:
    std::shared_ptr<BaseButton> makeButton(const std::string& skin, const std::string& iconId);
    void onChallenge();
    void onInvite();
    std::shared_ptr<ShortPlayerInfo> record() const;

    double width_;
    double height_;
    GameModel* gameModel_ = nullptr;

    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::shared_ptr<engine::TextField> power_;
    std::shared_ptr<BaseButton> challengeButton_;
    std::shared_ptr<BaseButton> inviteButton_;
    std::shared_ptr<engine::Image> separator_;
};

} // namespace game
