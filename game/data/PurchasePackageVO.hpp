#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One package of the shop. Prices are whole US cents, so that no sum or text of a price goes
// through floating point.
class PurchasePackageVO {
public:
    PurchasePackageVO(int id, std::string type, std::int64_t value, std::int64_t price = 0,
                      std::string currency = {});

    int id = 0;
    std::string type;
    std::int64_t value = 0;     // gold credited
    std::int64_t price = 0;     // list price in US cents: 199 is $1.99
    std::string currency;       // "$"
    std::string localizedPrice; // the store's price text; empty until the store has answered
    std::string storeId;        // the store's product id; empty until assigned

    // The list price as decimal dollars: "1.99", "20.00".
    std::string priceText() const;
    // The product-id prefix followed by the id in decimal.
    static std::string storeIdFor(const std::string& prefix, int id);

    // The six gold packages, ids 1 to 6 in order, without store ids or prices from the store.
    static std::vector<std::shared_ptr<PurchasePackageVO>> goldPackages();
};

} // namespace game
