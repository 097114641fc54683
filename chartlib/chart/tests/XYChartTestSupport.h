#pragma once
// Small helpers of the XY chart tests: a chart that destroys itself, the
// axis painter's placement, and pixels of the rendered surface.

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace pv::test {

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
