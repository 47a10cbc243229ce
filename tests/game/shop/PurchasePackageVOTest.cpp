/*
 * Checks the gold package list, the dollar text made from a price in cents, and the store id
 * joined from a prefix and a package number.
 */
#include "game/data/PurchasePackageVO.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using game::PurchasePackageVO;

TEST(PurchasePackageVO, TheSixGoldPackagesInIdOrder) {
    struct Row {
        int id;
        std::int64_t gold;
        const char* price;
    };
    const Row expected[] = {{1, 200, "1.99"},   {2, 600, "4.99"},   {3, 1300, "9.99"},
                            {4, 3000, "19.99"}, {5, 9000, "49.99"}, {6, 20000, "99.99"}};
    auto packages = PurchasePackageVO::goldPackages();
    ASSERT_EQ(packages.size(), 6u);
    for (size_t i = 0; i < packages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(packages[i]->id, expected[i].id);
        EXPECT_EQ(packages[i]->type, "GOLD");
        EXPECT_EQ(packages[i]->value, expected[i].gold);
        EXPECT_EQ(packages[i]->priceText(), expected[i].price);
        EXPECT_EQ(packages[i]->currency, "$");
        EXPECT_TRUE(packages[i]->localizedPrice.empty());
        EXPECT_TRUE(packages[i]->storeId.empty());
    }
    // Compares pointers, not contents. The first list is still alive, so a new record cannot reuse
    // an old address. Separate records matter because the window tests write localizedPrice into
    // theirs.
    EXPECT_NE(packages[0], PurchasePackageVO::goldPackages()[0]) << "each call builds new records";
}

TEST(PurchasePackageVO, PricesPrintAsExactDollarsAndStoreIdsFollowThePrefix) {
    struct Case {
        std::int64_t cents;
        const char* text;
    };
    // 5 cents needs a padded zero, and a negative price keeps its sign in front. The smallest
    // 64-bit value has no positive counterpart, so negating it before splitting off the cents
    // would overflow.
    for (const Case& c : {Case{0, "0.00"}, Case{5, "0.05"}, Case{2000, "20.00"}, Case{-150, "-1.50"},
                          Case{std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"}}) {
        PurchasePackageVO package(1, "GOLD", 1, c.cents);
        EXPECT_EQ(package.priceText(), c.text) << c.cents;
    }
    PurchasePackageVO defaults(7, "GOLD", 50);
    EXPECT_EQ(defaults.price, 0);
    EXPECT_EQ(defaults.currency, "");
    EXPECT_EQ(PurchasePackageVO::storeIdFor("com.thanecraft.gold", 3), "com.thanecraft.gold3");
}
