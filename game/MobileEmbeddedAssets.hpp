#pragma once
#include "game/EmbeddedAssets.hpp"

namespace game {

// The normal set's second holder: the main atlas picture.
class MobileEmbeddedAssets {
public:
    static std::vector<EmbeddedMember> members();
};

} // namespace game
