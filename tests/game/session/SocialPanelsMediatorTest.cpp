#include "tests/game/session/SessionFixture.hpp"

#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/TextInput.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/list/FriendSelectorListItemRenderer.hpp"
#include "game/views/list/RequestListItemRenderer.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/RankingsScreen.hpp"
#include "game/views/windows/FriendSelector.hpp"
#include "game/views/windows/NotificationWin.hpp"

#include <SDL_keycode.h>

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;

namespace {

// The friend selector and the notification centre with their mediators, home's, the real social
// controller and a player signed in through the (fake) social network, against the local game
// server's default and social fixtures.
class SocialPanelsMediatorTest : public SessionTest {
protected:
    void signIn() {
        withSocial = true;
        withHome = true;
        withPanels = true;
        useServer(json::array(), json::array(), {"social.json", "home.json"});
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone(); }));
        settle();
        gameModel->assetsLoaded = true;
        comm->facebookLogin();
        ASSERT_TRUE(social.finishLogin(true));
        ASSERT_TRUE(social.answerProfile({true, {{"local-1001", "Robin Local"}}, ""}));
        ASSERT_TRUE(until([&] { return count(MainGameEvent::LOGGED_IN_FACEBOOK) == 1; }));
        ASSERT_TRUE(until([&] { return battleModel->friendsLoaded; }));
        settle();
    }
    void send(const std::string& type) {
        MainGameEvent event(type);
        dispatcher().dispatchEvent(event);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            settle(0.02);
            advance(0.1);
        }
        settle();
    }
    template <class Panel>
    std::shared_ptr<Panel> panelIn(engine::Sprite& layer) {
        for (const auto& child : layer.children())
            if (auto panel = std::dynamic_pointer_cast<Panel>(child)) return panel;
        return nullptr;
    }
    void tap(const engine::DisplayObject& o, double down = 0.5) {
        engine::Rectangle b = o.getBounds(nullptr);
        scene->tap(b.x + b.width / 2, b.y + b.height * down);
    }
    void tapTab(const engine::DisplayObject& tab) { tap(tab, 0.2); } // above the frame
    std::vector<json> requests(const std::string& path) const {
        std::vector<json> out;
        for (const json& r : actions())
            if (r["path"] == path) out.push_back(r);
        return out;
    }
    // The friends a list shows, by name.
    static std::vector<std::string> names(const engine::List& list) {
        std::vector<std::string> out;
        if (list.dataProvider())
            for (const auto& item : list.dataProvider()->items())
                out.push_back(item.as<game::ShortPlayerInfo>()->name);
        return out;
    }
};

