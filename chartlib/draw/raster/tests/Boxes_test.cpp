#include <gtest/gtest.h>

#include <vector>

#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/raster/GlassHighlight.h"
#include "chartlib/draw/raster/ShapeGeometry.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

TEST(Rect, CornersInAnyOrderAndClipping)
{
    Canvas c(20, 30, false);
    c.s.rect(10, 10, 5, 20, kBlack, kRed);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x <= 10 && y >= 10 && y <= 20;
            const bool border = inside && (x == 5 || x == 10 || y == 10 || y == 20);
            EXPECT_EQ(c.at(x, y), border ? kBlack : inside ? kRed : kWhite) << x << "," << y;
        }
    Canvas d(20, 30, false);
    d.s.setClipRect(0, 0, 9, 9);
    d.s.rect(12, 12, 18, 18, kBlack, kRed);
    EXPECT_EQ(d.countNot(kWhite), 0);
}

TEST(RoundRect, RadiusLimitsUseTheEarlierLimitedRadii)
{
    struct Case {
        int w, h;
        std::vector<int> given, limited;
    } cases[] = {
        {10, 4, {8, 8, 8, 8}, {2, 2, 2, 2}},      {10, 40, {8, 8, 8, 8}, {5, 5, 5, 5}},
        {10, 40, {30, 0, 30, 0}, {10, 0, 10, 0}},  // no rounded neighbours
        {10, 40, {30, 8, 0, 0}, {5, 5, 0, 0}},     // top-right sees top-left limited
        {10, 40, {-3, 4, 4, 4}, {0, 4, 4, 4}},
    };
    for (const Case& k : cases) {
        int r[4] = {k.given[0], k.given[1], k.given[2], k.given[3]};
        limitCornerRadii(k.w, k.h, r);
        EXPECT_EQ(std::vector<int>(r, r + 4), k.limited);
    }
}

TEST(RoundRect, BevelRingsRaisedAndSunken)
{
    for (int effect : {3, -3}) {
        Canvas c(40, 30, false);
        c.s.rect(5, 5, 30, 25, kBlack, 0x00808080, effect);
        const uint32_t light = effect > 0 ? 0x00CFCFCF : 0x00303030;
        const uint32_t dark = effect > 0 ? 0x00303030 : 0x00CFCFCF;
        // Three rings inside the border: (6..8) on the left and top, (27..29)
        // on the right, (22..24) at the bottom.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(c.at(5 + i, 15), light) << i;
            EXPECT_EQ(c.at(17, 5 + i), light) << i;
            EXPECT_EQ(c.at(30 - i, 15), dark) << i;
            EXPECT_EQ(c.at(17, 25 - i), dark) << i;
        }
        EXPECT_EQ(c.at(17, 15), 0x00808080u);
        EXPECT_EQ(c.at(9, 15), 0x00808080u);
    }
}

TEST(RoundRect, DefaultGlassEffect)
{
    Canvas c(120, 80);
    c.s.rect(10, 10, 109, 69, kBlack, kBlue, static_cast<int>(glassEffect()));
    // No top bevel side: just inside the top edge the fill shows (lit, with
    // the highlight band over it), while the fading black bevel darkens the
    // inside of the bottom edge.
    const uint32_t inBottom = c.at(60, 68);
    EXPECT_LT(inBottom & 0xFF, 0xFFu);
    EXPECT_NE(c.at(60, 12), c.at(60, 40));  // highlight band near the top
    EXPECT_EQ(c.at(60, 10), kBlack);
    EXPECT_EQ(c.at(5, 5), kWhite);
}

TEST(RoundRect, CylinderCodesShadeAcrossTheChosenSide)
{
    // Horizontal form: brightness changes along x, not along y.
    Canvas h(80, 40, false);
    h.s.rect(0, 0, 79, 39, kTransparent, 0x00806040, static_cast<int>(cylinderEffect(2)));
    EXPECT_EQ(h.at(20, 5), h.at(20, 30));
    EXPECT_NE(h.at(5, 20), h.at(40, 20));
    // Vertical form: along y.
    Canvas v(80, 40, false);
    v.s.rect(0, 0, 79, 39, kTransparent, 0x00806040, static_cast<int>(cylinderEffect(4)));
    EXPECT_EQ(v.at(5, 20), v.at(60, 20));
    EXPECT_NE(v.at(20, 3), v.at(20, 20));
    // Default orientation: across the longer side, so along y in a wide box.
    Canvas d(80, 40, false);
    d.s.rect(0, 0, 79, 39, kTransparent, 0x00806040, static_cast<int>(cylinderEffect()));
    EXPECT_EQ(d.at(5, 20), d.at(60, 20));
    EXPECT_NE(d.at(20, 3), d.at(20, 20));
}

TEST(GlassHighlight, CornerGeometry)
{
    const GlassCorner square = glassCornerGeometry(2, 20, 100, 0);
    EXPECT_EQ(square.inset, 2);
    EXPECT_EQ(square.outerRadius, 0);
    EXPECT_EQ(square.innerRadius, 0);
    const GlassCorner round = glassCornerGeometry(2, 20, 100, 10);
    EXPECT_EQ(round.inset, 3);
    EXPECT_EQ(round.outerRadius, 8);
    EXPECT_EQ(round.innerRadius, 4);
    // Thin band: the outer radius gives way until the inner one reaches 3.
    const GlassCorner thin = glassCornerGeometry(2, 6, 100, 10);
    EXPECT_EQ(thin.outerRadius + thin.innerRadius, 6);
    EXPECT_GE(thin.innerRadius, 3);
}

