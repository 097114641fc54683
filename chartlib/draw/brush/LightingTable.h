#pragma once

#include <array>
#include <cstdint>

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

// Light across a shape as two tables of 256 entries: a whiteness added to
// every channel and a brightness factor that scales it.
struct LightingTable {
    std::array<int, 256> white{};
    std::array<int, 256> factor{};
};

// Builds the tables from a brightness profile of count integers ((position,
// brightness) pairs) and an optional whiteness list whose integer 2k + 1 is the
// whiteness of point k.
LightingTable makeLightingTable(const int* profile, int count, const int* whiteness, int count2);

// Shades one resolved colour with entry j; a fully transparent colour stays.
uint32_t shadeWithLighting(uint32_t color, const LightingTable& table, int j);

}  // namespace pv
