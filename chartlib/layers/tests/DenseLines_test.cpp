// Line layers over data far denser than the pixels: the reduced path draws
// the same extent in every pixel column as a path through every point, keeps
// gaps and the positions other layers read, ordinary densities are drawn
// through every point as before, and splines, step lines and 3-D ribbons
// are reduced the same way.

#include <cstdint>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/LineLayerImpl.h"
#include "chartlib/layers/LinePath.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kRed;
using testing::kWhite;
using testing::kGreen;

constexpr int kLinesLeft = 20, kLinesTop = 20, kLinesWidth = 200, kLinesHeight = 150;

// A random walk between 10 and 90, with an optional run of missing values.
std::vector<double> walk(int n, int gapFrom = -1, int gapTo = -1)
{
    std::mt19937 rng(17);
    std::vector<double> y(static_cast<std::size_t>(n));
    double v = 50;
    for (int i = 0; i < n; ++i) {
        v += static_cast<double>(static_cast<int>(rng() % 201) - 100) / 100;
        v = v < 10 ? 10 : v > 90 ? 90 : v;
        y[static_cast<std::size_t>(i)] = i >= gapFrom && i < gapTo ? kNoValue : v;
    }
    return y;
}

struct Picture {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    std::size_t pathPoints = 0;
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)] & 0xFFFFFF; }
};

// Renders a white 240 x 190 chart, y 0..100, with one layer made by addLayer
// and configured by setUp; denseColumnRun 0 draws through every point.
Picture renderLines(const std::function<LineLayer*(XYChart*)>& addLayer, int denseColumnRun,
               const std::function<void(XYChart*, LineLayerImpl*)>& setUp = {})
{
    XYChart* c = createXYChart(kLinesLeft + kLinesWidth + 20, kLinesTop + kLinesHeight + 20, kWhite);
    c->setPlotArea(kLinesLeft, kLinesTop, kLinesWidth, kLinesHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->yAxis()->setLinearScale(0, 100);
    auto* layer = dynamic_cast<LineLayerImpl*>(addLayer(c));
    EXPECT_NE(layer, nullptr);
    if (!layer) return {};
    layer->setDenseColumnRun(denseColumnRun);
    if (setUp) setUp(c, layer);
    DrawArea* s = c->makeChart3();
    s->resolvePixels();
    Picture p;
    p.w = s->getWidth();
    p.h = s->getHeight();
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.pixels.push_back(s->getPixel(x, y));
    p.pathPoints = static_cast<LinePath*>(layer->getLine(0))->points().size();
    c->destroy();
    return p;
}

// The pixel lines across the x axis (columns, or rows with swapped axes)
// inside the plot area, and where a pixel of one of them is.
struct LineRows {
    bool swapped;
    int count() const { return swapped ? kLinesHeight : kLinesWidth; }
    int across() const { return swapped ? kLinesWidth : kLinesHeight; }
    uint32_t at(const Picture& p, int line, int a) const
    {
        return swapped ? p.at(kLinesLeft + a, kLinesTop + line) : p.at(kLinesLeft + line, kLinesTop + a);
    }
};

// First and last pixel along one line whose green channel is below limit
// (the red line at least that much covered); first -1 when there is none.
struct Extent {
    int first = -1, last = -1;
};

Extent inkedExtent(const Picture& p, const LineRows& lines, int line, uint32_t limit)
{
    Extent e;
    for (int a = 0; a < lines.across(); ++a) {
        const uint32_t c = lines.at(p, line, a);
        if (c == kGreen || ((c >> 8) & 0xFF) >= limit) continue;
        if (e.first < 0) e.first = a;
        e.last = a;
    }
    return e;
}

// The data's own extent across each pixel line, from the chart's own axes:
// the first and last pixel of the points that fall on it.
std::vector<Extent> dataExtents(LineLayerImpl* layer, const std::vector<double>& y, const LineRows& lines)
{
    std::vector<Extent> data(static_cast<std::size_t>(lines.count()));
    const int origin = lines.swapped ? kLinesTop : kLinesLeft, acrossOrigin = lines.swapped ? kLinesLeft : kLinesTop;
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (y[i] == kNoValue) continue;
        const int line = pixelOf(layer->getExactXCoor(static_cast<double>(i))) - origin;
        const int a = pixelOf(layer->getExactYCoor(y[i], nullptr)) - acrossOrigin;
        if (line < 0 || line >= lines.count()) continue;
        Extent& e = data[static_cast<std::size_t>(line)];
        e.first = e.first < 0 ? a : std::min(e.first, a);
        e.last = std::max(e.last, a);
    }
    return data;
}

// At least half-covered green.
bool greenish(uint32_t c) { return ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) > 0xC0; }

