#pragma once

namespace game {

struct C_Game {
    // Local-storage key of the disk cache version.
    static constexpr const char* FILE_CACHE_VER_KEY = "FILE_CACHE_VER_KEY";
    // Display modes of the player card.
    static constexpr const char* CONQUEST = "CONQUEST";
    static constexpr const char* BATTLE = "BATTLE";
};

} // namespace game
