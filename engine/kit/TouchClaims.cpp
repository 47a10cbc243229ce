/*
 * Keeps one process-wide table from press number to a weak reference to the object that took the
 * press, so a claim never keeps its claimer alive. A claim tidies the table before it looks up its
 * own entry.
 */
#include "engine/kit/TouchClaims.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Touch.hpp"

#include <cstdint>
#include <map>
#include <memory>

namespace engine {
namespace {

// Presses are numbered in order, so the oldest entries are the first ones.
constexpr size_t kMaxEntries = 64;

std::map<uint64_t, std::weak_ptr<const DisplayObject>>& claims() {
    static std::map<uint64_t, std::weak_ptr<const DisplayObject>> map;
    return map;
}

// Drops dead claimers first, then the lowest press numbers until 64 entries remain; the claim that
// follows can make it 65.
void prune() {
    auto& map = claims();
    for (auto it = map.begin(); it != map.end();) it = it->second.expired() ? map.erase(it) : std::next(it);
    while (map.size() > kMaxEntries) map.erase(map.begin());
}

} // namespace

bool TouchClaims::claim(const Touch& touch, const DisplayObject& claimer) {
    if (touch.pressId == 0) return false;
    prune();
    auto& entry = claims()[touch.pressId];
    // A new press number gives an empty entry, which locks to null and so is free to take.
    if (auto current = entry.lock()) return current.get() == &claimer;
    entry = claimer.weak_from_this();
    // Still expired when no shared_ptr owns the claimer; such an object cannot hold a press.
    return !entry.expired();
}

// The pointer returned does not keep the holder alive.
const DisplayObject* TouchClaims::holder(const Touch& touch) {
    auto it = claims().find(touch.pressId);
    if (it == claims().end()) return nullptr;
    return it->second.lock().get();
}

bool TouchClaims::claimedByOther(const Touch& touch, const DisplayObject& self) {
    const DisplayObject* h = holder(touch);
    return h && h != &self;
}

void TouchClaims::release(const Touch& touch, const DisplayObject& claimer) {
    auto it = claims().find(touch.pressId);
    if (it == claims().end()) return;
    auto current = it->second.lock();
    if (!current || current.get() == &claimer) claims().erase(it);
}

} // namespace engine
