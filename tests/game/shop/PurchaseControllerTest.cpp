#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/ConquestPlusWindow.hpp"
#include "game/views/windows/PurchaseWindow.hpp"
#include "tests/game/shop/ShopFixture.hpp"

#include <algorithm>
#include <filesystem>

using engine::AndroidBilling;
using engine::IosStore;
using game::MainGameEvent;
using game::PurchaseController;
using game::PurchasePackageVO;
using shop_test::json;
using Calls = std::vector<std::string>;

namespace {

const std::string kPrefix = "com.thanecraft.gold";

// Joins the prefix and the package id, so package 3 gets the prefix followed by 3. The store calls
// are compared with these names.
std::string storeId(int id) {
    return kPrefix + std::to_string(id);
}

class PurchaseControllerTest : public shop_test::ShopTest {
protected:
    // Package ids start at 1 and the list is in id order, so id 1 is at index 0. An id outside the
    // list makes at() throw.
    std::shared_ptr<PurchasePackageVO> package(int id) const { return purchases->packages().at(id - 1); }

    // The store's answer with products of the given package ids.
    static IosStore::ProductsResult products(std::vector<int> ids) {
        IosStore::ProductsResult result{true, {}, {}};
        // The price contains the id, for example €5,49 for package 5, so a price given to the
        // wrong package would show.
        for (int id : ids) result.products.push_back({storeId(id), "€" + std::to_string(id) + ",49"});
        return result;
    }
    // Holds one product, because Android is asked for one package at a time. Id 3 gives CHF 3.00.
    static AndroidBilling::DetailsResult details(int id) {
        return {true, {{storeId(id), "CHF " + std::to_string(id) + ".00"}}, {}};
    }
    static AndroidBilling::DetailsResult noDetails() { return {false, {}, "service unavailable"}; }

    // The store must be chosen before start(). With loadAll false the product request stays open
    // for the test to answer. The recorded calls are kept, so tests that compare calls after
    // loading clear them first.
    void startIos(bool loadAll = true) {
        useIos = true;
        start();
        if (loadAll) {
            ASSERT_TRUE(ios.answerProducts(products({1, 2, 3, 4, 5, 6})));
        }
    }
    // Billing has to report that it started before any details are asked for, and each details
    // answer triggers the next request, so the ids must be answered in order. After a full load
    // the recorded calls are cleared; with loadAll false they stay, so a test can check the start
    // itself.
    void startAndroid(bool loadAll = true) {
        useAndroid = true;
        start();
        ASSERT_TRUE(android.answerStart(true));
        if (!loadAll) return;
        for (int id = 1; id <= 6; ++id) ASSERT_TRUE(android.answerDetails(details(id)));
        android.calls.clear();
    }

    void buy(int id) { send(MainGameEvent::BUY_GOLD_REQ, package(id)); }

    // The form of the last request to a path once it has arrived, without "platform" and "os".
    json lastForm(const std::string& path) {
        std::vector<json> sent;
        until([&] {
            sent = requestsTo(path);
            return !sent.empty();
        });
        if (sent.empty()) return json();
        json form = sent.back()["form"];
        form.erase("platform");
        form.erase("os");
        return form;
    }
    // Counts what the server has received, so a refresh that is still on its way is not included.
    size_t userRefreshes() const { return requestsTo("users/info").size(); }

