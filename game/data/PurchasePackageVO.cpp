/*
 * Holds shop packages priced in whole cents, formats those prices as decimal text using integer
 * arithmetic alone, and builds the fixed gold list. The packages start without a store id or
 * localized price, which have to be filled in afterwards.
 */
#include "game/data/PurchasePackageVO.hpp"

#include "game/constants/C_PurchasePackageType.hpp"

#include <utility>

namespace game {

PurchasePackageVO::PurchasePackageVO(int id, std::string type, std::int64_t value, std::int64_t price,
                                     std::string currency)
    : id(id), type(std::move(type)), value(value), price(price), currency(std::move(currency)) {}

std::string PurchasePackageVO::priceText() const {
    // Negating in unsigned arithmetic keeps the lowest int64 value from overflowing.
    std::uint64_t cents =
        price < 0 ? 0 - static_cast<std::uint64_t>(price) : static_cast<std::uint64_t>(price);
    std::string fraction = std::to_string(cents % 100);
    // Pads the cents to two digits: 1205 gives 12 and "5", hence "12.05". The currency is not part
    // of the text.
    if (fraction.size() < 2) fraction.insert(0, "0");
    return (price < 0 ? "-" : "") + std::to_string(cents / 100) + "." + fraction;
}

std::string PurchasePackageVO::storeIdFor(const std::string& prefix, int id) {
    return prefix + std::to_string(id);
}

std::vector<std::shared_ptr<PurchasePackageVO>> PurchasePackageVO::goldPackages() {
    struct Row {
        int id;
        std::int64_t gold;
        std::int64_t cents;
    };
    static constexpr Row kRows[] = {
        {1, 200, 199}, {2, 600, 499}, {3, 1300, 999}, {4, 3000, 1999}, {5, 9000, 4999}, {6, 20000, 9999},
    };
    std::vector<std::shared_ptr<PurchasePackageVO>> packages;
    for (const Row& row : kRows)
        packages.push_back(std::make_shared<PurchasePackageVO>(row.id, C_PurchasePackageType::GOLD, row.gold,
                                                               row.cents, "$"));
    return packages;
}

} // namespace game
