#pragma once
#include "engine/assets/TextureSource.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The render targets of masks, filters and caches. A user leases a target for as long as it needs
// one (usually frame after frame) and gives it back when it is done; given-back targets are lent
// again to whoever needs one of about their size, and freed after a few frames without use.
// Targets are made a little larger than asked (slack), so a size that grows a little keeps its
// target; a lease is kept while the need shrinks, until the target is far too large.
class RenderTargetPool {
public:
    // Frames a given-back target waits for a new user before it is freed.
    static constexpr int kIdleFrames = 10;
    // The largest side of a target.
    static constexpr int kMaxSide = 4096;

    // A target lent out; it goes back to the pool when the lease is released or destroyed (or is
    // simply dropped when the pool is gone).
    class Lease {
    public:
        Lease() = default;
        ~Lease() { release(); }
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        const std::shared_ptr<TextureSource>& target() const { return target_; }
        explicit operator bool() const { return target_ != nullptr; }
        void release();

    private:
        friend class RenderTargetPool;
        struct Shared;
        std::weak_ptr<Shared> pool_;
        std::shared_ptr<TextureSource> target_;
    };

    RenderTargetPool();
    ~RenderTargetPool();
    RenderTargetPool(const RenderTargetPool&) = delete;
    RenderTargetPool& operator=(const RenderTargetPool&) = delete;

    // Makes sure `lease` holds a target of at least width x height: the one it has while it suits,
    // else the best-fitting given-back target, else a new one. False (and an empty lease) when the
    // size is not positive or too large.
    bool fit(Lease& lease, int width, int height);
    // Whether a target of tw x th suits a need of width x height: it fits and is not far too large.
    static bool suits(int tw, int th, int width, int height);

    // Called once a frame: frees the targets given back kIdleFrames frames ago or earlier.
    void endFrame();
    // Targets waiting for a user, and targets made since the pool began.
    size_t idleCount() const;
    uint64_t madeCount() const;

private:
    std::shared_ptr<Lease::Shared> shared_;
};

} // namespace engine
