#include "engine/native/LocalIosStore.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/system/NativeAlert.hpp"

#include <memory>

namespace engine {
namespace {
constexpr int kBuyButton = 0;
}

LocalIosStore::LocalIosStore(std::map<std::string, std::string> prices, NativeAlert& alert)
    : prices_(std::move(prices)), alert_(alert) {}

std::string LocalIosStore::receiptFor(const std::string& productId) {
    return "local-receipt-" + productId;
}

std::string LocalIosStore::confirmText(const std::string& productId, const std::string& price) {
    return "Do you want to buy one " + productId + " for " + price + "?\n\n[Local store: nothing is charged]";
}

void LocalIosStore::loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) {
    ProductsResult result;
    result.ok = true;
    for (const std::string& id : productIds)
        if (auto price = prices_.find(id); price != prices_.end())
            result.products.push_back({id, price->second});
    Juggler::main().delayedCall(owner_, 0, [callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void LocalIosStore::answerLater(PurchaseCallback callback, PurchaseResult result) {
    Juggler::main().delayedCall(owner_, 0, [callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void LocalIosStore::purchase(const std::string& productId, PurchaseCallback callback) {
    auto price = prices_.find(productId);
    if (price == prices_.end())
        return answerLater(std::move(callback),
                           {false, productId, {}, {}, "the store does not sell " + productId});
    if (purchaseOpen_)
        return answerLater(std::move(callback), {false, productId, {}, {}, "a purchase is already open"});
    purchaseOpen_ = true;
    const std::string transactionId = "local-" + std::to_string(++transactions_);
    auto answer = std::make_shared<PurchaseCallback>(std::move(callback));
    Owner self(owner_);
    bool shown = alert_.show("Confirm Your In-App Purchase", confirmText(productId, price->second),
                             {"Buy", "Cancel"}, [this, self, answer, productId, transactionId](int button) {
                                 if (self.expired()) return; // the store has gone
                                 purchaseOpen_ = false;
                                 PurchaseResult result;
                                 result.productId = productId;
                                 result.transactionId = transactionId;
                                 if (button == kBuyButton) {
                                     result.ok = true;
                                     result.receipt = receiptFor(productId);
                                     unfinished_.insert(transactionId);
                                 } else {
                                     result.error = "cancelled";
                                 }
                                 if (*answer) (*answer)(result);
                             });
    if (!shown) {
        purchaseOpen_ = false;
        answerLater(std::move(*answer), {false, productId, {}, {}, "the purchase dialog could not be shown"});
    }
}

void LocalIosStore::finishTransaction(const std::string& transactionId) {
    unfinished_.erase(transactionId);
}

} // namespace engine
