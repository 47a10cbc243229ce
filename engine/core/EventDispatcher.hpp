#pragma once
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Synchronous events. Listeners of a type run in subscription order over a snapshot taken when
// the dispatch reaches them: one removed meanwhile does not run, one added meanwhile runs from the
// next dispatch. A nested dispatch runs to its end first. A listener that throws is reported and
// the others still run. Bubbling events then go up the chain given by bubbleParent().
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Subscription addEventListener(std::string type, Listener listener);

    // A listener for a typed event: an event of this type that is not an E is reported and skipped.
    template <class E, class F>
    Subscription on(std::string type, F listener);

    void removeEventListeners(std::string_view type);
    void removeEventListeners(); // every type
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

protected:
    // The next dispatcher up for bubbling events (the display tree's parent), or null. Held for
    // the whole dispatch, so a listener that detaches the chain does not free it under us.
    virtual std::shared_ptr<EventDispatcher> bubbleParent() const { return nullptr; }

private:
    class Registry;
    std::shared_ptr<Registry> registry_;
};

template <class E, class F>
Subscription EventDispatcher::on(std::string type, F listener) {
    return addEventListener(std::move(type), [fn = std::move(listener)](Event& event) {
        if (auto* typed = dynamic_cast<E*>(&event)) {
            fn(*typed);
        } else {
            reportError("event \"" + event.type() + "\"",
                        std::string("listener expects ") + typeid(E).name());
        }
    });
}

} // namespace engine
