#pragma once
#include <string>

namespace engine {

// The calling thread's stack as text, one frame a line, innermost first; `skip` frames of the
// caller's own are left out.
std::string captureStackTrace(int skip = 0);

} // namespace engine
