/*
 * Names a view class for messages, with "(none)" for the empty class.
 */
#include "engine/wiring/ViewClass.hpp"

#include "engine/wiring/TypeName.hpp"

namespace engine {

std::string ViewClass::name() const {
    return *this ? typeName(type_) : std::string("(none)");
}

} // namespace engine
