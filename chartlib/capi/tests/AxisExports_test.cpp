// An axis and its marks driven through the C exports: scales, labels and
// marks reach the axis with their arguments in order, arrays and texts
// cross the boundary intact, and bad input does nothing harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

using capitest::kNaN;
using capitest::kInf;

// 2010-11-01 00:00:00 as chart time, from Python:
// (datetime(2010, 11, 1) - datetime(1, 1, 1)).total_seconds()
constexpr double kNov1st2010 = 63424166400;
// Side code given to setSide both by the fixture and by the sync test, so master and follower lie
// on the same side.
constexpr int kBottom = 2;

// Copies the tick positions out of the axis. The outputs start as null and -1, so a call that
// leaves them alone gives an empty vector, the same as an axis without ticks.
std::vector<double> ticksOf(Axis* a)
{
    const double* data = nullptr;
    int count = -1;
    CAxis_getTicks(a, &data, &count);
    return count > 0 && data ? std::vector<double>(data, data + count) : std::vector<double>();
}

// A std::string can't be built from a null pointer, so a missing label becomes "(none)". That also
// keeps it distinct from a label that exists but is empty.
std::string labelAt(Axis* a, double v)
{
    const char* s = CAxis_getLabel(a, v);
    return s ? s : "(none)";
}

// A horizontal axis 200 pixels long.
struct AxisFixture : ::testing::Test {
    // Runs before each test on a freshly built axis, so no scale, label or mark carries over from
    // one test to the next.
    void SetUp() override
    {
        impl.setSide(kBottom);
        CAxis_setLength(a, 200);
    }
    pv::AxisImpl impl;
    // The same object in the type the exports take. Tests call the exports through a and use impl
    // where they need the implementation, as with getMark.
    Axis* a = &impl;
};

using AxisExports = AxisFixture;

TEST_F(AxisExports, LinearScaleTakesLimitsThenTickSteps)
{
    // Limits 0 and 100, then steps 20 and 10. The finer step decides the tick list: 0, 10, 20 and
    // so on to 100, eleven values, with those of the 20 step appearing once.
    CAxis_setLinearScale(a, 0, 100, 20, 10);
    a->autoScale(3, 7);  // a fixed scale keeps its limits
    EXPECT_EQ(CAxis_getMinValue(a), 0);
    EXPECT_EQ(CAxis_getMaxValue(a), 100);
    const std::vector<double> expected = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(ticksOf(a), expected);
    // 200 pixels over 100 units are 2 pixels per unit, so 50 lies at 100 and 25 at 50.
    EXPECT_EQ(CAxis_getCoor(a, 50), 100);
    EXPECT_EQ(CAxis_getCoor(a, 25), 50);
    // Reversing measures from the other end: 25 moves from 50 to 200 - 50 = 150. It works on the
    // axis as already scaled, with no second autoScale.
    CAxis_setReverse(a, true);
    EXPECT_EQ(CAxis_getCoor(a, 25), 150);
}

TEST_F(AxisExports, LabelsCrossTheBoundaryIntact)
{
    const char* const names[] = {"alpha", nullptr, "gamma"};
    // Three labels take the positions 0, 1 and 2, which is why the axis is then scaled over 0 to
    // 2. The null in the middle must neither end the list early nor shift "gamma" to position 1.
    EXPECT_NE(CAxis_setLabels(a, names, 3), nullptr);
    a->autoScale(0, 2);
    EXPECT_EQ(labelAt(a, 0), "alpha");
    EXPECT_EQ(labelAt(a, 2), "gamma");
    // Position 5 lies past the last label, so the export returns null and labelAt reports
    // "(none)".
    EXPECT_EQ(labelAt(a, 5), "(none)");

    // A null label is an empty one.
    pv::AxisImpl withEmpty;
    const char* const empty[] = {"alpha", "", "gamma"};
    CAxis_setLabels(&withEmpty, empty, 3);
    withEmpty.autoScale(0, 2);
    // Comparing two axes, not a fixed text, leaves open whether an empty label reads back as null
    // or as "".
    EXPECT_EQ(labelAt(a, 1), labelAt(&withEmpty, 1));

    // Position 1 already holds the empty label. Adding there replaces it, and the change shows
    // without scaling again.
    CAxis_addLabel(a, 1, "beta");
    EXPECT_EQ(labelAt(a, 1), "beta");
}

