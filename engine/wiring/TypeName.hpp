#pragma once
#include <string>
#include <typeindex>

namespace engine {

// The readable name of a type ("game::HomeScreen"), for messages.
std::string typeName(std::type_index type);

} // namespace engine
