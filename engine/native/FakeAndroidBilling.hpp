#pragma once
#include "engine/native/AndroidBilling.hpp"

#include <deque>

namespace engine {

// Android billing for tests: records every call and holds each answer until the test gives it.
class FakeAndroidBilling : public AndroidBilling {
public:
    bool supported = true;

    // "start <key>", "details <ids joined by commas>", "purchase <id>", "consume <id>", "inventory".
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    void start(const std::string& publicKey, ReadyCallback callback) override;
    void loadItemDetails(const std::vector<std::string>& itemIds, DetailsCallback callback) override;
    void purchase(const std::string& itemId, PurchaseCallback callback) override;
    void consume(const std::string& itemId, ConsumeCallback callback) override;
    void loadInventory(PurchaseCallback callback) override;

    // Answer the oldest waiting request of the kind. False when none waits.
    bool answerStart(bool ready);
    bool answerDetails(const DetailsResult& result);
    bool answerPurchase(const PurchaseResult& result);
    bool answerConsume(bool ok, const std::string& error = {});
    bool answerInventory(const PurchaseResult& result);
    size_t pendingDetails() const { return details_.size(); }
    size_t pendingInventory() const { return inventory_.size(); }

private:
    std::deque<ReadyCallback> starts_;
    std::deque<DetailsCallback> details_;
    std::deque<PurchaseCallback> purchases_;
    std::deque<ConsumeCallback> consumes_;
    std::deque<PurchaseCallback> inventory_;
};

} // namespace engine