TEST(RoundedFrame, MasksAreSharedAndMirrored)
{
    Canvas c(40, 30);
    c.s.rect(0, 0, 39, 29, kBlack, kBlack);
    c.s.roundedFrame(10, 0, 10, 0, kRed);
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_EQ(c.at(39, 29), kRed);
    EXPECT_EQ(c.at(39, 0), kBlack);
    EXPECT_EQ(c.at(0, 29), kBlack);
    EXPECT_EQ(c.at(10, 10), kBlack);
    // The bottom-right corner is the top-left one turned half round.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(c.at(x, y), c.at(39 - x, 29 - y)) << x << "," << y;
    // Anti-aliased transition between the disc and the exterior.
    EXPECT_GT(c.count([](int, int, uint32_t p) { return p != kRed && p != kBlack; }), 4);
}

TEST(Polygons, TransformedPolygonSnapsNearWholePixels)
{
    EXPECT_EQ(snapNearWhole(3.05), 3);
    EXPECT_EQ(snapNearWhole(3.95), 4);
    EXPECT_EQ(snapNearWhole(3.5), 3.5);
    EXPECT_EQ(snapNearWhole(-2.04), -2);
    // A unit square scaled by 4 and turned 90 degrees about (10, 10).
    Canvas c(20, 20, false);
    const int square[] = {0, 0, 1, 0, 1, 1, 0, 1};
    c.s.transformedPolygon(8, square, 10, 10, 90, 4, 4, kTransparent, kBlack);
    EXPECT_EQ(c.count([](int, int, uint32_t p) { return p == kBlack; }), 12);
}

TEST(Polygons, FillPolygonPaintsTheWholeFan)
{
    // A square with a notch cut from below: the fan from the first corner
    // covers the notch too, while the even-odd polygon leaves it out.
    const double xs[] = {2, 28, 28, 15, 2}, ys[] = {2, 2, 28, 10, 28};
    Canvas c(30, 30, false), outline(30, 30, false);
    c.s.fillPolygon(5, xs, 5, ys, kBlack);
    outline.s.polygon(5, xs, 5, ys, kTransparent, kBlack);
    EXPECT_EQ(c.at(22, 20), kBlack);
    EXPECT_EQ(outline.at(22, 20), kWhite);
    // Arrays of different lengths: only the points both hold are used.
    Canvas d(30, 30, false);
    d.s.fillPolygon(5, xs, 3, ys, kBlack);
    EXPECT_EQ(d.at(5, 20), kWhite);
    EXPECT_EQ(d.at(20, 5), kBlack);
}

TEST(Polygons, SurfaceShearsPatternsAlongTheDepth)
{
    Canvas c(60, 60, false);
    const uint32_t stripes[] = {kRed, kRed, kBlue, kBlue};
    const uint32_t pattern = c.s.patternColor(stripes, 4, 1, 0, 0);
    const int before = c.s.dynamicColorCount();
    c.s.surface(10, 40, 40, 40, 10, 20, kTransparent, pattern);
    EXPECT_EQ(c.s.dynamicColorCount(), before);  // the sheared brush is released
    // The plain face keeps the colour along the 45-degree direction ...
    EXPECT_EQ(c.at(20, 38), c.at(21, 37));
    EXPECT_EQ(c.at(20, 38), c.at(22, 36));
    EXPECT_NE(c.at(20, 38), c.at(22, 38));
    // ... one that follows the face along its depth (1 right per 2 up).
    Canvas f(60, 60, false);
    const uint32_t p2 = f.s.patternColor(stripes, 4, 1, 0, 0);
    f.s.transformedSurface(10, 40, 40, 40, 10, 20, kTransparent, p2, true);
    EXPECT_EQ(f.at(20, 38), f.at(21, 36));
    EXPECT_EQ(f.at(20, 38), f.at(22, 34));
    EXPECT_NE(f.at(20, 38), f.at(22, 38));
}

TEST(FloodFill, ReplacesTheConnectedRegionOnce)
{
    Canvas c(20, 20, false);
    c.s.rect(4, 4, 15, 15, kBlack, kTransparent);
    c.s.fill(8, 8, kRed);
    EXPECT_EQ(c.at(8, 8), kRed);
    EXPECT_EQ(c.at(14, 14), kRed);
    EXPECT_EQ(c.at(2, 2), kWhite);
    EXPECT_EQ(c.count([](int, int, uint32_t p) { return p == kRed; }), 100);
    // A start cell that already holds the colour does nothing.
    c.s.fill(8, 8, 0x80FF0000);
    c.s.fill(8, 8, kRed);
    // fill2 composites every region cell once, stopping at the border colour.
    Canvas d(20, 20, false);
    d.s.rect(4, 4, 15, 15, kBlack, kTransparent);
    d.s.fill2(1, 1, 0x80000000, kBlack);
    EXPECT_EQ(d.at(1, 1), 0x00808080u);
    EXPECT_EQ(d.at(19, 19), 0x00808080u);
    EXPECT_EQ(d.at(8, 8), kWhite);
    EXPECT_EQ(d.count([](int, int, uint32_t p) { return p == 0x00808080u; }), 400 - 144);
    // Outside the clip rectangle nothing happens.
    d.s.setClipRect(0, 0, 5, 5);
    d.s.fill(8, 8, kBlue);
    EXPECT_EQ(d.at(8, 8), kWhite);
}

}  // namespace
}  // namespace pv
