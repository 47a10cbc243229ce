#pragma once
#include "engine/core/Event.hpp"
#include "engine/wiring/ViewClass.hpp"

#include <string>
#include <utility>

namespace game {

// A request to show a screen, or the news that one is left; the screen class travels as viewClass.
class NavigationEvent : public engine::Event {
public:
    static constexpr const char* NAVIGATE_TO_VIEW = "NAVIGATE_TO_VIEW";
    static constexpr const char* NAVIGATE_FROM_VIEW = "NAVIGATE_FROM_VIEW";

    explicit NavigationEvent(std::string type, bool bubbles = false, engine::ViewClass viewClass = {})
        : engine::Event(std::move(type), bubbles), viewClass_(std::move(viewClass)) {}

    // The empty class when none was given.
    const engine::ViewClass& viewClass() const { return viewClass_; }

private:
    engine::ViewClass viewClass_;
};

} // namespace game
