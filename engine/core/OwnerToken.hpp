#pragma once
#include <memory>

namespace engine {

// Gives an object that is not held by a shared_ptr an identity as an Owner: what it schedules is
// skipped once the token is destroyed with it. A copy or a move is a new owner: callbacks
// scheduled by the original stay with the original.
class OwnerToken {
public:
    OwnerToken() : life_(std::make_shared<char>()) {}
    OwnerToken(const OwnerToken&) : OwnerToken() {}
    OwnerToken& operator=(const OwnerToken&) { return *this; }

private:
    friend class Owner;
    std::shared_ptr<char> life_;
};

} // namespace engine
