/*
 * Follows render targets as they pass between leases and the pool. A fit either keeps the lease's
 * target or swaps it for another, a lease that ends or is refused hands its target back as idle,
 * and each endFrame ages the idle ones until they are freed. The idle and made counts tell reuse
 * apart from fresh allocation.
 */
#include "engine/render/RenderTargetPool.hpp"

#include <gtest/gtest.h>

using engine::RenderTargetPool;

namespace {

void endFrames(RenderTargetPool& pool, int n) {
    for (int i = 0; i < n; ++i) pool.endFrame();
}

TEST(RenderTargetPool, ALeaseKeepsItsTargetWhileTheNeedGrowsALittleOrShrinks) {
    RenderTargetPool pool;
    RenderTargetPool::Lease lease;
    ASSERT_TRUE(pool.fit(lease, 100, 50));
    auto first = lease.target();
    EXPECT_GE(first->width(), 110); // slack
    EXPECT_GE(first->height(), 55);
    // The last two sizes come from the target itself: filling it exactly and needing just half of
    // each side both keep it.
    for (auto [w, h] : {std::pair{108, 54},
                        {80, 40},
                        {first->width(), first->height()},
                        {first->width() / 2, first->height() / 2}}) {
        ASSERT_TRUE(pool.fit(lease, w, h));
        EXPECT_EQ(lease.target(), first) << w << "x" << h;
    }
    // Far smaller or larger: another target; the old one waits for a user.
    ASSERT_TRUE(pool.fit(lease, 20, 10));
    EXPECT_NE(lease.target(), first);
    EXPECT_EQ(pool.idleCount(), 1u);
    EXPECT_EQ(pool.madeCount(), 2u);
}

TEST(RenderTargetPool, GivenBackTargetsAreLentAgainThenFreedAfterSomeFrames) {
    RenderTargetPool pool;
    // Weak pointers, so that the test itself does not keep a target alive.
    std::weak_ptr<engine::TextureSource> small, large;
    {
        RenderTargetPool::Lease a, b;
        ASSERT_TRUE(pool.fit(a, 64, 64));
        ASSERT_TRUE(pool.fit(b, 200, 200));
        small = a.target();
        large = b.target();
    }
    EXPECT_EQ(pool.idleCount(), 2u);
    RenderTargetPool::Lease c;
    ASSERT_TRUE(pool.fit(c, 60, 60)); // the best fit, not merely the first that fits
    EXPECT_EQ(c.target(), small.lock());
    // Stops one frame short of the limit, so the next endFrame is the one that frees the large
    // target.
    endFrames(pool, RenderTargetPool::kIdleFrames - 1);
    EXPECT_FALSE(large.expired());
    pool.endFrame();
    EXPECT_TRUE(large.expired());
    EXPECT_FALSE(small.expired()); // still lent
    EXPECT_EQ(pool.madeCount(), 2u);
}

TEST(RenderTargetPool, SizesThatCannotBeMadeAreRefused) {
    RenderTargetPool pool;
    RenderTargetPool::Lease lease;
    ASSERT_TRUE(pool.fit(lease, 10, 10));
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {RenderTargetPool::kMaxSide + 1, 10}}) {
        EXPECT_FALSE(pool.fit(lease, w, h)) << w << "x" << h;
        EXPECT_FALSE(lease);
    }
    // The first refusal gave the 10 x 10 target back; the later ones found the lease already
    // empty.
    EXPECT_EQ(pool.idleCount(), 1u);
}

TEST(RenderTargetPool, ALeaseMayOutliveItsPool) {
    RenderTargetPool::Lease lease;
    {
        RenderTargetPool pool;
        ASSERT_TRUE(pool.fit(lease, 10, 10));
    }
    EXPECT_TRUE(lease);
    lease.release();
    EXPECT_FALSE(lease);
}

} // namespace
