#include "engine/net/NetErrorReporter.hpp"

#include "engine/core/ErrorReport.hpp"

namespace engine {

void reportNetError(const std::string& message) { reportError("network", message); }

} // namespace engine
