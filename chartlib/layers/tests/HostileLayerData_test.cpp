// Every kind of layer set-up against hostile data and hostile sizes, drawn
// as PNG and SVG with its image map and metrics. Nothing may crash, read out
// of bounds or overflow a signed integer (the suite runs under the address
// and undefined-behaviour sanitizers, which end the program at the first
// fault); every output still comes out.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/ContourLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/layers/TrendLayer.h"
#include "chartlib/layers/VectorLayer.h"
#include "chartlib/engine/tests/NumericConstants.h"
#include "chartlib/layers/tests/LayerTestSupport.h"

namespace pv {
namespace {

using testing::count;

using pv::testing::kNaN;
using pv::testing::kInf;
using pv::testing::NV;

// 2,000,000,000 still fits a 32-bit int, whose top is 2,147,483,647, but doubling it or adding two
// such sizes does not. Any signed sum of widths, depths or icon sizes that leaves the int range
// then shows up under the sanitizer.
constexpr int kHuge = 2000000000;

// One series of values, given to a set-up as y values, x values or both. The name only labels a
// failing combination.
struct DataCase {
    const char* name;
    std::vector<double> values;
};

// Each row strains a different step. "extremes" spans 2e308, past the largest double (about
// 1.8e308), so highest minus lowest is infinite. "equal" and "one point" give a range of zero
// width, and "empty" hands over a count of 0 with a pointer that may be null.
const DataCase kHostileData[] = {
    {"empty", {}},
    {"one point", {3}},
    {"all NaN", {kNaN, kNaN, kNaN, kNaN, kNaN}},
    {"infinities", {kInf, -kInf, kInf, 1, -kInf}},
    {"extremes", {1e308, -1e308, 1e308, -1e308, 0}},
    {"no value", {NV, NV, NV, NV, NV}},
    {"equal", {5, 5, 5, 5, 5}},
    {"tiny", {1e-300, 2e-300, 1e-300, 3e-300, 2e-300}},
    {"negative lengths", {-1e9, -5, -1, -1e300, -3}},
    {"mixed", {kNaN, 1e308, NV, -kInf, 0}},
};

// Builds the set-up and gives its main layer.
using Setup = std::function<Layer*(XYChart*, const std::vector<double>&)>;

// The set-up runs anew on a new chart for every data case, so it may change axes or swap the chart
// without touching other cases.
struct LayerCase {
    const char* name;
    Setup setup;
};


// A second series of the same length, so that stacks, boxes and lines have
// partners whatever the first one holds.
std::vector<double> partner(const std::vector<double>& v)
{
    // Five values get 2, 3, 4, 5, 6: finite, positive and rising. An empty series gets an empty
    // partner, so the lengths match.
    std::vector<double> w(v.size());
    for (size_t i = 0; i < v.size(); ++i) w[i] = 2 + static_cast<double>(i);
    return w;
}

// Vectors made by partner die when their set-up returns, before anything is drawn. The cases
// therefore also need the layers to copy their values, because a kept pointer would be read after
// its memory is freed.
const LayerCase kLayers[] = {
    {"line", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         LineLayer* l = c->addLineLayer(v.data(), count(v), 0xFF0000, "a");
         l->setImageMapWidth(kHuge);
         l->setLineWidth(kHuge);
         return l;
     }},
    {"line with symbols and labels", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         LineLayer* l = c->addLineLayer(v.data(), count(v), 0xFF0000, "a");
         l->getDataSet(0)->setDataSymbol(4, kHuge);
         l->setDataLabelFormat("{value|2}");
         return l;
     }},
    {"spline", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         return c->addSplineLayer(v.data(), count(v), 0xFF0000);
     }},
    {"step line", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         return c->addStepLineLayer(v.data(), count(v), 0xFF0000);
     }},
    {"scatter", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // The same series serves as x and y, so a NaN or an infinity reaches both coordinates of
         // a point.
         return c->addScatterLayer(v.data(), count(v), v.data(), count(v), "s", 1, kHuge);
}},
    {"area", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         return c->addAreaLayer(v.data(), count(v), 0x80FF0000);
     }},
    {"stacked area", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         AreaLayer* a = c->addAreaLayer2();
         a->addDataSet(v.data(), count(v));
         const std::vector<double> w = partner(v);
         a->addDataSet(w.data(), count(w));
         return a;
     }},
    {"bar", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         BarLayer* b = c->addBarLayer(v.data(), count(v), 0x00FF00);
         b->setBarWidth(kHuge, kHuge);
         b->setIconSize(kHuge, kHuge);
         return b;
     }},
    {"stacked bar", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         BarLayer* b = c->addBarLayer2(2);
         b->addDataSet(v.data(), count(v));
         const std::vector<double> w = partner(v);
         b->addDataSet(w.data(), count(w));
         b->setAggregateLabelFormat("{value}");
         return b;
     }},
    {"percentage bar", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         BarLayer* b = c->addBarLayer2(4);
         b->addDataSet(v.data(), count(v));
         const std::vector<double> w = partner(v);
         b->addDataSet(w.data(), count(w));
         return b;
     }},
    {"side by side bars", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         BarLayer* b = c->addBarLayer2(3);
         b->addDataSet(v.data(), count(v));
         b->addDataSet(v.data(), count(v));
         // The distance between these two gaps is 2e308, which overflows a double to infinity.
         b->setBarGap(-1e308, 1e308);
         return b;
     }},
    {"3-D bar", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         return c->addBarLayer(v.data(), count(v), 0x00FF00, "b", kHuge);
     }},
    {"box-whisker", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // Alternating v and w breaks any expected order among the five series. With "equal", item
         // 0 pairs 5 with 2 and item 4 pairs 5 with 6, so the larger side changes within one
         // layer.
         const std::vector<double> w = partner(v);
         return c->addBoxWhiskerLayer(v.data(), count(v), w.data(), count(w), v.data(), count(v), w.data(),
                                      count(w), v.data(), count(v));
}},
    {"high-low-open-close", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         const std::vector<double> w = partner(v);
         return c->addHLOCLayer(v.data(), count(v), w.data(), count(w), v.data(), count(v), w.data(), count(w),
                                0x0000FF);
}},
    {"candlestick", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         const std::vector<double> w = partner(v);
         return c->addCandleStickLayer(v.data(), count(v), w.data(), count(w), w.data(), count(w), v.data(),
                                       count(v));
}},
    {"linear trend", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // With x and y the same series, "equal" puts all five points on one spot, so there is no
         // spread in x to fit a slope to.
         TrendLayer* t = c->addTrendLayer2(v.data(), count(v), v.data(), count(v), 0x0000FF);
         t->setImageMapWidth(kHuge);
         return t;
     }},
    {"polynomial trend with bands", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         TrendLayer* t = c->addTrendLayer(v.data(), count(v), 0x0000FF);
         // "empty" and "one point" hold too few points to determine a polynomial or to estimate
         // the scatter that a band is built on.
         t->setRegressionType(3);
         t->addConfidenceBand(0.95, 0x800000FF, 0x0000FF, kHuge);
         t->setImageMapWidth(kHuge);
         return t;
     }},
    {"exponential trend", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         TrendLayer* t = c->addTrendLayer(v.data(), count(v), 0x0000FF);
         // An exponential fit commonly works on logarithms, which zero and negative values do not
         // have; "extremes" and "negative lengths" bring both.
         t->setRegressionType(-1);
         t->addPredictionBand(0.9, 0x800000FF);
         return t;
     }},
    {"vector", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         const std::vector<double> w = partner(v);
         VectorLayer* l = c->addVectorLayer(w.data(), count(w), w.data(), count(w), v.data(), count(v), v.data(),
                                            count(v), 0, 0xFF00FF);
         l->setArrowHead(kHuge, kHuge);
         l->setIconSize(kHuge, kHuge);
         return l;
     }},
    {"inter-line", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // Only the first line is returned, so the test's image map template goes on that layer
         // alone. The second line and the fill between them are still part of the drawn chart.
         LineLayer* a = c->addLineLayer(v.data(), count(v), 0xFF0000);
         const std::vector<double> w = partner(v);
         LineLayer* b = c->addLineLayer(w.data(), count(w), 0x00FF00);
         c->addInterLineLayer(a->getLine(), b->getLine(), 0x80FF0000, 0x8000FF00);
         return a;
     }},
    {"contour", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // With "equal" the first two series give the points (5, 2), (5, 3) up to (5, 6): all on
         // one straight line, enclosing no area to triangulate.
         const std::vector<double> w = partner(v);
         return c->addContourLayer(v.data(), count(v), w.data(), count(w), v.data(), count(v));
}},
    {"line on a date axis", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // The temporary partner lives until the end of this statement, long enough for the call
         // to copy it. The hostile values come in as x on the next line, so they land on the date
         // axis.
         LineLayer* l = c->addLineLayer(partner(v).data(), count(v), 0xFF0000);
         l->setXData(v.data(), count(v));
         c->xAxis()->setDateScale(NV, NV);
         return l;
     }},
    {"line on a log axis", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         // Zero and negative values have no place on a logarithmic scale, and "negative lengths"
         // holds nothing else.
         c->yAxis()->setLogScale(NV, NV);
         return c->addLineLayer(v.data(), count(v), 0xFF0000);
}},
    {"swapped bars with labels", [](XYChart* c, const std::vector<double>& v) -> Layer* {
         c->swapXY();
         BarLayer* b = c->addBarLayer(v.data(), count(v), 0x00FF00);
         b->setDataLabelFormat("{value}");
         b->setMinImageMapSize(kHuge);
         return b;
     }},
};

