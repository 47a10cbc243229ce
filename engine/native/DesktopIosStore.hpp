#pragma once
#include "engine/native/IosStore.hpp"

namespace engine {

// There is no iOS store on the desktop: every request fails with "not supported".
class DesktopIosStore : public IosStore {
public:
    bool isSupported() const override { return false; }
    bool isAvailable() const override { return false; }
    void setManualTransactionMode(bool) override {}
    void loadProducts(const std::vector<std::string>& productIds, ProductsCallback callback) override;
    void purchase(const std::string& productId, PurchaseCallback callback) override;
    void finishTransaction(const std::string&) override {}
};

} // namespace engine
