#pragma once

namespace game {

// Kinds of the packages sold in the shop.
struct C_PurchasePackageType {
    static constexpr const char* GOLD = "GOLD";
};

} // namespace game
