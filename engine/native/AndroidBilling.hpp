#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The Android billing service: item details, purchases, consuming items and the inventory.
class AndroidBilling {
public:
    struct ItemDetails {
        std::string itemId;
        std::string price;
    };
    struct DetailsResult {
        bool ok = false;
        std::vector<ItemDetails> items;
        std::string error;
    };
    struct Purchase {
        std::string itemId;
        std::string orderId;
        std::string json; // the purchase as the store wrote it
        std::string signature;
    };
    struct PurchaseResult {
        bool ok = false;
        std::vector<Purchase> purchases;
        std::string error;
    };
    using ReadyCallback = std::function<void(bool ready)>;
    using DetailsCallback = std::function<void(const DetailsResult&)>;
    using PurchaseCallback = std::function<void(const PurchaseResult&)>;
    using ConsumeCallback = std::function<void(bool ok, const std::string& error)>;

    virtual ~AndroidBilling() = default;

    virtual bool isSupported() const = 0;
    // Answers ready, or not ready when billing is not supported.
    virtual void start(const std::string& publicKey, ReadyCallback callback) = 0;
    virtual void loadItemDetails(const std::vector<std::string>& itemIds, DetailsCallback callback) = 0;
    virtual void purchase(const std::string& itemId, PurchaseCallback callback) = 0;
    virtual void consume(const std::string& itemId, ConsumeCallback callback) = 0;
    // The purchases the player owns and has not consumed.
    virtual void loadInventory(PurchaseCallback callback) = 0;
};

} // namespace engine