    // Gives null both when no window is active and when the active one is of another type.
    std::shared_ptr<game::AlertWindow> alertShown() const {
        return std::dynamic_pointer_cast<game::AlertWindow>(
            scene->container->get<game::WindowController>().activeWindow());
    }
    // Looks at the layer itself rather than at the controller, so a window that is still fading
    // out is counted.
    size_t shopWindowsOnLayer() const {
        return static_cast<size_t>(std::count_if(
            scene->mainLayer->children().begin(), scene->mainLayer->children().end(), [](const auto& child) {
                return std::dynamic_pointer_cast<game::PurchaseWindow>(child) != nullptr;
            }));
    }
};

TEST_F(PurchaseControllerTest, WithoutAStoreTheShopSaysTheProductsAreNotLoaded) {
    start();
    EXPECT_EQ(purchases->mode(), PurchaseController::MODE_NONE);
    EXPECT_EQ(purchases->packages().size(), 6u);
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    ASSERT_TRUE(alertShown());
    EXPECT_EQ(alertShown()->alertText, "LOC_ProductsNotLoaded");
    EXPECT_FALSE(purchases->purchaseWindow());
    // A purchase without a store must not leave a pending state behind, which would block later
    // ones.
    buy(1);
    EXPECT_FALSE(purchases->purchasePending());
}

TEST_F(PurchaseControllerTest, TheIosStorePricesAllSixPackagesInOneRequest) {
    startIos(false);
    EXPECT_EQ(purchases->mode(), PurchaseController::MODE_IOS);
    EXPECT_TRUE(ios.manualTransactions);
    EXPECT_EQ(ios.calls, (Calls{"products com.thanecraft.gold1,com.thanecraft.gold2,com.thanecraft.gold3,"
                                "com.thanecraft.gold4,com.thanecraft.gold5,com.thanecraft.gold6"}));
    EXPECT_EQ(package(4)->storeId, storeId(4));
    EXPECT_EQ(purchases->packageByStoreId(storeId(4)), package(4));

    // The store reports success but leaves out package 4. The five prices are still stored, yet
    // the products count as loaded once all six have arrived, so the shop answers with an alert.
    ASSERT_TRUE(ios.answerProducts(products({1, 2, 3, 5, 6})));
    EXPECT_FALSE(purchases->productDetailsLoaded()) << "five of six products";
    EXPECT_EQ(package(5)->localizedPrice, "€5,49");
    EXPECT_EQ(package(4)->localizedPrice, "");
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    EXPECT_TRUE(alertShown());
    EXPECT_FALSE(purchases->purchaseWindow());
    EXPECT_EQ(ios.pendingProducts(), 0u) << "no second request on iOS";
}

TEST_F(PurchaseControllerTest, TheShopOpensOnceAndClosesOnRequest) {
    startIos();
    ASSERT_TRUE(purchases->productDetailsLoaded());
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    // A second request while the shop is open must not add another window.
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    // Holding the old window keeps it alive after the controller lets go of it. Its closing state
    // can then be read, and the later comparison with the new window cannot be fooled by a reused
    // address.
    auto window = purchases->purchaseWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(shopWindowsOnLayer(), 1u);
    EXPECT_EQ(window->packages(), purchases->packages());
    EXPECT_FALSE(alertShown());

    send(MainGameEvent::REMOVE_PURCHASE_WIN);
    EXPECT_FALSE(purchases->purchaseWindow());
    EXPECT_TRUE(window->isClosing());
    // The controller forgets the window at once, but it stays on the layer until the fade-out is
    // over, so the clock goes slightly past that time.
    advance(game::PurchaseWindow::FADE_OUT_TIME + 0.05);
    EXPECT_EQ(shopWindowsOnLayer(), 0u);
    send(MainGameEvent::REMOVE_PURCHASE_WIN); // nothing open: nothing happens

    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    EXPECT_NE(purchases->purchaseWindow(), window);
    EXPECT_EQ(shopWindowsOnLayer(), 1u);
}

TEST_F(PurchaseControllerTest, AnIosPurchaseIsValidatedFinishedToldAndFollowedByAUserRefresh) {
    startIos();
    // Removes the product request from the start, so the list holds what the purchase causes.
    ios.calls.clear();
    buy(3);
    buy(4); // while the store's dialog runs
    EXPECT_EQ(ios.calls, (Calls{"purchase " + storeId(3)})) << "one purchase at a time";
    EXPECT_TRUE(purchases->purchasePending());

    // A plus sign in a form body is read as a space unless it is escaped, so this text shows
    // whether the form is encoded properly.
    const std::string receipt = "MIIT+yJKoZIhvcNAQcCoIIT/DCCE+gCAQEx==";
    ASSERT_TRUE(ios.answerPurchase({true, storeId(3), "t-1", receipt, {}}));
    // The purchase stops being pending when the store answers, before the server has validated
    // anything.
    EXPECT_FALSE(purchases->purchasePending());
    json form = lastForm("/payments/ios/validate");
    EXPECT_EQ(form, (json{{"productId", storeId(3)}, {"transactionId", "t-1"}, {"receipt", receipt}}))
        << "the receipt arrives intact, its '+' included";
    // The second call is the finish, which must wait for the server's reply; the first is the
    // purchase.
    ASSERT_TRUE(until([&] { return ios.calls.size() == 2; }));
    EXPECT_EQ(ios.calls.back(), "finish t-1");
    ASSERT_EQ(social.appEvents.size(), 1u);
    EXPECT_EQ(social.appEvents[0].name, "fb_mobile_purchase");
    EXPECT_EQ(social.appEvents[0].parameters, (std::map<std::string, std::string>{{"ContentID", "3"},
                                                                                  {"NumItems", "1300"},
                                                                                  {"Currency", "USD"},
                                                                                  {"ContentType", "GOLD"},
                                                                                  {"valueToSum", "9.99"}}));
    ASSERT_TRUE(until([&] { return userRefreshes() == 1; }));

    // The same package was ignored while the first purchase was running.
    buy(4);
    EXPECT_EQ(ios.calls.back(), "purchase " + storeId(4)) << "the next purchase may start";
}

// A picture of the shop as the player sees it, with the built art, for a person to look at
// (build/<preset>/shots/purchase-window.png).
TEST_F(PurchaseControllerTest, TheShopDrawsWithTheBuiltArt) {
    // Without the textures or a window there is nothing to draw, so the test is skipped and not
    // failed.
    if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
    std::string error;
    auto renderWindow = engine::RenderWindow::open({"shop", 960, 640, true, false}, &error);
    if (!renderWindow) GTEST_SKIP() << error;
    engine::FontTable::instance().loadTable(asset_paths::fontTable);
    startIos();
    ASSERT_TRUE(until([&] { return scene->locale().localeLoaded(); }));
    // The textures are loaded before the window is opened and the frame drawn, so the art is there
    // when it is needed.
    scene->store->enqueue(asset_paths::textures);
    scene->store->loadQueueNow();
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    // Moves to the end of the fade-in, so that the picture does not catch the shop half
    // transparent.
    advance(game::PurchaseWindow::FADE_IN_TIME);
    // The output size in pixels can differ from the requested 960 by 640, so the viewport follows
    // the real size.
    SDL_Point size = renderWindow->outputSize();
    scene->stage->setViewport(size.x, size.y);
    engine::Painter painter(renderWindow->renderer());
    scene->stage->drawFrame(painter);
    std::filesystem::path file =
        std::filesystem::path(asset_paths::root).parent_path() / "shots" / "purchase-window.png";
    std::filesystem::create_directories(file.parent_path());
    // The picture is taken before present(), because the contents of the back buffer are not
    // defined afterwards. An empty text means that no error occurred.
    EXPECT_EQ(renderWindow->renderer().screenshot(file.string()), "");
    renderWindow->renderer().present();
}

// One purchase of package 2 with its own transaction id, and what must follow from the server's
// reply to it.
struct ValidationCase {
    const char* name;
    std::string transactionId;
    Calls finished;           // what the store is told to finish
    std::string eventPackage; // ContentID of the app event, empty for none
    size_t refreshes;
};

TEST_F(PurchaseControllerTest, TheValidatedTransactionIsTheOneFinishedWhateverTheReplyNames) {
    startIos();
    // The finished transaction is the one that was sent, while the app event follows the package
    // in the reply: package 2 is bought, but the event names 5. A reply with an unknown package
    // still finishes and refreshes, without an event. A refused or lost validation does none of
    // these, so the transaction stays open.
    const std::vector<ValidationCase> cases = {
        {"the reply names another package and transaction", "t-other", {"finish t-other"}, "5", 1},
        {"the reply names no package of ours", "t-unknown", {"finish t-unknown"}, "", 1},
        {"the server refuses the receipt", "t-refused", {}, "", 0},
        {"the reply never arrives", "t-cut", {}, "", 0},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        ios.calls.clear();
        social.appEvents.clear();
        size_t refreshesBefore = userRefreshes();
        buy(2);
        ASSERT_TRUE(ios.answerPurchase({true, storeId(2), c.transactionId, "receipt", {}}));
        // Looks for this case's own id, because requests from the earlier cases are still in the
        // list.
        ASSERT_TRUE(until([&] {
            for (const json& r : requestsTo("/payments/ios/validate"))
                if (r["form"]["transactionId"] == c.transactionId) return true;
            return false;
        }));
        idle();
        // Skips the first recorded call, which is the purchase itself.
        Calls finished(ios.calls.begin() + 1, ios.calls.end());
        EXPECT_EQ(finished, c.finished);
        if (c.eventPackage.empty()) {
            EXPECT_TRUE(social.appEvents.empty());
        } else {
            ASSERT_EQ(social.appEvents.size(), 1u);
            EXPECT_EQ(social.appEvents[0].parameters["ContentID"], c.eventPackage);
            EXPECT_EQ(social.appEvents[0].parameters["valueToSum"], "49.99");
        }
        // Waits once more, so that a user refresh sent after the reply can reach the server before
        // it is counted.
        idle();
        EXPECT_EQ(userRefreshes() - refreshesBefore, c.refreshes);
        // Windows left open by one case must not affect the next.
        closeWindows();
    }
}

TEST_F(PurchaseControllerTest, AFailedIosPurchaseIsFinishedAtOnce) {
    startIos();
    ios.calls.clear();
    buy(1);
    // The answer is a failure but carries a transaction id, so there is something to finish. The
    // server has no part in it.
    ASSERT_TRUE(ios.answerPurchase({false, storeId(1), "t-9", {}, "cancelled"}));
    EXPECT_EQ(ios.calls, (Calls{"purchase " + storeId(1), "finish t-9"}));
    // Gives a wrongly sent validation time to arrive, as otherwise the empty list would prove
    // nothing.
    settle();
    EXPECT_TRUE(requestsTo("/payments/ios/validate").empty());
    EXPECT_FALSE(purchases->purchasePending());
}

TEST_F(PurchaseControllerTest, AndroidLoadsOnePackageAtATimeWithASharedRetryBudget) {
    startAndroid(false);
    EXPECT_EQ(android.calls, (Calls{"start " + billingKey, "details " + storeId(1)}));
    EXPECT_EQ(purchases->mode(), PurchaseController::MODE_ANDROID);
    ASSERT_TRUE(android.answerDetails(details(1)));
    ASSERT_TRUE(android.answerDetails(details(2)));
    // Each failure takes one from a budget that starts at 5, so two failures leave 3. The same
    // package is asked for again after each.
    ASSERT_TRUE(android.answerDetails(noDetails()));
    ASSERT_TRUE(android.answerDetails(noDetails()));
    EXPECT_EQ(purchases->retryBudget(), 3);
    ASSERT_TRUE(android.answerDetails(details(3)));
    // The products count as loaded after the sixth answer and not before.
    for (int id = 4; id <= 6; ++id) {
        EXPECT_FALSE(purchases->productDetailsLoaded());
        ASSERT_TRUE(android.answerDetails(details(id)));
    }
    EXPECT_TRUE(purchases->productDetailsLoaded());
    EXPECT_EQ(android.calls,
              (Calls{"start " + billingKey, "details " + storeId(1), "details " + storeId(2),
                     "details " + storeId(3), "details " + storeId(3), "details " + storeId(3),
                     "details " + storeId(4), "details " + storeId(5), "details " + storeId(6)}));
    EXPECT_EQ(package(3)->localizedPrice, "CHF 3.00");
    EXPECT_EQ(android.pendingDetails(), 0u);
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    EXPECT_TRUE(purchases->purchaseWindow());
}

TEST_F(PurchaseControllerTest, AndroidStopsWhenTheBudgetIsSpentAndALoginRestartsItWithoutRetries) {
    startAndroid(false);
    // The first request and four retries make five failures for package 1. The fifth brings the
    // budget to 0, and no further request is sent.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(android.answerDetails(noDetails())) << i;
    EXPECT_EQ(purchases->retryBudget(), 0);
    EXPECT_EQ(android.pendingDetails(), 0u) << "four retries, then the load stops";
    EXPECT_EQ(std::count(android.calls.begin(), android.calls.end(), "details " + storeId(1)), 5);
    send(MainGameEvent::SHOW_PURCHASE_WINDOW);
    EXPECT_TRUE(alertShown());

    android.calls.clear();
    send(MainGameEvent::LOGGED_IN_FACEBOOK);
    EXPECT_EQ(android.calls, (Calls{"inventory"}));
    // An inventory answer starts the load again if the details are incomplete and no load is
    // running. The budget is not refilled.
    ASSERT_TRUE(android.answerInventory({true, {}, {}}));
    EXPECT_EQ(android.calls.back(), "details " + storeId(1)) << "restarted from the first package";
    ASSERT_TRUE(android.answerDetails(details(1)));
    // With the budget at 0, the first failure ends the restarted load.
    ASSERT_TRUE(android.answerDetails(noDetails()));
    EXPECT_EQ(android.pendingDetails(), 0u) << "no retries left";
    EXPECT_FALSE(purchases->productDetailsLoaded());
}

TEST_F(PurchaseControllerTest, AnInventoryReloadDuringALoadLetsTheRunningLoadGoOn) {
    startAndroid(false);
    ASSERT_TRUE(android.answerDetails(details(1)));
    send(MainGameEvent::LOGGED_IN_FACEBOOK);
    // A request for package 2 is still open, so this answer must not start a second load beside
    // it; two loads would ask for the same packages twice.
    ASSERT_TRUE(android.answerInventory({true, {}, {}}));
    EXPECT_EQ(android.pendingDetails(), 1u) << "the request for the second package is still the only one";
    for (int id = 2; id <= 6; ++id) ASSERT_TRUE(android.answerDetails(details(id)));
    EXPECT_TRUE(purchases->productDetailsLoaded());
    EXPECT_EQ(android.pendingDetails(), 0u);
}

TEST_F(PurchaseControllerTest, AnAndroidPurchaseIsValidatedConsumedAndTheInventoryReadAgain) {
    startAndroid();
    buy(2);
    // Ignored, as the first purchase is still pending.
    buy(2);
    EXPECT_EQ(android.calls, (Calls{"purchase " + storeId(2)}));
    // The signature belongs to this exact text, so the data has to reach the server unchanged,
    // with its quotes, plus sign and slash.
    const std::string data =
        R"({"orderId":"o-1","productId":"com.thanecraft.gold2","purchaseToken":"a+b/c="})";
    ASSERT_TRUE(android.answerPurchase({true, {{storeId(2), "o-1", data, "sig+/=="}}, {}}));
    EXPECT_EQ(
        lastForm("/payments/google-play/validate"),
        (json{{"productId", storeId(2)}, {"orderId", "o-1"}, {"data", data}, {"signature", "sig+/=="}}));
    // The item is consumed after the server has accepted it. Consuming it earlier would lose the
    // proof of a purchase that has not been credited.
    ASSERT_TRUE(until([&] { return android.calls.size() == 2; }));
    EXPECT_EQ(android.calls.back(), "consume " + storeId(2));
    ASSERT_EQ(social.appEvents.size(), 1u);
    EXPECT_EQ(social.appEvents[0].parameters["NumItems"], "600");
    ASSERT_TRUE(until([&] { return userRefreshes() == 1; }));
    // The inventory is read again once the store confirms the consumption, not when it is
    // requested.
    ASSERT_TRUE(android.answerConsume(true));
    EXPECT_EQ(android.calls.back(), "inventory") << "read again once consumed";
    ASSERT_TRUE(android.answerInventory({true, {}, {}}));
    EXPECT_EQ(android.pendingDetails(), 0u) << "details are loaded: no restart";
}

TEST_F(PurchaseControllerTest, ARefusedAndroidValidationLeavesTheItemUnconsumedUntilTheNextLogin) {
    startAndroid();
    buy(6);
    ASSERT_TRUE(android.answerPurchase({true, {{storeId(6), "o-refused", "{}", "s"}}, {}}));
    // Called for its wait alone: the request must have arrived before the refusal can be checked.
    lastForm("/payments/google-play/validate");
    idle();
    EXPECT_EQ(android.calls, (Calls{"purchase " + storeId(6)}));
    EXPECT_TRUE(social.appEvents.empty());

    send(MainGameEvent::LOGGED_IN_FACEBOOK);
    // The store still lists the unconsumed item, so the login gives it another chance at
    // validation. Two items are owned, and just the first is sent.
    ASSERT_TRUE(android.answerInventory(
        {true, {{storeId(6), "o-other", "{}", "s"}, {storeId(1), "o-2", "{}", "s"}}, {}}));
    ASSERT_TRUE(until([&] { return requestsTo("/payments/google-play/validate").size() == 2; }));
    EXPECT_EQ(requestsTo("/payments/google-play/validate").back()["form"]["orderId"], "o-other")
        << "only the first owned purchase";
    // The three calls are the purchase, the inventory read at login and the consumption.
    ASSERT_TRUE(until([&] { return android.calls.size() == 3; }));
    EXPECT_EQ(android.calls.back(), "consume " + storeId(6));
}

TEST_F(PurchaseControllerTest, AFailedAndroidPurchaseReadsTheInventory) {
    startAndroid();
    buy(1);
    // A failed purchase goes on to read the inventory, so an item that is owned but not yet
    // consumed can still be found.
    ASSERT_TRUE(android.answerPurchase({false, {}, "user cancelled"}));
    EXPECT_EQ(android.calls, (Calls{"purchase " + storeId(1), "inventory"}));
    EXPECT_FALSE(purchases->purchasePending());
}

struct IosOutcome {
    const char* name;
    IosStore::PurchaseResult answer;
};

TEST_F(PurchaseControllerTest, EveryIosOutcomeEndsThePendingPurchase) {
    startIos();
    // The answers differ in what they carry: some failures have a transaction id, others have
    // none, and the last names no product at all. None of them may leave the purchase pending,
    // since that would block every later one.
    const std::vector<IosOutcome> outcomes = {
        {"validated", {true, storeId(2), "t-ok", "receipt", {}}},
        {"failed", {false, storeId(2), "t-failed", {}, "payment declined"}},
        {"cancelled", {false, storeId(2), {}, {}, "cancelled"}},
        {"refused by the server", {true, storeId(2), "t-refused", "receipt", {}}},
        {"validation never answered", {true, storeId(2), "t-cut", "receipt", {}}},
        {"no such product", {false, {}, {}, {}, "unknown product"}},
    };
    for (const IosOutcome& o : outcomes) {
        SCOPED_TRACE(o.name);
        buy(2);
        EXPECT_TRUE(purchases->purchasePending());
        ASSERT_TRUE(ios.answerPurchase(o.answer));
        EXPECT_FALSE(purchases->purchasePending());
        // Lets late calls, such as a finish after validation, happen before the list is cleared,
        // so they do not mix with the next purchase.
        idle();
        ios.calls.clear();
        buy(3);
        EXPECT_EQ(ios.calls, (Calls{"purchase " + storeId(3)})) << "the next purchase is taken";
        // Ends the purchase of package 3, so that the next round starts with nothing pending.
        ASSERT_TRUE(ios.answerPurchase({false, {}, {}, {}, "cancelled"}));
        closeWindows();
    }
}

struct AndroidOutcome {
    const char* name;
    AndroidBilling::PurchaseResult answer;
};

TEST_F(PurchaseControllerTest, EveryAndroidOutcomeEndsThePendingPurchase) {
    startAndroid();
    // The last row is a success with an empty list: there is nothing to validate, but the purchase
    // must still end.
    const std::vector<AndroidOutcome> outcomes = {
        {"validated", {true, {{storeId(2), "o-1", "{}", "s"}}, {}}},
        {"failed", {false, {}, "item unavailable"}},
        {"cancelled", {false, {}, "user cancelled"}},
        {"refused by the server", {true, {{storeId(2), "o-refused", "{}", "s"}}, {}}},
        {"nothing bought", {true, {}, {}}},
    };
    for (const AndroidOutcome& o : outcomes) {
        SCOPED_TRACE(o.name);
        buy(2);
        EXPECT_TRUE(purchases->purchasePending());
        ASSERT_TRUE(android.answerPurchase(o.answer));
        EXPECT_FALSE(purchases->purchasePending());
        // After the wait, the loop answers open consume and inventory requests until neither kind
        // is left. It has to repeat, because a confirmed consumption asks for the inventory again.
        idle();
        while (android.answerConsume(true) || android.answerInventory({true, {}, {}})) idle();
        android.calls.clear();
        buy(3);
        EXPECT_EQ(android.calls, (Calls{"purchase " + storeId(3)})) << "the next purchase is taken";
        ASSERT_TRUE(android.answerPurchase({false, {}, "user cancelled"}));
        // The cancelled purchase has asked for the inventory. Left unanswered, that request would
        // still be open in the next round.
        ASSERT_TRUE(android.answerInventory({true, {}, {}}));
        closeWindows();
    }
}

struct HeartsCase {
    const char* name;
    int hearts;
    std::int64_t gold;
    double lifePrice;
    bool bought;
};

TEST_F(PurchaseControllerTest, MissingHeartsAreBoughtWithGoldWhenThereIsEnough) {
    startIos();
    // The cost is the number of missing hearts times the price of one. With 2 of 5 hearts at 5
    // gold each it is 3 × 5 = 15, so 15 gold is enough and 14 is not. Full hearts cost 0 and the
    // request is still sent; no hearts at price 1 cost 5, which 0 gold cannot pay.
    const std::vector<HeartsCase> cases = {
        {"three missing, just enough", 2, 15, 5, true},
        {"three missing, one short", 2, 14, 5, false},
        {"none missing costs nothing", 5, 0, 5, true},
        {"no gold, all missing", 0, 0, 1, false},
    };
    for (const HeartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's list grows over all cases, so each one compares with its own starting
        // count.
        size_t before = requestsTo("/users/conquests/lives/add").size();
        gameModel->conquestLifePrice = c.lifePrice;
        userModel->setHearts(c.hearts);
        userModel->setMoney(c.gold, 0);
        send(MainGameEvent::BUY_HEARTS);
        idle();
        EXPECT_EQ(requestsTo("/users/conquests/lives/add").size() - before, c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(userModel->getHearts(), 5);
            // Subtracting the cost would leave 15 - 15 = 0 gold in the first case, so the expected
            // 80 is not a local calculation.
            EXPECT_EQ(userModel->localPlayer->gold, 80);
            EXPECT_FALSE(purchases->purchaseWindow());
        } else {
            EXPECT_EQ(userModel->getHearts(), c.hearts);
            EXPECT_EQ(userModel->localPlayer->gold, c.gold);
            EXPECT_TRUE(purchases->purchaseWindow()) << "the shop opens instead";
            // Closes the shop, so that a window from this case cannot be taken for one opened by
            // the next.
            send(MainGameEvent::REMOVE_PURCHASE_WIN);
        }
    }
}

TEST_F(PurchaseControllerTest, TheGetLivesWindowBuysTheMissingHeartsOrOpensTheShop) {
    startIos();
    gameModel->conquestLifePrice = 5;
    struct Case {
        const char* name;
        std::int64_t gold;
        bool bought;
    };
    for (const Case& c : {Case{"just enough gold", 15, true}, Case{"one gold short", 14, false}}) {
        SCOPED_TRACE(c.name);
        size_t before = requestsTo("/users/conquests/lives/add").size();
        userModel->setHearts(2);
        userModel->setMoney(c.gold, 0);
        // Takes the number of missing hearts, 5 - 2 = 3, and the price of one. That makes 15 gold,
        // which the first case has exactly and the second misses by one.
        auto window = std::make_shared<game::ConquestPlusWindow>(
            game::ConquestModel::MAX_HEARTS - userModel->getHearts(), 5);
        scene->windows().displayWindow(window);
        window->create(); // this scene has no small-window mediator
        // The fade-in is finished before the button is tapped.
        advance(game::ConquestPlusWindow::FADE_IN_TIME);
        engine::Rectangle b = window->buyButton->getBounds(nullptr);
        // Taps the middle of the button, so the purchase goes through real input handling and not
        // through a direct event.
        scene->tap(b.x + b.width / 2, b.y + b.height / 2);
        idle();
        EXPECT_EQ(requestsTo("/users/conquests/lives/add").size() - before, c.bought ? 1u : 0u);
        EXPECT_EQ(userModel->getHearts(), c.bought ? 5 : 2);
        EXPECT_EQ(purchases->purchaseWindow() != nullptr, !c.bought) << "the shop opens instead";
        // The window must be gone whether the hearts were bought or the shop was opened instead.
        advance(game::ConquestPlusWindow::FADE_OUT_TIME + 0.1);
        EXPECT_FALSE(scene->mainView->holds(window.get()));
        if (!c.bought) send(MainGameEvent::REMOVE_PURCHASE_WIN);
    }
}

TEST_F(PurchaseControllerTest, ARefusedOrMalformedHeartsReplyChangesNothing) {
    // The first reply is a refusal with an error code, the second looks like a success but has
    // text where a number of lives belongs.
    for (json reply :
         {json{{"data", nullptr}, {"errors", {{{"code", 5003}}}}}, json{{"data", {{"lives", "many"}}}}}) {
        SCOPED_TRACE(reply.dump());
        // Each reply needs its own server. The scene is dropped first, because it is the side that
        // uses the connection, and start() then builds a new one.
        scene.reset();
        server.reset();
        useServer(
            json::array({{{"method", "POST"}, {"path", "/users/conquests/lives/add"}, {"reply", reply}}}));
        start();
        gameModel->assetsLoaded = true;
        userModel->setHearts(3);
        userModel->setMoney(500, 0);
        send(MainGameEvent::BUY_HEARTS);
        // The new server has an empty list, so a count of one means that this purchase was really
        // sent. Without that check, unchanged hearts and gold would prove nothing.
        ASSERT_TRUE(until([&] { return requestsTo("/users/conquests/lives/add").size() == 1; }));
        idle();
        EXPECT_EQ(userModel->getHearts(), 3);
        EXPECT_EQ(userModel->localPlayer->gold, 500);
        EXPECT_TRUE(alertWindows().empty()) << "a refusal shows nothing";
    }
}

} // namespace
