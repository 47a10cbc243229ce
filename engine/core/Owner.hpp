#pragma once
#include "engine/core/OwnerToken.hpp"

#include <memory>
#include <type_traits>

namespace engine {

// Who a tween, delayed call, timer or timeline belongs to: the key for cancelling by owner, and
// a weak reference, so that nothing runs for an owner that is gone. Made from a shared_ptr or
// weak_ptr to the owner, or from an OwnerToken member. Owner{} is nobody: it never goes away.
class Owner {
public:
    Owner() = default;
    Owner(const OwnerToken& token) : key_(token.life_.get()), life_(token.life_), tracked_(true) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(std::weak_ptr<T>(object)) {}
    template <class T>
    Owner(const std::weak_ptr<T>& object);

    const void* key() const { return key_; }
    bool expired() const { return tracked_ && life_.expired(); }
    // Holds a shared owner for the length of a callback (empty for nobody and tokens' owners).
    std::shared_ptr<const void> lock() const { return life_.lock(); }

    friend bool operator==(const Owner& a, const Owner& b) { return a.key_ == b.key_; }

private:
    static const void* deadKey();

    const void* key_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};

template <class T>
Owner::Owner(const std::weak_ptr<T>& object) : life_(object), tracked_(true) {
    auto locked = object.lock();
    if (!locked) {
        key_ = deadKey();
    } else if constexpr (std::is_polymorphic_v<T>) {
        key_ = dynamic_cast<const void*>(locked.get()); // the same key through any base class
    } else {
        key_ = locked.get();
    }
}

} // namespace engine
