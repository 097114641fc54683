// Tick settings at the ends of the int range: the halved minor length is
// exact, and charts whose axes carry such ticks (flat, angled and in 3-D)
// draw, with the tick clipped to the picture.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/layers/LineLayer.h"

namespace pv {
namespace {

// Computing (length + 1) / 2 in int would overflow at INT_MAX. INT_MIN halves exactly, while
// INT_MIN + 1 gives -1073741823.5 and rounds away from zero to the same result.
TEST(AxisTickExtremes, TheMinorLengthIsHalfTheMajorRoundedAwayFromZero)
{
    const struct {
        int major, minor;
    } cases[] = {
        {INT_MAX, 1073741824}, {INT_MAX - 1, 1073741823}, {INT_MIN, -1073741824},
        {INT_MIN + 1, -1073741824}, {1, 1}, {-1, -1}, {0, 0}, {6, 3},
    };
    for (const auto& c : cases) {
        AxisImpl a;
        a.setTickLength(c.major);
        EXPECT_EQ(a.majorTickLength(), c.major);
        EXPECT_EQ(a.minorTickLength(), c.minor) << c.major;
    }
}

using Setter = std::function<void(Axis*, int)>;

// Each entry feeds one value into the settings it names. The opposite case uses -1 - v, which maps
// INT_MIN to INT_MAX without overflow, where -v would not fit in an int.
const struct {
    const char* name;
    Setter set;
} kSetters[] = {
    {"setTickLength", [](Axis* a, int v) { a->setTickLength(v); }},
    {"setTickLength2", [](Axis* a, int v) { a->setTickLength2(v, v); }},
    {"setTickLength2, opposite", [](Axis* a, int v) { a->setTickLength2(v, -1 - v); }},
    {"setTickWidth", [](Axis* a, int v) { a->setTickWidth(v, v); }},
    {"setTickDensity", [](Axis* a, int v) { a->setTickDensity(v, v); }},
    {"setTickLength and setLabelGap", [](Axis* a, int v) {
         a->setTickLength(v);
         a->setLabelGap(v);
     }},
};

// The neighbours of both ends are included because halving treats odd and even lengths
// differently.
const int kEnds[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};

TEST(AxisTickExtremes, FlatAndAngledAxesDraw)
{
    const std::vector<double> y = {1, 3, 2, 5};
    for (const auto& setter : kSetters)
        for (const int v : kEnds)
            for (const double angle : {0.0, 30.0}) {
                auto c = test::newChart(200, 160, 0xFFFFFF);
                c->setPlotArea(40, 20, 120, 100);
                c->addLineLayer(y.data(), 4, 0x0000FF);
                for (Axis* a : {c->xAxis(), c->yAxis()}) {
                    a->setAngle(angle);
                    // The extreme value is set before drawing, so it takes part in both the layout
                    // and the drawing of the ticks.
                    setter.set(a, v);
                }
                DrawArea* d = c->makeChart3();
                ASSERT_NE(d, nullptr) << setter.name << " " << v;
                // The picture must keep its size however long the ticks are.
                EXPECT_EQ(d->getWidth(), 200) << setter.name << " " << v;
            }
}

TEST(AxisTickExtremes, SurfaceAxesDraw)
{
    for (const auto& setter : kSetters)
        for (const int v : kEnds) {
            auto* c = dynamic_cast<SurfaceChartImpl*>(createSurfaceChart(240, 200, 0xFFFFFF, 0xFF000000u, 0));
            ASSERT_NE(c, nullptr);
            const double x[] = {0, 1, 2}, z[] = {1, 2, 3, 2, 3, 4, 3, 4, 5};
            // Nine z values fill the 3 by 3 grid, with the same three coordinates used for x and
            // y.
            c->setData({3, x}, {3, x}, {9, z});
            for (Axis* a : {c->xAxis(), c->yAxis(), c->zAxis()}) setter.set(a, v);
            setter.set(static_cast<Axis*>(c->colorAxis()), v);
            // A check that does not end the test, so the chart is still destroyed below when
            // drawing fails.
            EXPECT_NE(c->makeChart3(), nullptr) << setter.name << " " << v;
            c->destroy();
        }
}

}  // namespace
}  // namespace pv
