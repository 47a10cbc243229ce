#pragma once
#include <any>
#include <string>
#include <utility>

namespace engine {

class EventDispatcher;

// Something that happened: a type, whether it bubbles up the parent chain, and an optional
// payload. Typed events derive from it and add fields. The same object may be dispatched again.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // The payload as T, or nullptr when there is none or it holds another type.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

    // The dispatcher the event was sent to, and the one whose listeners run now (while bubbling
    // they differ). Set by dispatchEvent; currentTarget is null outside a dispatch.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }

    // The listeners of the current target still run; no further dispatcher of the chain does.
    void stopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_ = false;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
};

} // namespace engine
