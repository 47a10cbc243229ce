/*
 * Writes each request to a log and puts its callback in a queue for that kind of request. The test
 * later answers from the front of a queue, so requests of one kind are answered in the order made,
 * while different kinds can be answered in any order.
 */
#include "engine/native/FakeAndroidBilling.hpp"

namespace engine {
namespace {

// Shared by all the answer methods; the arguments must match what the queue's callbacks take.
template <class Queue, class... Args>
bool answerOldest(Queue& queue, const Args&... args) {
    if (queue.empty()) return false;
    // Taken out of the queue before it runs, so a callback may make another request of the same
    // kind; that one waits for the next answer.
    auto callback = std::move(queue.front());
    queue.pop_front();
    if (callback) callback(args...);
    // True even when the callback was empty, because a request was waiting.
    return true;
}

} // namespace

void FakeAndroidBilling::start(const std::string& publicKey, ReadyCallback callback) {
    calls.push_back("start " + publicKey);
    starts_.push_back(std::move(callback));
}

void FakeAndroidBilling::loadItemDetails(const std::vector<std::string>& itemIds, DetailsCallback callback) {
    std::string joined;
    // The comma goes before every id but the first: a and b are logged as "details a,b".
    for (const auto& id : itemIds) joined += (joined.empty() ? "" : ",") + id;
    calls.push_back("details " + joined);
    details_.push_back(std::move(callback));
}

void FakeAndroidBilling::purchase(const std::string& itemId, PurchaseCallback callback) {
    calls.push_back("purchase " + itemId);
    purchases_.push_back(std::move(callback));
}

void FakeAndroidBilling::consume(const std::string& itemId, ConsumeCallback callback) {
    calls.push_back("consume " + itemId);
    consumes_.push_back(std::move(callback));
}

void FakeAndroidBilling::loadInventory(PurchaseCallback callback) {
    calls.push_back("inventory");
    // Kept apart from purchases_, though both hold the same callback type, so an inventory answer
    // cannot reach a purchase.
    inventory_.push_back(std::move(callback));
}

bool FakeAndroidBilling::answerStart(bool ready) {
    return answerOldest(starts_, ready);
}
bool FakeAndroidBilling::answerDetails(const DetailsResult& result) {
    return answerOldest(details_, result);
}
bool FakeAndroidBilling::answerPurchase(const PurchaseResult& result) {
    return answerOldest(purchases_, result);
}
bool FakeAndroidBilling::answerConsume(bool ok, const std::string& error) {
    return answerOldest(consumes_, ok, error);
}
bool FakeAndroidBilling::answerInventory(const PurchaseResult& result) {
    return answerOldest(inventory_, result);
}

} // namespace engine
