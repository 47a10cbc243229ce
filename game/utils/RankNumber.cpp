/*
 * Turns an optional number into an int, clamping before the cast because an out-of-range cast is
 * undefined; 3.7 gives 3.
 */
#include "game/utils/RankNumber.hpp"

#include <algorithm>
#include <cmath>

namespace game {

int RankNumber::of(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) return 0;
    return static_cast<int>(std::clamp(*value, -1e9, 1e9));
}

} // namespace game
