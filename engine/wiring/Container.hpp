#pragma once
#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/wiring/Injectable.hpp"
#include "engine/wiring/TypeName.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// A wiring mistake found at start-up (a missing or doubled registration, a late one).
class ContainerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Holds the long-lived objects of the app, one instance per class (or under an id), and wires
// them: start() injects every registered object, in registration order, and then runs every
// post-construct. Registered objects reach each other through get<T>() (the exact class; a base
// class does not match) and get<T>(id), and share one event dispatcher that is not part of the
// display tree.
//
// From start() on, every display object added under the root view is processed, every time it
// is added: injected and post-constructed when it is Injectable, then announced to the view-added
// callbacks of its exact class. Children it already held are not processed. When it (or an
// ancestor) leaves the tree under the root, its view-removed callbacks run, and then the handler
// subscriptions it made end.
//
// Registered objects live as long as the container. They should hold each other by reference
// (get<T>() returns one), since shared pointers between them would never be freed.
class Container {
public:
    using ViewCallback = std::function<void(const std::shared_ptr<DisplayObject>&)>;

    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Registration, before start(). Objects are made in the order of the calls.
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args);
    // By the object's own (most derived) class.
    template <class T>
    void add(std::shared_ptr<T> object);
    // Under an id only.
    template <class T>
    void add(const std::string& id, std::shared_ptr<T> object);
    // Registers the root view by its class; display objects added below it are processed.
    template <class T>
    void addRootView(std::shared_ptr<T> root);

    // Which processed views are announced to view callbacks (default: all).
    void setAnnounced(std::function<bool(const DisplayObject&)> isAnnounced) {
        isAnnounced_ = std::move(isAnnounced);
    }

    void start();
    bool started() const { return started_; }

    // The registered object of exactly this class; throws ContainerError when there is none.
    template <class T>
    T& get();
    template <class T>
    std::shared_ptr<T> shared();
    template <class T>
    bool has() const;
    // The object registered under the id, of exactly class T; throws ContainerError otherwise.
    template <class T>
    T& get(const std::string& id);

    EventDispatcher& dispatcher() { return *dispatcher_; }
    const std::shared_ptr<EventDispatcher>& sharedDispatcher() const { return dispatcher_; }
    DisplayObject* rootView() const { return root_.get(); }

    // An event handler of a registered object or a processed view: hears `type` on the root view
    // (views' events that bubble) and on the shared dispatcher. A handler taking a derived event
    // class gets only events of that class; others are reported.
    template <class T, class E>
    void handle(T* owner, const std::string& type, void (T::*method)(E&));

    // Called with each announced view of exactly class View: after it has been processed on an
    // attach, and when it leaves the tree under the root. For registered objects (mediators).
    template <class View, class T>
    void onViewAdded(T* owner, void (T::*method)(const std::shared_ptr<View>&));
    template <class View, class T>
    void onViewRemoved(T* owner, void (T::*method)(const std::shared_ptr<View>&));

private:
    struct Registered {
        std::type_index type;
        std::string id; // empty: registered by class
        std::shared_ptr<void> object;
        std::any typed; // shared_ptr<T> as it was registered
        Injectable* injectable;
        const void* key;
    };
    struct Processed {
        std::weak_ptr<DisplayObject> view;
        const void* key;
        bool announced;
    };

    template <class T>
    static const void* keyOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }
    void registerObject(Registered entry);
    const Registered* findByClass(std::type_index type) const;
    const Registered* findById(const std::string& id) const;
    [[noreturn]] void missing(const std::string& what) const;
    bool isRegisteredKey(const void* key) const;
    void addHandler(const void* key, const std::string& type, EventDispatcher::Listener listener);
    void addViewCallback(std::map<std::type_index, std::vector<ViewCallback>>& table, std::type_index view,
                         const void* owner, ViewCallback callback);
    void onAdded(Event& event);
    void onRemoved(Event& event);
    void process(const std::shared_ptr<DisplayObject>& view);

    std::shared_ptr<EventDispatcher> dispatcher_;
    std::vector<Registered> registered_;
    std::shared_ptr<DisplayObject> root_;
    bool started_ = false;
    std::function<bool(const DisplayObject&)> isAnnounced_;
    std::map<const void*, std::vector<Subscription>> handlers_; // by owner
    std::map<std::type_index, std::vector<ViewCallback>> viewAdded_;
    std::map<std::type_index, std::vector<ViewCallback>> viewRemoved_;
    std::vector<Processed> processed_;
    Subscription addedSub_, removedSub_;
};

template <class T, class... Args>
std::shared_ptr<T> Container::make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    add(object);
    return object;
}