// Runs 24 set-ups against 10 data cases, 240 charts in all, each drawn in both formats before its
// image map and metrics are asked for.
TEST(HostileLayerData, EveryLayerKindDrawsEveryDataCaseInPngAndSvg)
{
    // Pins the size of the table, so a set-up dropped by accident fails here. Change the number
    // when adding or removing one.
    ASSERT_EQ(std::size(kLayers), 24u);
    for (const LayerCase& layer : kLayers) {
        for (const DataCase& data : kHostileData) {
            SCOPED_TRACE(std::string(layer.name) + ", " + data.name);
            test::ChartPtr c = test::newChart(160, 120, 0xFFFFFF);
            c->setPlotArea(30, 10, 110, 80, 0xF8F8F8, 0xFFFFFFFFu, 0x000000, 0xC0C0C0, 0xC0C0C0);
            c->addLegend(100, 5);
            Layer* l = layer.setup(c.get(), data.values);
            // An assertion rather than an expectation, because the next line dereferences the
            // layer; a null one ends the whole test.
            ASSERT_NE(l, nullptr);
            l->setHTMLImageMap("u?v={value}&x={x}", "", "title='{value}'");
            // Both formats come from the same chart, so the SVG pass also checks that a chart can
            // be drawn again after the PNG pass.
            for (int format : {kPNG, kSVG}) {
                const unsigned char* bytes = nullptr;
                int length = 0;
                EXPECT_TRUE(c->makeChart2(format, bytes, length));
                EXPECT_GT(length, 0);
            }
            EXPECT_NE(c->getHTMLImageMap("x.html"), nullptr);
            EXPECT_NE(c->getChartMetrics(), nullptr);
        }
    }
}

}  // namespace
}  // namespace pv
