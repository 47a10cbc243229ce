#pragma once
#include "engine/native/AndroidBilling.hpp"

namespace engine {

// There is no Android billing on the desktop: it never becomes ready; requests fail with
// "not supported".
class DesktopAndroidBilling : public AndroidBilling {
public:
    bool isSupported() const override { return false; }
    void start(const std::string& publicKey, ReadyCallback callback) override;
    void loadItemDetails(const std::vector<std::string>& itemIds, DetailsCallback callback) override;
    void purchase(const std::string& itemId, PurchaseCallback callback) override;
    void consume(const std::string& itemId, ConsumeCallback callback) override;
    void loadInventory(PurchaseCallback callback) override;
};

} // namespace engine