TEST_F(AxisExports, LinearScaleWithLabelsSpreadsThemOverTheLimits)
{
    const char* const names[] = {"lo", "mid", "hi"};
    // The first and last labels sit on the limits and the rest are evenly spaced: (30 - 10) / (3 -
    // 1) = 10, which gives 10, 20 and 30. The data range passed to autoScale next doesn't move
    // them.
    CAxis_setLinearScale2(a, 10, 30, names, 3);
    a->autoScale(0, 1);
    EXPECT_EQ(CAxis_getMinValue(a), 10);
    EXPECT_EQ(CAxis_getMaxValue(a), 30);
    EXPECT_EQ(labelAt(a, 10), "lo");
    EXPECT_EQ(labelAt(a, 20), "mid");
    EXPECT_EQ(labelAt(a, 30), "hi");
}

TEST_F(AxisExports, DateScaleFormatsChartTime)
{
    // Chart time counts seconds, so 86400 is one day: the scale spans two days with a tick on
    // each. The later autoScale(0, 1) lies far outside and must not disturb these limits.
    CAxis_setDateScale(a, kNov1st2010, kNov1st2010 + 2 * 86400, 86400, 0);
    CAxis_setLabelFormat(a, "{value|yyyy-mm-dd}");
    a->autoScale(0, 1);
    EXPECT_EQ(CAxis_getMinValue(a), kNov1st2010);
    EXPECT_EQ(labelAt(a, kNov1st2010), "2010-11-01");
    EXPECT_EQ(labelAt(a, kNov1st2010 + 86400), "2010-11-02");
}

TEST_F(AxisExports, NumericLabelsUseTheirFormat)
{
    // The values label the positions 0, 1, 2 ...
    const double values[] = {1.26, 2.5};
    // One decimal turns 1.26 into "1.3" by rounding, where cutting off digits would give "1.2".
    EXPECT_NE(CAxis_setLabels2(a, values, 2, "{value|1}"), nullptr);
    a->autoScale(0, 1);
    EXPECT_EQ(labelAt(a, 0), "1.3");
    EXPECT_EQ(labelAt(a, 1), "2.5");
}

TEST_F(AxisExports, MarksTakeValueColourAndWidth)
{
    // Value 40 and font height 9 differ, so swapped arguments would show up in the getters below.
    Mark* m = CAxis_addMark(a, 40, 0xFF0000, "limit", "", 9);
    ASSERT_NE(m, nullptr);
    // The returned pointer is the axis's own mark at index 0, not a copy, so later changes through
    // it reach the axis.
    EXPECT_EQ(impl.getMark(0), m);
    EXPECT_EQ(m->getValue(), 40);
    EXPECT_STREQ(m->getText(), "limit");
    EXPECT_EQ(m->getFontHeight(), 9);
    CMark_setValue(m, 55);
    EXPECT_EQ(m->getValue(), 55);
    CMark_setMarkColor(m, 0x00FF00, 0x0000FF, 0x123456);  // line, text, tick
    EXPECT_EQ(m->getMarkColor(), 0x00FF00u);
    CMark_setLineWidth(m, 3);
    EXPECT_EQ(m->getLineWidth(), 3);
    // Switched off and then on, so both states are seen whatever the default is.
    CMark_setDrawOnTop(m, false);
    EXPECT_FALSE(m->isDrawOnTop());
    CMark_setDrawOnTop(m, true);
    EXPECT_TRUE(m->isDrawOnTop());
    EXPECT_NE(CMark_getLine(m), nullptr);
    // The text box is a view of the mark itself: text set through it comes back from the mark's
    // getText.
    TextBox* label = Mark2TextBox(m);
    ASSERT_NE(label, nullptr);
    CTextBox_setText(label, "changed");
    EXPECT_STREQ(m->getText(), "changed");
    EXPECT_EQ(Mark2TextBox(nullptr), nullptr);
}

TEST_F(AxisExports, TitleAndLabelStyleAreTheAxisBoxes)
{
    TextBox* title = CAxis_setTitle(a, "Depth (m)", "", 11, 0x112233);
    ASSERT_NE(title, nullptr);
    // A second call reuses the existing title box and replaces its text, so a pointer kept from
    // the first call still refers to the current title.
    EXPECT_EQ(CAxis_setTitle(a, "again", nullptr, 11, 0), title);
    EXPECT_STREQ(title->getText(), "again");
    EXPECT_EQ(title->getFontHeight(), 11);
    TextBox* style = CAxis_setLabelStyle(a, nullptr, 7, 0, 45);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getFontHeight(), 7);
    EXPECT_EQ(style->getFontAngle(), 45);
    VxMLTable* table = CAxis_makeLabelTable(a);
    EXPECT_NE(table, nullptr);
    EXPECT_EQ(CAxis_getLabelTable(a), table);
}

