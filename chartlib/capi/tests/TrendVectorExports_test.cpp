// The exports of the trend, vector, HLOC and candlestick layers and the XY
// chart's factories of those and of the contour layer: arguments reach the
// layers in the documented order, casts keep null, null objects do nothing.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chartlib/capi/tests/ArrowPixelCases.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

namespace {

using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kTransparent;
using capitest::XYChartPtr;

// 400 x 300, plot area 300 x 200 at (50, 20), x 0..4 and y 0..12.
XYChartPtr makeTrendChart()
{
    // The tests that probe pixels depend on this geometry: one x unit is 300 / 4 = 75 pixels and
    // one y unit is 200 / 12, about 16.7 pixels. Changing the size or the scales moves the
    // expected coordinates.
    XYChartPtr c(CXYChart_create(400, 300, kWhite, kTransparent, 0));
    CXYChart_setPlotArea(c.get(), 50, 20, 300, 200, kWhite, -1, -1, kTransparent, kTransparent);
    // Fixed scales keep the data from choosing the axis range, so a value has the same pixel in
    // each test.
    CAxis_setLinearScale(CXYChart_xAxis(c.get()), 0, 4, 1, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c.get()), 0, 12, 2, 0);
    return c;
}

TEST(TrendExports, FactoryAndStatistics)
{
    XYChartPtr c = makeTrendChart();
    const double x[] = {1, 2, 3, 4, 5}, y[] = {2.0, 4.1, 5.9, 8.2, 9.9};
    TrendLayer* t = CXYChart_addTrendLayer2(c.get(), x, 5, y, 5, kRed, "fit", 0);
    ASSERT_NE(t, nullptr);
    // By hand: the means are 3 and 6.02, the sum of the products of deviations is 19.9 and that of
    // the squared x deviations is 10, so the slope is 1.99 and the intercept 6.02 - 3 * 1.99 =
    // 0.05.
    EXPECT_NEAR(CTrendLayer_getSlope(t), 1.99, 1e-12);
    EXPECT_NEAR(CTrendLayer_getIntercept(t), 0.05, 1e-12);
    EXPECT_NEAR(CTrendLayer_getCorrelation(t), 0.999155, 5e-7);
    // The squared residuals add up to 0.067; divided by 5 - 2 = 3 degrees of freedom, the square
    // root is 0.149443.
    EXPECT_NEAR(CTrendLayer_getStdError(t), 0.149443, 5e-7);
    // Type 0 forces the line through the origin, and the coefficients must follow the change: the
    // sum of xy over the sum of xx is 110.2 / 55 = 2.003636, no longer 1.99.
    CTrendLayer_setRegressionType(t, 0);
    EXPECT_NEAR(CTrendLayer_getCoefficient(t, 1), 2.003636, 5e-7);
    CTrendLayer_addConfidenceBand(t, 0.95, kBlue, kTransparent, -1, -1, -1, -1);
    CTrendLayer_setImageMapWidth(t, 3);
    EXPECT_NE(CTrendLayer_getLine(t), nullptr);
    EXPECT_NE(TrendLayer2Layer(t), nullptr);
    // Rendering comes last so that the band and the changed regression type are really drawn, not
    // merely stored.
    EXPECT_NE(CBaseChart_makeChart3(XYChart2BaseChart(c.get())), nullptr);

    // One point does not determine a line, yet the factory still makes the layer; only a null
    // array with a count is refused, as the next check shows.
    const double one[] = {3};
    EXPECT_NE(CXYChart_addTrendLayer(c.get(), one, 1, kBlue, "one", 0), nullptr);
    EXPECT_EQ(CXYChart_addTrendLayer(c.get(), nullptr, 3, kBlue, "bad", 0), nullptr);
}

TEST(VectorExports, LengthsThenDirectionsAndPixels)
{
    XYChartPtr c = makeTrendChart();
    const double x[] = {2}, y[] = {6}, lengths[] = {40}, directions[] = {0};
    // Lengths come before directions. With the two swapped, the arrow would have length 0 and the
    // stem pixel tested below would stay white.
    VectorLayer* v = CXYChart_addVectorLayer(c.get(), x, 1, y, 1, lengths, 1, directions, 1, 0, kRed, "v");
    ASSERT_NE(v, nullptr);
    DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c.get()));
    // The point (2, 6) is at (200, 120); a 40-pixel arrow points straight up.
    EXPECT_EQ(CDrawArea_getPixel(d, 200, 100) & 0xFFFFFF, kRed);
    // The arrow covers rows 120 up to 80. Row 100 lies on the stem, row 130 is 10 pixels behind
    // the tail and row 70 is 10 pixels past the tip. The mask keeps the low 24 bits, so only the
    // colour channels are compared.
    EXPECT_EQ(CDrawArea_getPixel(d, 200, 130) & 0xFFFFFF, kWhite);
    EXPECT_EQ(CDrawArea_getPixel(d, 200, 70) & 0xFFFFFF, kWhite);
    CVectorLayer_setIconSize(v, 10, 20);
    EXPECT_NE(VectorLayer2Layer(v), nullptr);
}

