/*
 * Operates the friend selector and the notification window by touch and checks both what they show
 * and which events they send. The fixture first supplies textures, texts and event recording; a
 * test then attaches a panel, calls its create, fills it with a list and lets the clock run. Lists
 * and records are shared pointers, so a tick made in a tile can be read from the test's own
 * record, and payloads are compared by identity. The panels only report presses, so the tests play
 * the controller's part and supply new lists themselves.
 */
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/TextInput.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/data/Notification.hpp"
#include "game/data/Request.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/list/FriendSelectorListItemRenderer.hpp"
#include "game/views/list/NotificationItemRenderer.hpp"
#include "game/views/list/RequestListItemRenderer.hpp"
#include "game/views/windows/FriendSelector.hpp"
#include "game/views/windows/NotificationWin.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using game::MainGameEvent;
using game::SocialEvent;

namespace {

// The friend selector and the notification centre on plain pictures, in the "mainView" layer,
// with the events they send recorded.
class SocialPanelsTest : public ::testing::Test {
protected:
    // Runs before a test attaches its panel, so pictures and texts are there when the panel builds
    // itself, and no event it sends goes unrecorded.
    SocialPanelsTest() {
        for (const char* id : {"char1", "char2", "char3", "char4"}) scene.ui.addTexture(id, 100, 120);
        for (const auto& [id, side] : std::initializer_list<std::pair<const char*, double>>{
                 {"close_button", 40}, {"ornament", 60}, {"checkBoxEmpty", 24}, {"checkBoxFilled", 24}})
            scene.ui.addTexture(id, side, side);
        scene.ui.addTexture("buttonStripes", 16, 16);
        for (const char* id : {"profileBg", "rankingsBackground", "categorySelectBg", "textInputBg",
                               "BaseButtonBlue", "BaseButtonDisabled", "accordionBarInactive", "UnlockedCat",
                               "categoryActive", "accordionContentBg"}) {
            // A stretchable picture must be larger than its inner grid or no borders remain. The
            // left border is grid.x wide and the right one grid.x + 2: with x = 10 and width = 4
            // the texture is 26 wide, leaving 10 and 12. Height works the same way.
            engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
            scene.ui.addTexture(id, 2 * grid.x + grid.width + 2, 2 * grid.y + grid.height + 2);
        }
        // The leading spaces matter, because the rows join these pieces to a name: "Aldric" + "
        // asks for" + " a life".
        game::LocaleController::Table table;
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LOC_AskForLives", "Ask for lives"},
                 {"LOC_AllFriends", "All friends"},
                 {"LOC_GameFriends", "Friends in the game"},
                 {"LOC_Search", "Search"},
                 {"LOC_AsksFor", " asks for"},
                 {"LOC_Life", " a life"},
                 {"LOC_Life_given", " gave you a life"},
                 {"LOC_NotifInvitedBy", " invited you"},
                 {"LOC_NoNewReq", "There are no new requests."},
                 {"LOC_NoNewNotif", "There are no new notifications."}})
            table[id].text = text;
        scene.ui.locale().setTexts("en", table);
        scene.record({MainGameEvent::APPLY_REQUEST_FRIEND_FILTER, MainGameEvent::APPLY_REQUEST_NAME_FILTER,
                      MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST,
                      MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN,
                      MainGameEvent::CLOSE_NOTIFICATION_WIN, MainGameEvent::SHOW_REQUESTS,
                      MainGameEvent::SHOW_NOTIFICATIONS, SocialEvent::REQUEST_ACCEPT,
                      SocialEvent::REQUEST_CANCEL, SocialEvent::REQUEST_ACCEPT_ALL, SocialEvent::READ_NOTIF,
                      SocialEvent::READ_ALL_NOTIF});
        // The social events carry their records in fields of their own.
        for (const char* type :
             {SocialEvent::REQUEST_ACCEPT, SocialEvent::REQUEST_CANCEL, SocialEvent::READ_NOTIF})
            scene.listening.push_back(scene.ui.dispatcher().addEventListener(type, [this](engine::Event& e) {
                // Accepting and cancelling feed the same vector, so a request that is answered
                // twice appears in it twice. The null checks let one listener serve both kinds of
                // record.
                if (auto* social = dynamic_cast<SocialEvent*>(&e)) {
                    if (social->request) answeredRequests.push_back(social->request);
                    if (social->notification) readNotifications.push_back(social->notification);
                }
            }));
    }

    // The facebookId follows the name, so "Aldric" becomes "fb-Aldric" and friends with different
    // names have different ids.
    static std::shared_ptr<game::ShortPlayerInfo> friendNamed(const std::string& name) {
        auto info = std::make_shared<game::ShortPlayerInfo>();
        info->name = name;
        info->facebookId = "fb-" + name;
        info->canRequestLife = true;
        return info;
    }
    // Wraps the records in their given order. The items share the pointers with the caller, which
    // is how a test sees what a tile writes into a record.
    static std::shared_ptr<engine::ListCollection>
    listOf(std::vector<std::shared_ptr<game::ShortPlayerInfo>> rows) {
        std::vector<engine::ListItem> items;
        for (auto& row : rows) items.emplace_back(row);
        return std::make_shared<engine::ListCollection>(std::move(items));
    }
    // Only puts the panel into its layer. The test must still call create, whose arguments differ
    // between the two panels.
    template <class Panel>
    std::shared_ptr<Panel> attach() {
        auto panel = std::make_shared<Panel>();
        scene.ui.mainView->addView(panel);
        return panel;
    }
    // Yields null when the renderer at that index is not a Row, so callers assert the result
    // before they use it. This also proves which renderer class the list is using.
    template <class Row>
    std::shared_ptr<Row> row(const engine::List& list, size_t index) {
        return std::dynamic_pointer_cast<Row>(list.rendererAt(index));
    }
    // A tab shows above the frame only.
    void tapTab(const engine::DisplayObject& tab) {
        // Taps a fifth of the way down: a tab at y = 100 that is 50 high is hit at 110, where its
        // centre at 125 could already be covered by the frame.
        engine::Rectangle b = tab.getBounds(nullptr);
        scene.ui.tap(b.x + b.width / 2, b.y + b.height * 0.2);
    }
    // Searches from the newest event backwards, so repeated events of one type give the latest
    // payload. Null means that the type has not been sent, which the tests also use as a check.
    const hometest::HomeScene::Sent* last(const std::string& type) const {
        for (auto it = scene.sent.rbegin(); it != scene.sent.rend(); ++it)
            if (it->type == type) return &*it;
        return nullptr;
    }

    hometest::HomeScene scene;
    std::vector<std::shared_ptr<game::Request>> answeredRequests;
    std::vector<std::shared_ptr<game::Notification>> readNotifications;
};

