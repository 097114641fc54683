#include <gtest/gtest.h>

#include <vector>

#include "chartlib/draw/raster/MultiLine.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

TEST(Sector, SweepsClockwiseFromTheTop)
{
    for (bool aa : {true, false}) {
        Canvas q(60, 60, aa);
        q.s.sector(30, 30, 20, 20, 0, 90, kBlack, kRed);
        EXPECT_EQ(q.at(38, 22), kRed);
        EXPECT_EQ(q.at(22, 22), kWhite);
        EXPECT_EQ(q.at(38, 38), kWhite);
        Canvas h(60, 60, aa);
        h.s.sector(30, 30, 20, 20, 270, 90, kBlack, kRed);  // passes the top
        EXPECT_EQ(h.at(22, 22), kRed);
        EXPECT_EQ(h.at(38, 22), kRed);
        EXPECT_EQ(h.at(30, 38), kWhite);
        // 0 to 360: both angles are 0, an empty sweep; only the sides show.
        Canvas e(60, 60, aa);
        e.s.sector(30, 30, 20, 20, 0, 360, kBlack, kRed);
        EXPECT_EQ(e.count([](int, int, uint32_t p) { return p == kRed; }), 0);
        EXPECT_EQ(e.at(30, 20), kBlack);
    }
}

TEST(BorderedRing, WideBorderCoversTheRing)
{
    Canvas c(60, 60);
    c.s.borderedRing(30, 30, 20, 20, 15, 15, kRed, kBlue, 4, kBlack, false);
    EXPECT_EQ(c.count([](int, int, uint32_t p) { return p == kBlack || p == kBlue; }), 0);
    EXPECT_EQ(c.at(30, 12), kRed);
    EXPECT_EQ(c.at(30, 30), kWhite);
    // A narrower border leaves the fill between its two bands.
    Canvas d(80, 80);
    d.s.borderedRing(40, 40, 36, 36, 10, 10, kRed, kBlue, 3, kBlack, false);
    EXPECT_EQ(d.at(40, 6), kRed);
    EXPECT_EQ(d.at(40, 17), kBlack);
    EXPECT_EQ(d.at(40, 28), kRed);
    EXPECT_EQ(d.at(40, 40), kWhite);
}

TEST(BorderedRingSector, ThickBorderAroundTheFill)
{
    for (uint32_t outer : {kRed, 0x80FF0000u}) {
        Canvas c(100, 100);
        c.s.borderedRingSector(50, 50, 45, 45, 0, 0, 30, 150, kBlack, kBlack, outer, kBlack, 3,
                               kBlue);
        // Inside: the fill; just inside the outer arc: the band.
        EXPECT_EQ(c.at(70, 50), kBlue);
        EXPECT_EQ(c.at(50 + 43, 50), outer == kRed ? kRed : 0x007F0080u);
        EXPECT_EQ(c.at(20, 50), kWhite);
    }
    // A narrow sector with a hole whose moved-in sides meet before the hole.
    Canvas n(120, 120);
    n.s.borderedRingSector(60, 60, 55, 55, 5, 5, 80, 100, kBlack, kBlack, kRed, kBlack, 4, kBlue);
    EXPECT_EQ(n.at(113, 60), kRed);
    EXPECT_EQ(n.at(95, 60), kBlue);
    // The sides, moved in by 4, meet at 4 / sin(10 degrees) = 23 from the
    // centre: nearer in, the sector is all border.
    EXPECT_EQ(n.at(80, 60), kRed);
    EXPECT_EQ(n.at(66, 60), kRed);
}

TEST(Cylinder, SideFaceOfAVerticalCylinder)
{
    Canvas c(80, 80, false);
    c.s.cylinder(40, 20, 20, 8, 90, 270, 0, 20, kBlack, kRed);
    EXPECT_EQ(c.at(40, 38), kRed);    // the band below the front bottom
    EXPECT_EQ(c.at(40, 14), kWhite);  // the upper half is not swept
    EXPECT_EQ(c.at(40, 50), kWhite);
}

TEST(Arc, OutlineOnlyAndDegenerateRadii)
{
    Canvas c(60, 60);
    c.s.arc(30, 30, 20, 10, 350, 10, kBlack);
    EXPECT_EQ(c.at(30, 20), kBlack);
    EXPECT_EQ(c.at(30, 30), kWhite);
    EXPECT_EQ(c.at(30, 40), kWhite);
    const int before = c.countNot(kWhite);
    c.s.arc(30, 30, 0, 10, 0, 90, kBlack);
    c.s.arc(30, 30, 10, 0, 0, 90, kBlack);
    EXPECT_EQ(c.countNot(kWhite), before);
}

