#pragma once
#include "engine/core/OwnerToken.hpp"
#include "engine/native/IosStore.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

class NativeAlert;

// An iOS store for playing on the desktop. It sells the products whose price texts the deployment
// gives and asks for each purchase in a native alert: "Buy" completes it with a transaction id
// and a receipt of the form "local-receipt-<product id>", which the local game server's
// validation fixture accepts; "Cancel" (or closing the box) fails it, as does an alert that
// cannot be shown. One purchase at a time: a second one while the alert is open fails at once.
// Product details and refusals answer on the next frame, as a device's store answers later too.
//
//     LocalIosStore store({{"com.example.gold1", "$1.99"}}, alert);
class LocalIosStore : public IosStore {
public:
    // `prices`: the price text of each product id sold. `alert` must outlive the store.
    LocalIosStore(std::map<std::string, std::string> prices, NativeAlert& alert);

    bool isSupported() const override { return true; }
    bool isAvailable() const override { return true; }
    void setManualTransactionMode(bool manual) override { manualTransactions_ = manual; }
    void loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) override;
    void purchase(const std::string& productId, PurchaseCallback callback) override;
    void finishTransaction(const std::string& transactionId) override;

    static std::string receiptFor(const std::string& productId);
    // The alert's text for a purchase.
    static std::string confirmText(const std::string& productId, const std::string& price);

    bool manualTransactions() const { return manualTransactions_; }
    // Bought and not finished yet.
    const std::set<std::string>& unfinishedTransactions() const { return unfinished_; }
    bool purchaseOpen() const { return purchaseOpen_; }

private:
    void answerLater(PurchaseCallback callback, PurchaseResult result);

    std::map<std::string, std::string> prices_;
    NativeAlert& alert_;
    bool manualTransactions_ = false;
    bool purchaseOpen_ = false;
    std::uint64_t transactions_ = 0;
    std::set<std::string> unfinished_;
    OwnerToken owner_; // what it has scheduled ends with it
};

} // namespace engine