TEST_F(SocialPanelsTest, TheFriendSelectorReportsItsTabsSearchSelectAllAndSend) {
    auto selector = attach<game::FriendSelector>();
    // With false the selector opens on the game friends, which is tab 1; the tab for all friends
    // is tab 0.
    selector->create(false); // the game friends were chosen last time
    auto friends = listOf({friendNamed("Aldric"), friendNamed("Brenna")});
    selector->setFriends(friends);
    scene.ui.advance(1);
    EXPECT_EQ(selector->activeTab(), 1);
    // The y axis points down, so the smaller y is the higher tab.
    EXPECT_LT(selector->gameFriendsTab()->y(), selector->allFriendsTab()->y())
        << "the chosen tab stands raised";

    // A tab: its filter, the search emptied; pressed again, the same tab's filter again.
    engine::TextInput& search = *selector->searchField();
    // An untouched field reports its prompt as its text. Once a tab has been pressed it is really
    // empty, which is why the later checks expect "" and not "Search".
    EXPECT_EQ(search.text(), "Search");
    tapTab(*selector->allFriendsTab());
    scene.ui.advance(0.4);
    ASSERT_TRUE(last(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER));
    // The payload is true for all friends and false for the game friends, the same meaning as the
    // argument of create.
    EXPECT_TRUE(std::any_cast<bool>(last(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER)->data));
    EXPECT_EQ(selector->activeTab(), 0);
    EXPECT_EQ(search.text(), "");
    tapTab(*selector->gameFriendsTab());
    EXPECT_FALSE(std::any_cast<bool>(last(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER)->data));

    // The search goes out on enter only, with what was typed.
    scene.tapCentreOf(search);
    // The field must have the focus from the tap before it takes text. The "ë" takes more than one
    // byte in UTF-8, so the comparison also shows that such letters arrive whole.
    search.insertText("brë");
    EXPECT_FALSE(last(MainGameEvent::APPLY_REQUEST_NAME_FILTER));
    search.pressKey(SDLK_RETURN);
    ASSERT_TRUE(last(MainGameEvent::APPLY_REQUEST_NAME_FILTER));
    EXPECT_EQ(std::any_cast<std::string>(last(MainGameEvent::APPLY_REQUEST_NAME_FILTER)->data), "brë");

    // Select all: its state, and the search emptied again.
    scene.tapCentreOf(*selector->selectAllBox());
    ASSERT_TRUE(last(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST));
    // The payload is the state after the tap, so the first tap sends true and the second false.
    EXPECT_TRUE(std::any_cast<bool>(last(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST)->data));
    EXPECT_EQ(search.text(), "");
    scene.tapCentreOf(*selector->selectAllBox());
    EXPECT_FALSE(std::any_cast<bool>(last(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST)->data));

    // Send: the list shown; close: the social panels' close.
    scene.tapCentreOf(*selector->sendButton());
    ASSERT_TRUE(last(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST));
    // Compares pointers: the event must carry the very collection given to setFriends and not a
    // copy, since the ticks live in its records.
    EXPECT_EQ(std::any_cast<std::shared_ptr<engine::ListCollection>>(
                  last(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST)->data),
              friends);
    scene.tapCentreOf(*selector->closeButton());
    EXPECT_EQ(scene.count(MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN), 1);
}

