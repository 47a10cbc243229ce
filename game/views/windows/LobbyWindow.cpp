/*
 * Builds a row of three empty seats once and then keeps it in step with the player lists handed to
 * it. setPlayers compares each seat with the list entry of the same index and goes through
 * addAvatar to fill it. The seats are null before create and again after destroy, so both methods
 * pass over a null seat. The end of the fade-out reports the cancelled search and takes the window
 * off the display.
 */
#include "game/views/windows/LobbyWindow.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/PlayerAvatar.hpp"

namespace game {

LobbyWindow::LobbyWindow() : BaseWindow(false, "empty_texture") {}

void LobbyWindow::inject(engine::Container& c) {
    BaseWindow::inject(c);
    // Both models are optional. Without a UserModel no player counts as the local one; without a
    // GameModel the local player counts as a guest.
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
    userModel_ = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
}

void LobbyWindow::create() {
    BaseWindow::create();
    addRow();
    drawTitle("ConquestLobbyTitle", "MyriadBoldCond");
    title->setColor(TITLE_COLOR);
    uiFactory->addShadow(*title, 0.15, 0x000000, 0.5);

    addRow();
    seatsRow_ = currentRow;
    double x = 0;
    for (std::size_t i = 0; i < SEATS; ++i) {
        auto seat = std::make_shared<PlayerAvatar>();
        // Attached first: the seat takes its services with the attach.
        addElement(seat);
        seat->drawLobbyBackground(SEAT_HEIGHT);
        seat->setX(x);
        // The next seat starts after this one's real width, which is read once its background has
        // been drawn.
        x += seat->width() + relW(SEAT_GAP);
        seats_[i] = seat;
    }
    finishDrawing(false);
    fadeIn();
    drawCloseButton();
}

void LobbyWindow::fadeIn() {
    const engine::Rectangle& vp = layout->visVP;
    // Grows from its top centre.
    windowContainer->setPivot(windowBackground->width() / 2, 0);
    // The pivot lies on the top edge, so this point is where the top centre lands: in a 1000 x 600
    // viewport at 0,0 that is 500,300.
    windowContainer->setPosition(vp.x + vp.width / 2, vp.y + vp.height / 2);
    BaseWindow::fadeIn();
}

void LobbyWindow::drawCloseButton() {
    BaseWindow::drawCloseButton();
    // Without a seats' row to measure, the button stays where the base put it.
    if (!seatsRow_) return;
    engine::Rectangle seatsBox = seatsRow_->getBounds(windowContainer.get());
    closeButton->setPosition(seatsBox.x + seatsBox.width, seatsBox.y);
}

void LobbyWindow::setPlayers(const std::vector<std::shared_ptr<Player>>& players) {
    for (std::size_t i = 0; i < SEATS; ++i) {
        const std::shared_ptr<PlayerAvatar>& seat = seats_[i];
        if (!seat) continue;
        if (i < players.size() && players[i]) {
            if (!seat->player()) {
                addAvatar(players[i], i);
            } else if (seat->playerId() != players[i]->id) {
                // The seat still shows another player, so it is emptied before the new one goes
                // in. A seat whose player has the same id is left alone.
                seat->clear();
                addAvatar(players[i], i);
            }
        } else if (seat->player()) {
            seat->clear();
        }
    }
    // Any change of length counts, a shrinking list too. The count starts at 0, so a first empty
    // list is silent and a first list of one plays the sound.
    if (players.size() != previousCount_) {
        if (soundController) soundController->playSound(OPPONENT_FOUND_SOUND);
        previousCount_ = players.size();
    }
}

void LobbyWindow::addAvatar(const std::shared_ptr<Player>& player, std::size_t seat) {
    if (seat >= SEATS || !seats_[seat] || !player) return;
    const bool signedInUser = userModel_ && player->id == userModel_->localPlayer->id;
    // The name is written into the shared Player record, so whoever else holds that record sees
    // the new name as well.
    if (signedInUser && !(gameModel_ && gameModel_->loggedInFacebook))
        player->name = locale->getString("LOC_You");
    seats_[seat]->setLobbyPlayer(player);
}

void LobbyWindow::onFadeOutComplete() {
    auto keep = shared_from_this();
    if (dispatcher) {
        MainGameEvent cancel(MainGameEvent::CANCEL_CONQUEST);
        dispatcher->dispatchEvent(cancel);
    }
    // Whoever heard the cancel may have taken the window off already.
    removeFromParent();
    // Released at the end of the frame, after this callback has returned.
    engine::Juggler::main().delayedCall(engine::Owner(), 0, [keep] {});
}

void LobbyWindow::destroy() {
    if (isDestroyed()) return;
    BaseWindow::destroy();
    seats_ = {};
    seatsRow_.reset();
}

} // namespace game
