#pragma once
#include "game/EmbeddedAssets.hpp"

namespace game {

// The small (1x) set's first holder: the members of EmbeddedAssets, the main atlas description
// as SmallMainAtlasXml.
class SmallEmbeddedAssets {
public:
    static std::vector<EmbeddedMember> members();
};

} // namespace game
