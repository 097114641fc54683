// The surface chart's settings, data preparation and view: the worked
// examples as tables of cases, the far corner, perspective distance and
// sample counts against numpy (golden/projection_golden.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/charttypes/SurfaceData.h"
#include "chartlib/charttypes/tests/SurfaceTestChart.h"

namespace pv {
namespace {

using testing::SurfaceTestChart;

// Strictly ascending values from -3 in steps of 1.5: ramp(4) is -3, -1.5, 0, 1.5.
std::vector<double> ramp(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i * 1.5 - 3);
    return v;
}

TEST(SurfaceChart, DefaultsAndSettings)
{
    // The expected defaults follow from the 400 by 300 picture: the centre and the box's width and
    // height are half of it, and the depth equals the width.
    SurfaceTestChart c(400, 300);
    EXPECT_EQ(c->cx, 200);
    EXPECT_EQ(c->cy, 150);
    EXPECT_EQ(c->xWidth, 200);
    EXPECT_EQ(c->zHeight, 150);
    EXPECT_EQ(c->yDepth, 200);
    EXPECT_EQ(c->rotationAngle, -45);

    c->setInterpolation(50);
    EXPECT_EQ(c->xSamples, 50);
    EXPECT_EQ(c->ySamples, 50);
    // A y count of 1 does not take effect, and ySamples still reads 50.
    c->setInterpolation(50, 1);
    EXPECT_EQ(c->ySamples, 50);

    // kNoValue stands for an elevation that is not given, which reads 30 afterwards. The rotation
    // is stored with its sign turned, so 30 becomes -30.
    c->setViewAngle(kNoValue, 30);
    EXPECT_EQ(c->elevation, 30);
    EXPECT_EQ(c->rotationAngle, -30);
    // Angles left out go back to 0 rather than keeping their earlier values: the -30 from the last
    // call is gone.
    c->setViewAngle(20);
    EXPECT_EQ(c->elevation, 20);
    EXPECT_EQ(c->rotationAngle, 0);
    EXPECT_EQ(c->twist, 0);

    // Negative coefficients give the chart's own defaults, 0.5, 1 and 8 here. They are not the
    // values Face3D::setLighting substitutes.
    c->setLighting(-1, 0.8, -1, -1);
    EXPECT_EQ(c->ambientIntensity, 0.5);
    EXPECT_EQ(c->diffuseIntensity, 0.8);
    EXPECT_EQ(c->specularIntensity, 1);
    EXPECT_EQ(c->shininess, 8);

    // Two fields hold three kinds of setting, told apart by kNoValue. With backAmbient unset,
    // backDiffuse holds a colour stored as a double; with backDiffuse unset, backAmbient holds a
    // brightness; with both set they are lighting coefficients. Code that reads one field has to
    // check the other first.
    c->setBackSideColor(0x00FF0000);
    EXPECT_EQ(c->backAmbient, kNoValue);
    EXPECT_EQ(c->backDiffuse, double(0xFF0000));
    c->setBackSideBrightness(0.3);
    EXPECT_EQ(c->backAmbient, 0.3);
    EXPECT_EQ(c->backDiffuse, kNoValue);
    c->setBackSideColor(0x00FF0000);
    c->setBackSideLighting(0.2, 0.4, 0, 10);
    EXPECT_EQ(c->backAmbient, 0.2);
    EXPECT_EQ(c->backDiffuse, 0.4);
    EXPECT_EQ(c->backShininess, 10);

    // All bits set means no colour and turns the contour lines transparent, whereas 0 is ordinary
    // black. The contour colour lies in column 2 of the grid colours, after x and y.
    c->setContourColor(0xFFFFFFFFu);
    EXPECT_EQ(c->surfaceGridColors[0][2], kTransparent);
    c->setContourColor(0x000000);
    EXPECT_EQ(c->surfaceGridColors[0][2], 0u);
    EXPECT_EQ(c->surfaceGridColors[1][2], 0u);

    // The yz colour is left out and takes the xy one. The border colour is not passed at all and
    // reads 0x888888.
    c->setWallColor(0xFFFFFF, 0xFFFFFFFFu, 0x0000FF);
    EXPECT_EQ(c->wallColors[0], 0xFFFFFFu);
    EXPECT_EQ(c->wallColors[1], 0xFFFFFFu);
    EXPECT_EQ(c->wallColors[2], 0x0000FFu);
    EXPECT_EQ(c->wallBorderColor, 0x888888u);

    c->setWallThickness(0);
    EXPECT_EQ(c->wallThickness[0] + c->wallThickness[1] + c->wallThickness[2], 0);
    // A negative thickness becomes 0. The third value, left out, takes the second one, 3, and not
    // the clamped first.
    c->setWallThickness(-5, 3);
    EXPECT_EQ(c->wallThickness[0], 0);
    EXPECT_EQ(c->wallThickness[1], 3);
    EXPECT_EQ(c->wallThickness[2], 3);

    // The first index is 0 for major and 1 for minor grid lines, the second is the axis. Minor
    // colours are not passed here, so minor z follows major z, 0x333333.
    c->setWallGrid(0x111111, 0xFFFFFFFFu, 0x333333);
    EXPECT_EQ(c->wallGridColors[0][1], 0x111111u);
    EXPECT_EQ(c->wallGridColors[1][2], 0x333333u);
    c->setSurfaceAxisGrid(0x222222, 0x444444);
    EXPECT_EQ(c->surfaceGridColors[1][0], 0x222222u);
    EXPECT_EQ(c->surfaceGridColors[1][1], 0x444444u);
}

// An omitted wall colour takes the one before it as resolved, so the zx
// wall follows a yz colour that was given (not the xy one), and each
// minor grid colour follows its own major one.
TEST(SurfaceChart, OmittedWallColoursFollowTheResolvedOneBefore)
{
    constexpr uint32_t kUnset = 0xFFFFFFFFu;
    struct WallCase {
        uint32_t xy, yz, zx;
        uint32_t expected[3];
    };
    // The first row tells the two possible rules apart: zx becomes 0x222222 from yz, where copying
    // xy would give 0x111111.
    const WallCase walls[] = {
        {0x111111, 0x222222, kUnset, {0x111111, 0x222222, 0x222222}},
        {0x111111, kUnset, kUnset, {0x111111, 0x111111, 0x111111}},
        {0x111111, kUnset, 0x333333, {0x111111, 0x111111, 0x333333}},
    };
    for (const WallCase& w : walls) {
        SurfaceTestChart c(400, 300);
        c->setWallColor(w.xy, w.yz, w.zx);
        // Compared as vectors because the bare arrays would be compared by address.
        EXPECT_EQ(std::vector<uint32_t>(c->wallColors, c->wallColors + 3), std::vector<uint32_t>(w.expected, w.expected + 3))
            << std::hex << w.xy << " " << w.yz << " " << w.zx;
    }

    struct GridCase {
        uint32_t given[6];
        uint32_t expected[6];  // major x, y, z, minor x, y, z
    };
    // In the last row minor z is left out after a minor y of 0x555555, yet becomes 0x111111, the
    // major z colour, which itself came down from major x. Minor colours do not follow one
    // another.
    const GridCase grids[] = {
        {{0x111111, 0x222222, kUnset, kUnset, kUnset, kUnset},
         {0x111111, 0x222222, 0x222222, 0x111111, 0x222222, 0x222222}},
        {{0x111111, 0x222222, 0x333333, kUnset, kUnset, kUnset},
         {0x111111, 0x222222, 0x333333, 0x111111, 0x222222, 0x333333}},
        {{0x111111, kUnset, kUnset, 0x444444, 0x555555, kUnset},
         {0x111111, 0x111111, 0x111111, 0x444444, 0x555555, 0x111111}},
    };
    for (const GridCase& g : grids) {
        SurfaceTestChart c(400, 300);
        c->setWallGrid(g.given[0], g.given[1], g.given[2], g.given[3], g.given[4], g.given[5]);
        std::vector<uint32_t> got;
        // Flattened with the three major colours first and the three minor ones after, the order
        // of GridCase::expected.
        for (const auto& row : c->wallGridColors) got.insert(got.end(), row, row + 3);
        EXPECT_EQ(got, std::vector<uint32_t>(g.expected, g.expected + 6)) << std::hex << g.given[0] << " " << g.given[1];
    }
}

TEST(SurfaceChart, FillNaNs)
{
    double v[] = {1, std::nan(""), 3, -std::nan("")};
    // Works in place and returns the pointer it was given, so a call can be passed straight on as
    // an argument. A NaN of either sign is replaced.
    EXPECT_EQ(fillNaNs(v, 4, kNoValue), v);
    EXPECT_EQ(v[1], kNoValue);
    EXPECT_EQ(v[3], kNoValue);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(fillNaNs(nullptr, 3, 0), nullptr);
    // A count below zero changes nothing and still returns the pointer.
    EXPECT_EQ(fillNaNs(v, -1, 0), v);

    SurfaceTestChart c;
    c.data({1, 2, 3}, {1, 2}, {1, std::nan(""), 3, 4, 5, 6});
    // The chart has replaced the NaN by the time the data is set, before layout, so later steps
    // only need to look for kNoValue.
    EXPECT_EQ(c->zData[1], kNoValue);
}

TEST(SurfaceChart, DataHelpers)
{
    // Indices come out in order of their values, 1, 2, 3, 3, with index 1 dropped for its missing
    // value. The two equal 3s keep their input order, 0 before 3.
    EXPECT_EQ(sortedValidIndices({3, kNoValue, 1, 3, 2}), (std::vector<int>{2, 4, 0, 3}));
    EXPECT_TRUE(sortedValidIndices({kNoValue}).empty());
    EXPECT_EQ(countNoValues({kNoValue, 1, kNoValue}), 2);
    EXPECT_TRUE(isMonotonic({5}));
    // Equal neighbours are allowed in either direction; only a change of direction fails.
    EXPECT_TRUE(isMonotonic({1, 1, 2}));
    EXPECT_TRUE(isMonotonic({3, 2, 2}));
    EXPECT_FALSE(isMonotonic({1, 3, 2}));
    EXPECT_FALSE(isMonotonic({3, 1, 2}));
}

TEST(SurfaceChart, LayoutWorkedExamples)
{
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        int width;  // xWidth
        // The expected grid size and point count; -1 means the count is not fixed and only has to
        // be above zero.
        int nx, ny, points;
    };
    std::vector<double> twelve = ramp(12), ten = {0, 3, 1, 4, 1, 5, 9, 2, 6, 5};
    std::vector<double> sx = {0, 1, 2, 3, 0.5, 1.7, 2.2, 3.3, 0.1, 2.9};
    // With as many x and y values as z values the data is scattered and gets sampled onto a grid.
    // The counts fit one sample per 8 pixels, kept from 2 to 100: 400 / 8 = 50 and 240 / 8 = 30,
    // while 1000 / 8 = 125 is cut to 100 and 12 / 8 is raised to 2. With y omitted, 12 z values
    // over 3 x values make 4 rows.
    const Case cases[] = {
        {"grid, no interpolation", {1, 2, 3}, {10, 20}, {1, 2, 3, 4, 5, 6}, 400, 3, 2, 6},
        {"no x, no y: nothing", {}, {}, twelve, 400, 0, 0, 0},
        {"y omitted: numbered", {0, 1, 2}, {}, twelve, 400, 3, 4, 12},
        {"scattered, 400 x 240", sx, ten, ten, 400, 50, 30, -1},
        {"scattered, 1000 wide", sx, ten, ten, 1000, 100, 30, -1},
        {"scattered, 12 wide", sx, ten, ten, 12, 2, 30, -1},
        {"one z missing: through the triangulation", {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4, kNoValue, 6, 7, 8, 9}, 400,
         3, 3, 9},
    };
    for (const Case& k : cases) {
        SurfaceTestChart c;
        c->setPlotRegion(200, 150, k.width, 240, 200);
        c.data(k.x, k.y, k.z);
        c->layout();
        EXPECT_EQ(c->gridNx, k.nx) << k.name;
        EXPECT_EQ(c->gridNy, k.ny) << k.name;
        if (k.points >= 0) EXPECT_EQ(c.points(), k.points) << k.name;
        else EXPECT_GT(c.points(), 0) << k.name;
    }

