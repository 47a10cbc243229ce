/*
 * Logs store requests and holds their callbacks in two queues, one for products and one for
 * purchases, until the test answers the oldest.
 */
#include "engine/native/FakeIosStore.hpp"

namespace engine {
namespace {

template <class Queue, class Result>
bool answerOldest(Queue& queue, const Result& result) {
    if (queue.empty()) return false;
    // Moved out and popped before the call, so the callback can start a new request without
    // disturbing this one.
    auto callback = std::move(queue.front());
    queue.pop_front();
    if (callback) callback(result);
    return true;
}

} // namespace

void FakeIosStore::loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) {
    std::string joined;
    // Ids a and b are logged as "products a,b"; an empty list leaves just the word and a space.
    for (const auto& id : productIds) joined += (joined.empty() ? "" : ",") + id;
    calls.push_back("products " + joined);
    products_.push_back(std::move(callback));
}

void FakeIosStore::purchase(const std::string& productId, PurchaseCallback callback) {
    calls.push_back("purchase " + productId);
    purchases_.push_back(std::move(callback));
}

bool FakeIosStore::answerProducts(const ProductsResult& result) {
    return answerOldest(products_, result);
}
bool FakeIosStore::answerPurchase(const PurchaseResult& result) {
    return answerOldest(purchases_, result);
}

} // namespace engine
