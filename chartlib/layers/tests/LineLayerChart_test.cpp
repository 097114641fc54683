// Line layers inside a real XY chart: coordinates, automatic colours, the
// paths other layers read, gaps on the image, hot spots, and hostile data.

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DataSetImpl.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/LineLayerImpl.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineObj.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kRed;
using testing::kWhite;
using testing::kGreen;

// With the scales set below, one x unit spans 30 pixels and one y unit 2 pixels. Left and top are
// also subtracted from chart coordinates wherever a test reads a path, because paths count from
// the plot area's corner.
constexpr int kLineChartLeft = 50, kLineChartTop = 30, kLineChartWidth = 300, kLineChartHeight = 200;

// A chart whose plot runs x 0..10 and y 0..100 over a white plot area.
struct LineChart {
    XYChart* c;
    LineChart()
    {
        c = createXYChart(400, 260, kWhite);
        // The plot is white and the remaining visible parts are transparent, so a pixel of another
        // colour inside it comes from a layer.
        c->setPlotArea(kLineChartLeft, kLineChartTop, kLineChartWidth, kLineChartHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
        c->xAxis()->setLinearScale(0, 10);
        c->yAxis()->setLinearScale(0, 100);
    }
    // Layers, paths and surfaces obtained from the chart go with it, so a test must not keep them
    // beyond this object's scope.
    ~LineChart() { c->destroy(); }
    DrawArea* render()
    {
        DrawArea* s = c->makeChart3();
        // Tests compare getPixel results with plain RGB values, so pixels are resolved before the
        // surface is handed out.
        s->resolvePixels();
        return s;
    }
};

TEST(LineLayerInChart, CoordinatesAgreeWithTheChart)
{
    for (bool swapped : {false, true}) {
        LineChart chart;
        chart.c->swapXY(swapped);
        const double y[] = {10, 20};
        LineLayer* layer = chart.c->addLineLayer(y, 2);
        // Coordinates depend on the axes being laid out; nothing has to be drawn for this
        // comparison.
        chart.c->layoutAxes();
        // The match is exact, not within a tolerance, at both ends of the scale and between them,
        // with the axes in either position.
        for (double v : {0.0, 2.5, 10.0}) EXPECT_EQ(layer->getXCoor(v), chart.c->getXCoor(v)) << swapped;
        for (double v : {0.0, 37.5, 100.0}) EXPECT_EQ(layer->getYCoor(v), chart.c->getYCoor(v)) << swapped;
    }
}

TEST(LineLayerInChart, UncolouredDataSetsTakeSuccessiveColours)
{
    LineChart chart;
    const double y[] = {1, 2};
    // This layer starts without data sets, so a coloured and an uncoloured one can be put side by
    // side in it.
    LineLayer* first = chart.c->addLineLayer2();
    DataSet* a = first->addDataSet(y, 2);
    DataSet* b = first->addDataSet(y, 2, kRed);
    LineLayer* second = chart.c->addLineLayer(y, 2);
    EXPECT_EQ(static_cast<DataSetImpl*>(a)->dataColor, 0xFFFFFFFFu);  // not before the render
    chart.render();
    EXPECT_EQ(static_cast<DataSetImpl*>(a)->dataColor, kDataColor);
    EXPECT_EQ(static_cast<DataSetImpl*>(b)->dataColor, kRed);
    // The explicitly red data set uses up no automatic colour: the next uncoloured one gets
    // kDataColor + 1, not + 2.
    EXPECT_EQ(static_cast<DataSetImpl*>(second->getDataSet(0))->dataColor, kDataColor + 1);
}

TEST(LineLayerInChart, PathsTakenBeforeDrawingAreFilledThen)
{
    LineChart chart;
    const double y[] = {0, 100, 50};
    const double x[] = {0, 5, 10};
    LineLayer* layer = chart.c->addLineLayer(y, 3);
    layer->setXData(x, 3);
    // The pointer is taken before any coordinates exist. The render must fill this same object,
    // since another layer may already hold it.
    LineObj* line = layer->getLine(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(layer->getLine(1), nullptr);
    // Until the render the path has no points, so each position reads as missing.
    EXPECT_EQ(line->value(10), kNoValue);
    chart.render();
    const int x5 = chart.c->getXCoor(5) - kLineChartLeft;
    // The tolerance is half a pixel and a little more: the chart's coordinates are whole pixels,
    // while a path may keep fractions.
    EXPECT_NEAR(line->value(x5), chart.c->getYCoor(100) - kLineChartTop, 0.51);
    EXPECT_NEAR(line->value(0), chart.c->getYCoor(0) - kLineChartTop, 0.51);
    // The first point lies at 0, and a path is not extended beyond its ends.
    EXPECT_EQ(line->value(-1), kNoValue);
}

TEST(LineLayerInChart, AnUnstrokedLineTakenAfterLayoutHoldsItsPoints)
{
    // A scatter layer builds no path it does not stroke, until asked for it.
    LineChart chart;
    const double y[] = {0, 100, 50};
    const double x[] = {0, 5, 10};
    LineLayer* dots = chart.c->addScatterLayer(x, 3, y, 3);
    chart.c->layout();
    // No render follows, so the path must have its points by the time it is read below.
    LineObj* line = dots->getLine(0);
    ASSERT_NE(line, nullptr);
    const int x5 = chart.c->getXCoor(5) - kLineChartLeft;
    EXPECT_NEAR(line->value(x5), chart.c->getYCoor(100) - kLineChartTop, 0.51);
    EXPECT_NEAR(line->value(0), chart.c->getYCoor(0) - kLineChartTop, 0.51);
}

TEST(LineLayerInChart, ReversedAxisStillBuildsLeftToRight)
{
    LineChart chart;
    chart.c->xAxis()->setReverse();
    const double y[] = {0, 100, 50};
    // Without x data the items stand at x 0, 1 and 2, which on the reversed axis run from the
    // right edge leftwards.
    LineLayer* layer = chart.c->addLineLayer(y, 3);
    chart.render();
    // Item 0 is on the right now; the path reads like any path.
    const int right = chart.c->getXCoor(0) - kLineChartLeft;
    // Item 0 has the value 0, so the path reads about 200 here, the bottom of the plot.
    EXPECT_NEAR(layer->getLine(0)->value(right), chart.c->getYCoor(0) - kLineChartTop, 0.51);
}

TEST(LineLayerInChart, StackRequestsStillDrawUnstacked)
{
    LineChart chart;
    LineLayer* layer = chart.c->addLineLayer2(kStack);
    const double a[] = {10, 10}, b[] = {20, 20};
    layer->addDataSet(a, 2);
    layer->addDataSet(b, 2);
    // Stacked, the two data sets would reach 10 + 20 = 30; the larger single value shows that they
    // are not added up.
    EXPECT_EQ(layer->getMaxY(nullptr), 20);
}

uint32_t pixelBetween(LineChart& chart, DrawArea* s, double x, double y)
{
    // The mask drops the top byte, leaving the RGB part that the colour constants are compared
    // with.
    return s->getPixel(chart.c->getXCoor(x), chart.c->getYCoor(y)) & 0xFFFFFF;
}

TEST(LineLayerInChart, GapsOpenOrJoined)
{
    const double y[] = {50, kNoValue, 50};
    struct Case {
        uint32_t gapColour;
        uint32_t expected;
    };
    // The pixel read is at x 5, where the value is missing, midway between two points at 50. It
    // stays white with a transparent gap colour, takes an explicit one, or repeats the line's red.
    const Case cases[] = {{kTransparent, kWhite}, {kGreen, kGreen}, {kSameAsMainColor, kRed}};
    for (const Case& c : cases) {
        LineChart chart;
        const double x[] = {0, 5, 10};
        LineLayer* layer = chart.c->addLineLayer(y, 3, kRed);
        layer->setXData(x, 3);
        // A width of 3 leaves a pixel on either side of the centre, so rounding cannot move the
        // line off the pixel read.
        layer->setLineWidth(3);
        layer->setGapColor(c.gapColour);
        DrawArea* s = chart.render();
        EXPECT_EQ(pixelBetween(chart, s, 5, 50), c.expected) << std::hex << c.gapColour;
    }
}

// Collects the numbers of each coords attribute, one list per area in the order of the map. A null
// map gives no lists, so a size check fails cleanly instead of crashing.
std::vector<std::vector<int>> areas(const char* map)
{
    std::vector<std::vector<int>> result;
    if (!map) return result;
    const std::string text = map;
    const std::regex coords("coords=\"([-0-9,]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), coords), end; it != end; ++it) {
        std::vector<int> v;
        std::string s = (*it)[1];
        for (std::size_t p = 0; p < s.size();) {
            const std::size_t q = s.find(',', p);
            // After the last comma q is npos; the count is then larger than what remains, and
            // substr stops at the end of the string.
            v.push_back(std::stoi(s.substr(p, q - p)));
            p = q == std::string::npos ? s.size() : q + 1;
        }
        result.push_back(v);
    }
    return result;
}

TEST(LineLayerInChart, HotSpots)
{
    LineChart chart;
    const double y[] = {50, 50, 50};
    const double x[] = {0, 5, 10};
    LineLayer* layer = chart.c->addLineLayer(y, 3, kRed);
    layer->setXData(x, 3);
    const double sx[] = {2, 8, 5};
    LineLayer* scatter = chart.c->addScatterLayer(sx, 3, y, 3, "dots", 1, 7);
    chart.render();
    const int py = chart.c->getYCoor(50);
    const int x0 = chart.c->getXCoor(0), x5 = chart.c->getXCoor(5), x10 = chart.c->getXCoor(10);
    // A flat line: bands 5 pixels each side, from midpoint to midpoint,
    // the last item first.
    const auto line = areas(layer->getHTMLImageMap("u"));
    ASSERT_EQ(line.size(), 3u);
    // Index 2 is item 0, as areas run from the last item to the first. Its band starts at the
    // point itself, having no earlier neighbour, and ends half way to x 5.
    EXPECT_EQ(line[2], (std::vector<int>{x0, py - 5, (x0 + x5) / 2, py - 5, (x0 + x5) / 2, py + 5, x0, py + 5}));
    // The last item's band ends at its own point and does not run past it.
    EXPECT_EQ(line[0][2], x10);
    // Scatter: rectangles the size of the 7-pixel symbol.
    const auto dots = areas(scatter->getHTMLImageMap("u"));
    ASSERT_EQ(dots.size(), 3u);
    const int p2 = chart.c->getXCoor(2);
    // Seven pixels centred on p2 run from p2 - 3 to p2 + 3, and the right and bottom edges are
    // given one past that. Order follows the items, not their x values.
    EXPECT_EQ(dots[2], (std::vector<int>{p2 - 3, py - 3, p2 + 4, py + 4}));
}

// A translucent symbol shows how often it was drawn: once per run of points
// on its pixel, however long the run, whatever missing values lie in it and
// wherever the layer's blocks of points end; again after another pixel.
TEST(LineLayerInChart, SymbolsOnOnePixelAreDrawnOncePerRun)
{
    // Each half-transparent red over white halves what is left of green and blue: 0xFF becomes
    // 0x80, then 0x40.
    constexpr uint32_t kHalfRed = 0x80FF0000u, kOnce = 0xFF8080, kTwice = 0xFF4040;
    constexpr int n = 5000;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        // Items 0 to 2999 and 4000 to 4999 share one pixel and those between share another, which
        // makes two runs at (2, 20) and one at (8, 80).
        const bool q = i >= 3000 && i < 4000;
        x[static_cast<std::size_t>(i)] = q ? 8 : 2;
        y[static_cast<std::size_t>(i)] = q ? 80 : 20;
    }
    // These items all belong to the two runs at (2, 20). If a missing value split a run, its
    // symbol would be drawn again and the pixel would be darker than kTwice.
    for (int i : {1000, 2047, 2048, 2951, 2952, 4999}) y[static_cast<std::size_t>(i)] = kNoValue;
    for (bool reversed : {false, true}) {
        LineChart chart;
        chart.c->xAxis()->setReverse(reversed);
        // x data ending early leave the last points without a position.
        chart.c->addScatterLayer(x.data(), n - 10, y.data(), n, "runs", kSquareSymbol, 7, kHalfRed, kTransparent);
        DrawArea* s = chart.render();
        const auto at = [&](double vx, double vy) {
            return s->getPixel(chart.c->getXCoor(vx), chart.c->getYCoor(vy)) & 0xFFFFFF;
        };
        EXPECT_EQ(at(2, 20), kTwice) << reversed;
        EXPECT_EQ(at(8, 80), kOnce) << reversed;
    }
}

TEST(LineLayerInChart, SymbolScales)
{
    LineChart chart;
    const double y[] = {50, 50, 50, 50};
    auto* layer = dynamic_cast<LineLayerImpl*>(chart.c->addLineLayer(y, 4));
    ASSERT_NE(layer, nullptr);
    layer->getDataSet(0)->setDataSymbol(kSquareSymbol, 9);
    // Three sizes for four items: the third is missing and the fourth is not listed, two cases
    // that must come out differently.
    const double pixels[] = {4, 8, kNoValue};
    layer->setSymbolScale(pixels, 3, kPixelScale);
    chart.c->layoutAxes();
    struct Case {
        int item, w, h;
        bool ok;
    };
    // A missing scale value gives a size of zero that is not ok, while item 3 falls back to the 9
    // pixels set above.
    const Case cases[] = {{0, 4, 4, true}, {1, 8, 8, true}, {2, 0, 0, false}, {3, 9, 9, true}};  // beyond the list: the symbol's own size
    chart.render();
    for (const Case& c : cases) {
        const auto s = layer->symbolSize(0, c.item);
        EXPECT_EQ(s.w, c.w) << c.item;
        EXPECT_EQ(s.h, c.h) << c.item;
        EXPECT_EQ(s.ok, c.ok) << c.item;
    }
    // An x-axis scale of 2 units spans 2 / 10 of the 300-pixel axis.
    const double units[] = {2};
    // The scale changes after the render, so symbolSize has to work from the current scale and the
    // axis as laid out.
    layer->setSymbolScale(units, 1, kXAxisScale);
    // From -1 to 1 is two units, about 60 pixels on this axis.
    EXPECT_EQ(layer->symbolSize(0, 0).w, chart.c->getXCoor(1) - chart.c->getXCoor(-1));
    // Item 3 lies beyond the one-value list, so its scale fields print 0 rather than the symbol's
    // own size.
    EXPECT_EQ(layer->expandItemTemplate("{zx}|{z}|{zy}", 0, 3, 50, 0), "0|0|0");
    // The template shows the value as given, 2, not the pixels it spans.
    EXPECT_EQ(layer->expandItemTemplate("{z}", 0, 0, 50, 0), "2");
}

TEST(LineLayerInChart, InterLineFillsOnlyWhereTheFirstLineIsAbove)
{
    LineChart chart;
    const double x[] = {0, 10};
    const double rising[] = {0, 100}, flat[] = {50, 50};
    // Both lines are transparent, so only the fill can colour a pixel, yet their paths must still
    // be built for it.
    LineLayer* a = chart.c->addLineLayer(rising, 2, kTransparent);
    a->setXData(x, 2);
    LineLayer* b = chart.c->addLineLayer(flat, 2, kTransparent);
    b->setXData(x, 2);
    chart.c->addInterLineLayer(a->getLine(0), b->getLine(0), kTransparent, kGreen);
    DrawArea* s = chart.render();
    // The lines cross at x 5. At x 2 they stand at 20 and 50, so y 30 lies between them; at x 8
    // they stand at 80 and 50, with y 70 between.
    EXPECT_EQ(pixelBetween(chart, s, 2, 30), kGreen);  // a below b: colour 21
    EXPECT_EQ(pixelBetween(chart, s, 8, 70), kWhite);  // a above b: transparent
    EXPECT_EQ(pixelBetween(chart, s, 2, 60), kWhite);  // outside the span
}

// A layer whose segments leave no mark still strokes the segments across
// its gaps where those show, and still fills an inter-line layer holding
// its line, whatever the order of its x values.
TEST(LineLayerInChart, UnstrokedLinesStillShowGapsAndFeedInterLines)
{
    // The missing item at x 4 makes one gap from 0 to 6. The pixel at x 3 lies in it, and the one
    // at x 8 lies on the ordinary segment from 6 to 10.
    const double x[] = {0, 4, 6, 10}, y[] = {50, kNoValue, 50, 50};
    struct Case {
        int lineWidth;
        uint32_t lineColour;
        int gapWidth;
        uint32_t acrossGap, beyondGap;  // pixels at x 3 and x 8
    };
    // A gap width of -1 takes the line's own width: 3 in the second case, where the gap shows
    // though the line is transparent, and 0 in the third, where nothing does. An explicit width
    // stands alone, so 3 shows a gap in a line of width 0, and 0 hides it in a visible line.
    const Case cases[] = {
        {0, kRed, 3, kGreen, kWhite},
        {3, kTransparent, -1, kGreen, kWhite},
        {0, kRed, -1, kWhite, kWhite},
        {3, kRed, 0, kWhite, kRed},
    };
    for (const Case& c : cases) {
        LineChart chart;
        LineLayer* layer = chart.c->addLineLayer(y, 4, c.lineColour);
        layer->setXData(x, 4);
        layer->setLineWidth(c.lineWidth);
        layer->setGapColor(kGreen, c.gapWidth);
        DrawArea* s = chart.render();
        EXPECT_EQ(pixelBetween(chart, s, 3, 50), c.acrossGap) << c.lineWidth << " " << c.gapWidth;
        EXPECT_EQ(pixelBetween(chart, s, 8, 50), c.beyondGap) << c.lineWidth << " " << c.gapWidth;
    }
    for (bool sorted : {true, false}) {
        LineChart chart;
        // Both orders describe the same line from (0, 0) to (10, 100), so the pixels expected
        // below do not depend on the order.
        const double sx[] = {0, 10}, rx[] = {10, 0}, rising[] = {0, 100}, falling[] = {100, 0}, flat[] = {50, 50};
        LineLayer* dots = chart.c->addScatterLayer(sorted ? sx : rx, 2, sorted ? rising : falling, 2);
        LineLayer* level = chart.c->addLineLayer(flat, 2, kTransparent);
        level->setXData(sx, 2);
        chart.c->addInterLineLayer(dots->getLine(0), level->getLine(0), kTransparent, kGreen);
        DrawArea* s = chart.render();
        EXPECT_EQ(pixelBetween(chart, s, 2, 30), kGreen) << sorted;
        EXPECT_EQ(pixelBetween(chart, s, 8, 70), kWhite) << sorted;
    }
}

TEST(LineLayerInChart, HostileDataDrawsWithoutHarm)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // The last series is finite, but the difference of its neighbours, 2e308, overflows a double.
    // The empty one may also hand over a null pointer with a count of 0.
    const std::vector<std::vector<double>> series = {
        {},
        {42},
        {nan, nan, nan},
        {1, inf, 3, -inf, 5},
        {1e308, -1e308, 1e308},
    };
    for (const auto& data : series) {
        for (int kind = 0; kind < 3; ++kind) {
            XYChart* c = createXYChart(300, 200);
            c->setPlotArea(30, 20, 250, 160);
            // The casts give the three kinds of layer one pointer type, which the conditional
            // expression needs, and let the same steps run on each.
            LineLayer* layer = kind == 0   ? c->addLineLayer(data.data(), static_cast<int>(data.size()))
                               : kind == 1 ? static_cast<LineLayer*>(
                                                 c->addSplineLayer(data.data(), static_cast<int>(data.size())))
                                           : static_cast<LineLayer*>(
                                                 c->addStepLineLayer(data.data(), static_cast<int>(data.size())));
            layer->setDataLabelFormat("{value}");
            // The guard keeps the test independent of whether an empty series still makes a data
            // set.
            if (layer->getDataSet(0)) layer->getDataSet(0)->setDataSymbol(7, 9);
            const double xs[] = {3, 1, 2, 0, 4};  // out of order
            // The count follows the series and is capped at the five values xs holds.
            layer->setXData(xs, static_cast<int>(std::min<std::size_t>(data.size(), 5)));
            EXPECT_NE(c->makeChart3(), nullptr);
            // The map's text is not compared: building hot spots from such data only has to
            // return.
            c->getHTMLImageMap("x");
            c->destroy();
        }
    }
}

TEST(LineLayerInChart, AMillionPointsRender)
{
    std::vector<double> y(1'000'000);
    // The slow sine repeats about every 6283 items, and the i % 7 term makes neighbours differ, so
    // the points do not form a smooth curve.
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = std::sin(i * 0.001) * 50 + (i % 7);
    XYChart* c = createXYChart(700, 325);
    c->setPlotArea(50, 20, 600, 260);
    // With a million points on 600 pixels, some 1667 share each pixel column, for the straight
    // line and the spline alike.
    c->addLineLayer(y.data(), static_cast<int>(y.size()), kRed);
    c->addSplineLayer(y.data(), static_cast<int>(y.size()), kGreen);
    // Only completion is checked; no time limit is set here.
    EXPECT_NE(c->makeChart3(), nullptr);
    c->destroy();
}

}  // namespace
}  // namespace pv
