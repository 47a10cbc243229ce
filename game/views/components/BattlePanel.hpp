#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <memory>

namespace engine {
class Image;
class TextField;
class Texture;
} // namespace engine

namespace game {

class BaseButton;

// The battle tile of the home screens: the title, a lock icon and a badge counting the battles
// that wait for the player. A touch that ends on the tile clicks and, 0.2 s later, sends
// "GOTO_BATTLE_LOBBY_REQUEST" while unlocked or "FACEBOOK_LOGIN_REQUEST" while locked (the flag
// at the moment the touch ends), on the shared dispatcher.
//
// The home screen builds it (create, then addNotifications once placed) and its mediator drives
// it: unlocked, isActive, setNotifications. It starts locked with the unlocked icon.
class BattlePanel : public BaseComponent {
public:
    static constexpr double EVENT_DELAY = 0.2;
    static constexpr double FADE_TIME = 0.5;

    void create();
    // The hidden badge and its count at the tile's top right corner.
    void addNotifications();
    // The lock state and its icon; the badge shows (unlocked, with battles waiting) or hides.
    void unlocked(bool isUnlocked);
    bool isUnlocked() const { return unlocked_; }
    // Active: fades in over 0.5 s and takes touches. Inactive: fades out and takes none.
    void isActive(bool active);
    bool active() const { return active_; }
    // The count shown on the badge; it shows above 0 and hides otherwise.
    void setNotifications(int count);
    int notifications() const { return count_; }

    void onTouch(engine::TouchEvent& e) override;
    void destroy() override;

    std::shared_ptr<BaseButton> backgroundButton;
    std::shared_ptr<engine::TextField> title;
    std::shared_ptr<engine::Image> lockIcon;
    std::shared_ptr<engine::Image> notificationBadge;
    std::shared_ptr<engine::TextField> notificationText;

private:
    void fadeBadge(bool shown);
    void setLockTexture(const char* id);

    bool unlocked_ = false;
    bool active_ = true;
    int count_ = 0;
};

} // namespace game
