#pragma once
#include "game/views/components/ConquestMap.hpp"

#include <cstdint>

// The conquest map's territories as the map's hit test reads them.
namespace conquest_map {

inline constexpr int kTerritories = game::ConquestMap::NUM_TERRITORIES;
// A pixel belongs to a territory where its alpha is this or more.
inline constexpr std::uint8_t kHitAlpha = game::ConquestMap::HIT_ALPHA;

// Where the conquest map puts each territory's centre, in map units (pixels of the 2x set), by
// territory index.
inline const auto& kCentres = game::ConquestMap::TERRITORY_CENTERS;

} // namespace conquest_map
