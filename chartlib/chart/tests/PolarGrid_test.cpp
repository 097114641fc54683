// The polar grid painters and the radius axis's marks and zones drawn with
// them: circles, rings, spider polygons and bands.
#include <gtest/gtest.h>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/MarkImpl.h"
#include "chartlib/chart/PolarGrid.h"
#include "chartlib/chart/RadialAxisImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

namespace pv {
namespace {

// Records every call as a short text (not the calls a primitive makes of
// the others).
class PolarGridRecorder : public DrawAreaImpl {
public:
    struct Depth {
        explicit Depth(int& d) : d_(d) { ++d_; }
        ~Depth() { --d_; }
        int& d_;
    };
    void line(double x1, double y1, double x2, double y2, uint32_t c, int w) override
    {
        if (!depth) calls.push_back("line " + pt(x1, y1) + " " + pt(x2, y2) + " w" + std::to_string(w));
        Depth d(depth);
        DrawAreaImpl::line(x1, y1, x2, y2, c, w);
    }
    void circle(int cx, int cy, int rx, int ry, uint32_t edge, uint32_t fill) override
    {
        if (!depth) calls.push_back("circle " + std::to_string(rx) + (fill == 0xFF000000u ? " hollow" : " filled"));
        Depth d(depth);
        DrawAreaImpl::circle(cx, cy, rx, ry, edge, fill);
    }
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t edge, uint32_t fill) override
    {
        if (!depth) calls.push_back("ring " + std::to_string(rx) + "-" + std::to_string(rx2));
        Depth d(depth);
        DrawAreaImpl::ring(cx, cy, rx, ry, rx2, ry2, edge, fill);
    }
    void polygon(int n, const double x[], int, const double y[], uint32_t edge, uint32_t fill) override
    {
        std::string s = "polygon";
        for (int i = 0; i < n; ++i) s.append(" ").append(pt(x[i], y[i]));
        if (!depth) calls.push_back(s);
        Depth d(depth);
        DrawAreaImpl::polygon(n, x, n, y, edge, fill);
    }
    static std::string pt(double x, double y)
    {
        return std::to_string(static_cast<int>(std::lround(x))) + "," + std::to_string(static_cast<int>(std::lround(y)));
    }
    std::vector<std::string> calls;
    int depth = 0;
};

class PolarGridTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(300, 300, 0xFFFFFF); }
    PolarGridRecorder area;
    const double square[4] = {0, 90, 180, 270};
};

TEST_F(PolarGridTest, CirclesRingsAndSpiderPolygons)
{
    drawPolarGridCircle(&area, 150, 150, 100, 0, nullptr, 0x000000, 1);
    drawPolarGridCircle(&area, 150, 150, 100, 0, nullptr, 0x000000, 3);
    drawPolarGridCircle(&area, 150, 150, 100, 4, square, 0x000000, 2);
    EXPECT_EQ(area.calls, (std::vector<std::string>{
                              "circle 100 hollow", "ring 99-101",
                              // From the last spoke's point to the first, then round.
                              "line 50,150 150,50 w2", "line 150,50 250,150 w2", "line 250,150 150,250 w2",
                              "line 150,250 50,150 w2"}));
    area.calls.clear();
    drawPolarGridCircle(&area, 150, 150, 100, 0, nullptr, 0xFF000000u, 1);
    drawPolarGridCircle(&area, 150, 150, 100, 0, nullptr, 0x000000, 0);
    fillPolarGridBand(&area, 150, 150, 20, 100, 0, nullptr, 0xFF000000u);
    EXPECT_TRUE(area.calls.empty());
}

TEST_F(PolarGridTest, BandsAreRingsOrQuadrilateralsBetweenSpokes)
{
    fillPolarGridBand(&area, 150, 150, 20, 100, 0, nullptr, 0x00FF00);
    const double three[3] = {0, 120, 240};
    fillPolarGridBand(&area, 150, 150, 0, 100, 3, three, 0x00FF00);
    ASSERT_EQ(area.calls.size(), 4u);
    EXPECT_EQ(area.calls[0], "ring 20-100");
    // The first quadrilateral runs from the last spoke (240) to the first:
    // inner and outer at 240, then outer and inner at 0 (Python:
    // 150 + 100 sin 240 = 63.4, 150 - 100 cos 240 = 200).
    EXPECT_EQ(area.calls[1], "polygon 150,150 63,200 150,50 150,150");
    EXPECT_EQ(area.calls[2], "polygon 150,150 150,50 237,200 150,150");
}

// Round shapes far larger than the image: nothing when they miss it, else
// the polygon of the part over it, on the true circle. (The surface would
// walk the whole outline of a circle a hundred thousand pixels round.)
TEST_F(PolarGridTest, HugeCirclesAreDrawnOnlyWhereTheyShow)
{
    drawPolarGridCircle(&area, 150, 150, 1000000, 0, nullptr, 0x000000, 1);
    fillPolarSector(&area, 150, 150, 500000, 600000, 0, 360, 0x000000, 0x00FF00);
    EXPECT_TRUE(area.calls.empty());

    // Centre 99,850 pixels left of the image: the circle of radius 100,000
    // crosses it at x 150.
    drawPolarGridCircle(&area, -99850, 150, 100000, 0, nullptr, 0x000000, 1);
    ASSERT_FALSE(area.calls.empty());
    for (const std::string& call : area.calls) {
        ASSERT_EQ(call.rfind("line ", 0), 0u) << call;
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(call.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2), 4) << call;
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            EXPECT_NEAR(std::hypot(x + 99850.0, y - 150.0), 100000, 1.0) << call;
            EXPECT_GT(y, -10);
            EXPECT_LT(y, 310);
        }
    }
    area.calls.clear();
    fillPolarSector(&area, -99850, 150, 99900, 100100, 45, 135, 0x000000, 0x00FF00);
    ASSERT_EQ(area.calls.size(), 1u);
    EXPECT_EQ(area.calls[0].rfind("polygon ", 0), 0u);
}

// A radius axis draws its marks as grid circles of the pass they belong to
// and its zones as bands held to the axis.
TEST_F(PolarGridTest, RadiusAxisMarksAndZones)
{
    RadialAxisImpl axis(nullptr, &area, nullptr);
    axis.setPosition(150, 150);
    axis.setLength(100);
    axis.setLinearScale(0, 50, 10);
    axis.autoScale(0, 50);
    axis.addMark(20, 0xFF0000)->setLineWidth(2);
    axis.addMark(30, 0x0000FF)->setDrawOnTop(false);
    axis.addMark(80, 0x0000FF);  // out of range
    axis.addZone(40, 10, 0x00FF00);
    axis.addZone(45, 90, 0x00FFFF);  // held to the rim
    axis.drawRadialMarks(150, 150, 0, nullptr, true);
    axis.drawRadialMarks(150, 150, 4, square, false);
    axis.drawRadialZones(150, 150, 0, nullptr);
    EXPECT_EQ(area.calls, (std::vector<std::string>{"ring 39-40", "line 90,150 150,90 w1", "line 150,90 210,150 w1",
                                                     "line 210,150 150,210 w1", "line 150,210 90,150 w1",
                                                     "ring 20-80", "ring 90-100"}));
}

}  // namespace
}  // namespace pv
