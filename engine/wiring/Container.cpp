/*
 * Keeps the registered objects, wires them in start(), and then follows the display tree through
 * the root view's ADDED and REMOVED events. An added view goes to process(), which records it in
 * processed_, injects it and announces it; onRemoved() finds the records at and below the leaving
 * view and ends their subscriptions. Subscriptions are grouped in handlers_ by the address of the
 * whole owner object, so one erase ends a view's listening.
 */
#include "engine/wiring/Container.hpp"

#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Sprite.hpp"

#include <algorithm>

namespace engine {

Container::Container() : dispatcher_(std::make_shared<EventDispatcher>()) {}

Container::~Container() {
    // Listeners and callbacks hold plain pointers to the container and to registered objects, so
    // they go before the objects do.
    addedSub_.reset();
    removedSub_.reset();
    handlers_.clear();
    viewAdded_.clear();
    viewRemoved_.clear();
    // The last registered goes first.
    while (!registered_.empty()) registered_.pop_back();
}

void Container::registerObject(Registered entry) {
    if (started_) throw ContainerError("registration after start: " + typeName(entry.type));
    // Entries with an id do not count here: one object of a class may stand without an id beside
    // others of that class under ids.
    if (entry.id.empty() && findByClass(entry.type))
        throw ContainerError(typeName(entry.type) + " is registered twice");
    if (!entry.id.empty() && findById(entry.id))
        throw ContainerError("\"" + entry.id + "\" is registered twice");
    registered_.push_back(std::move(entry));
}

const Container::Registered* Container::findByClass(std::type_index type) const {
    for (const auto& r : registered_)
        if (r.id.empty() && r.type == type) return &r;
    return nullptr;
}

const Container::Registered* Container::findById(const std::string& id) const {
    for (const auto& r : registered_)
        if (r.id == id) return &r;
    return nullptr;
}

void Container::missing(const std::string& what) const {
    throw ContainerError("wiring: " + what);
}

bool Container::isRegisteredKey(const void* key) const {
    return std::any_of(registered_.begin(), registered_.end(),
                       [key](const Registered& r) { return r.key == key; });
}

void Container::start() {
    if (started_) throw ContainerError("the container is started twice");
    // Set before the loops, so an inject() that tries to register something gets an error instead
    // of growing registered_ while it is being walked.
    started_ = true;
    if (root_) {
        // Listening starts before injection, so views attached during the wiring are processed
        // too.
        addedSub_ = root_->addEventListener(DisplayEvent::ADDED, [this](Event& e) { onAdded(e); });
        removedSub_ = root_->addEventListener(DisplayEvent::REMOVED, [this](Event& e) { onRemoved(e); });
    }
    // Two passes, so that a postConstruct() can count on every registered object having been
    // injected.
    for (const auto& r : registered_)
        if (r.injectable) r.injectable->inject(*this);
    for (const auto& r : registered_)
        if (r.injectable) r.injectable->postConstruct();
}

void Container::addHandler(const void* key, const std::string& type, EventDispatcher::Listener listener) {
    auto& subs = handlers_[key];
    // Without a root view at this moment the handler hears the dispatcher only, so the root must
    // be added before handlers are.
    if (root_) subs.push_back(root_->addEventListener(type, listener));
    subs.push_back(dispatcher_->addEventListener(type, std::move(listener)));
}

void Container::addViewCallback(std::map<std::type_index, std::vector<ViewCallback>>& table,
                                std::type_index view, const void* owner, ViewCallback callback) {
    // The callback keeps a plain owner pointer until the container ends, so the owner must be an
    // object the container keeps alive.
    if (!isRegisteredKey(owner))
        throw ContainerError("a view callback for " + typeName(view) + " belongs to an unregistered object");
    table[view].push_back(std::move(callback));
}

void Container::onAdded(Event& event) {
    auto* target = event.targetAs<DisplayObject>();
    if (!target || target == root_.get()) return;
    process(target->shared_from_this());
}

void Container::process(const std::shared_ptr<DisplayObject>& view) {
    // The address of the most derived object, as keyOf() computes it in handle(), whichever base
    // the pointer has.
    const void* key = dynamic_cast<const void*>(view.get());
    // Decided once per attach and stored, so the removal follows the same answer even if the
    // predicate would now say otherwise.
    const bool announced = !isAnnounced_ || isAnnounced_(*view);
    // Tracked first: a view that fails in its inject still has its subscriptions ended later.
    processed_.push_back({view, key, announced});
    if (auto* injectable = dynamic_cast<Injectable*>(view.get())) {
        injectable->inject(*this);
        injectable->postConstruct();
    }
    if (!announced) return;
    auto it = viewAdded_.find(typeid(*view));
    if (it == viewAdded_.end()) return;
    // A copy: a callback may register no more, but it may attach other views meanwhile.
    std::vector<ViewCallback> callbacks = it->second;
    for (auto& callback : callbacks) callback(view);
}

void Container::onRemoved(Event& event) {
    auto* target = event.targetAs<DisplayObject>();
    if (!target || target == root_.get()) return;
    // The processed views leaving with it: it and its descendants, the outer ones first.
    struct Leaving {
        std::shared_ptr<DisplayObject> view;
        Processed entry;
        int depth;
    };
    std::vector<Leaving> leaving;
    // The leaving views are collected before any callback runs, since a callback may change the
    // tree and with it processed_.
    for (auto it = processed_.begin(); it != processed_.end();) {
        auto view = it->view.lock();
        if (!view) {
            // A later object could get the same address and would otherwise share the dead view's
            // entry.
            handlers_.erase(it->key);
            it = processed_.erase(it);
            continue;
        }
        int depth = 0;
        const DisplayObject* o = view.get();
        // Climbs to the removed view: 0 steps for itself, 1 for its child. Reaching null means the
        // view is elsewhere and stays.
        while (o && o != target) {
            o = o->parent();
            ++depth;
        }
        if (o == target) {
            leaving.push_back({view, *it, depth});
            it = processed_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(leaving.begin(), leaving.end(),
                     [](const Leaving& a, const Leaving& b) { return a.depth < b.depth; });
    for (auto& l : leaving) {
        if (l.entry.announced) {
            auto it = viewRemoved_.find(typeid(*l.view));
            if (it != viewRemoved_.end()) {
                std::vector<ViewCallback> callbacks = it->second;
                for (auto& callback : callbacks) callback(l.view);
            }
        }
        // Ended only after the callbacks, during which the view's handlers still listen.
        handlers_.erase(l.entry.key);
    }
}

} // namespace engine
