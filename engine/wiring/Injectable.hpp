#pragma once

namespace engine {

class Container;

// An object the container wires: a registered object once at start, a view on every attach.
class Injectable {
public:
    virtual ~Injectable() = default;
    // Takes what it needs from the container (by class or id, the shared dispatcher) and
    // subscribes its event handlers.
    virtual void inject(Container& container) = 0;
    // Runs when every registered object has been injected; for a view, after each attach's inject.
    virtual void postConstruct() {}
};

} // namespace engine