    SurfaceTestChart numbered;
    numbered.data({0, 1, 2}, {}, twelve);
    numbered->layout();
    // Numbered 0 to 3, then turned round with the rows: depth runs against
    // the y axis, so that x and depth keep one handedness.
    EXPECT_EQ(numbered->yData, (std::vector<double>{3, 2, 1, 0}));
}

TEST(SurfaceChart, GridDataIsSortedFilteredAndClamped)
{
    SurfaceTestChart sorted;
    // The z values run row by row with x changing fastest, so 30, 10, 20 belong to x = 3, 1, 2 at
    // y = 10. Sorting x has to move the columns along, giving 10, 20, 30.
    sorted.data({3, 1, 2}, {10, 20, 30}, {30, 10, 20, 31, 11, 21, 32, 12, 22});
    sorted->layout();
    EXPECT_EQ(sorted->xData, (std::vector<double>{1, 2, 3}));
    // Columns follow their x; the rows come out last row first (depth).
    EXPECT_EQ(sorted->zData, (std::vector<double>{12, 22, 32, 11, 21, 31, 10, 20, 30}));

    // x beyond the fixed range (plus 0.0001 of it) is dropped.
    SurfaceTestChart fixed;
    // The range 0 to 10 is widened by 0.0001 * 10 = 0.001, so 10.001 is just inside. The eleven
    // values 0 to 10 and that one make the 12 expected columns.
    fixed->xAxis()->setLinearScale(0, 10);
    std::vector<double> x;
    for (int i = 0; i <= 20; ++i) x.push_back(i);
    x[11] = 10.001;  // on the widened edge: kept
    std::vector<double> z(x.size() * 3, 1.0);
    for (size_t k = 0; k < z.size(); ++k) z[k] = double(k % 7);
    fixed.data(x, {0, 1, 2}, z);
    fixed->layout();
    EXPECT_EQ(fixed->gridNx, 12);

    // z beyond a fixed z range is drawn at the range's end.
    SurfaceTestChart clamped;
    clamped->setPlotRegion(200, 150, 200, 200, 120);
    clamped->zAxis()->setLinearScale(0, 1);
    // The first row holds 0, 0.5 and 5 and ends up as row 2 once the rows are turned round. On a
    // scale of 0 to 1 over a height of 120, the 5 is cut to 1 and lies at 120, and 0.5 lies at 60.
    clamped.data({0, 1, 2}, {0, 1, 2}, {0, 0.5, 5, 0, 1, 2, 0, 0, 0});
    clamped->layout();
    EXPECT_EQ(clamped->z(2, 2), 1);
    EXPECT_DOUBLE_EQ(clamped->point(2, 2)->y, 120);
    EXPECT_DOUBLE_EQ(clamped->point(1, 2)->y, 60);

    // x and depth always run the same way: an ordinary y axis has its rows
    // turned round (above), a reversed one keeps them.
    SurfaceTestChart reversed;
    reversed->yAxis()->setReverse(true);
    reversed.data({0, 1, 2}, {0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    reversed->layout();
    // Compares directions only, so it holds whether both run up or both run down.
    EXPECT_EQ(reversed->xCoors.back() < reversed->xCoors.front(),
              reversed->yCoors.back() < reversed->yCoors.front());
    EXPECT_EQ(reversed->yData, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(reversed->z(0, 0), 1);
}

TEST(SurfaceChart, ViewMatchesNumpy)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/charttypes/tests/golden/projection_golden.txt");
    ASSERT_TRUE(in);
    int views = 0, samples = 0;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        if (tag == "F") {
            double e, r, t, persp, distance;
            int w, h, d, far;
            line >> e >> r >> t >> persp >> w >> h >> d >> distance >> far;
            SurfaceTestChart c;
            c->setPlotRegion(200, 150, w, d, h);
            c->setViewAngle(e, r, t);
            c->setPerspective(persp);
            // The tolerance scales with the distance, so an expected distance of 0 has to be
            // matched exactly.
            EXPECT_NEAR(c->perspectiveDistance(), distance, 1e-9 * distance) << text;
            c->layout();
            c->projection = std::make_unique<Projection3D>();
            c->setupView();
            EXPECT_EQ(c->farCorner, far) << text;
            ++views;
        } else if (tag == "S") {
            int w, count;
            line >> w >> count;
            SurfaceTestChart c;
            // The depth is 56 pixels, which at 8 pixels a sample gives the 7 rows checked below;
            // only the width varies between S rows.
            c->setPlotRegion(200, 150, w, 8 * 7, 100);
            c.data({0, 1, 2, 3, 0.5}, {0, 2, 1, 3, 2.5}, {1, 2, 3, 4, 5});
            c->layout();
            EXPECT_EQ(c->gridNx, count) << text;
            EXPECT_EQ(c->gridNy, 7) << text;
            ++samples;
        }
    }
    // The totals catch a golden file whose rows are missing or tagged differently, which would
    // otherwise pass without a comparison.
    EXPECT_EQ(views, 6);
    EXPECT_EQ(samples, 10);
}

// Where the grid's corners land on the picture over several views, twist
// and perspective included, against numpy (golden/surface_view_golden.py:
// the box, rotation, perspective and pixel mapping from their definitions).
TEST(SurfaceChart, GridCornersLandWhereNumpyPutsThem)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/charttypes/tests/golden/surface_view_golden.txt");
    ASSERT_TRUE(in);
    // Holds the chart of the V row last read. The P rows after it are corners of that chart, until
    // the next V row replaces it.
    std::unique_ptr<SurfaceTestChart> c;
    int corners = 0;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        if (tag == "V") {
            double e, r, t, persp;
            int cx, cy, w, d, h;
            line >> e >> r >> t >> persp >> cx >> cy >> w >> d >> h;
            c = std::make_unique<SurfaceTestChart>();
            (*c)->setPlotRegion(cx, cy, w, d, h);
            (*c)->setViewAngle(e, r, t);
            (*c)->setPerspective(persp);
            // Fixed scales put the data values 0 and 10 at the very ends of the box, so the grid's
            // four points are corners in x and y, and z = 2 stands a fifth of the way up.
            for (Axis* axis : {(*c)->xAxis(), (*c)->yAxis(), (*c)->zAxis()}) axis->setLinearScale(0, 10);
            c->data({0, 10}, {0, 10}, {2, 5, 7, 10});
            (*c)->layout();
            (*c)->setupView();
        } else if (tag == "P") {
            ASSERT_TRUE(c) << text;
            double x, y, px, py;
            line >> x >> y >> px >> py;
            const SurfaceChartImpl& s = *c->c;
            // Looked up by value because layout may turn the rows round, so input order is no
            // guide to the index. A value that is not found gives an index equal to the grid size,
            // which the checks below stop before point() is called.
            const auto i = std::find(s.xData.begin(), s.xData.end(), x) - s.xData.begin();
            const auto j = std::find(s.yData.begin(), s.yData.end(), y) - s.yData.begin();
            ASSERT_LT(i, s.gridNx) << text;
            ASSERT_LT(j, s.gridNy) << text;
            const Point3D* p = s.point(static_cast<int>(i), static_cast<int>(j));
            ASSERT_NE(p, nullptr) << text;
            // setupView has already rotated and projected the points in place, so only the mapping
            // to pixels is left to do.
            EXPECT_NEAR(s.projection->toPixelX(p->x), px, 1e-6) << text;
            EXPECT_NEAR(s.projection->toPixelY(p->y), py, 1e-6) << text;
            ++corners;
        }
    }
    EXPECT_EQ(corners, 24);
}