// Head size, head and stem polygons, alignment and margins, on the pixels
// of the arrow from (200, 120).
TEST(VectorExports, ArrowStyleShapesTheDrawnArrow)
{
    // Bundles the vector layer's setters so that the shared arrow cases can drive them through one
    // table of functions.
    const arrowcases::ArrowExports<VectorLayer> exports{CVectorLayer_setArrowHead, CVectorLayer_setArrowHead2,
                                                        CVectorLayer_setArrowStem, CVectorLayer_setArrowAlignment,
                                                        CVectorLayer_setVectorMargin};
    // Declared outside the lambda on purpose: the pixel reader returned below outlives the call
    // and reads the surface of this chart. Each new style replaces the chart, so a reader is good
    // only until the next one is made.
    XYChartPtr c;
    arrowcases::expectArrowPixels(200, 120, kRed, kWhite, [&](arrowcases::Style style) {
        c = makeTrendChart();
        const double x[] = {2}, y[] = {6}, lengths[] = {arrowcases::kArrowLength}, directions[] = {0};
        VectorLayer* v = CXYChart_addVectorLayer(c.get(), x, 1, y, 1, lengths, 1, directions, 1, 0, kRed, "v");
        // The style has to be set before the chart is rendered, since the pixels are read from the
        // finished surface.
        arrowcases::applyStyle(exports, v, style);
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c.get()));
        return std::function<int(int, int)>([d](int px, int py) { return CDrawArea_getPixel(d, px, py) & 0xFFFFFF; });
    });
}

TEST(BoxAndContourFactories, MakeTheirLayers)
{
    XYChartPtr c = makeTrendChart();
    const double high[] = {10, 11}, low[] = {5, 6}, open[] = {6, 7}, close[] = {9, 8};
    // The arrays go in as high, low, open, close. Each open and close lies between its low and
    // high: the first item runs from 5 to 10, opens at 6 and closes at 9.
    HLOCLayer* h = CXYChart_addHLOCLayer3(c.get(), high, 2, low, 2, open, 2, close, 2, kRed, kBlue, 0, 0);
    ASSERT_NE(h, nullptr);
    CHLOCLayer_setColorMethod(h, 1, kRed, kBlue, 0);
    EXPECT_NE(HLOCLayer2BaseBoxLayer(h), nullptr);
    EXPECT_NE(CXYChart_addHLOCLayer(c.get(), high, 2, low, 2, open, 2, close, 2, kRed), nullptr);
    EXPECT_NE(CXYChart_addHLOCLayer2(c.get()), nullptr);
    CandleStickLayer* k = CXYChart_addCandleStickLayer(c.get(), high, 2, low, 2, open, 2, close, 2, kRed, kBlue, -1);
    ASSERT_NE(k, nullptr);
    EXPECT_NE(CandleStickLayer2BaseBoxLayer(k), nullptr);
    EXPECT_EQ(CXYChart_addCandleStickLayer(c.get(), nullptr, 2, low, 2, open, 2, close, 2, kRed, kBlue, -1), nullptr);

    // The grid is passed as four separate points with one z each: (0, 0) is 1, (1, 0) is 2, (0, 1)
    // is 3 and (1, 1) is 4.
    const double gx[] = {0, 1, 0, 1}, gy[] = {0, 0, 1, 1}, gz[] = {1, 2, 3, 4};
    EXPECT_NE(CXYChart_addContourLayer(c.get(), gx, 4, gy, 4, gz, 4), nullptr);
    EXPECT_EQ(CXYChart_addContourLayer(c.get(), gx, 4, gy, 4, nullptr, 4), nullptr);
    // Draws all the accepted layers together, including the HLOC layer that was created without
    // data.
    EXPECT_NE(CBaseChart_makeChart3(XYChart2BaseChart(c.get())), nullptr);
}

TEST(TrendVectorExports, NullObjectsGiveNeutralValues)
{
    EXPECT_EQ(TrendLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(VectorLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(HLOCLayer2BaseBoxLayer(nullptr), nullptr);
    EXPECT_EQ(CandleStickLayer2BaseBoxLayer(nullptr), nullptr);
    // The arrays are null with a count of zero, which is allowed elsewhere, so the null chart is
    // what makes these factories return null.
    EXPECT_EQ(CXYChart_addTrendLayer(nullptr, nullptr, 0, 0, nullptr, 0), nullptr);
    EXPECT_EQ(CXYChart_addVectorLayer(nullptr, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr), nullptr);
    EXPECT_EQ(CXYChart_addHLOCLayer2(nullptr), nullptr);
    EXPECT_EQ(CXYChart_addContourLayer(nullptr, nullptr, 0, nullptr, 0, nullptr, 0), nullptr);
    EXPECT_EQ(CTrendLayer_getSlope(nullptr), 0);
    EXPECT_EQ(CTrendLayer_getLine(nullptr), nullptr);
    CTrendLayer_setRegressionType(nullptr, 2);
    CTrendLayer_addConfidenceBand(nullptr, 0.9, 0, 0, 0, 0, 0, 0);
    // The object and its arrays are null at once, with counts of 3, so nothing may be read through
    // either.
    CVectorLayer_setVector(nullptr, nullptr, 3, nullptr, 3, 0);
    CVectorLayer_setIconSize(nullptr, 1, 2);
    CHLOCLayer_setColorMethod(nullptr, 0, 0, 0, 0);
    XYChartPtr c = makeTrendChart();
    const double x[] = {1}, y[] = {1};
    // Null lengths and directions with zero counts are an empty input and are accepted, unlike the
    // null array with 5 items that follows.
    VectorLayer* v = CXYChart_addVectorLayer(c.get(), x, 1, y, 1, nullptr, 0, nullptr, 0, 0, kRed, "v");
    ASSERT_NE(v, nullptr);
    CVectorLayer_setVector(v, nullptr, 5, nullptr, 0, 0);  // refused: a null array with items
    CVectorLayer_setArrowHead2(v, nullptr, 6);
}

}  // namespace
