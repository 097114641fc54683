// The vector layer without a chart: arrows in pixels from each point, their
// directions, margins and alignment, the end-point ranges and the fields.

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/VectorLayerImpl.h"

namespace pv {
namespace {

// Without a chart every value maps to the plot region's bottom-left
// corner, which makes the pixel-scale arrows easy to read.
struct Fixture {
    Fixture(std::vector<double> lengths, std::vector<double> directions, int scale = kPixelScale)
    {
        const std::vector<double> y = {5, 6, 7};
        layer.addDataSet(y.data(), 3);
        layer.setVector(lengths.data(), static_cast<int>(lengths.size()), directions.data(),
                        static_cast<int>(directions.size()), scale);
        layer.setPlotRegion(10, 20, 300, 200, false);
    }
    VectorLayerImpl::Arrow arrow(int item)
    {
        VectorLayerImpl::Arrow a{};
        ok = layer.computeArrow(0, item, a);
        return a;
    }
    VectorLayerImpl layer;
    bool ok = false;
};

TEST(VectorArrows, PixelLengthsDirectionsAndMissingItems)
{
    Fixture f({30, -30, kNoValue}, {0, 45});
    VectorLayerImpl::Arrow a = f.arrow(0);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 220);
    EXPECT_EQ(a.direction, 0);  // straight up
    EXPECT_EQ(a.length, 30);
    a = f.arrow(1);  // a negative length turns the arrow round
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(a.direction, 225);
    EXPECT_EQ(a.length, 30);
    f.arrow(2);  // missing length and direction
    EXPECT_FALSE(f.ok);
    f.arrow(3);  // past the data
    EXPECT_FALSE(f.ok);
}

TEST(VectorArrows, MarginsAndAlignmentMoveTheStart)
{
    Fixture f({30, 10}, {0, 0});
    f.layer.setVectorMargin(5, kNoValue);  // both ends
    VectorLayerImpl::Arrow a = f.arrow(0);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(a.length, 20);
    EXPECT_EQ(a.y, 215);  // starts 5 above the point
    f.arrow(1);           // no longer than the two margins
    EXPECT_FALSE(f.ok);

    f.layer.setVectorMargin(0, 0);
    f.layer.setArrowAlignment(5);  // centred on the point
    a = f.arrow(0);
    EXPECT_EQ(a.y, 235);
    f.layer.setArrowAlignment(8);  // ends at the point
    a = f.arrow(0);
    EXPECT_EQ(a.y, 250);
    EXPECT_EQ(a.x, 10);
}

// A layer whose values lie a million pixels per unit apart, so that arrows
// reach far beyond the integer pixel range.
class FarLayer : public VectorLayerImpl {
public:
    double getExactXCoor(double v) override { return 1e6 * v; }
    double getExactYCoor(double v, Axis*) override { return -1e6 * v; }
};

TEST(VectorArrows, FarAndInfiniteArrowsNeitherOverflowNorDraw)
{
    struct Case {
        const char* name;
        int scale, alignment;
        double length, direction;
        bool drawn;
        int x;  // expected start column when drawn
        double endMargin = 0;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Ends at the point, pointing left: it starts at the far right.
        {"huge pixel length", kPixelScale, 8, 1e12, 270, true, 2147483647},
        // The end is held at 2^28 pixels: 2^28 + 10^6 long, starting that far
        // right of the point.
        {"x-axis length beyond the range", kXAxisScale, 8, -1e6, 90, true, 270435456},
        {"end point beyond the range", kEndPoints, 2, -1e6, 1e6, true, 1000000},
        // A negative margin lengthens the arrow past the range; its label
        // stands at the middle.
        {"negative end margin", kEndPoints, 2, 2, 1, true, 1000000, -1e12},
        {"infinite direction", kPixelScale, 2, 30, inf, false, 0},
        {"infinite length", kPixelScale, 2, inf, 0, false, 0},
    };
    for (const Case& c : cases) {
        FarLayer layer;
        // The point lies a million pixels right of and below the corner.
        const std::vector<double> x = {1}, y = {-1};
        layer.addDataSet(y.data(), 1);
        layer.setXData(x.data(), 1);
        layer.setVector(&c.length, 1, &c.direction, 1, c.scale);
        layer.setArrowAlignment(c.alignment);
        layer.setVectorMargin(0, c.endMargin);
        VectorLayerImpl::Arrow a{};
        EXPECT_EQ(layer.computeArrow(0, 0, a), c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_EQ(a.x, c.x) << c.name;
        }
        // Drawn with labels, which stand at the arrow's start or middle.
        testing::Canvas canvas(50, 50);
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 50, 50, false);
        layer.setDataLabelFormat("{len}");
        layer.prepareDataSets();
        layer.drawLayer();
    }
}

