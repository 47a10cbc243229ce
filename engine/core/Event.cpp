/*
 * Builds an event by moving its type and payload into place.
 */
#include "engine/core/Event.hpp"

#include <utility>

namespace engine {

Event::Event(std::string type, bool bubbles, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

} // namespace engine
