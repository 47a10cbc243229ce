#pragma once
#include "engine/native/IosStore.hpp"

#include <deque>

namespace engine {

// An iOS store for tests: records every call and holds each answer until the test gives it.
class FakeIosStore : public IosStore {
public:
    bool supported = true;
    bool available = true;
    bool manualTransactions = false;

    // "products <ids joined by commas>", "purchase <id>", "finish <transaction id>".
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    bool isAvailable() const override { return available; }
    void setManualTransactionMode(bool manual) override { manualTransactions = manual; }
    void loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) override;
    void purchase(const std::string& productId, PurchaseCallback callback) override;
    void finishTransaction(const std::string& transactionId) override {
        calls.push_back("finish " + transactionId);
    }

    // Answer the oldest waiting request of the kind. False when none waits.
    bool answerProducts(const ProductsResult& result);
    bool answerPurchase(const PurchaseResult& result);
    size_t pendingProducts() const { return products_.size(); }
    size_t pendingPurchases() const { return purchases_.size(); }

private:
    std::deque<ProductsCallback> products_;
    std::deque<PurchaseCallback> purchases_;
};

} // namespace engine
