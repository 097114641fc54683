// 3-D depths and gaps at the ends of the int range on every XY layer kind,
// drawn through the C exports as PNG and SVG: the sanitizers see no
// overflow and the outputs still come out.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using capitest::kWhite;
using capitest::kTransparent;
using capitest::XYChartPtr;

// Sample series shared by the layer kinds, each with kN values. At each index kLow is at most
// kOpen and kClose, and kHigh at least both. Only index 2 falls, opening at 4 and closing at 2, so
// the open/close layers get both directions.
const double kData[] = {1, 3, 2, 4, 3};
const double kHigh[] = {5, 6, 5, 7, 6};
const double kLow[] = {1, 2, 1, 2, 3};
const double kOpen[] = {2, 3, 4, 3, 4};
const double kClose[] = {4, 5, 2, 6, 5};
const double kX[] = {0, 1, 2, 3, 4};
const double kZ[] = {1, 2, 3, 4, 5};
constexpr int kN = 5;

using AddLayer = std::function<Layer*(XYChart*)>;

// Pairs a label for failure messages with a callable that adds one layer to a given chart and
// returns it as the common Layer type, so a single loop can treat the kinds alike.
struct Kind {
    const char* name;
    AddLayer add;
};

// The list is built once, on the first call, and lives until the program ends, so the reference
// stays valid. The lambdas capture nothing and can be run again on each new chart.
const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"line", [](XYChart* c) { return LineLayer2Layer(CXYChart_addLineLayer(c, kData, kN, 0xFF0000, "l", 0)); }},
        {"spline",
         [](XYChart* c) {
             return LineLayer2Layer(SplineLayer2LineLayer(CXYChart_addSplineLayer(c, kData, kN, 0xFF0000, "s")));
         }},
        {"step",
         [](XYChart* c) {
             return LineLayer2Layer(StepLineLayer2LineLayer(CXYChart_addStepLineLayer(c, kData, kN, 0xFF0000, "t")));
         }},
        {"scatter",
         [](XYChart* c) {
             return LineLayer2Layer(CXYChart_addScatterLayer(c, kX, kN, kData, kN, "p", 1, 9, 0xFF0000, 0));
         }},
        {"bar", [](XYChart* c) { return BarLayer2Layer(CXYChart_addBarLayer(c, kData, kN, 0xFF0000, "b", 0)); }},
        {"stacked bars",
         [](XYChart* c) {
             BarLayer* bars = CXYChart_addBarLayer2(c, 2, 0);
             // Two data sets go on the same layer, giving two values at each x position.
             CLayer_addDataSet(BarLayer2Layer(bars), kData, kN, 0xFF0000, "a");
             CLayer_addDataSet(BarLayer2Layer(bars), kHigh, kN, 0x00FF00, "b");
             return BarLayer2Layer(bars);
         }},
        {"shaped bars",
         [](XYChart* c) {
             BarLayer* bars = CXYChart_addBarLayer(c, kData, kN, 0xFF0000, "b", 0);
             // Puts INT_MAX and INT_MIN into the shape itself, on top of the extreme depth and gap
             // set later. The count passed below must match these ten values.
             const int shape[] = {-500, 0, INT_MAX, 0, 500, INT_MAX, INT_MIN, 1000, 0, INT_MIN};
             CBarLayer_setBarShape2(bars, shape, 10, -1, -1);
             return BarLayer2Layer(bars);
         }},
        {"area", [](XYChart* c) { return AreaLayer2Layer(CXYChart_addAreaLayer(c, kData, kN, 0xFF0000, "a", 0)); }},
        {"box",
         [](XYChart* c) {
             // The argument order differs between kinds: open, close, high, low here, but high,
             // low, open, close for the two kinds that follow.
             return BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(CXYChart_addBoxWhiskerLayer(
                 c, kOpen, kN, kClose, kN, kHigh, kN, kLow, kN, kData, kN, 0xFF0000, 0, 0)));
         }},
        {"hloc",
         [](XYChart* c) {
             return BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(
                 CXYChart_addHLOCLayer(c, kHigh, kN, kLow, kN, kOpen, kN, kClose, kN, 0xFF0000)));
         }},
        {"candlestick",
         [](XYChart* c) {
             return BaseBoxLayer2Layer(CandleStickLayer2BaseBoxLayer(CXYChart_addCandleStickLayer(
                 c, kHigh, kN, kLow, kN, kOpen, kN, kClose, kN, 0x00FF00, 0xFF0000, 0)));
         }},
        {"trend",
         [](XYChart* c) { return TrendLayer2Layer(CXYChart_addTrendLayer(c, kData, kN, 0xFF0000, "r", 0)); }},
        {"vector",
         [](XYChart* c) {
             return VectorLayer2Layer(CXYChart_addVectorLayer(c, kX, kN, kData, kN, kZ, kN, kX, kN, 0, 0xFF0000, "v"));
         }},
        {"contour",
         [](XYChart* c) { return ContourLayer2Layer(CXYChart_addContourLayer(c, kX, kN, kData, kN, kZ, kN)); }},
        {"inter-line",
         [](XYChart* c) {
             // The layer needs two existing lines, so two line layers are added first. Only the
             // inter-line layer is returned, so only it receives the tested depth and gap.
             LineLayer* a = CXYChart_addLineLayer(c, kLow, kN, 0xFF0000, "lo", 0);
             LineLayer* b = CXYChart_addLineLayer(c, kHigh, kN, 0x0000FF, "hi", 0);
             return InterLineLayer2Layer(
                 CXYChart_addInterLineLayer(c, CLineLayer_getLine(a, 0), CLineLayer_getLine(b, 0), 0x80FF0000, -1));
         }},
    };
    return all;
}