TEST(VectorRanges, EndPointsWidenTheRanges)
{
    Fixture f({-4, 50}, {100, -3}, kEndPoints);
    EXPECT_EQ(f.layer.getMinX(), -4);
    EXPECT_EQ(f.layer.getMaxX(), 50);
    EXPECT_EQ(f.layer.getMaxY(nullptr), 100);
    EXPECT_EQ(f.layer.getMinY(nullptr), -3);
    Fixture pixels({-4, 50}, {100, -3});
    EXPECT_EQ(pixels.layer.getMaxX(), 2);  // only the item indexes
}

TEST(VectorRanges, OneDataSetHasItsOwnRangeAndMoreStack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> a = {-3, nan, 0, 7, 2}, b = {1, 1, 1, 1, 1};
    VectorLayerImpl one;
    one.addDataSet(a.data(), 5);
    EXPECT_EQ(one.getMinY(nullptr), -3);
    EXPECT_EQ(one.getMaxY(nullptr), 7);
    EXPECT_EQ(one.getMinPositiveY(nullptr), 2);
    EXPECT_EQ(one.getMaxNegativeY(nullptr), -3);
    VectorLayerImpl two;
    two.addDataSet(a.data(), 5);
    two.addDataSet(b.data(), 5);
    EXPECT_EQ(two.getMaxY(nullptr), 8);  // 7 + 1 stacked
    EXPECT_EQ(two.getMinY(nullptr), -3);
}

// As stacked, an item without a value after the first value stands at 0, so
// a series of one sign with a gap reaches 0; a gap before it does not.
TEST(VectorRanges, AGapAfterTheFirstValueReachesZero)
{
    const double gap = kNoValue;
    struct Case {
        std::vector<double> values;
        double min, max;
    };
    const Case cases[] = {
        {{3, gap, 5}, 0, 5},   {{-3, gap, -5}, -5, 0}, {{gap, 3, 5}, 3, 5},
        {{3, 5, gap}, 0, 5},   {{3, 5}, 3, 5},         {{-2, gap, 4}, -2, 4},
    };
    for (const Case& c : cases) {
        VectorLayerImpl one;
        one.addDataSet(c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(one.getMinY(nullptr), c.min) << c.values[0];
        EXPECT_EQ(one.getMaxY(nullptr), c.max) << c.values[0];
    }
}

TEST(VectorFields, DirectionAndLengthFieldsAndDefaults)
{
    Fixture f({30, -12.5}, {45.26, 270});
    EXPECT_EQ(f.layer.expandItemTemplate(f.layer.getDefaultLabelTemplate(), 0, 1, 6, 0), "(-12.5,270)");
    EXPECT_EQ(f.layer.expandItemTemplate("{len}/{dir|1}", 0, 0, 5, 0), "30/45.3");
    Fixture ends({}, {}, kEndPoints);
    EXPECT_EQ(ends.layer.getDefaultLabelTemplate(), "({x},{value})->({len},{dir})");
    // Without arrays each arrow runs to the next item; the last has none.
    EXPECT_EQ(ends.layer.length(0), 1);
    EXPECT_EQ(ends.layer.direction(0), 6);
    EXPECT_EQ(ends.layer.length(2), kNoValue);
    EXPECT_EQ(ends.layer.direction(2), kNoValue);
}

}  // namespace
}  // namespace pv
