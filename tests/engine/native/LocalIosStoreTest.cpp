/*
 * Tests a store that needs no real shop: its products and prices come from the list given to the
 * constructor, and a purchase is decided by the button pressed in a scripted alert. Product lists
 * arrive a frame after the request, so the tests advance the clock before they read them. The
 * fixture's buy() runs one purchase from request to answer.
 */
#include "engine/native/LocalIosStore.hpp"
#include "engine/core/Clock.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class LocalIosStoreTest : public ::testing::Test {
protected:
    Clock clock;
    // Members are built from top to bottom and destroyed in reverse, so the clock is current
    // before the store exists and the store goes before the alert it uses.
    Clock::MainScope useClock{clock};
    ScriptedNativeAlert alert;
    LocalIosStore store{{{"gold1", "$1.99"}, {"gold2", "4,99 €"}}, alert};

    // The button is an index into the alert's buttons, 0 for "Buy" and 1 for "Cancel"; a negative
    // one presses nothing, for purchases refused without an alert of their own. The callback
    // writes to locals, so it has to run before this method returns.
    IosStore::PurchaseResult buy(const std::string& id, int button) {
        IosStore::PurchaseResult result;
        bool answered = false;
        store.purchase(id, [&](const IosStore::PurchaseResult& r) {
            result = r;
            answered = true;
        });
        if (button >= 0) {
            EXPECT_TRUE(alert.press(button));
        }
        clock.advanceFrames(1);
        EXPECT_TRUE(answered);
        return result;
    }
};

} // namespace

TEST_F(LocalIosStoreTest, SellsTheProductsOfTheSettingsAtTheirPricesOnTheNextFrame) {
    EXPECT_TRUE(store.isSupported());
    EXPECT_TRUE(store.isAvailable());
    IosStore::ProductsResult products;
    store.loadProducts({"gold1", "gold2", "gold9"}, [&](const IosStore::ProductsResult& r) { products = r; });
    // Still the default value, which shows that the callback did not run inside loadProducts().
    EXPECT_FALSE(products.ok);
    clock.advanceFrames(1);
    ASSERT_TRUE(products.ok);
    ASSERT_EQ(products.products.size(), 2u); // the store does not sell gold9
    EXPECT_EQ(products.products[0].id, "gold1");
    EXPECT_EQ(products.products[0].localizedPrice, "$1.99");
    EXPECT_EQ(products.products[1].localizedPrice, "4,99 €");
}

TEST_F(LocalIosStoreTest, APurchaseIsConfirmedOrCancelledInAnAlert) {
    store.setManualTransactionMode(true);
    IosStore::PurchaseResult bought = buy("gold2", 0);
    ASSERT_TRUE(alert.history().size() == 1u);
    EXPECT_NE(alert.history()[0].message.find("4,99 €"), std::string::npos);
    EXPECT_EQ(alert.history()[0].buttons, (std::vector<std::string>{"Buy", "Cancel"}));
    ASSERT_TRUE(bought.ok) << bought.error;
    EXPECT_EQ(bought.productId, "gold2");
    EXPECT_EQ(bought.receipt, LocalIosStore::receiptFor("gold2"));
    EXPECT_FALSE(bought.transactionId.empty());
    // In manual mode a transaction stays in this list after its callback, until
    // finishTransaction() is called with its id.
    EXPECT_EQ(store.unfinishedTransactions().count(bought.transactionId), 1u);
    store.finishTransaction(bought.transactionId);
    EXPECT_TRUE(store.unfinishedTransactions().empty());

    IosStore::PurchaseResult cancelled = buy("gold1", 1);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_FALSE(cancelled.transactionId.empty()); // so that the app can finish it
    EXPECT_TRUE(cancelled.receipt.empty());
    EXPECT_NE(cancelled.transactionId, bought.transactionId);
}

TEST_F(LocalIosStoreTest, RefusesWhatItCannotSellOrShow) {
    EXPECT_FALSE(buy("gold9", -1).ok);
    EXPECT_TRUE(alert.history().empty());

    // One purchase at a time: a second while the alert is open is refused.
    bool firstAnswered = false;
    store.purchase("gold1", [&](const IosStore::PurchaseResult&) { firstAnswered = true; });
    EXPECT_FALSE(buy("gold2", -1).ok);
    EXPECT_EQ(alert.history().size(), 1u);
    ASSERT_TRUE(alert.press(0));
    // The refused second purchase leaves the first one's alert open and its callback waiting.
    // Pressing "Buy" answers it at once, with no frame in between.
    EXPECT_TRUE(firstAnswered);

    alert.setSupported(false);
    LocalIosStore silent({{"gold1", "$1.99"}}, alert);
    IosStore::PurchaseResult result;
    // Starts as true so that the false below can only come from the callback and not from the
    // default value.
    result.ok = true;
    silent.purchase("gold1", [&](const IosStore::PurchaseResult& r) { result = r; });
    clock.advanceFrames(1);
    EXPECT_FALSE(result.ok);
}
