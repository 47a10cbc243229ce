#pragma once
#include <optional>

namespace game {

// A battle rank or a star count that the server sends as a number, as the views show it: its
// whole part, 0 for none or for a value that is not finite, held within +-1e9.
class RankNumber {
public:
    static int of(const std::optional<double>& value);
};

} // namespace game
