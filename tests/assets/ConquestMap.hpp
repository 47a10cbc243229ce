#pragma once
#include <array>
#include <cstdint>

// The conquest map's territories as the map's hit test reads them.
namespace conquest_map {

inline constexpr int kTerritories = 18;
// A pixel belongs to a territory where its alpha is this or more.
inline constexpr std::uint8_t kHitAlpha = 50;

// Where the conquest map puts each territory's centre, in map units (pixels of the 2x set), by
// territory index.
inline constexpr std::array<std::array<int, 2>, kTerritories> kCentres = {{
    {138, 86},
    {365, 97},
    {234, 183},
    {121, 319},
    {235, 295},
    {224, 418},
    {380, 261},
    {521, 368},
    {354, 371},
    {717, 469},
    {882, 375},
    {768, 385},
    {650, 291},
    {774, 265},
    {898, 120},
    {652, 183},
    {779, 118},
    {583, 115},
}};

} // namespace conquest_map
