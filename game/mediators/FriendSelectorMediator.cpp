/*
 * Takes one friend panel through opening, refreshing and closing. The show event is mapped once in
 * postConstruct, while onShow maps the refresh and close events and onClose unmaps them, so these
 * are heard only while a panel is open. selector_ still holds a panel that is fading out, and
 * isClosing() tells it from one that can take a new list.
 */
#include "game/mediators/FriendSelectorMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/SocialController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/windows/FriendSelector.hpp"

namespace game {

using M = FriendSelectorMediator;

void FriendSelectorMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    mainView_ = &c.get<engine::ViewManager>("mainView");
    socialController_ = c.has<SocialController>() ? &c.get<SocialController>() : nullptr;
}

void FriendSelectorMediator::postConstruct() {
    if (dispatcher) eventMap.addMap(*dispatcher, MainGameEvent::SHOW_FRIEND_SELECTOR, this, &M::onShow);
}

std::shared_ptr<engine::ListCollection> FriendSelectorMediator::friendsOf(engine::Event& e) {
    const auto* friends = e.dataAs<std::shared_ptr<engine::ListCollection>>();
    // Covers both a missing payload and a null list, so callers get a list they can use unchecked.
    if (friends && *friends) return *friends;
    engine::reportError("FriendSelectorMediator",
                        e.type() + " without a list of friends; an empty list is shown");
    return std::make_shared<engine::ListCollection>();
}

void FriendSelectorMediator::onShow(engine::Event& e) {
    std::shared_ptr<engine::ListCollection> friends = friendsOf(e);
    // A fading panel does not count as open: a new one takes its place in selector_.
    if (selector_ && !selector_->isClosing()) {
        selector_->setFriends(friends);
        return;
    }
    selector_ = std::make_shared<FriendSelector>();
    mainView_->addView(selector_);
    // Without a social controller the panel starts with all friends.
    selector_->create(!socialController_ || socialController_->allFriendsFilter);
    selector_->setFriends(friends);
    engine::EventDispatcher& d = *dispatcher;
    eventMap.addMap(d, MainGameEvent::UPDATE_FRIEND_SELECTOR, this, &M::onUpdate);
    eventMap.addMap(d, MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN, this, &M::onClose);
    eventMap.addMap(d, MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, this, &M::onClose);
}

void FriendSelectorMediator::onUpdate(engine::Event& e) {
    if (selector_ && !selector_->isClosing()) selector_->setFriends(friendsOf(e));
}

void FriendSelectorMediator::onClose(engine::Event&) {
    if (!selector_ || selector_->isClosing()) return;
    engine::EventDispatcher& d = *dispatcher;
    eventMap.removeMap(d, MainGameEvent::UPDATE_FRIEND_SELECTOR, this, &M::onUpdate);
    eventMap.removeMap(d, MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN, this, &M::onClose);
    eventMap.removeMap(d, MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, this, &M::onClose);
    std::weak_ptr<FriendSelector> closing = selector_;
    selector_->close(CLOSE_TIME, [this, closing] {
        // onShow may have stored a new panel during the fade, so selector_ is cleared only if it
        // still holds the one that was closing. The weak pointer avoids a callback that keeps its
        // own panel alive.
        if (selector_ == closing.lock()) selector_.reset();
    });
}

} // namespace game
