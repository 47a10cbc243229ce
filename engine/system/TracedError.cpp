/*
 * Takes the stack trace in the constructor, before unwinding loses it.
 */
#include "engine/system/TracedError.hpp"

#include "engine/system/StackTrace.hpp"

namespace engine {

TracedError::TracedError(const std::string& message)
    : std::runtime_error(message), stackTrace_(captureStackTrace(1)) {}

} // namespace engine
