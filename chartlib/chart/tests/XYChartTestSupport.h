#pragma once
// Small helpers of the XY chart tests: a chart that destroys itself, the
// axis painter's placement, pixels of the rendered surface, the sides of
// an axis and the dates the axis tests scale to.

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace pv::test {

// Axis sides as the engine numbers them.
inline constexpr int kBottom = 2, kLeft = 4;

// Chart times, seconds from 0001-01-01, from Python:
// (datetime(2010, 11, 1) - datetime(1, 1, 1)).total_seconds()
inline constexpr double kMinute = 60, kDay = 86400;
inline constexpr double kMar15th2007 = 63309513600;
inline constexpr double kNov1st2010 = 63424166400;

struct ChartDeleter {
    void operator()(XYChart* c) const { c->destroy(); }
};
using ChartPtr = std::unique_ptr<XYChart, ChartDeleter>;

inline ChartPtr newChart(int w = 200, int h = 200, uint32_t bg = 0xFFFF0000u)
{
    // Text measurement needs the build's fonts.
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    return ChartPtr(createXYChart(w, h, bg));
}

inline AxisPainter& painterOf(Axis* a) { return dynamic_cast<AxisImpl*>(a)->painter(); }

// Renders the chart once and reads one pixel as 0xRRGGBB (transparency
// dropped).
inline uint32_t pixel(XYChart* c, int x, int y)
{
    DrawArea* d = c->makeChart3();
    d->resolvePixels();
    return d->getPixel(x, y) & 0xFFFFFFu;
}

}  // namespace pv::test
