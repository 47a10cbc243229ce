#pragma once
#include <memory>
#include <typeinfo>

namespace engine {

// One record of a list: a shared object of any type. Two items are the same when they hold the
// same object. Read it back as its exact type with as<T>() (null for another type).
class ListItem {
public:
    ListItem() = default;
    template <class T>
    ListItem(std::shared_ptr<T> object) : object_(std::move(object)), type_(object_ ? &typeid(T) : nullptr) {}

    // A new shared copy of a plain value.
    template <class T>
    static ListItem of(T value) {
        return ListItem(std::make_shared<T>(std::move(value)));
    }

    template <class T>
    std::shared_ptr<T> as() const {
        if (!type_ || *type_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }

    bool empty() const { return !object_; }
    explicit operator bool() const { return !empty(); }
    const void* identity() const { return object_.get(); }

    friend bool operator==(const ListItem& a, const ListItem& b) { return a.object_ == b.object_; }
    friend bool operator!=(const ListItem& a, const ListItem& b) { return !(a == b); }

private:
    std::shared_ptr<void> object_;
    const std::type_info* type_ = nullptr;
};

} // namespace engine
