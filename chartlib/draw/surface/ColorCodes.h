#pragma once
// Colour codes: every colour crossing an engine interface is one 32-bit code.
//   0x00000000-0xFEFFFFFF  plain 0xAARRGGBB, AA = transparency (0 opaque)
//   0xFF000000             kTransparent
//   0xFF800000-0xFF8FFFFF  metal colours
//   0xFFFE0000 + n         dynamic colour n (brush n of the surface)
//   0xFFFF0000 + n         palette entry n (n < 0x8000); 0xFFFF8000 + n is plain n
//   0xFFFFFFFF             resolves to kTransparent

#include <cstdint>

namespace pv {

inline constexpr uint32_t kTransparent = 0xFF000000u;
inline constexpr uint32_t kPalette = 0xFFFF0000u;
inline constexpr uint32_t kBackgroundColor = kPalette + 0;
inline constexpr uint32_t kLineColor = kPalette + 1;
inline constexpr uint32_t kTextColor = kPalette + 2;
inline constexpr uint32_t kSameAsMainColor = kPalette + 7;
inline constexpr uint32_t kDataColor = kPalette + 8;
inline constexpr uint32_t kDynamicColor = 0xFFFE0000u;
inline constexpr uint32_t kMetalColor = 0xFF800000u;

// Palette entries live below this index; codes with bit 15 set are plain.
inline constexpr uint32_t kPaletteLimit = 0x8000u;
// Dynamic colour indexes a code can carry.
inline constexpr uint32_t kMaxDynamicColors = 0x10000u;
// Brushes asked in turn for one colour (a brush over a brush over ...) stop
// after this many, in pixels and in vector output alike.
inline constexpr int kMaxBrushNesting = 20;

// Brightness and whiteness factors are in units of 1/1024.
inline constexpr int kBrightnessShift = 10;
inline constexpr int kBrightnessOne = 1 << kBrightnessShift;

inline constexpr uint32_t transparencyOf(uint32_t c) { return c >> 24; }
inline constexpr bool isOpaque(uint32_t c) { return (c >> 24) == 0; }
inline constexpr bool isSpecialColorCode(uint32_t c) { return c > kTransparent; }
inline constexpr bool isMetalCode(uint32_t c) { return (c >> 20) == 0xFF8u; }
inline constexpr bool isDynamicCode(uint32_t c) { return (c >> 16) == 0xFFFEu; }
inline constexpr bool isPaletteCode(uint32_t c) { return (c >> 16) == 0xFFFFu; }

inline constexpr uint32_t makeColor(uint32_t t, uint32_t r, uint32_t g, uint32_t b)
{
    return t << 24 | r << 16 | g << 8 | b;
}

// Colour of brightness scaled by k/1024; transparency kept, fully transparent
// and special codes unchanged; above 1024 the channels move toward white.
uint32_t scaleBrightness(uint32_t c, int k);

}  // namespace pv