// The ticks are kept in the friends' records and the tiles only mirror them. The test checks both
// directions: from a tap to the record, and from a changed record back to the tile.
TEST_F(SocialPanelsTest, ATapTicksAFriendInItsRecordADragDoesNotAndEveryTileRedrawsForANewList) {
    auto selector = attach<game::FriendSelector>();
    selector->create(true);
    auto aldric = friendNamed("Aldric"), brenna = friendNamed("Brenna");
    auto friends = listOf({aldric, brenna});
    selector->setFriends(friends);
    scene.ui.advance(1);
    // Both tiles are fetched once and used again after the second setFriends, so the test relies
    // on the list keeping these renderers for the same indexes.
    auto first = row<game::FriendSelectorListItemRenderer>(*selector->list(), 0);
    auto second = row<game::FriendSelectorListItemRenderer>(*selector->list(), 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->nameTF->text(), "Aldric");

    scene.tapCentreOf(*first->nameTF); // the name lets the touch through to the tile
    EXPECT_TRUE(aldric->selected);
    EXPECT_TRUE(first->checkBox->isSelected());
    engine::Point c = hometest::HomeScene::centreOf(*second);
    scene.ui.press(c.x, c.y);
    scene.ui.move(c.x + 30, c.y);
    scene.ui.release(c.x + 30, c.y);
    EXPECT_FALSE(brenna->selected) << "a drag ticks nothing";

    // The controller ticks the whole tab and sends the same records: the tiles show it.
    brenna->selected = true;
    // Both flags are now the reverse of what the tiles show, so a tile that failed to redraw would
    // be caught. The collection is the same object as before; the selector must refresh even
    // though neither the pointer nor the length has changed.
    aldric->selected = false;
    selector->setFriends(friends);
    scene.ui.advance(0.1);
    EXPECT_FALSE(first->checkBox->isSelected());
    EXPECT_TRUE(second->checkBox->isSelected());
    EXPECT_TRUE(scene.sent.empty()) << "ticking sends nothing";
}

