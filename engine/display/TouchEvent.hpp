#pragma once
#include "engine/core/Event.hpp"
#include "engine/display/Touch.hpp"

#include <optional>
#include <vector>

namespace engine {

// "touch": the touches of one target that changed in this step (with that target's stationary
// ones). Bubbles from the target up the parent chain.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch on the object (or inside it), optionally of one phase; null when none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject* object,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* object) const { return getTouch(object) != nullptr; }

private:
    std::vector<Touch> touches_;
};

} // namespace engine