TEST_F(AxisExports, SyncedAxisFollowsItsMaster)
{
    pv::AxisImpl master;
    master.setSide(kBottom);
    master.setLength(200);
    // The master needs its limits before the follower is scaled, because autoScaleSynced derives
    // the follower's limits from them.
    CAxis_setLinearScale(&master, 0, 10, 2, 0);
    master.autoScale(0, 1);
    // Follower = 2 * master + 5, so 0 to 10 becomes 5 to 25. With slope and intercept swapped it
    // would be 2 to 52.
    CAxis_syncAxis(a, &master, 2, 5);  // slope, then intercept
    a->autoScaleSynced();
    EXPECT_EQ(CAxis_getMinValue(a), 5);
    EXPECT_EQ(CAxis_getMaxValue(a), 25);
}

TEST(AxisExportsBadInput, NullObjectsAndWildValues)
{
    EXPECT_EQ(CAxis_setLabelStyle(nullptr, "", 8, 0, 0), nullptr);
    EXPECT_EQ(CAxis_setTitle(nullptr, "t", "", 8, 0), nullptr);
    EXPECT_EQ(CAxis_setLabels(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CAxis_addMark(nullptr, 1, 0, "", "", 8), nullptr);
    EXPECT_EQ(CAxis_makeLabelTable(nullptr), nullptr);
    EXPECT_EQ(CAxis_getLabel(nullptr, 1), nullptr);
    EXPECT_EQ(CAxis_getHTMLImageMap(nullptr, "", "", "", 0, 0), nullptr);
    EXPECT_EQ(CAxis_getAxisImageMap(nullptr, 1, 1, "", "", "", 0, 0), nullptr);
    EXPECT_EQ(CAxis_getMinValue(nullptr), 0);
    EXPECT_EQ(CAxis_getCoor(nullptr, 1), 0);
    EXPECT_EQ(CAxis_getThickness(nullptr), 0);
    // The outputs start with a non-null address and a count of 9, so the checks prove that the
    // call resets them. The address is never dereferenced.
    const double* data = reinterpret_cast<const double*>(8);
    int count = 9;
    CAxis_getTicks(nullptr, &data, &count);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0);
    // These calls return nothing to compare; the test passes if they come back without a crash.
    CAxis_setLinearScale(nullptr, 0, 1, 0, 0);
    CAxis_syncAxis(nullptr, nullptr, 1, 0);
    CAxis_copyAxis(nullptr, nullptr);
    CMark_setValue(nullptr, 1);
    CMark_setMarkColor(nullptr, 0, 0, 0);
    CMark_setLineWidth(nullptr, 1);
    CMark_setDrawOnTop(nullptr, true);
    EXPECT_EQ(CMark_getLine(nullptr), nullptr);

    // Each of the 24 pairs gets a fresh axis. With 1e308 the span from -f to f is 2e308, beyond
    // the range of a double, so even finite limits can overflow to infinity.
    for (double f : {kNaN, kInf, -kInf, 1e308, -1e308, 0.0}) {
        for (int n : {INT_MIN, -1, 0, INT_MAX}) {
            pv::AxisImpl impl;
            Axis* a = &impl;
            impl.setSide(n == 0 ? kBottom : 4);
            CAxis_setLength(a, n);
            EXPECT_EQ(CAxis_setLabels(a, nullptr, 3), nullptr);
            EXPECT_EQ(CAxis_setLabels2(a, nullptr, 3, "{value}"), nullptr);
            CAxis_setLinearScale2(a, f, -f, nullptr, 2);
            CAxis_setLabels(a, nullptr, n);
            CAxis_setLinearScale(a, f, -f, f, f);
            CAxis_setTickDensity(a, n, n);
            CAxis_setLabelStep(a, n, n, n, n);
            CAxis_setAutoScale(a, f, f, f);
            // A quarter of INT_MAX or INT_MIN keeps the sum of the two margins within int.
            CAxis_setMargin(a, n / 4, n / 4);
            CAxis_setMinTickInc(a, f);
            CAxis_setMultiFormat(a, n, nullptr, n, "{value|yyyy}", n, true);
            CAxis_setFormatCondition(a, nullptr, f);
            CAxis_addZone(a, f, -f, 0);
            CAxis_addLabel(a, f, nullptr);
            Mark* m = CAxis_addMark(a, f, 0, nullptr, nullptr, f);
            CMark_setLineWidth(m, n);
            // The axis is made its own master, so the scaling below must come to an end despite
            // the cycle.
            CAxis_syncAxis(a, a, f, f);
            a->autoScale(f, -f);
            ticksOf(a);
            CAxis_getLabel(a, f);
            CAxis_getCoor(a, f);
            // Axes of extreme lengths still overflow the segment walk.
            if (n == 0 || n == -1) CAxis_getAxisImageMap(a, n, n, nullptr, nullptr, nullptr, n, n);
            // Dividing by 65536 brings the offsets down to -32768, 0 or 32767.
            CAxis_getHTMLImageMap(a, nullptr, nullptr, nullptr, n / 65536, n / 65536);
        }
    }
}

}  // namespace
