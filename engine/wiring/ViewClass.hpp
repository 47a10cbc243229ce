#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class DisplayObject;

// A view class as a value: its type and how to make an instance. Two are equal when their
// types are; the empty one names no class.
class ViewClass {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    ViewClass() = default;
    ViewClass(std::type_index type, Factory factory) : type_(type), factory_(std::move(factory)) {}

    template <class T>
    static ViewClass of() {
        return ViewClass(typeid(T), [] { return std::make_shared<T>(); });
    }

    std::type_index type() const { return type_; }
    template <class T>
    bool is() const {
        return type_ == std::type_index(typeid(T));
    }
    explicit operator bool() const { return type_ != std::type_index(typeid(void)); }
    // A new instance; null for the empty class.
    std::shared_ptr<DisplayObject> create() const { return factory_ ? factory_() : nullptr; }
    // The readable class name.
    std::string name() const;

    friend bool operator==(const ViewClass& a, const ViewClass& b) { return a.type_ == b.type_; }

private:
    std::type_index type_ = typeid(void);
    Factory factory_;
};

} // namespace engine
