#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Subscription.hpp"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

// Listeners that an owner (a mediator, a controller) holds on other objects' events, each
// mapping (target, type, handler) held once. Leaving scope removes them all.
//
// A handler is a method of an object (`add(target, type, this, &Owner::onThing)`), or any
// callable with a key that stands for it. The owner of the map must outlive neither its handlers'
// objects nor be outlived by them: typically the handler object owns the map.
class ListenerMap {
public:
    using Listener = EventDispatcher::Listener;

    ListenerMap() = default;
    ~ListenerMap() { removeAll(); }
    ListenerMap(const ListenerMap&) = delete;
    ListenerMap& operator=(const ListenerMap&) = delete;

    // False (and nothing subscribed) when the mapping is already held.
    template <class Owner, class E>
    bool add(EventDispatcher& target, const std::string& type, Owner* object, void (Owner::*method)(E&));
    bool add(EventDispatcher& target, const std::string& type, const void* key, Listener listener);

    // False when the mapping is not held.
    template <class Owner, class E>
    bool remove(EventDispatcher& target, const std::string& type, Owner* object, void (Owner::*method)(E&)) {
        return removeKey(makeKey(target, type, object, method));
    }
    bool remove(EventDispatcher& target, const std::string& type, const void* key);

    // Removes every mapping, the last added first.
    void removeAll();
    // Mappings held whose target still exists.
    size_t size() const;

private:
    struct Key {
        const void* target;
        std::string type;
        const void* object;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Subscription subscription;
    };

    template <class Owner, class E>
    static Key makeKey(EventDispatcher& target, const std::string& type, Owner* object,
                       void (Owner::*method)(E&)) {
        static_assert(sizeof(method) <= 2 * sizeof(void*), "unexpected member pointer size");
        Key key{&target, type, object};
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }
    bool insert(Key key, EventDispatcher& target, Listener listener);
    bool removeKey(const Key& key);
    void dropStale();

    std::vector<Entry> entries_;
};

template <class Owner, class E>
bool ListenerMap::add(EventDispatcher& target, const std::string& type, Owner* object,
                      void (Owner::*method)(E&)) {
    Listener listener;
    if constexpr (std::is_same_v<E, Event>) {
        listener = [object, method](Event& event) { (object->*method)(event); };
    } else {
        listener = [object, method, type](Event& event) {
            if (auto* typed = dynamic_cast<E*>(&event))
                (object->*method)(*typed);
            else
                reportError("event \"" + type + "\"", std::string("listener expects ") + typeid(E).name());
        };
    }
    return insert(makeKey(target, type, object, method), target, std::move(listener));
}

} // namespace engine