// The colour axis follows the z axis's values; its bar is the box height
// unless a length was given, and its labels stand along the bar.
TEST(SurfaceChart, TheColourAxisLaysTheZValuesAlongItsOwnBar)
{
    const struct {
        int length;  // -1: not given
        int top;     // coordinate of z = 18
    } cases[] = {{-1, 300}, {100, 100}, {450, 450}};
    for (const auto& k : cases) {
        SurfaceTestChart c(600, 500);
        c->setPlotRegion(200, 250, 300, 300, 300);
        c->zAxis()->setLinearScale(0, 18);
        c->setColorAxis(440, 250, 4, k.length, 6);
        // The z values run from -3 to 19.5, past both ends of the fixed scale, but the coordinates
        // still follow the scale's 0 to 18.
        c.data(ramp(4), ramp(4), ramp(16));
        c->layout();
        // The top of the scale lies at the bar's full length and 9 at half of it. The z axis stays
        // at 300 in all three cases, so a bar length does not reach back into the box.
        EXPECT_EQ(c->colorAxis()->getCoor(18), k.top) << k.length;
        EXPECT_EQ(c->colorAxis()->getCoor(9), k.top / 2) << k.length;
        EXPECT_EQ(c->zAxis()->getCoor(18), 300) << k.length;
    }
}

