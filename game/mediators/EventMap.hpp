#pragma once
#include "engine/wiring/ListenerMap.hpp"

#include <string>

namespace game {

// A mediator's listeners on the shared dispatcher and on its views: each (target, type, handler)
// is subscribed once; removeAllMappedEvents ends them all.
class EventMap : public engine::ListenerMap {
public:
    template <class Owner, class E>
    bool addMap(engine::EventDispatcher& target, const std::string& type, Owner* object,
                void (Owner::*method)(E&)) {
        return add(target, type, object, method);
    }
    bool addMap(engine::EventDispatcher& target, const std::string& type, const void* key,
                Listener listener) {
        return add(target, type, key, std::move(listener));
    }
    template <class Owner, class E>
    bool removeMap(engine::EventDispatcher& target, const std::string& type, Owner* object,
                   void (Owner::*method)(E&)) {
        return remove(target, type, object, method);
    }
    bool removeMap(engine::EventDispatcher& target, const std::string& type, const void* key) {
        return remove(target, type, key);
    }
    void removeAllMappedEvents() { removeAll(); }
};

} // namespace game
