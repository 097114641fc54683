// Drawing a surface chart, checked on its pixels: plain colours of flat
// surfaces, the back side seen from below, contours hidden behind a ridge,
// and hostile data that must draw the box alone or at least not crash.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/charttypes/SurfaceColor.h"
#include "chartlib/charttypes/tests/SurfaceTestChart.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {
namespace {

// A chart whose box fills the middle of its image.
struct CentredSurfaceChart : testing::SurfaceTestChart {
    explicit CentredSurfaceChart(int w = 320, int h = 260) : SurfaceTestChart(w, h) { c->setPlotRegion(w / 2, h / 2, w / 2, w / 2, h / 3); }
};

std::vector<double> steps(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

TEST(SurfaceDrawing, FlatSurfacesTakeOnePlainColour)
{
    struct Case {
        const char* name;
        double elevation;
        void (*side)(SurfaceChartImpl*);
        bool fromAxis;
        uint32_t want;
    } cases[] = {
        {"from above, lit to brightness 1", 90, [](SurfaceChartImpl* c) { c->setLighting(0.5, 0.5, 0, 8); }, true, 0},
        {"from below, a back colour", -90, [](SurfaceChartImpl* c) { c->setBackSideColor(0x3366CC); }, false,
         0x3366CC},
        {"from below, back brightness 0", -90, [](SurfaceChartImpl* c) { c->setBackSideBrightness(0); }, false, 0},
    };
    for (const Case& k : cases) {
        CentredSurfaceChart c;
        c->setViewAngle(k.elevation, 0);
        c->setPerspective(0);
        c->setWallVisibility(false, false, false);
        k.side(c.c);
        c.data(steps(6), steps(6), std::vector<double>(36, 5.0));
        c->zAxis()->setLinearScale(0, 10);
        DrawArea* d = c.image();
        const uint32_t want = k.fromAxis ? c->colorAxis()->getColor(5) & 0xFFFFFF : k.want;
        for (int dx : {-30, 0, 25})
            for (int dy : {-20, 0, 15}) EXPECT_EQ(d->getPixel(160 + dx, 130 + dy) & 0xFFFFFF, want) << k.name;
    }
}

// Pixels of the contour colour, front (magenta) or back side (its half).
int magentaPixels(DrawArea* d)
{
    int n = 0;
    for (int y = 0; y < d->getHeight(); ++y)
        for (int x = 0; x < d->getWidth(); ++x) {
            const uint32_t p = d->getPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            n += r > 90 && b > 90 && g < 70 && std::abs(r - b) < 40;
        }
    return n;
}

// A ridge across the depth, seen from just above the floor: its contour at
// 3 runs once on the near slope and once on the far one, behind the crest.
int ridgeContour(int shadingMode)
{
    CentredSurfaceChart c(360, 300);
    c->setPlotRegion(180, 160, 260, 260, 160);
    c->setViewAngle(8, 0);
    c->setPerspective(0);
    c->setShadingMode(shadingMode);
    c->setContourColor(0xFF00FF);
    c->zAxis()->setLinearScale(0, 12, 3);
    c->setWallVisibility(false, false, false);
    std::vector<double> z;
    for (int j = 0; j <= 40; ++j)
        for (int i = 0; i <= 40; ++i) z.push_back(1 + 10 * std::exp(-std::pow((j - 20) / 4.0, 2)));
    c.data(steps(41), steps(41), z);
    return magentaPixels(c.image());
}

TEST(SurfaceDrawing, ContourBehindARidgeIsHidden)
{
    const int shaded = ridgeContour(kSmoothShading);
    const int wires = ridgeContour(kRectangularFrame);  // no hidden-line test: both drawn
    // The near contour spans the width of the box: 260 columns or more.
    EXPECT_GE(shaded, 250);
    EXPECT_GE(wires, shaded * 17 / 10) << shaded << " " << wires;
}

// Pixels of strong colour: the surface's, never the grey box's.
int colouredPixels(DrawArea* d)
{
    int n = 0;
    for (int y = 0; y < d->getHeight(); ++y)
        for (int x = 0; x < d->getWidth(); ++x) {
            const uint32_t p = d->getPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
        }
    return n;
}

TEST(SurfaceDrawing, NoSurvivingPositionsDrawTheBoxAlone)
{
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        int coloured;  // at least; 0: exactly none
    } cases[] = {
        {"a grid inside the range: the control", {150, 160, 170}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1000},
        {"a grid outside the fixed x range", steps(4), steps(3), std::vector<double>(12, 1), 0},
        {"scattered points outside it", {1, 2, 3, 4, 5}, {5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}, 0},
        {"every z missing", {150, 160, 170}, {1, 2, 3}, std::vector<double>(9, nan), 0},
    };
    for (const Case& k : cases) {
        CentredSurfaceChart c;
        c->xAxis()->setLinearScale(100, 200);
        c.data(k.x, k.y, k.z);
        const int n = colouredPixels(c.image());
        if (k.coloured == 0) {
            EXPECT_EQ(n, 0) << k.name;
            EXPECT_EQ(std::count(c->pointGrid.begin(), c->pointGrid.end(), nullptr),
                      static_cast<std::ptrdiff_t>(c->pointGrid.size()))
                << k.name;
        } else {
            EXPECT_GE(n, k.coloured) << k.name;
        }
    }
}

TEST(SurfaceDrawing, HostileGridsDrawWithoutFault)
{
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
    } cases[] = {
        {"duplicate x positions", {1, 1, 2, 3}, {1, 2, 3}, std::vector<double>(12, 2)},
        {"descending positions", {3, 2, 1}, {9, 8, 7, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"a 2 x 2 grid", {0, 1}, {0, 1}, {0, 1, 1, 2}},
        {"infinite values", {0, 1, 2}, {0, 1}, {0, INFINITY, -INFINITY, 1, 2, 3}},
        {"far apart", {-1e300, 1e300, 0}, {0, 1e-300}, {1e300, -1e300, 0, 1, 2, 3}},
    };
    for (const Case& k : cases) {
        for (int mode : {kSmoothShading, kTriangularFrame}) {
            CentredSurfaceChart c;
            c->setShadingMode(mode);
            c->setContourColor(0x000000);
            c->setSurfaceAxisGrid(0x808080);
            c->setSurfaceDataGrid(0x404040);
            c.data(k.x, k.y, k.z);
            EXPECT_NE(c.image(), nullptr) << k.name;
        }
    }
}

// A grid of more rows than 16 bits count (cells were once keyed by
// i * 65536 + j, so that row 65536 named another cell and the drawing read
// past the grid): the chart draws, and every cell is painted once, so that
// each has a face id of its own.
TEST(SurfaceDrawing, GridsOfManyRowsPaintEveryCellOnce)
{
    const std::vector<double> y = steps(65538);
    std::vector<double> z;
    for (double v : y) z.insert(z.end(), {v, v + 1});  // x index fastest
    CentredSurfaceChart c;
    c.data({0, 1}, y, z);
    ASSERT_NE(c.image(), nullptr);
    // The mesh again, keeping the face ids the lines on the surface use.
    c->layout();
    c->setupView();
    c->drawMesh(true);
    std::vector<int32_t> ids = c->cellIds;
    ASSERT_EQ(ids.size(), 65537u);
    std::sort(ids.begin(), ids.end());
    EXPECT_GE(ids.front(), 1);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// The brush's plane is held to the triangle's z range at both ends: below
// it the lowest colour, above it the highest.
TEST(SurfaceDrawing, ThePlaneColourIsHeldToTheTrianglesRange)
{
    CentredSurfaceChart c;
    c->zAxis()->setLinearScale(0, 10);
    c.data(steps(3), steps(3), {0, 5, 10, 0, 5, 10, 0, 5, 10});
    c->layout();
    ColorAxis* axis = c->colorAxis();
    ASSERT_NE(axis->getColor(2), axis->getColor(8));
    SurfaceColor brush(axis);
    brush.setPlane(1, 0, 0, 2, 8, 1);  // z = x, held to 2 .. 8
    const struct {
        int x;
        double z;
    } cases[] = {{-5, 2}, {0, 2}, {2, 2}, {5, 5}, {8, 8}, {20, 8}};
    for (const auto& k : cases) EXPECT_EQ(brush.getColor(k.x, 7), axis->getColor(k.z)) << k.x;
}

// A round peak seen from low in front (rotation 0: the rows of small y are
// the near ones) hides its back slope behind its front slope. Drawn whole,
// the front slope looks as the near half alone draws it: far cells are
// painted first, near ones over them. Only along the cut do the pictures
// differ, where the cells beside it are shaded with other normals; painted
// near-first, the hidden back would cover half the front.
TEST(SurfaceDrawing, APeakHidesItsBackBehindItsFront)
{
    auto draw = [](bool nearHalf) {
        CentredSurfaceChart c(320, 260);
        c->setPlotRegion(160, 140, 200, 200, 120);
        c->setViewAngle(10, 0);
        c->setPerspective(0);
        c->setWallVisibility(false, false, false);
        c->zAxis()->setLinearScale(0, 10);
        std::vector<double> z;
        for (int j = 0; j <= 40; ++j)
            for (int i = 0; i <= 40; ++i)
                z.push_back(nearHalf && j > 20 ? std::nan("")
                                               : 10 * std::exp(-((i - 20) * (i - 20) + (j - 20) * (j - 20)) / 50.0));
        c.data(steps(41), steps(41), z);
        DrawArea* d = c.image();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < d->getHeight(); ++y)
            for (int x = 0; x < d->getWidth(); ++x) pixels.push_back(d->getPixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> whole = draw(false), front = draw(true);
    const uint32_t background = front[0];
    int slope = 0, same = 0;
    for (std::size_t k = 0; k < front.size(); ++k) {
        if (front[k] == background) continue;
        ++slope;
        same += whole[k] == front[k];
    }
    EXPECT_GT(slope, 5000);
    EXPECT_GT(same, slope * 9 / 10) << same << " of " << slope;
}

TEST(SurfaceDrawing, DescendingPositionsKeepTheirGridLines)
{
    // The same surface given with x ascending and with x descending: the
    // x grid lines across it land on the same cells, so about as many
    // grid-coloured pixels show.
    auto gridPixels = [](bool descending) {
        CentredSurfaceChart c(360, 300);
        c->setViewAngle(60, 20);
        c->setSurfaceAxisGrid(0x00C000, 0xFF000000u);
        c->setWallVisibility(false, false, false);
        std::vector<double> x = steps(9), z;
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 9; ++i) z.push_back(std::sin(i * 0.5) + j * 0.2);
        if (descending) {
            std::reverse(x.begin(), x.end());
            for (int j = 0; j < 5; ++j) std::reverse(z.begin() + j * 9, z.begin() + (j + 1) * 9);
        }
        c.data(x, steps(5), z);
        DrawArea* d = c.image();
        int n = 0;
        for (int y = 0; y < d->getHeight(); ++y)
            for (int px = 0; px < d->getWidth(); ++px) {
                const uint32_t p = d->getPixel(px, y);
                n += ((p >> 8) & 0xFF) > 150 && ((p >> 16) & 0xFF) < 80 && (p & 0xFF) < 80;
            }
        return n;
    };
    const int ascending = gridPixels(false), descending = gridPixels(true);
    EXPECT_GT(ascending, 100);
    EXPECT_NEAR(descending, ascending, ascending / 5);
}

}  // namespace
}  // namespace pv