TEST(SurfaceChart, ViewersAreKeptOutsideTheBox)
{
    // A box 300 wide, 400 deep (horizontal diagonal 500) and 1200 high:
    // the sphere round it has the radius 650.
    struct Case {
        // With p the perspective over 100, the distance is half the horizontal diagonal times (1 +
        // p) / p. At 12 that is about 2333, beyond the lower limit of 1.1 * 650 = 715; at 400 it
        // is only 312.5, so the limit applies. A distance of 0 means parallel projection.
        double perspective, distance;
    } cases[] = {
        {0, 0},
        {-50, 0},  // no viewer in front: parallel
        {std::nan(""), 0},
        {INFINITY, 0},
        {12, 500 * 0.5 * 1.12 / 0.12},  // far enough
        {400, 1.1 * 650},               // 500 * 0.5 * 5 / 4 = 312.5 would lie inside the box
    };
    for (const Case& k : cases) {
        SurfaceTestChart c;
        c->setPlotRegion(200, 150, 300, 400, 1200);
        c->setPerspective(k.perspective);
        EXPECT_NEAR(c->perspectiveDistance(), k.distance, 1e-9 * k.distance) << k.perspective;
    }
}

TEST(SurfaceChart, ElevationStraightUpIsNudged)
{
    struct Case {
        // The stored value is what the chart holds after layout and setupView, 0.001 short of the
        // vertical for 90 and 270.
        double elevation, stored;
    } cases[] = {{90, 89.999}, {270, 269.999}, {450, 450}, {89, 89}};
    for (const Case& k : cases) {
        SurfaceTestChart c;
        c->setViewAngle(k.elevation);
        c->layout();
        c->setupView();
        EXPECT_EQ(c->elevation, k.stored) << k.elevation;
    }
    // From above the far corner is at the floor; from below at the top.
    SurfaceTestChart above, below;
    below->setViewAngle(-30, 45);
    // The first chart keeps its default view, which looks from above. Bit 0 of farCorner gives the
    // height of the corner: 0 for the floor, 1 for the top.
    for (SurfaceChartImpl* c : {above.c, below.c}) {
        c->layout();
        c->setupView();
    }
    EXPECT_EQ(above->farCorner & 1, 0);
    EXPECT_EQ(below->farCorner & 1, 1);
}