// Follows the two characters through their staggered entrance, then closes the panel and checks
// that presses are ignored from the moment close is called.
TEST_F(SocialPanelsTest, TheCharactersRiseFromBehindTheFrameAndAClosingPanelTakesNoTouchesThenLeaves) {
    auto selector = attach<game::FriendSelector>();
    selector->create(true);
    const auto& vp = scene.ui.layout().visVP;
    const double frameTop = scene.ui.layout().relY(25);
    engine::Image& left = *selector->leftChar();
    engine::Image& right = *selector->rightChar();
    // Before time passes, the tops of both characters are level with the frame's top edge. They
    // stand flush with the sides of the visible area, the right one by its right edge.
    EXPECT_DOUBLE_EQ(left.y(), frameTop);
    EXPECT_DOUBLE_EQ(left.x(), vp.x);
    EXPECT_DOUBLE_EQ(right.x() + right.width(), vp.x + vp.width);
    scene.ui.advance(0.9);
    // A risen character stands with 80 percent of its height above the frame: one 100 high would
    // have its top 80 above the edge.
    EXPECT_NEAR(left.y(), frameTop - 0.8 * left.height(), 1e-6);
    EXPECT_DOUBLE_EQ(right.y(), frameTop) << "the right one rises later";
    // The total is now 0.9 + 0.7 = 1.6 seconds, enough for the right character to finish as well.
    scene.ui.advance(0.7);
    EXPECT_NEAR(right.y(), frameTop - 0.8 * right.height(), 1e-6);
    // Children with a higher index are drawn later, so the list covers the lower part of the
    // character.
    EXPECT_GT(selector->childIndex(selector->list().get()), selector->childIndex(&left))
        << "the list's frame lies over the characters";

    bool done = false;
    // The callback writes to a local by reference, so the fade has to finish before the test
    // returns; 0.25 seconds is enough for a fade of 0.2.
    selector->close(0.2, [&] { done = true; });
    scene.tapCentreOf(*selector->sendButton());
    scene.tapCentreOf(*selector->closeButton());
    EXPECT_TRUE(scene.sent.empty()) << "no press counts while it fades";
    scene.ui.advance(0.25);
    EXPECT_TRUE(done);
    // The callback alone is not enough: the panel must also be destroyed, have no parent and leave
    // the main layer empty.
    EXPECT_TRUE(selector->isDestroyed());
    EXPECT_FALSE(selector->parent());
    EXPECT_TRUE(scene.ui.mainLayer->children().empty());
}

