/*
 * Demangles a type's name through the C++ ABI, frees the malloc'd result with std::free, and falls
 * back to the raw name on failure.
 */
#include "engine/wiring/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
}

} // namespace engine