// A curve source reading a table of values and gaps.
class TableLine : public LineObj {
public:
    TableLine(std::vector<double> values, std::vector<bool> gaps = {})
        : values_(std::move(values)), gaps_(std::move(gaps))
    {
    }
    double value(double position) override
    {
        const auto i = static_cast<size_t>(position);
        gap_ = i < gaps_.size() && gaps_[i];
        return i < values_.size() ? values_[i] : kNoValue;
    }

private:
    std::vector<double> values_;
    std::vector<bool> gaps_;
};

// Colours of column x between rows 0 and the canvas height.
bool columnHas(const Canvas& c, int x, uint32_t colour)
{
    for (int y = 0; y < c.s.getHeight(); ++y)
        if (c.at(x, y) == colour) return true;
    return false;
}

TEST(Curve, PaintsPositionsAfterTheFirstSample)
{
    Canvas one(20, 20);
    TableLine a1({2}), b1({12});
    one.s.curve(false, &a1, &b1, kRed, kBlue, kRed, kBlue, 5, 0, 1, 20);
    EXPECT_EQ(one.countNot(kWhite), 0);

    Canvas three(20, 20);
    TableLine a({2, 2, 2}), b({12, 12, 12});
    three.s.curve(false, &a, &b, kRed, kBlue, kRed, kBlue, 5, 0, 3, 20);
    EXPECT_FALSE(columnHas(three, 5, kRed));
    EXPECT_TRUE(columnHas(three, 6, kRed));
    EXPECT_TRUE(columnHas(three, 7, kRed));
    EXPECT_FALSE(columnHas(three, 8, kRed));
    EXPECT_EQ(three.at(6, 7), kRed);
    EXPECT_EQ(three.at(6, 15), kWhite);
}

TEST(Curve, CrossingsGapsAndMissingValues)
{
    Canvas c(30, 30);
    TableLine a({5, 5, 5, 20, 20, kNoValue, 20, 20},
                {false, false, false, false, false, false, true, false});
    TableLine b({15, 15, 15, 10, 10, 10, 10, 10});
    c.s.curve(false, &a, &b, kRed, kBlue, 0x0000FF00, 0x00FF00FF, 0, 0, 8, 30);
    EXPECT_TRUE(columnHas(c, 1, kRed));   // A below B: colour 1
    EXPECT_TRUE(columnHas(c, 4, kBlue));  // A above B: colour 2
    EXPECT_EQ(c.count([](int x, int, uint32_t p) { return x == 5 && p != kWhite; }), 0);
    EXPECT_TRUE(columnHas(c, 6, 0x00FF00FF));  // in a gap, A above B
    // Swapped axes: positions are rows.
    Canvas s(30, 30);
    TableLine sa({2, 2, 2}), sb({12, 12, 12});
    s.s.curve(true, &sa, &sb, kRed, kBlue, kRed, kBlue, 5, 0, 3, 30);
    EXPECT_EQ(s.at(7, 6), kRed);
    EXPECT_EQ(s.at(7, 5), kWhite);
}

TEST(Curve, ValuesNearTheEdgesAreClampedNotMoved)
{
    // Both values lie below 1: clamped into [0.5, extent - 0.5] they keep
    // their sliver of a band in pixel 1.
    Canvas c(20, 20);
    TableLine a({0.6, 0.6}), b({0.9, 0.9});
    c.s.curve(false, &a, &b, kRed, kBlue, kRed, kBlue, 5, 0, 2, 20);
    EXPECT_NE(c.at(6, 1), kWhite);
    // Far outside, both sit at the edge: nothing to paint.
    Canvas far(20, 20);
    TableLine fa({-7, -7}), fb({-3, -3});
    far.s.curve(false, &fa, &fb, kRed, kBlue, kRed, kBlue, 5, 0, 2, 20);
    EXPECT_EQ(far.countNot(kWhite), 0);
}

TEST(CurveSources, MultiLineAndAreaLine)
{
    MultiLine path({{0, 10, false}, {10, 20, true}, {20, 0, false}}, 1);
    EXPECT_EQ(path.value(5), 14);
    EXPECT_FALSE(path.inGap());
    EXPECT_EQ(path.value(15), 9);
    EXPECT_TRUE(path.inGap());
    EXPECT_EQ(path.value(20), -1);
    EXPECT_EQ(path.value(-1), kNoValue);
    EXPECT_EQ(path.value(21), kNoValue);
    EXPECT_EQ(MultiLine({}, 0).value(0), kNoValue);
    AreaLine line(2, 3);
    EXPECT_EQ(line.value(4), 11);
    EXPECT_EQ(AreaLine(kNoValue, 3).value(4), 3);
}

}  // namespace
}  // namespace pv