// Walks one window through both tabs. Filling a tab and choosing it are separate steps: a tap on a
// tab changes the buttons and sends an event, while the rows come from setRequests and
// setNotifications, called here by the test.
TEST_F(SocialPanelsTest, TheNotificationCentreSwapsRowsButtonsAndCaptionsWithItsTab) {
    auto win = attach<game::NotificationWin>();
    win->create();
    auto request = std::make_shared<game::Request>();
    request->id = "r1";
    request->from = "Aldric";
    auto requests =
        std::make_shared<engine::ListCollection>(std::vector<engine::ListItem>{engine::ListItem(request)});
    auto gift = std::make_shared<game::Notification>(), odd = std::make_shared<game::Notification>();
    gift->id = "n1";
    gift->type = "life_given";
    gift->from = "Brenna";
    // This type has no text in the table, to show that the row falls back to the sender's name.
    odd->type = "something_new";
    odd->from = "Corwin";
    auto notifications = std::make_shared<engine::ListCollection>(
        std::vector<engine::ListItem>{engine::ListItem(gift), engine::ListItem(odd)});

    win->setRequests(requests);
    scene.ui.advance(1);
    EXPECT_EQ(win->shownTab(), game::NotificationWin::REQUESTS);
    // Just one of the two buttons for the whole list is visible at a time: accept all with the
    // requests, close all with the notifications.
    EXPECT_TRUE(hometest::HomeScene::shown(*win->acceptAllButton()));
    EXPECT_FALSE(win->closeAllButton()->visible());
    EXPECT_LT(win->requestsTab()->y(), win->notificationsTab()->y());
    auto asking = row<game::RequestListItemRenderer>(*win->list(), 0);
    ASSERT_TRUE(asking);
    EXPECT_EQ(asking->textTF->text(), "Aldric asks for a life");
    // The row stays after it has been answered, since it only reports the press. Accept and cancel
    // can therefore be tried on the same row, and the request is expected twice.
    scene.tapCentreOf(*asking->okButton);
    scene.tapCentreOf(*asking->cancelButton);
    EXPECT_EQ(scene.count(SocialEvent::REQUEST_ACCEPT), 1);
    EXPECT_EQ(scene.count(SocialEvent::REQUEST_CANCEL), 1);
    EXPECT_EQ(answeredRequests, (std::vector<std::shared_ptr<game::Request>>{request, request}));
    scene.tapCentreOf(*win->acceptAllButton());
    EXPECT_EQ(scene.count(SocialEvent::REQUEST_ACCEPT_ALL), 1);

    // The other tab: its state at once, its event; the list is the mediator's to fill.
    tapTab(*win->notificationsTab());
    // Checked without advancing the clock, so the event and the exchange of buttons must happen
    // within the tap itself.
    EXPECT_EQ(scene.count(MainGameEvent::SHOW_NOTIFICATIONS), 1);
    EXPECT_TRUE(hometest::HomeScene::shown(*win->closeAllButton()));
    EXPECT_FALSE(win->acceptAllButton()->visible());
    win->setNotifications(notifications);
    scene.ui.advance(0.5);
    // The same list now builds notification rows; the casts would give null if it still used the
    // request renderer.
    auto given = row<game::NotificationItemRenderer>(*win->list(), 0);
    auto unknown = row<game::NotificationItemRenderer>(*win->list(), 1);
    ASSERT_TRUE(given && unknown);
    EXPECT_EQ(given->textTF->text(), "Brenna gave you a life");
    EXPECT_EQ(unknown->textTF->text(), "Corwin") << "a type without words shows the name alone";
    scene.tapCentreOf(*given->closeButton);
    EXPECT_EQ(readNotifications, (std::vector<std::shared_ptr<game::Notification>>{gift}));
    scene.tapCentreOf(*win->closeAllButton());
    EXPECT_EQ(scene.count(SocialEvent::READ_ALL_NOTIF), 1);

    // A tab filled with an empty list shows its caption; the other tab's goes at once.
    EXPECT_FALSE(win->noRequestsCaption()->visible());
    // The notifications are on show at this point, and handing over an empty request list brings
    // up the caption for requests.
    win->setRequests(std::make_shared<engine::ListCollection>());
    scene.ui.advance(0.3);
    EXPECT_TRUE(hometest::HomeScene::shown(*win->noRequestsCaption()));
    win->setNotifications(std::make_shared<engine::ListCollection>());
    // The old caption must be gone before the clock moves, so the two captions never overlap while
    // the new one comes in.
    EXPECT_FALSE(win->noRequestsCaption()->visible());
    scene.ui.advance(0.3);
    EXPECT_TRUE(hometest::HomeScene::shown(*win->noNotificationsCaption()));

    scene.tapCentreOf(*win->continueButton());
    scene.tapCentreOf(*win->closeButton());
    // Continue and close send the same event, hence two. The window is still there after the first
    // press because it waits to be destroyed from outside.
    EXPECT_EQ(scene.count(MainGameEvent::CLOSE_NOTIFICATION_WIN), 2);
    // Its destroy is a fade of half a second, then it leaves its layer.
    win->destroy();
    // Touches are cut off at once, though the window stays in its layer during the fade: at 0.3
    // seconds it still has a parent, at 0.6 the half second is over.
    EXPECT_FALSE(win->touchable());
    scene.ui.advance(0.3);
    EXPECT_TRUE(win->parent());
    scene.ui.advance(0.3);
    EXPECT_FALSE(win->parent());
    EXPECT_TRUE(win->isDestroyed());
}

} // namespace
