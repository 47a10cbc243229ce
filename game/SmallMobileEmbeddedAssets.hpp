#pragma once
#include "game/EmbeddedAssets.hpp"

namespace game {

// The small set's second holder: the main atlas picture as SmallMainAtlas.
class SmallMobileEmbeddedAssets {
public:
    static std::vector<EmbeddedMember> members();
};

} // namespace game