TEST(DenseLines, ReducedPathDrawsEachColumnsRangeAndNothingBeyond)
{
    // 1,000 points per column, and a gap of 5,000 points joined in green.
    const int n = 200'000, gapFrom = 120'000, gapTo = 125'000;
    const std::vector<double> y = walk(n, gapFrom, gapTo);
    for (bool swapped : {false, true}) {
        const LineRows lines{swapped};
        // Where the data are in each pixel line, from the chart's own axes.
        std::vector<Extent> data(static_cast<std::size_t>(lines.count()));
        std::vector<bool> joinsGap(data.size());
        Picture pictures[2];
        for (int run : {kDefaultDenseColumnRun, 0}) {
            pictures[run == 0] = renderLines(
                [&y](XYChart* c) { return c->addLineLayer(y.data(), static_cast<int>(y.size()), kRed); }, run,
                [&](XYChart* c, LineLayerImpl* layer) {
                    c->swapXY(swapped);
                    layer->setGapColor(kGreen, 1);
                    c->layoutAxes();
                    data = dataExtents(layer, y, lines);
                    const int origin = swapped ? kLinesTop : kLinesLeft;
                    for (int i : {gapFrom - 1, gapTo}) {
                        const int line = pixelOf(layer->getExactXCoor(i)) - origin;
                        joinsGap[static_cast<std::size_t>(line)] = true;
                    }
                });
        }
        const Picture& reduced = pictures[0];
        EXPECT_EQ(pictures[1].pathPoints, y.size() - (gapTo - gapFrom));
        EXPECT_LE(reduced.pathPoints, 6u * (kLinesWidth + 1) + 2);
        for (const Picture& p : pictures) {
            for (int line = 2; line < lines.count() - 2; ++line) {
                const std::size_t k = static_cast<std::size_t>(line);
                // (Within the gap there are no points; where the gap starts
                // or ends, its green segment may cover the last one.)
                if (data[k].first < 0 || joinsGap[k]) continue;
                // The highest and lowest point of the line are drawn at least
                // half covered ...
                const Extent strong = inkedExtent(p, lines, line, 0x80);
                EXPECT_LE(strong.first, data[k].first + 1) << swapped << " line " << line;
                EXPECT_GE(strong.last, data[k].last - 1) << swapped << " line " << line;
                // ... and no ink reaches beyond the points of this line and
                // its neighbours (a stroke spreads half a pixel each side).
                const Extent any = inkedExtent(p, lines, line, 0xFF);
                int lo = data[k].first, hi = data[k].last;
                for (std::size_t m : {k - 1, k + 1}) {
                    if (data[m].first < 0) continue;
                    lo = std::min(lo, data[m].first);
                    hi = std::max(hi, data[m].last);
                }
                EXPECT_GE(any.first, lo - 1) << swapped << " line " << line;
                EXPECT_LE(any.last, hi + 1) << swapped << " line " << line;
            }
        }
        // The joined gap is drawn green both ways (it spans five lines).
        for (const Picture& p : pictures) {
            int greenLines = 0;
            for (int line = 0; line < lines.count(); ++line) {
                bool green = false;
                for (int a = 0; a < lines.across(); ++a) green = green || greenish(lines.at(p, line, a));
                greenLines += green;
            }
            EXPECT_GE(greenLines, 3) << swapped;
        }
    }
}

TEST(DenseLines, OrdinaryDensitiesDrawThroughEveryPoint)
{
    // Up to 7 points per column: below the threshold, so the picture is the
    // one drawn without any reduction, pixel for pixel.
    const std::vector<double> y = walk(6 * kLinesWidth);
    const auto addLayer = [&y](XYChart* c) { return c->addLineLayer(y.data(), static_cast<int>(y.size()), kRed); };
    const Picture reduced = renderLines(addLayer, kDefaultDenseColumnRun);
    const Picture every = renderLines(addLayer, 0);
    EXPECT_EQ(reduced.pathPoints, y.size());
    EXPECT_TRUE(reduced.pixels == every.pixels);
}

