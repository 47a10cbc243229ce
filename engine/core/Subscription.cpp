/*
 * Ties one listener id to a weakly held source; moving hands the pair over, so a connection is
 * given up once, by the object that holds it last.
 */
#include "engine/core/Subscription.hpp"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<Source> source, std::uint64_t id)
    : source_(std::move(source)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops the connection held so far; overwriting it would leave its listener attached with
        // nobody to remove it.
        reset();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    if (auto source = source_.lock()) source->unsubscribe(id_);
    source_.reset();
    id_ = 0;
}

bool Subscription::connected() const {
    auto source = source_.lock();
    return source && source->isSubscribed(id_);
}

} // namespace engine
