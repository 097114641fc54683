#pragma once
// Small helpers shared by the rasterizer tests.

#include <cstdint>
#include <functional>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv::testing {

inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kBlack = 0x00000000;
inline constexpr uint32_t kRed = 0x00FF0000;
inline constexpr uint32_t kBlue = 0x000000FF;
inline constexpr uint32_t kGreen = 0x0000FF00;
inline constexpr uint32_t kGrey = 0x00808080;
// Shades the tests fill with, apart from the pure colours.
inline constexpr uint32_t kDarkRed = 0x00C00000;
inline constexpr uint32_t kDarkGreen = 0x0000A000;
inline constexpr uint32_t kDarkBlue = 0x000000C0;

// A surface of the given size filled with bg, anti-aliasing on or off.
struct Canvas {
    DrawAreaImpl s;
    Canvas(int w, int h, bool antiAlias = true, uint32_t bg = kWhite)
    {
        s.setSize(w, h, bg);
        s.setAntiAlias(antiAlias, kAutoAntiAlias);
    }
    uint32_t at(int x, int y) const { return s.getPixel(x, y); }
    // Number of cells for which pred holds.
    int count(const std::function<bool(int, int, uint32_t)>& pred) const
    {
        int n = 0;
        for (int y = 0; y < s.getHeight(); ++y)
            for (int x = 0; x < s.getWidth(); ++x) n += pred(x, y, s.getPixel(x, y)) ? 1 : 0;
        return n;
    }
    int countNot(uint32_t colour) const
    {
        return count([colour](int, int, uint32_t c) { return c != colour; });
    }
    // Summed darkness of grey cells on white: 1 for black, 0 for white.
    double darkness() const
    {
        double sum = 0;
        for (int y = 0; y < s.getHeight(); ++y)
            for (int x = 0; x < s.getWidth(); ++x) sum += (255 - (s.getPixel(x, y) & 0xFF)) / 255.0;
        return sum;
    }
};

}  // namespace pv::testing
