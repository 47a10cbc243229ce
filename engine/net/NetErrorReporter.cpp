#include "engine/net/NetErrorReporter.hpp"

#include <cstdio>

namespace engine {

void reportNetErrorToStderr(const std::string& message) { std::fprintf(stderr, "net: %s\n", message.c_str()); }

} // namespace engine
