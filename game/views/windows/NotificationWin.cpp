/*
 * Runs two tabs over a single list, swapping the row renderer and the data with each tab. A tab
 * press only switches the buttons and sends an event; the rows change when setRequests or
 * setNotifications is called with a collection, and both end in showList. create must come first,
 * since it makes the list, the tabs, the buttons and the captions the other methods work on. Until
 * then, and again after releaseParts, showList and setTabState do nothing.
 */
#include "game/views/windows/NotificationWin.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/TabPair.hpp"
#include "game/views/list/NotificationItemRenderer.hpp"
#include "game/views/list/RequestListItemRenderer.hpp"

namespace game {
namespace {
// Percent of the view.
constexpr double kButtonW = 26, kButtonH = 11;
constexpr double kCaptionW = 80, kCaptionH = 9;
constexpr double kRowGap = 1.5;
} // namespace

NotificationWin::NotificationWin() {
    BG_RECT = {0, 0, 100, 100};
    // In percent of the view. The list's rows span 35 to 75 vertically, inside the list
    // background's 25 to 85.
    LIST_BG_RECT = {5, 25, 90, 60};
    LIST_RECT = {10, 35, 80, 40};
}

// Defined here, where TabPair is a complete type: the header forward-declares it, and unique_ptr
// needs the whole type to delete it.
NotificationWin::~NotificationWin() = default;

void NotificationWin::create() {
    // With a service missing nothing is built, and list_ and tabs_ stay null.
    if (!layout || !uiFactory || !locale || !assetsController) return;
    drawBg();
    drawChars();
    drawCloseButton();

    auto notifications = makeTab("LOC_Notifications", "BaseButtonBlue");
    auto requests = makeTab("LOC_Requests", "accordionBarInactive");
    tabs_ = std::make_unique<TabPair>(notifications, requests, centreX(), frameTop(), NOTIFICATIONS);
    addChild(notifications);
    addChild(requests);
    onTriggered(notifications, [this] { onTabPressed(NOTIFICATIONS); });
    onTriggered(requests, [this] { onTabPressed(REQUESTS); });

    list_ = drawListAndBg();
    auto rows = std::make_shared<engine::VerticalLayout>();
    rows->setGap(layout->relHeight(kRowGap));
    rows->setHorizontalAlign(engine::HorizontalAlign::Center);
    list_->setLayout(rows);
    // A starting choice; showList sets the factory again for the tab it shows.
    list_->setItemRendererFactory([] { return std::make_shared<NotificationItemRenderer>(); });

    // The bottom edge of the list's background, 25 + 60 = 85 percent. Each button is centred on
    // it, half over the background and half below.
    const double bottom = layout->relY(LIST_BG_RECT.y + LIST_BG_RECT.height);
    auto button = [&](const char* textId, const char* skin) {
        auto b = uiFactory->getDefaultButton(locale->getString(textId), kButtonW, kButtonH, true, {}, skin);
        b->setY(bottom - b->height() / 2);
        addChild(b);
        return b;
    };
    closeAll_ = button("LOC_CloseAll", "accordionBarInactive");
    // The left button ends at the centre line and the continue button starts there. Close-all and
    // accept-all share the left place, because setTabState shows one of them at a time.
    closeAll_->setX(centreX() - closeAll_->width());
    acceptAll_ = button("LOC_AcceptAll", "BaseButtonBlue");
    acceptAll_->setX(closeAll_->x());
    continue_ = button("LOC_Continue", "UnlockedCat");
    continue_->setX(centreX());
    onTriggered(closeAll_, [this] { sendSocial(SocialEvent::READ_ALL_NOTIF); });
    onTriggered(acceptAll_, [this] { sendSocial(SocialEvent::REQUEST_ACCEPT_ALL); });
    onTriggered(continue_, [this] { send(MainGameEvent::CLOSE_NOTIFICATION_WIN); });

    auto caption = [&](const char* textId, std::shared_ptr<engine::TextField>& field,
                       std::shared_ptr<engine::TextField>& shadow) {
        field = uiFactory->getTF(locale->getString(textId), 0, kCaptionW, kCaptionH, true, {}, "MyriadBold");
        field->setBold(true);
        // Centred by its margins: a box 80 wide starts at 10 percent, and one 9 high starts at
        // 45.5.
        field->setPosition(layout->relX((100 - kCaptionW) / 2), layout->relY((100 - kCaptionH) / 2));
        addChild(field);
        shadow = uiFactory->addShadow(*field);
        for (const auto& f : {field, shadow}) {
            // The captions lie over the list, so they must let touches through to it.
            f->setTouchable(false);
            FadeUtil::setShown(*f, 0);
        }
    };
    caption("LOC_NoNewReq", noRequests_, noRequestsShadow_);
    caption("LOC_NoNewNotif", noNotifications_, noNotificationsShadow_);
    // Sets the starting buttons: close-all shown and touchable, accept-all hidden.
    setTabState(NOTIFICATIONS);
    tabs_->select(NOTIFICATIONS, false);
}

// Reads tabs_, so it may be called after create and before releaseParts.
const std::shared_ptr<BaseButton>& NotificationWin::notificationsTab() const {
    return tabs_->left();
}

const std::shared_ptr<BaseButton>& NotificationWin::requestsTab() const {
    return tabs_->right();
}

void NotificationWin::setTabState(Tab tab) {
    if (!tabs_) return;
    // One press can lead here twice, first from onTabPressed and then from showList; a tab already
    // raised is not selected again.
    if (tabs_->active() != tab) tabs_->select(tab);
    const bool requests = tab == REQUESTS;
    FadeUtil::setShown(*closeAll_, requests ? 0 : 1);
    // Hiding and touch are set together for both buttons: they share one place, and the hidden one
    // must not take the other's taps.
    closeAll_->setTouchable(!requests);
    FadeUtil::setShown(*acceptAll_, requests ? 1 : 0);
    acceptAll_->setTouchable(requests);
}

void NotificationWin::onTabPressed(Tab tab) {
    // The buttons change at once, while the old rows and shown_ stay until showList receives the
    // new collection.
    setTabState(tab);
    send(tab == REQUESTS ? MainGameEvent::SHOW_REQUESTS : MainGameEvent::SHOW_NOTIFICATIONS);
}

void NotificationWin::setRequests(std::shared_ptr<engine::ListCollection> requests) {
    showList(REQUESTS, std::move(requests));
}

void NotificationWin::setNotifications(std::shared_ptr<engine::ListCollection> notifications) {
    showList(NOTIFICATIONS, std::move(notifications));
}

void NotificationWin::showList(Tab tab, std::shared_ptr<engine::ListCollection> items) {
    if (!list_) return;
    shown_ = tab;
    // The factory is set before the data, so the new collection's rows are made by the renderer
    // that fits them.
    if (tab == REQUESTS)
        list_->setItemRendererFactory([] { return std::make_shared<RequestListItemRenderer>(); });
    else
        list_->setItemRendererFactory([] { return std::make_shared<NotificationItemRenderer>(); });
    list_->setDataProvider(items);
    setTabState(tab);
    // A missing collection counts as an empty one.
    const bool empty = !items || items->empty();
    // The other tab's caption goes at once, whatever this list holds.
    showCaption(tab == REQUESTS ? noNotifications_ : noRequests_,
                tab == REQUESTS ? noNotificationsShadow_ : noRequestsShadow_, false);
    if (empty)
        showCaption(tab == REQUESTS ? noRequests_ : noNotifications_,
                    tab == REQUESTS ? noRequestsShadow_ : noNotificationsShadow_, true);
}

void NotificationWin::showCaption(const std::shared_ptr<engine::TextField>& caption,
                                  const std::shared_ptr<engine::TextField>& shadow, bool shown) {
    // Hiding is immediate, showing is a fade. The shadow stops at half strength so that it stays
    // fainter than its text.
    if (!shown) {
        FadeUtil::setShown(*caption, 0);
        FadeUtil::setShown(*shadow, 0);
        return;
    }
    FadeUtil::fadeTo(caption, CAPTION_FADE_TIME, 1);
    FadeUtil::fadeTo(shadow, CAPTION_FADE_TIME, 0.5);
}

void NotificationWin::onClosePressed() {
    send(MainGameEvent::CLOSE_NOTIFICATION_WIN);
}

void NotificationWin::sendSocial(const char* type) {
    if (!dispatcher) return;
    SocialEvent event(type);
    dispatcher->dispatchEvent(event);
}

void NotificationWin::destroy() {
    if (!isDestroyed()) close(CLOSE_TIME);
}

void NotificationWin::releaseParts() {
    // Clearing list_ and tabs_ also turns later calls of showList and setTabState into no-ops.
    list_.reset();
    tabs_.reset();
    closeAll_.reset();
    acceptAll_.reset();
    continue_.reset();
    noRequests_.reset();
    noRequestsShadow_.reset();
    noNotifications_.reset();
    noNotificationsShadow_.reset();
}

} // namespace game
