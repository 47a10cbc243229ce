#pragma once

namespace game {

// Results of the reply check.
struct C_Error {
    static constexpr const char* FATAL = "FATAL";
    static constexpr const char* NONE = "NONE";
};

} // namespace game
