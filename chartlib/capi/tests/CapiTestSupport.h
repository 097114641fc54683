#pragma once
// What the tests of the C interface share: the font their texts are laid out
// with, plain colours, the special values of the interface, and owners that
// destroy the charts and surfaces made through the exports.

#include <memory>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace capitest {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline constexpr int kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;
inline constexpr int kTransparent = static_cast<int>(0xFF000000u);
using pv::testing::kInf;
using pv::testing::kNaN;
// The value the engine takes for "no value here".
inline constexpr double kNoValue = 1.7e308;

struct ChartDeleter {
    void operator()(BaseChart* c) const { CBaseChart_destroy(c); }
    void operator()(XYChart* c) const { CBaseChart_destroy(XYChart2BaseChart(c)); }
    void operator()(PolarChart* c) const { CBaseChart_destroy(PolarChart2BaseChart(c)); }
};
using BaseChartPtr = std::unique_ptr<BaseChart, ChartDeleter>;
using XYChartPtr = std::unique_ptr<XYChart, ChartDeleter>;
using PolarChartPtr = std::unique_ptr<PolarChart, ChartDeleter>;

struct SurfaceDeleter {
    void operator()(DrawArea* d) const { CDrawArea_destroy(d); }
};
using Surface = std::unique_ptr<DrawArea, SurfaceDeleter>;

// A surface of the given size, filled with white.
inline Surface makeSurface(int width, int height)
{
    Surface s(CDrawArea_create());
    CDrawArea_setSize(s.get(), width, height, kWhite);
    return s;
}

// Pixels of exactly one colour in a rectangle (inclusive corners).
inline int pixelsOf(DrawArea* d, int colour, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += (CDrawArea_getPixel(d, x, y) & 0xFFFFFF) == colour;
    return n;
}

// Pixels that are not white in a rectangle (inclusive corners).
inline int inkIn(DrawArea* d, int x1, int y1, int x2, int y2)
{
    return (x2 - x1 + 1) * (y2 - y1 + 1) - pixelsOf(d, kWhite, x1, y1, x2, y2);
}

} // namespace capitest