TEST_F(SocialPanelsMediatorTest, TheSelectorsTabsSearchAndTicksDecideWhoIsAskedForALife) {
    signIn();
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    auto selector = panelIn<game::FriendSelector>(*scene->mainLayer);
    ASSERT_TRUE(selector);
    run(1.5);
    // All askable friends first (Ёлка Жукова may not be asked), in the friends list's order.
    EXPECT_EQ(names(*selector->list()),
              (std::vector<std::string>{"Aldric Vane", "Brenna Holt", "Corwin Ashe", "Élodie Marchand"}));

    tapTab(*selector->gameFriendsTab());
    run(0.5);
    EXPECT_EQ(names(*selector->list()), (std::vector<std::string>{"Aldric Vane", "Brenna Holt"}));
    // A search for capitals finds the small letters, beyond ASCII too.
    tapTab(*selector->allFriendsTab());
    tap(*selector->searchField());
    selector->searchField()->insertText("ÉLODIE");
    selector->searchField()->pressKey(SDLK_RETURN);
    run(0.3);
    EXPECT_EQ(names(*selector->list()), (std::vector<std::string>{"Élodie Marchand"}));
    auto tile =
        std::dynamic_pointer_cast<game::FriendSelectorListItemRenderer>(selector->list()->rendererAt(0));
    ASSERT_TRUE(tile);
    tap(*tile);
    EXPECT_TRUE(tile->record()->selected);

    // The game friends' tab ticked whole, then the all-friends tab searched for Brenna: only the
    // friends shown and ticked are asked, Élodie stays ticked for later.
    tapTab(*selector->gameFriendsTab());
    run(0.3);
    tap(*selector->selectAllBox());
    run(0.3);
    tapTab(*selector->allFriendsTab());
    tap(*selector->searchField());
    selector->searchField()->insertText("brenna");
    selector->searchField()->pressKey(SDLK_RETURN);
    run(0.3);
    ASSERT_EQ(names(*selector->list()), (std::vector<std::string>{"Brenna Holt"}));
    tap(*selector->sendButton());
    ASSERT_EQ(social.dialogs.size(), 1u);
    EXPECT_EQ(social.dialogs[0].recipients, "local-3002");
    ASSERT_TRUE(social.finishDialog(engine::SocialNetwork::DialogResult::Finished));
    ASSERT_TRUE(until([&] { return !requests("/users/requests/life").empty(); }));
    EXPECT_EQ(requests("/users/requests/life")[0]["form"]["facebook_ids[0]"], "local-3002");
    EXPECT_FALSE(requests("/users/requests/life")[0]["form"].contains("facebook_ids[1]"));

    // Sending closes the panel: a fade of 0.2 s, then it is gone from its layer.
    EXPECT_FALSE(selector->touchable());
    run(0.3);
    EXPECT_FALSE(selector->parent());
    EXPECT_FALSE(panelIn<game::FriendSelector>(*scene->mainLayer));

    // Opened again: the tab chosen last, Élodie still ticked, Brenna no longer askable.
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    selector = panelIn<game::FriendSelector>(*scene->mainLayer);
    ASSERT_TRUE(selector);
    run(1.5);
    EXPECT_EQ(selector->activeTab(), 0);
    EXPECT_EQ(names(*selector->list()),
              (std::vector<std::string>{"Aldric Vane", "Corwin Ashe", "Élodie Marchand"}));
    for (size_t i = 0; i < 3; ++i) {
        auto row =
            std::dynamic_pointer_cast<game::FriendSelectorListItemRenderer>(selector->list()->rendererAt(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->checkBox->isSelected(), row->record()->name != "Corwin Ashe") << row->record()->name;
    }
    tap(*selector->closeButton());
    run(0.3);
    EXPECT_FALSE(panelIn<game::FriendSelector>(*scene->mainLayer));
    EXPECT_EQ(social.dialogs.size(), 1u) << "closing sends nothing";
}

TEST_F(SocialPanelsMediatorTest, TheNotificationCentreOpensOverHomeAndAnswersOneRequestOrAll) {
    signIn();
    navigate<game::HomeScreen>();
    ASSERT_TRUE(until([&] { return socialModel->initLoad; }));
    run(1);
    auto win = panelIn<game::NotificationWin>(*scene->tooltipLayer);
    ASSERT_TRUE(win) << "0.7 s after the reply, over home";
    EXPECT_EQ(win->shownTab(), game::NotificationWin::REQUESTS) << "requests first";
    EXPECT_FALSE(socialModel->notificationsShown);
    run(0.5);

    auto first = std::dynamic_pointer_cast<game::RequestListItemRenderer>(win->list()->rendererAt(0));
    ASSERT_TRUE(first);
    tap(*first->okButton);
    ASSERT_TRUE(until([&] { return !requests("/users/requests/accept").empty(); }));
    EXPECT_EQ(requests("/users/requests/accept")[0]["form"]["ids[0]"], "r1");
    EXPECT_EQ(socialModel->requests->length(), 1u) << "the row left the list";

    // The notifications tab and back; a second offer while it is open changes nothing.
    tapTab(*win->notificationsTab());
    EXPECT_TRUE(socialModel->notificationsShown);
    EXPECT_EQ(win->list()->dataProvider(), socialModel->notifications);
    send(MainGameEvent::SHOW_NOTIFICATION_WINDOW);
    EXPECT_EQ(panelIn<game::NotificationWin>(*scene->tooltipLayer), win);
    tapTab(*win->requestsTab());
    EXPECT_EQ(win->list()->dataProvider(), socialModel->requests);

    // Accept all: the other request, one post, and the centre closes though notifications remain.
    tap(*win->acceptAllButton());
    ASSERT_TRUE(until([&] { return requests("/users/requests/accept").size() == 2; }));
    EXPECT_EQ(requests("/users/requests/accept")[1]["form"]["ids[0]"], "r2");
    EXPECT_FALSE(socialModel->notifications->empty());
    EXPECT_TRUE(requests("/users/notifications/read").empty());
    run(0.6);
    EXPECT_FALSE(panelIn<game::NotificationWin>(*scene->tooltipLayer));

    // Within the cool-down a user update loads nothing more; after it, the next one does.
    const std::size_t loads = requests("/users/notifications").size();
    send(MainGameEvent::USER_MODEL_UPDATED);
    settle();
    EXPECT_EQ(requests("/users/notifications").size(), loads);
    // The user polling's own updates may start a load as soon as the cool-down ends, depending
    // on when their replies come: at least one more, not exactly one.
    advance(game::SocialModel::NOTIF_COOLDOWN);
    send(MainGameEvent::USER_MODEL_UPDATED);
    ASSERT_TRUE(until([&] { return requests("/users/notifications").size() > loads; }));
}

TEST_F(SocialPanelsMediatorTest, AnOfferThatComesWhenHomeHasGoneOpensNothing) {
    signIn();
    navigate<game::HomeScreen>();
    ASSERT_TRUE(until([&] { return socialModel->initLoad; }));
    advance(0.2);
    ASSERT_TRUE(homeMediator->homeScreen());
    // The player leaves home within the 0.7 s before the offer.
    navigate<game::RankingsScreen>();
    advance(0.2);
    ASSERT_TRUE(navigation->currentView().is<game::RankingsScreen>());
    run(1.5);
    EXPECT_EQ(count(MainGameEvent::SHOW_NOTIFICATION_WINDOW), 1);
    EXPECT_FALSE(panelIn<game::NotificationWin>(*scene->tooltipLayer));
}

} // namespace
