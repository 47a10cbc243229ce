/*
 * Lends render targets through leases and takes them back into an idle list for reuse. fit()
 * keeps, reuses or makes a target, release() returns it stamped with the current frame, and
 * endFrame() drops those idle too long. Pool and leases meet in one Shared record.
 */
#include "engine/render/RenderTargetPool.hpp"

#include <algorithm>

namespace engine {
namespace {

// A size with an eighth of slack, rounded up to 32 pixels.
int withSlack(int n) {
    // 100 grows to 112 and rounds up to 128. The cap still covers the need, since fit() refuses
    // sides above kMaxSide.
    int grown = n + n / 8;
    return std::min(RenderTargetPool::kMaxSide, (grown + 31) / 32 * 32);
}

} // namespace

// The pool owns this and leases refer to it weakly, so a lease may outlive the pool.
struct RenderTargetPool::Lease::Shared {
    struct Idle {
        std::shared_ptr<TextureSource> target;
        uint64_t since;
    };
    std::vector<Idle> idle;
    uint64_t frame = 0;
    uint64_t made = 0;
};

RenderTargetPool::Lease::Lease(Lease&& other) noexcept
    : pool_(std::move(other.pool_)), target_(std::move(other.target_)) {
    other.target_.reset();
}

RenderTargetPool::Lease& RenderTargetPool::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        release();
        pool_ = std::move(other.pool_);
        target_ = std::move(other.target_);
        other.target_.reset();
    }
    return *this;
}

void RenderTargetPool::Lease::release() {
    if (!target_) return;
    if (auto pool = pool_.lock()) pool->idle.push_back({std::move(target_), pool->frame});
    target_.reset();
}

RenderTargetPool::RenderTargetPool() : shared_(std::make_shared<Lease::Shared>()) {}
RenderTargetPool::~RenderTargetPool() = default;

// A 256 x 256 target suits 128 x 128, exactly a quarter, but not 127 x 128.
bool RenderTargetPool::suits(int tw, int th, int width, int height) {
    if (width > tw || height > th) return false;
    // Far too large: less than a quarter of it would be used.
    return int64_t(width) * height * 4 >= int64_t(tw) * th;
}

bool RenderTargetPool::fit(Lease& lease, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        lease.release();
        return false;
    }
    if (lease.target_ && suits(lease.target_->width(), lease.target_->height(), width, height)) return true;
    // Returned before the search, so its next user can have it.
    lease.release();
    auto& idle = shared_->idle;
    auto best = idle.end();
    for (auto it = idle.begin(); it != idle.end(); ++it) {
        const auto& t = *it->target;
        if (!suits(t.width(), t.height(), width, height)) continue;
        // The smallest area wins, leaving larger targets for larger needs.
        if (best == idle.end() ||
            int64_t(t.width()) * t.height() < int64_t(best->target->width()) * best->target->height())
            best = it;
    }
    if (best != idle.end()) {
        lease.target_ = std::move(best->target);
        idle.erase(best);
    } else {
        lease.target_ = TextureSource::renderTarget(withSlack(width), withSlack(height));
        ++shared_->made;
    }
    lease.pool_ = shared_;
    return true;
}

void RenderTargetPool::endFrame() {
    auto& s = *shared_;
    ++s.frame;
    // A target returned in frame 5 is freed when the count reaches 15.
    std::erase_if(s.idle, [&](const Lease::Shared::Idle& i) { return s.frame - i.since >= kIdleFrames; });
}

size_t RenderTargetPool::idleCount() const {
    return shared_->idle.size();
}

uint64_t RenderTargetPool::madeCount() const {
    return shared_->made;
}

} // namespace engine
