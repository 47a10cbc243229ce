/*
 * Keeps listeners per event type and delivers events to them, first at the target and then up the
 * parent chain. The listeners live in a registry that a dispatch holds on to, so a listener may
 * destroy the target while its event is still on the way. A dispatch walks a snapshot of each
 * list; removal marks the entry dead as well as taking it out, which is how a snapshot already
 * taken learns of it.
 */
#include "engine/core/EventDispatcher.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    EventDispatcher::Listener listener;
    // Shared by the list and its snapshots, since both point to the same entry.
    bool alive = true;
};

// Shared so that a dispatch in progress keeps its snapshot while listeners are added or removed:
// changes copy the list first when a dispatch holds it.
using EntryList = std::vector<std::shared_ptr<Entry>>;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

constexpr size_t kMaxChain = 10000;

} // namespace

class EventDispatcher::Registry : public Subscription::Source {
public:
    std::uint64_t add(std::string type, Listener listener) {
        // Counting up before use makes 1 the first id, and no id is given twice, so a stale one
        // finds nothing.
        std::uint64_t id = ++lastId_;
        auto& list = byType_[type];
        if (!list) list = std::make_shared<EntryList>();
        writable(list).push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        typeOf_.emplace(id, std::move(type));
        return id;
    }

    void unsubscribe(std::uint64_t id) override {
        auto found = typeOf_.find(id);
        if (found == typeOf_.end()) return;
        auto list = byType_.find(found->second);
        // The type's name is read through found, so the list must be looked up before this erase.
        typeOf_.erase(found);
        if (list == byType_.end()) return;
        EntryList& entries = writable(list->second);
        auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries.end()) return;
        (*it)->alive = false;
        entries.erase(it);
        // An empty list is dropped because has() only checks that the key exists.
        if (entries.empty()) byType_.erase(list);
    }

    bool isSubscribed(std::uint64_t id) const override { return typeOf_.count(id) != 0; }

    void removeType(std::string_view type) {
        auto list = byType_.find(type);
        if (list == byType_.end()) return;
        for (auto& entry : *list->second) {
            entry->alive = false;
            typeOf_.erase(entry->id);
        }
        byType_.erase(list);
    }

    void removeAll() {
        for (auto& [type, list] : byType_)
            for (auto& entry : *list) entry->alive = false;
        byType_.clear();
        typeOf_.clear();
    }

    bool has(std::string_view type) const { return byType_.find(type) != byType_.end(); }

    std::shared_ptr<const EntryList> snapshot(std::string_view type) const {
        auto list = byType_.find(type);
        return list == byType_.end() ? nullptr : list->second;
    }

private:
    static EntryList& writable(std::shared_ptr<EntryList>& list) {
        // A count above 1 means a dispatch holds this list. The copy duplicates the pointers, not
        // the entries, so setting alive to false still reaches the old snapshot.
        if (list.use_count() > 1) list = std::make_shared<EntryList>(*list);
        return *list;
    }

    std::unordered_map<std::string, std::shared_ptr<EntryList>, StringHash, std::equal_to<>> byType_;
    std::unordered_map<std::uint64_t, std::string> typeOf_;
    std::uint64_t lastId_ = 0;
};

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

// Listeners still waiting in a dispatch of this object do not run once it is gone.
EventDispatcher::~EventDispatcher() {
    registry_->removeAll();
}

Subscription EventDispatcher::addEventListener(std::string type, Listener listener) {
    if (!listener) return {};
    std::uint64_t id = registry_->add(std::move(type), std::move(listener));
    return Subscription(registry_, id);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    registry_->removeType(type);
}

void EventDispatcher::removeEventListeners() {
    registry_->removeAll();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return registry_->has(type);
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The chain is fixed before any listener runs; each link keeps its registry (and, above
    // the target, the dispatcher itself) alive until the dispatch ends.
    struct Link {
        EventDispatcher* dispatcher;
        std::shared_ptr<Registry> registry;
        std::shared_ptr<EventDispatcher> keep;
    };
    std::vector<Link> chain{{this, registry_, nullptr}};
    if (event.bubbles()) {
        std::shared_ptr<EventDispatcher> parent = bubbleParent();
        while (parent) {
            // The chain already holds the target, so the walk gives up after 10000 parents; the
            // links collected until then still get the event.
            if (chain.size() > kMaxChain) {
                reportError("event \"" + event.type() + "\"", "parent chain too long or cyclic");
                break;
            }
            auto next = parent->bubbleParent();
            // Braces evaluate from left to right, so the pointer and the registry are read before
            // parent is moved from; next had to be fetched earlier for the same reason.
            chain.push_back({parent.get(), parent->registry_, std::move(parent)});
            parent = std::move(next);
        }
    }

    // A nested dispatch of the same object gives it back as it was.
    EventDispatcher* outerTarget = event.target_;
    EventDispatcher* outerCurrent = event.currentTarget_;
    bool outerStopped = event.stopped_;

    event.target_ = this;
    event.stopped_ = false;
    const std::string& type = event.type();
    for (const Link& link : chain) {
        // The snapshot also keeps a listener that unsubscribes itself alive until its call
        // returns.
        auto entries = link.registry->snapshot(type);
        if (!entries) continue;
        event.currentTarget_ = link.dispatcher;
        for (const auto& entry : *entries) {
            if (!entry->alive) continue;
            try {
                entry->listener(event);
            } catch (const std::exception& e) {
                reportError("event \"" + type + "\"", e.what());
            } catch (...) {
                reportError("event \"" + type + "\"", "unknown exception");
            }
        }
        if (event.stopped_) break;
    }

    event.currentTarget_ = outerCurrent;
    // Only a nested dispatch has an outer current target. After an outermost one, target and the
    // stopped flag stay, so the sender can still ask isPropagationStopped().
    if (outerCurrent) {
        event.target_ = outerTarget;
        event.stopped_ = outerStopped;
    }
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
    // The event lives on the stack, so listeners must not keep its address past this call.
    Event event(std::move(type), bubbles, std::move(data));
    dispatchEvent(event);
}

} // namespace engine
