// Layers of one chart handed the same x values hold one copy of them: each
// layer still reads exactly what it was handed, and keeps it when another
// layer's values are set again.

#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/engine/tests/ProcessStatus.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kNaN;
using pv::testing::kInf;

constexpr int kCount = 10000;  // longer than one compared chunk

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(LayerXDataSharing, EachLayerReadsWhatItWasHanded)
{
    struct Case {
        const char* name;
        int at;           // the item where the two arrays may differ
        double first;     // the first layer's value there
        double second;    // the second layer's
        double expected;  // what the second layer reads there
        int secondCount;
        double secondMax;  // its largest x
    };
    const Case cases[] = {
        {"equal", 5000, 5000, 5000, 5000, kCount, 9999},
        {"the last item differs", 9999, 9999, 20000, 20000, kCount, 20000},
        {"zeros of two signs", 4200, 0.0, -0.0, -0.0, kCount, 9999},
        {"NaN against missing", 3, kNaN, kNoValue, kNoValue, kCount, 9999},
        {"missing against infinity", 3, kNoValue, -kInf, kNoValue, kCount, 9999},
        {"a shorter array", 9999, 9999, 9999, kNoValue, kCount - 1, 9998},
    };
    std::vector<double> y(kCount, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> a(kCount), b(kCount);
        for (int i = 0; i < kCount; ++i) a[i] = b[i] = i;
        a[c.at] = c.first;
        b[c.at] = c.second;
        XYChart* chart = createXYChart(300, 200);
        chart->setPlotArea(20, 20, 260, 160);
        LineLayer* first = chart->addLineLayer(y.data(), kCount);
        LineLayer* second = chart->addLineLayer(y.data(), kCount);
        first->setXData(a.data(), kCount);
        second->setXData(b.data(), c.secondCount);
        auto* one = dynamic_cast<LayerImpl*>(first);
        auto* two = dynamic_cast<LayerImpl*>(second);
        ASSERT_TRUE(one && two);
        EXPECT_TRUE(sameBits(two->getXValue(c.at), c.expected)) << two->getXValue(c.at);
        EXPECT_EQ(two->getXValue(10), 10);
        EXPECT_EQ(two->getMaxX(), c.secondMax);
        EXPECT_EQ(two->getMinX(), 0);
        // New values for the first layer replace its copy, not the one the
        // second may hold with it.
        std::vector<double> other(kCount, 7);
        first->setXData(other.data(), kCount);
        EXPECT_EQ(one->getXValue(c.at), 7);
        EXPECT_EQ(one->getMaxX(), 7);
        EXPECT_TRUE(sameBits(two->getXValue(c.at), c.expected));
        EXPECT_EQ(two->getMaxX(), c.secondMax);
        chart->destroy();
    }
}

// The copy is seen from outside: a second layer handed equal values grows
// the process by no new copy, while one handed values that differ in a
// single item does (which shows the measure sees a copy at all).
TEST(LayerXDataSharing, EqualValuesAreHeldOnce)
{
    constexpr int kMany = 4000000;  // 32 MB of x values
    constexpr long kCopyKiB = kMany * sizeof(double) / 1024;
    std::vector<double> x(kMany), y(kMany, 1);
    std::iota(x.begin(), x.end(), 0.0);
    XYChart* chart = createXYChart(300, 200);
    LineLayer* layers[3];
    for (LineLayer*& layer : layers) layer = chart->addLineLayer(y.data(), kMany);
    layers[0]->setXData(x.data(), kMany);

    long before = test::statusKiB("VmRSS");
    layers[1]->setXData(x.data(), kMany);
    EXPECT_LT(test::statusKiB("VmRSS") - before, kCopyKiB / 8);

    x[kMany / 2] = -1;
    before = test::statusKiB("VmRSS");
    layers[2]->setXData(x.data(), kMany);
    EXPECT_GT(test::statusKiB("VmRSS") - before, kCopyKiB * 3 / 4);
    chart->destroy();
}

}  // namespace
}  // namespace pv
