// Bar shapes drawn on a real surface: bands, 3-D faces and caps, cylinders,
// label anchors and hot-spot outlines, with hand-computed pixel positions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/Bar.h"
#include "chartlib/layers/BarIcons.h"
#include "chartlib/layers/BarPaintContext.h"

namespace pv {
namespace {

using testing::kBlack;

using testing::Canvas;
using testing::kWhite;

// Outlines are x, y pairs in thousandths: x runs from -500 to 500 across the bar's width, y from 0
// at the front to 1000 at full depth. For a bar over columns 40 to 60 with depth 10, (500, 1000)
// lands 10 right of and 10 above the front corner at column 60.
const std::vector<int> kSquareOutline{-500, 0, 500, 0, 500, 1000, -500, 1000};
// Four values, two points, stand for a cylinder instead of a polygon. This pair gives a body
// shaded across its width, the next one a body in the plain fill colour.
const std::vector<int> kLitCylinder{0, 0, 0, 1000};
const std::vector<int> kFlatCylinder{-500, 500, 500, 500};
constexpr uint32_t kFill = 0x00804020;  // halves exactly to 0x00402010
constexpr uint32_t kRedFill = 0x00C00000;
constexpr uint32_t kBlueFill = 0x000000C0;

// The context points into the fixture's own canvas, so a copied fixture would still draw on the
// first one's surface. Bars are built on the address of the context; declare the fixture before
// them so that it outlives them.
struct BarFixture {
    Canvas canvas;
    BarPaintContext context;
    BarFixture(int depth = 0, int w = 120, int h = 240) : canvas(w, h, false)
    {
        context.drawArea = &canvas.s;
        context.depthX = depth;
        context.depthY = depth;
    }
    // Pixels are resolved before each read, so a test can draw, look and draw again.
    uint32_t at(int x, int y)
    {
        canvas.s.resolvePixels();
        return canvas.at(x, y);
    }
};

TEST(BarShapes, StackedSegmentsBecomeBandsFromTheBaseUp)
{
    BarFixture f;
    // After the outline come the left and right columns, the base row and whether the bar grows
    // toward higher coordinates. Rows count downward, so an upward bar passes false.
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    const BarItemRecord a = bar.addSegment(170, kRedFill, kBlack);
    // A segment starts where the one before it ended: the first covers rows 170 to 200, so this
    // one, given only its end 130, covers 130 to 170. Segment numbers count from 1.
    const BarItemRecord b = bar.addSegment(130, kBlueFill, kBlack);
    EXPECT_EQ(a.low, 170);
    EXPECT_EQ(a.high, 200);
    EXPECT_EQ(a.segment, 1);
    EXPECT_EQ(b.low, 130);
    EXPECT_EQ(b.high, 170);
    EXPECT_EQ(b.segment, 2);
    EXPECT_EQ(bar.topSegment(), 2);
    bar.draw(false);
    ASSERT_EQ(bar.bands().size(), 2u);
    EXPECT_EQ(bar.bands()[0].fill, kRedFill);  // the bottom band is drawn first
    EXPECT_EQ(f.at(50, 185), kRedFill);
    EXPECT_EQ(f.at(50, 150), kBlueFill);
    EXPECT_EQ(f.at(40, 150), kBlack);
    EXPECT_EQ(f.at(50, 125), kWhite);  // 2-D: no cap above the bar
    EXPECT_EQ(f.at(65, 150), kWhite);
}

TEST(BarShapes, ZeroLengthSegmentAddsNoBandButKeepsItsRecord)
{
    BarFixture f;
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    // 200.2 lands on row 200, the base itself, so there is nothing to paint. The record must still
    // name the bar, because the layer finds an item's bar through it.
    const BarItemRecord r = bar.addSegment(200.2, kFill, kBlack);
    EXPECT_EQ(r.bar, &bar);
    EXPECT_EQ(r.low, 200);
    EXPECT_EQ(r.high, 200);
    EXPECT_TRUE(bar.bands().empty());
}

TEST(BarShapes, ThreeDSquareShadesFrontSideAndTop)
{
    BarFixture f(10);
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    bar.addSegment(150, kFill, kNoEdgeColor);
    bar.draw(false);
    // The front covers columns 40 to 60, rows 150 to 200; depth 10 moves the back 10 right and 10
    // up. At column 65 the side face covers rows 145 to 195, and at row 145 the cap covers columns
    // 45 to 65. The white probes lie past column 70 and above row 140.
    EXPECT_EQ(f.at(50, 175), kFill);              // front face, brightness 1
    EXPECT_EQ(f.at(65, 175), 0x00402010u);        // right side, brightness 0.5
    EXPECT_EQ(f.at(55, 145), f.canvas.s.adjustBrightness(kFill, 0.85));  // top cap
    EXPECT_EQ(f.at(75, 175), kWhite);
    EXPECT_EQ(f.at(50, 135), kWhite);
}

TEST(BarShapes, HorizontalThreeDSquareShadesFrontAndTop)
{
    BarFixture f(10);
    HBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 20, true);
    bar.addSegment(80, kFill, kNoEdgeColor);
    bar.draw(false);
    EXPECT_EQ(f.at(50, 50), kFill);                                      // front face
    EXPECT_EQ(f.at(50, 35), f.canvas.s.adjustBrightness(kFill, 0.85));  // top face
    // The end cap leans from column 80 to 90. Halfway, at column 85, it covers rows 35 to 55, so
    // row 45 is well inside it. The top face ends at row 30, which leaves row 25 empty.
    EXPECT_EQ(f.at(85, 45), f.canvas.s.adjustBrightness(kFill, 0.75));  // right end cap
    EXPECT_EQ(f.at(50, 25), kWhite);
}

TEST(BarShapes, TransparentSegmentShowsTheCapOfTheOneBelow)
{
    for (const bool transparentMiddle : {true, false}) {
        BarFixture f(10);
        VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
        bar.addSegment(170, kRedFill, kNoEdgeColor);
        bar.addSegment(150, transparentMiddle ? kTransparent : kBlueFill, kNoEdgeColor);
        bar.addSegment(130, kBlueFill, kNoEdgeColor);
        bar.draw(false);
        // The red segment's cap fills rows 160 to 170, and at row 165 it covers columns 45 to 65.
        // With a blue middle segment the front face over rows 150 to 170 hides that cap, so the
        // same pixel shows the plain blue fill.
        const uint32_t expected = transparentMiddle ? f.canvas.s.adjustBrightness(kRedFill, 0.85) : kBlueFill;
        EXPECT_EQ(f.at(55, 165), expected) << transparentMiddle;
    }
}

TEST(BarShapes, LitCylinderIsShadedAcrossIn2D)
{
    BarFixture f;
    VBar bar(&f.context, 4, kLitCylinder.data(), 20, 80, 200, false);
    bar.addSegment(100, kFill, kNoEdgeColor);
    bar.draw(false);
    // Column 23 is near the left side of a bar from 20 to 80 and column 50 is its middle, so the
    // two differ when the shading runs across the bar.
    EXPECT_NE(f.at(23, 150), f.at(50, 150));
    EXPECT_EQ(f.at(23, 150), f.at(23, 120));  // constant along the bar
    EXPECT_EQ(f.at(50, 95), kWhite);
}

TEST(BarShapes, ThreeDCylinderHasAnEllipticCap)
{
    // W = 40, depth 20: cap centred at (20 + 20 + 10, 150 - 10), radii 20 and 10.
    BarFixture f(20);
    VBar bar(&f.context, 4, kLitCylinder.data(), 20, 60, 200, false);
    bar.addSegment(150, kFill, kNoEdgeColor);
    bar.draw(false);
    EXPECT_EQ(f.at(50, 140), f.canvas.s.adjustBrightness(kFill, 0.85));
    EXPECT_EQ(f.at(50, 127), kWhite);  // above the cap's top at y 130
    EXPECT_NE(f.at(50, 175), kWhite);
}

TEST(BarShapes, UnshadedCylinderUsesFlatColours)
{
    BarFixture f(20);
    VBar bar(&f.context, 4, kFlatCylinder.data(), 20, 60, 200, false);
    bar.addSegment(150, kFill, kNoEdgeColor);
    bar.draw(false);
    // Two columns at different distances from the cylinder's middle hold exactly the fill colour,
    // which shading across the body would not allow.
    EXPECT_EQ(f.at(30, 180), kFill);
    EXPECT_EQ(f.at(55, 180), kFill);
}

TEST(BarShapes, ThreeDTriangleRidgeFacesBackOnVerticalAndUpOnHorizontalBars)
{
    const std::vector<int> triangle = shapeOutline(kTriangleShape);
    {
        // The apex (0, 1000) lies at the back: the top cap is the triangle
        // (40, 150), (60, 150), (70, 130).
        BarFixture f(20);
        VBar bar(&f.context, 6, triangle.data(), 40, 60, 200, false);
        bar.addSegment(150, kFill, kNoEdgeColor);
        bar.draw(false);
        // At row 134, 16 of the 20 rows up to the apex, the cap has narrowed to columns 64 to 68.
        // Column 66 is inside and column 60 outside, though a square's cap would cover both.
        EXPECT_NE(f.at(66, 134), kWhite);
        EXPECT_EQ(f.at(66, 127), kWhite);
        EXPECT_EQ(f.at(60, 134), kWhite);
    }
    {
        // Horizontal: the polygon's x is the depth, so the apex is a ridge at
        // row 60 - 20 - 10 = 30, above the bar's top row 40.
        BarFixture f(20);
        HBar bar(&f.context, 6, triangle.data(), 40, 60, 20, true);
        bar.addSegment(80, kFill, kNoEdgeColor);
        bar.draw(false);
        EXPECT_NE(f.at(60, 32), kWhite);
        // The top face of a square outline would rise the full depth, from row 40 to row 20, and
        // colour this pixel; the ridge stops at row 30.
        EXPECT_EQ(f.at(60, 27), kWhite);
    }
}

TEST(BarShapes, BarLightingBrightensTheFarEndAndDarkensTheBase)
{
    BarFixture f;
    // The lighting is packed into the context's effect value and has to be set before the bar is
    // drawn. The fill's red is 128, which leaves room to move both up and down, so comparing that
    // one channel shows the direction without fixing the exact gradient.
    f.context.raisedEffect = static_cast<int>(barLighting(0.75, 1.5));
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    bar.addSegment(100, kFill, kNoEdgeColor);
    bar.draw(false);
    const auto red = [](uint32_t c) { return (c >> 16) & 0xFF; };
    EXPECT_GT(red(f.at(50, 102)), red(kFill));
    EXPECT_LT(red(f.at(50, 198)), red(kFill));
}

TEST(BarShapes, EdgeColourMarkers)
{
    BarFixture f;
    EXPECT_EQ(f.context.resolveEdgeColor(kNoEdgeColor, kFill, 0.5), kTransparent);
    EXPECT_EQ(f.context.resolveEdgeColor(kShadedEdgeColor, kFill, 0.5), 0x00402010u);
    EXPECT_EQ(f.context.resolveEdgeColor(0x00123456, kFill, 0.5), 0x00123456u);
    EXPECT_EQ(f.context.resolveEdgeColor(kSameAsMainColor, kFill, 0.5), f.canvas.s.getARGBColor(kSameAsMainColor));
    // Lighting alone leaves an absent edge transparent. Once there is depth as well, the edge
    // takes the face's shaded fill, here half of kFill. The steps build on each other, so their
    // order matters.
    f.context.raisedEffect = static_cast<int>(barLighting());
    EXPECT_EQ(f.context.resolveEdgeColor(kNoEdgeColor, kFill, 0.5), kTransparent);  // 2-D
    f.context.depthX = f.context.depthY = 5;
    EXPECT_EQ(f.context.resolveEdgeColor(kNoEdgeColor, kFill, 0.5), 0x00402010u);
}

struct OutlineCase {
    const char* name;
    bool horizontal;
    bool growsToHigher;
    double base, end;
    std::vector<int> expected;
};

TEST(BarShapes, ShortOuterSegmentGetsAnEnlargedHotSpot)
{
    // minImageMapSize 5 and a 2-pixel outer segment: s - 1 toward lower
    // coordinates, s + 1 toward higher ones.
    const OutlineCase cases[] = {
        {"upward", false, false, 200, 198, {40, 196, 60, 200}},
        {"downward", false, true, 100, 102, {40, 100, 60, 106}},
        {"rightward", true, true, 100, 102, {100, 40, 106, 60}},
        {"leftward", true, false, 100, 98, {96, 40, 100, 60}},
    };
    for (const auto& c : cases) {
        BarFixture f;
        std::unique_ptr<Bar> bar;
        if (c.horizontal)
            bar = std::make_unique<HBar>(&f.context, 8, kSquareOutline.data(), 40, 60, c.base, c.growsToHigher);
        else
            bar = std::make_unique<VBar>(&f.context, 8, kSquareOutline.data(), 40, 60, c.base, c.growsToHigher);
        // The size is counted from the segment's inner end: upward 200 - 4 = 196, downward 100 + 6
        // = 106. A horizontal bar has the same reach in x, with its 40 to 60 width in y.
        const BarItemRecord r = bar->addSegment(c.end, kFill, kBlack);
        const BarOutline o = bar->outline(r.low, r.high, r.segment);
        // The count is of integers, not points: a flat box is two corners, so four values.
        ASSERT_EQ(o.count, 4) << c.name;
        EXPECT_EQ(std::vector<int>(o.points, o.points + 4), c.expected) << c.name;
    }
}

TEST(BarShapes, InnerAndLongSegmentsKeepTheirHotSpot)
{
    BarFixture f;
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    const BarItemRecord a = bar.addSegment(198, kFill, kBlack);
    const BarItemRecord b = bar.addSegment(150, kFill, kBlack);
    // Asked for after the second segment was added, so the first is no longer the outermost and
    // stays 2 pixels long. Asked for earlier, it would be enlarged to row 196 as in the test
    // above. The outer one, 48 pixels long, needs no enlarging.
    const BarOutline inner = bar.outline(a.low, a.high, a.segment);
    EXPECT_EQ(std::vector<int>(inner.points, inner.points + 4), (std::vector<int>{40, 198, 60, 200}));
    const BarOutline outer = bar.outline(b.low, b.high, b.segment);
    EXPECT_EQ(std::vector<int>(outer.points, outer.points + 4), (std::vector<int>{40, 150, 60, 198}));
}

TEST(BarShapes, ThreeDOuterHotSpotIncludesTheTopFace)
{
    BarFixture f(10);
    VBar bar(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    const BarItemRecord a = bar.addSegment(170, kFill, kBlack);
    const BarItemRecord b = bar.addSegment(150, kFill, kBlack);
    const BarOutline inner = bar.outline(a.low, a.high, a.segment);
    // Front chain (40,200) (60,200) (70,190), then at 170 reversed.
    EXPECT_EQ(std::vector<int>(inner.points, inner.points + inner.count),
              (std::vector<int>{40, 200, 60, 200, 70, 190, 70, 160, 60, 170, 40, 170}));
    // The outermost segment closes through the back corners (70, 140) and (50, 140) instead of the
    // front corner (60, 150), which takes in the whole top face. An inner one follows the front
    // edge at both ends, as the next segment covers its cap.
    const BarOutline outer = bar.outline(b.low, b.high, b.segment);
    EXPECT_EQ(std::vector<int>(outer.points, outer.points + outer.count),
              (std::vector<int>{40, 170, 60, 170, 70, 160, 70, 140, 50, 140, 40, 150}));
}

TEST(BarShapes, LabelAnchorsSitInsideTheSegmentsFarEnd)
{
    BarFixture f;
    VBar up(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    const BarLabelAnchor a = up.labelPosition(-1, 200, 150);
    EXPECT_EQ(a.alignment, 8);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(a.y, 150);
    // The order of the two ends decides the side, not the bar's own direction: this bar was built
    // to grow upward, yet 200 to 250 counts as downward. Alignment 8 hangs the label below its
    // point and 2 stands it above, so both stay inside the segment.
    const BarLabelAnchor b = up.labelPosition(-1, 200, 250);  // a negative value
    EXPECT_EQ(b.alignment, 2);
    EXPECT_EQ(b.y, 250);
    HBar right(&f.context, 8, kSquareOutline.data(), 40, 60, 100, true);
    const BarLabelAnchor c = right.labelPosition(-1, 100, 150);
    EXPECT_EQ(c.alignment, 6);
    EXPECT_EQ(c.x, 150);
    EXPECT_EQ(c.y, 50);
    const BarLabelAnchor d = right.labelPosition(-1, 100, 50);
    EXPECT_EQ(d.alignment, 4);
    EXPECT_EQ(d.x, 50);
}

TEST(BarShapes, AggregateAnchorsAboveUpwardAndBelowDownwardEnds)
{
    BarFixture f;
    // Unequal depths show which one goes to which axis: the upward anchor is 50 + 4 = 54 and 150 -
    // 6 = 144. The downward end is on the front face and gets no depth offset.
    f.context.depthX = 4;
    f.context.depthY = 6;
    VBar up(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    up.addSegment(150, kFill, kBlack);
    const BarLabelAnchor top = up.aggregatePosition(150);
    EXPECT_EQ(top.x, 54);
    EXPECT_EQ(top.y, 144);
    EXPECT_EQ(top.alignment, 2);
    VBar down(&f.context, 8, kSquareOutline.data(), 40, 60, 200, false);
    down.addSegment(250, kFill, kBlack);
    const BarLabelAnchor bottom = down.aggregatePosition(250);
    EXPECT_EQ(bottom.x, 50);
    EXPECT_EQ(bottom.y, 250);
    EXPECT_EQ(bottom.alignment, 8);
}

TEST(BarShapes, WildCoordinatesStayOnTheSurface)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int depth : {0, 10}) {
        // Besides the usual outlines, a triangle with all its points in one place and an outline
        // with no points. The bars below have no width (40 to 40) or reversed sides (60 to 50).
        for (const auto& shape : {kSquareOutline, kLitCylinder, std::vector<int>{0, 0, 0, 0, 0, 0}, std::vector<int>{}}) {
            BarFixture f(depth);
            VBar v(&f.context, static_cast<int>(shape.size()), shape.data(), 40, 40, 200, false);
            HBar h(&f.context, static_cast<int>(shape.size()), shape.data(), 60, 50, 20, true);
            for (Bar* bar : {static_cast<Bar*>(&v), static_cast<Bar*>(&h)}) {
                // Converting NaN or a value beyond the range of int to int is undefined in C++,
                // and 5e9 is already too large for 32 bits. The coordinates must therefore be
                // limited first; the bounds below allow 12 pixels beyond the 240-pixel height at
                // either end.
                for (const double c : {1e308, -1e308, nan, 5e9}) {
                    const BarItemRecord r = bar->addSegment(c, kFill, kShadedEdgeColor);
                    EXPECT_GE(r.low, -12);
                    EXPECT_LE(r.high, 252);
                    bar->outline(r.low, r.high, r.segment);
                }
                bar->draw(true);
                bar->labelPosition(-1, 1e308, nan);
                bar->aggregatePosition(nan);
            }
        }
    }
}

TEST(BarIcons, PolygonStandsOnTheKeysBottomRowAndCylindersAreEllipses)
{
    BarFixture f(0, 40, 40);
    const std::vector<int> triangle = shapeOutline(kTriangleShape);
    // An odd size gives the key a true middle column: 21 pixels from column 10 put it at 20. The
    // outline's y points up here, so y 0 is the bottom row and the apex the top.
    PolygonShape tri(6, triangle.data(), 21, 21, kFill, kFill);
    EXPECT_EQ(tri.getWidth(), 21);
    tri.draw(&f.canvas.s, 10, 10);
    EXPECT_EQ(f.at(12, 29), kFill);   // bottom corners
    EXPECT_EQ(f.at(28, 29), kFill);
    EXPECT_EQ(f.at(20, 12), kFill);   // apex at the top centre
    EXPECT_EQ(f.at(12, 12), kWhite);  // top corners empty

    BarFixture g(0, 40, 40);
    PolygonShape ellipse(4, kLitCylinder.data(), 21, 11, kFill, kFill);
    ellipse.draw(&g.canvas.s, 10, 10);
    EXPECT_EQ(g.at(20, 15), kFill);
    EXPECT_EQ(g.at(10, 10), kWhite);
}

TEST(BarIcons, CylinderIconShadesAcrossTheBarDirection)
{
    for (const bool swapped : {false, true}) {
        BarFixture f(0, 40, 40);
        BarIcon2DCircle icon(&f.context, swapped, 20, 20, kFill, kNoEdgeColor);
        icon.draw(&f.canvas.s, 10, 10);
        // Shaded along one direction, constant along the other.
        const uint32_t edgeSide = swapped ? f.at(20, 12) : f.at(12, 20);
        const uint32_t middle = f.at(20, 20);
        EXPECT_NE(edgeSide, middle) << swapped;
        // Upright, the shade changes from column to column, so (20, 14) matches the middle and
        // (12, 20) does not. With swapped axes the bar lies down, and the two directions change
        // places.
        EXPECT_EQ(swapped ? f.at(14, 20) : f.at(20, 14), middle) << swapped;
    }
}

}  // namespace
}  // namespace pv
