#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The iOS store: product details with local prices, purchases, finishing transactions.
class IosStore {
public:
    struct Product {
        std::string id;
        std::string localizedPrice;
    };
    struct ProductsResult {
        bool ok = false;
        std::vector<Product> products; // the valid products only
        std::string error;
    };
    struct PurchaseResult {
        bool ok = false;
        std::string productId;
        std::string transactionId;
        std::string receipt;
        std::string error;
    };
    using ProductsCallback = std::function<void(const ProductsResult&)>;
    using PurchaseCallback = std::function<void(const PurchaseResult&)>;

    virtual ~IosStore() = default;

    virtual bool isSupported() const = 0;
    virtual bool isAvailable() const = 0;
    // With manual transactions the app finishes each transaction itself.
    virtual void setManualTransactionMode(bool manual) = 0;
    virtual void loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) = 0;
    virtual void purchase(const std::string& productId, PurchaseCallback callback) = 0;
    virtual void finishTransaction(const std::string& transactionId) = 0;
};

} // namespace engine