TEST(SurfaceChart, GeometryHelpers)
{
    const Point3D a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{1, 1, 0};
    // The three points lie on one line, so the cross product has no length. The result has to be a
    // plain zero vector, as dividing by that length would give NaN.
    const Point3D zero = triangleNormal(a, b, c);
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_EQ(zero.z, 0);
    EXPECT_EQ(triangleNormal(a, b, d).z, 1);
    EXPECT_EQ(quadNormal(a, b, {1, 1, 0}, {0, 1, 0}).z, 1);
    EXPECT_TRUE(facesViewer(a, b, d));
    // The same triangle as above with two corners swapped: the order of the corners decides which
    // way it faces.
    EXPECT_FALSE(facesViewer(a, d, b));
    EXPECT_TRUE(facesViewer(a, b, c));  // no area counts as facing

    // The answer depends on the direction of the positions as well as on the viewer, so turning
    // the list round flips it. In 0, 10, 20, 30 the change falls between 8 and 12, not at the
    // middle, 15. A single position gives 0.
    struct Side {
        std::vector<double> p;
        double v;
        int want;
    } sides[] = {
        {{0}, 5, 0},
        {{0, 10, 20, 30}, 100, 0},   // ascending, viewer past the end
        {{0, 10, 20, 30}, -100, 1},  // ascending, viewer before the start
        {{30, 20, 10, 0}, 100, 1},
        {{30, 20, 10, 0}, -100, 0},
        {{0, 10, 20, 30}, 12, 0},
        {{0, 10, 20, 30}, 8, 1},
    };
    for (const Side& s : sides) EXPECT_EQ(viewerSide(s.p, s.v), s.want) << s.v;
}

}  // namespace
}  // namespace pv
