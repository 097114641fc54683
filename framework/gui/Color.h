#pragma once
// A colour of the framework: red, green and blue, 8 bits each. Written in
// code as &hRRGGBB, which RGB(0xRRGGBB) reads.

#include <cstdint>

namespace fw {

struct Color {
  uint8_t Red = 0, Green = 0, Blue = 0;

  constexpr bool operator==(const Color&) const = default;
  // 0xRRGGBB.
  constexpr uint32_t Value() const { return (uint32_t{Red} << 16) | (uint32_t{Green} << 8) | Blue; }
};

constexpr Color RGB(uint8_t red, uint8_t green, uint8_t blue) { return Color{red, green, blue}; }
constexpr Color RGB(uint32_t rrggbb) {
  return Color{static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8),
               static_cast<uint8_t>(rrggbb)};
}

}  // namespace fw
