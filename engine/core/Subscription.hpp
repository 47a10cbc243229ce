#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// A connection to a listener list. Leaving scope (or reset()) disconnects; a subscription that
// outlives its source does nothing. Move-only.
class [[nodiscard]] Subscription {
public:
    // What a subscription disconnects from.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void unsubscribe(std::uint64_t id) = 0;
        virtual bool isSubscribed(std::uint64_t id) const = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();
    bool connected() const;

private:
    std::weak_ptr<Source> source_;
    std::uint64_t id_ = 0;
};

} // namespace engine
