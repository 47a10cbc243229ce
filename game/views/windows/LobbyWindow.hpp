#pragma once
#include "game/views/windows/BaseWindow.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

class GameModel;
class Player;
class PlayerAvatar;
class UserModel;

// The matchmaking window: a title and three seats that fill with the waiting players' pictures
// and names, and a close button that gives up the search. Not modal and without a visible
// background; the home screen holds it over its own panels (it is not one of the window
// service's windows). Built by its mediator's create once attached.
//
// Closing it fades it out, sends "CANCEL_CONQUEST" and takes it off the display; the window is
// kept until the end of the frame, so the fade's own callback finishes on a live object.
class LobbyWindow : public BaseWindow {
public:
    static constexpr std::size_t SEATS = 3;
    static constexpr double SEAT_HEIGHT = 20; // percent of the viewport's height
    static constexpr double SEAT_GAP = 6;     // percent of the viewport's width between seats
    static constexpr double TITLE_SIZE = 7;   // percent of the viewport's height
    static constexpr std::uint32_t TITLE_COLOR = 0xD42800;
    static constexpr const char* OPPONENT_FOUND_SOUND = "conquestOpponentFound";

    LobbyWindow();

    void inject(engine::Container& container) override;
    void create() override;
    // Centred horizontally in the visible viewport with its top at half the viewport's height,
    // then the base's fade-in.
    void fadeIn() override;
    // The close button just right of the seats, at their top.
    void drawCloseButton() override;
    // Seat i shows entry i of the list (the socket's waiting players, in seat order); a seat
    // whose player changed is emptied first, seats beyond the list are emptied. A list of
    // another length than the one before plays "conquestOpponentFound".
    void setPlayers(const std::vector<std::shared_ptr<Player>>& players);
    // A guest sees their own seat named with the text of "LOC_You".
    void addAvatar(const std::shared_ptr<Player>& player, std::size_t seat);
    // "CANCEL_CONQUEST", then off the display.
    void onFadeOutComplete() override;
    void destroy() override;

    const std::array<std::shared_ptr<PlayerAvatar>, SEATS>& seats() const { return seats_; }
    std::size_t previousCount() const { return previousCount_; }

private:
    GameModel* gameModel_ = nullptr;
    UserModel* userModel_ = nullptr;
    std::array<std::shared_ptr<PlayerAvatar>, SEATS> seats_;
    std::shared_ptr<engine::Sprite> seatsRow_;
    std::size_t previousCount_ = 0;
};

} // namespace game
