#pragma once
// Colour codes and integer guards shared by the composite's files.

#include <climits>
#include <cstdint>

namespace pv::plugin::finance {

inline constexpr int kTransparent = static_cast<int>(0xFF000000u);
inline constexpr int kPaletteBackground = static_cast<int>(0xFFFF0000u);
inline constexpr int kPaletteLine = static_cast<int>(0xFFFF0001u);
inline constexpr int kPaletteText = static_cast<int>(0xFFFF0002u);

// Sizes and positions come from the host as any int: sums of them are made
// in 64 bits and held to the int range instead of overflowing.
inline int clampToInt(int64_t value) { return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value); }

} // namespace pv::plugin::finance