TEST(DenseLines, SplinesStepsAndRibbonsAreReducedAlike)
{
    struct Case {
        const char* name;
        std::function<LineLayer*(XYChart*, const std::vector<double>&)> addLayer;
    };
    const Case cases[] = {
        {"spline",
         [](XYChart* c, const std::vector<double>& y) {
             return static_cast<LineLayer*>(c->addSplineLayer(y.data(), static_cast<int>(y.size()), kRed));
         }},
        {"step line",
         [](XYChart* c, const std::vector<double>& y) {
             return static_cast<LineLayer*>(c->addStepLineLayer(y.data(), static_cast<int>(y.size()), kRed));
         }},
        {"3-D line",
         [](XYChart* c, const std::vector<double>& y) {
             return c->addLineLayer(y.data(), static_cast<int>(y.size()), kRed, nullptr, 6);
         }},
    };
    const std::vector<double> ordinary = walk(6 * kLinesWidth), dense = walk(100 * kLinesWidth);
    const LineRows lines{false};
    for (const Case& c : cases) {
        // Up to 7 points per column: pixel for pixel the picture through
        // every point.
        const auto addOrdinary = [&](XYChart* chart) { return c.addLayer(chart, ordinary); };
        const Picture reduced = renderLines(addOrdinary, kDefaultDenseColumnRun);
        const Picture every = renderLines(addOrdinary, 0);
        EXPECT_EQ(reduced.pathPoints, every.pathPoints) << c.name;
        EXPECT_TRUE(reduced.pixels == every.pixels) << c.name;

        // 100 points per column: at most six of them shape the path (a
        // spline or a step adds points of its own between them, so the path
        // keeps less than a quarter), and each column's highest and lowest
        // point are drawn at least half covered.
        std::vector<Extent> data;
        const auto addDense = [&](XYChart* chart) { return c.addLayer(chart, dense); };
        const Picture dense100 = renderLines(addDense, kDefaultDenseColumnRun, [&](XYChart* chart, LineLayerImpl* layer) {
            chart->layoutAxes();
            data = dataExtents(layer, dense, lines);
        });
        EXPECT_LE(dense100.pathPoints * 4, renderLines(addDense, 0).pathPoints) << c.name;
        for (int line = 2; line < lines.count() - 2; ++line) {
            const Extent& e = data[static_cast<std::size_t>(line)];
            if (e.first < 0) continue;
            const Extent strong = inkedExtent(dense100, lines, line, 0x80);
            EXPECT_LE(strong.first, e.first + 1) << c.name << " line " << line;
            EXPECT_GE(strong.last, e.last - 1) << c.name << " line " << line;
        }
    }
}

TEST(DenseLines, PathsReadTheSameAtEveryColumn)
{
    // Other layers (inter-line fills, curves) read a path at whole pixels.
    const int n = 100'000;
    std::vector<double> ascending(n), descending(n);
    for (int i = 0; i < n; ++i) {
        ascending[static_cast<std::size_t>(i)] = i;
        descending[static_cast<std::size_t>(i)] = n - 1 - i;
    }
    std::vector<double> y = walk(n, 40'000, 40'500);
    for (double& v : y)
        if (v != kNoValue) v -= 9;  // 1..81 for the log scale
    // A second data set, with all the items or the first 60%: data sets of
    // one length are reduced together, others one by one.
    struct Case {
        const char* name;
        const std::vector<double>* x;
        bool reversed, logScale;
        int secondCount;
    };
    const Case cases[] = {
        {"ascending x", &ascending, false, false, n},
        {"descending x", &descending, false, false, n},
        {"reversed x axis", &ascending, true, false, 60'000},
        {"log y axis", &ascending, false, true, 60'000},
    };
    for (const Case& c : cases) {
        std::vector<double> values[2];
        std::vector<bool> gaps[2];
        for (int run : {kDefaultDenseColumnRun, 0}) {
            XYChart* chart = createXYChart(kLinesLeft + kLinesWidth + 20, kLinesTop + kLinesHeight + 20, kWhite);
            chart->setPlotArea(kLinesLeft, kLinesTop, kLinesWidth, kLinesHeight);
            if (c.logScale) chart->yAxis()->setLogScale(1, 100);
            if (c.reversed) chart->xAxis()->setReverse();
            auto* layer = dynamic_cast<LineLayerImpl*>(chart->addLineLayer(y.data(), n, kRed));
            ASSERT_NE(layer, nullptr);
            layer->addDataSet(y.data() + n - c.secondCount, c.secondCount, kGreen);
            layer->setXData(c.x->data(), n);
            layer->setDenseColumnRun(run);
            chart->makeChart3();
            const int k = run == 0;
            for (int d : {0, 1}) {
                LineObj* line = layer->getLine(d);
                for (int px = -1; px <= kLinesWidth + 1; ++px) {
                    values[k].push_back(line->value(px));
                    gaps[k].push_back(line->inGap());
                }
            }
            chart->destroy();
        }
        EXPECT_EQ(values[0], values[1]) << c.name;
        EXPECT_EQ(gaps[0], gaps[1]) << c.name;
        EXPECT_NE(std::count(gaps[1].begin(), gaps[1].end(), true), 0) << c.name;
    }
}

}  // namespace
}  // namespace pv
