#include "engine/wiring/ListenerMap.hpp"

#include <algorithm>

namespace engine {

bool ListenerMap::add(EventDispatcher& target, const std::string& type, const void* key, Listener listener) {
    return insert(Key{&target, type, key}, target, std::move(listener));
}

bool ListenerMap::remove(EventDispatcher& target, const std::string& type, const void* key) {
    return removeKey(Key{&target, type, key});
}

void ListenerMap::dropStale() {
    // A mapping whose target has gone is no mapping: a new object at the same address is another target.
    std::erase_if(entries_, [](const Entry& e) { return !e.subscription.connected(); });
}

bool ListenerMap::insert(Key key, EventDispatcher& target, Listener listener) {
    dropStale();
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; }))
        return false;
    Subscription subscription = target.addEventListener(key.type, std::move(listener));
    entries_.push_back({std::move(key), std::move(subscription)});
    return true;
}

bool ListenerMap::removeKey(const Key& key) {
    dropStale();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return false;
    Subscription subscription = std::move(it->subscription);
    entries_.erase(it);
    subscription.reset();
    return true;
}

void ListenerMap::removeAll() {
    // Taken out first: a listener that runs meanwhile may not touch a half-cleared list.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->subscription.reset();
}

size_t ListenerMap::size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return e.subscription.connected(); }));
}

} // namespace engine
