#pragma once
#include <functional>
#include <string>

namespace engine {

// Where the network layer sends what went wrong inside a callback it ran. Messages never hold
// addresses with their query (which may carry a session id).
using NetErrorReporter = std::function<void(const std::string& message)>;

// The reporter used until one is set: the engine's error handler (engine/core/ErrorReport.hpp).
void reportNetError(const std::string& message);

} // namespace engine
