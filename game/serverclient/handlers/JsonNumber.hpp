#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace game {

// A number as JSON: whole values become integers, so they travel without a fraction ("5", not
// "5.0"); a value that is not finite becomes null.
inline nlohmann::json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace game
