#pragma once

namespace engine {

// The error text of every native service that this device does not have.
inline constexpr const char* kNotSupported = "not supported";

} // namespace engine