template <class T>
void Container::add(std::shared_ptr<T> object) {
    if (!object) throw ContainerError("cannot register a null " + typeName(typeid(T)));
    void* whole = const_cast<void*>(keyOf(object.get()));
    std::type_index type = typeid(T);
    if constexpr (std::is_polymorphic_v<T>) type = typeid(*object);
    Injectable* injectable = nullptr;
    if constexpr (std::is_base_of_v<Injectable, T>)
        injectable = object.get();
    else if constexpr (std::is_polymorphic_v<T>)
        injectable = dynamic_cast<Injectable*>(object.get());
    registerObject({type, {}, std::shared_ptr<void>(object, whole), object, injectable, whole});
}

template <class T>
void Container::add(const std::string& id, std::shared_ptr<T> object) {
    if (!object) throw ContainerError("cannot register a null object as \"" + id + "\"");
    if (id.empty()) throw ContainerError("an id must not be empty");
    void* whole = const_cast<void*>(keyOf(object.get()));
    Injectable* injectable = nullptr;
    if constexpr (std::is_base_of_v<Injectable, T>)
        injectable = object.get();
    else if constexpr (std::is_polymorphic_v<T>)
        injectable = dynamic_cast<Injectable*>(object.get());
    registerObject({typeid(T), id, std::shared_ptr<void>(object, whole), object, injectable, whole});
}

template <class T>
void Container::addRootView(std::shared_ptr<T> root) {
    static_assert(std::is_base_of_v<DisplayObject, T>, "the root view is a display object");
    add(root);
    root_ = root;
}

template <class T>
T& Container::get() {
    return *shared<T>();
}

template <class T>
std::shared_ptr<T> Container::shared() {
    const Registered* entry = findByClass(typeid(T));
    if (!entry) missing("no " + typeName(typeid(T)) + " is registered");
    return std::shared_ptr<T>(entry->object, static_cast<T*>(entry->object.get()));
}

template <class T>
bool Container::has() const {
    return findByClass(typeid(T)) != nullptr;
}

template <class T>
T& Container::get(const std::string& id) {
    const Registered* entry = findById(id);
    if (!entry) missing("nothing is registered as \"" + id + "\"");
    auto* typed = std::any_cast<std::shared_ptr<T>>(&entry->typed);
    if (!typed) missing("\"" + id + "\" is a " + typeName(entry->type) + ", not a " + typeName(typeid(T)));
    return **typed;
}

template <class T, class E>
void Container::handle(T* owner, const std::string& type, void (T::*method)(E&)) {
    static_assert(std::is_base_of_v<Event, E>, "a handler takes an event");
    EventDispatcher::Listener call;
    auto invoke = [method, type](T* self, Event& event) {
        if constexpr (std::is_same_v<E, Event>) {
            (self->*method)(event);
        } else if (auto* typed = dynamic_cast<E*>(&event)) {
            (self->*method)(*typed);
        } else {
            reportError("event \"" + type + "\"", "handler expects " + typeName(typeid(E)));
        }
    };
    if constexpr (std::is_base_of_v<DisplayObject, T>) {
        // A view is held weakly: it may be freed before its subscriptions are ended.
        std::weak_ptr<DisplayObject> weak = owner->weak_from_this();
        call = [weak, owner, invoke](Event& event) {
            if (auto alive = weak.lock()) invoke(owner, event);
        };
    } else {
        if (!isRegisteredKey(keyOf(owner)))
            throw ContainerError("a handler of \"" + type + "\" belongs to an unregistered " +
                                 typeName(typeid(T)));
        call = [owner, invoke](Event& event) { invoke(owner, event); };
    }
    addHandler(keyOf(owner), type, std::move(call));
}

template <class View, class T>
void Container::onViewAdded(T* owner, void (T::*method)(const std::shared_ptr<View>&)) {
    static_assert(std::is_base_of_v<DisplayObject, View>, "views are display objects");
    addViewCallback(viewAdded_, typeid(View), keyOf(owner),
                    [owner, method](const std::shared_ptr<DisplayObject>& v) {
                        if (auto view = std::dynamic_pointer_cast<View>(v)) (owner->*method)(view);
                    });
}

template <class View, class T>
void Container::onViewRemoved(T* owner, void (T::*method)(const std::shared_ptr<View>&)) {
    static_assert(std::is_base_of_v<DisplayObject, View>, "views are display objects");
    addViewCallback(viewRemoved_, typeid(View), keyOf(owner),
                    [owner, method](const std::shared_ptr<DisplayObject>& v) {
                        if (auto view = std::dynamic_pointer_cast<View>(v)) (owner->*method)(view);
                    });
}

} // namespace engine