// The returned pointer owns the chart. The null check is an EXPECT because gtest's ASSERT macros
// need a function returning void.
XYChartPtr chartWith(const Kind& kind, int depth, int gap, bool swapXY)
{
    XYChartPtr c(CXYChart_create(200, 150, kWhite, kTransparent, 0));
    CXYChart_setPlotArea(c.get(), 30, 10, 150, 110, kWhite, -1, 0x808080, kTransparent, kTransparent);
    CXYChart_swapXY(c.get(), swapXY);
    Layer* layer = kind.add(c.get());
    EXPECT_NE(layer, nullptr) << kind.name;
    CLayer_set3D(layer, depth, gap);
    return c;
}

// Starting from null and zero means a call that reports success without filling in both outputs
// still counts as a failure.
bool rendersAs(XYChart* c, int format)
{
    const char* data = nullptr;
    int length = 0;
    return CBaseChart_makeChart2(XYChart2BaseChart(c), format, &data, &length) && data && length > 0;
}

TEST(LayerDepth, DepthsAtTheEndsOfTheIntRangeDrawEveryKind)
{
    // INT_MIN has no positive counterpart in int, while -INT_MAX does, so both are tried. With 1
    // << 30 and its negative, each value fits, yet depth minus gap is 2147483648, one past
    // INT_MAX.
    const struct {
        int depth, gap;
    } settings[] = {
        {INT_MAX, 0}, {INT_MIN, 0}, {-INT_MAX, 0}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
        {0, INT_MAX}, {1 << 30, -(1 << 30)}, {0x7FFF, 0},
    };
    // Fifteen kinds, eight settings and two orientations give 240 charts, each exported twice.
    for (const Kind& kind : kinds()) {
        for (const auto& s : settings) {
            for (bool swapXY : {false, true}) {
                SCOPED_TRACE(std::string(kind.name) + " depth " + std::to_string(s.depth) + " gap " +
                             std::to_string(s.gap) + (swapXY ? " swapped" : ""));
                // A fresh chart for each combination keeps one setting from affecting the next.
                // EXPECT lets the SVG export run even if the PNG one fails.
                XYChartPtr c = chartWith(kind, s.depth, s.gap, swapXY);
                EXPECT_TRUE(rendersAs(c.get(), 0)) << "PNG";  // kPNG
                EXPECT_TRUE(rendersAs(c.get(), 5)) << "SVG";  // kSVG
            }
        }
    }
}

}  // namespace
