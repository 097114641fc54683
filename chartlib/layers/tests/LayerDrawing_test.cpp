// Drawing tools of the layers on a real surface: data symbols, arrows, the
// swapped-axes drawer and lines drawn column by column.

#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/ArrowStyle.h"
#include "chartlib/layers/ColorSegmentedLine.h"
#include "chartlib/layers/DataSymbol.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineObj.h"
#include "chartlib/layers/SwapXYDrawer.h"
#include "chartlib/layers/VectorShape.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

// Draws small shapes onto in-memory canvases and checks single pixels, pixel counts or
// whole-canvas differences. The drawing tests share one order: set up the symbol, arrow or line,
// draw it on the canvas's surface, call resolvePixels, and only then read pixels back. Symbols
// placed with draw go through prepareImage first, while drawShape is called straight after the
// shape is set. Other tests need no pixels and check image sizes, outlines or the clip rectangle
// instead. No canvas is shared between tests, so each starts from a white background.
bool isRed(uint32_t c) { return c == kRed; }

// Symbols are compared with aliasing off, so a pixel is either in or out.
struct SymbolCase {
    int type, size, expectedImageSize;
};

TEST(DataSymbols, ImageSizesMakeCentredShapesOdd)
{
    // Circle, cross and glass sphere grow from an even size to the next odd one (6 to 7, 8 to 9,
    // 10 to 11), which gives them a middle pixel. Square and cross2 keep their even sizes, and
    // sizes that are already odd, 11 and 1, stay as they are.
    const SymbolCase cases[] = {
        {kCircleSymbol, 6, 7},     {kSquareSymbol, 6, 6},      {kCrossSymbol, 8, 9},   {kCross2Symbol, 8, 8},
        {kGlassSphereShape, 10, 11}, {kSolidSphereShape, 11, 11}, {kDiamondSymbol, 1, 1},
    };
    Canvas canvas(50, 50, false);
    for (const SymbolCase& c : cases) {
        DataSymbol symbol;
        symbol.setShape(c.type, c.size, kAutoColor, kAutoColor, 1);
        symbol.prepareImage(&canvas.s);
        // ASSERT rather than EXPECT, because the next line dereferences the image; a null one ends
        // the test here.
        ASSERT_NE(symbol.getImage(), nullptr) << c.type;
        EXPECT_EQ(symbol.getImage()->getWidth(), c.expectedImageSize) << c.type;
        EXPECT_EQ(symbol.imageHeight(), c.expectedImageSize) << c.type;
    }
}

TEST(DataSymbols, SquareFillsItsBoxAndResolvesAutomaticColours)
{
    Canvas canvas(40, 40, false);
    DataSymbol symbol;
    symbol.setShape(kSquareSymbol, 11, kAutoColor, kAutoColor, 1);
    symbol.prepareImage(&canvas.s);
    // Both colours were set to kAutoColor, so the two passed here take their place: the first as
    // fill, the second as edge.
    symbol.resolveColors(&canvas.s, kRed, kBlue);
    EXPECT_EQ(symbol.fillColor(), kRed);
    EXPECT_EQ(symbol.edgeColor(), kBlue);
    // draw takes the centre of the symbol: 11 pixels around 20 reach from 20 - 5 = 15 to 20 + 5 =
    // 25.
    symbol.draw(&canvas.s, 20, 20, 11, 11);
    canvas.s.resolvePixels();
    EXPECT_EQ(canvas.at(20, 20), kRed);
    EXPECT_EQ(canvas.at(15, 20), kBlue);  // the box is 15..25, edged
    EXPECT_EQ(canvas.at(14, 20), kWhite);
    // Exactly 121 coloured pixels means the edge is drawn inside the 11 by 11 box and adds nothing
    // around it.
    EXPECT_EQ(canvas.count([](int, int, uint32_t c) { return c != kWhite; }), 11 * 11);
}

TEST(DataSymbols, TwoPointPolygonDrawsTheEllipse)
{
    Canvas polygonCanvas(40, 40, false), ellipseCanvas(40, 40, false);
    // Opposite corners of a 1000 by 1000 box, (-500, 0) and (500, 1000). setPolygon is given the
    // number of ints, 4, not the number of points.
    const int twoPoints[] = {-500, 0, 500, 1000};
    DataSymbol polygon, ellipse;
    polygon.setPolygon(4, twoPoints, 15, kRed, kBlue);
    ellipse.setShape(kCircleShapeNoShading, 15, kRed, kBlue, 1);
    polygon.drawShape(&polygonCanvas.s, 5, 5, 15, 15);
    ellipse.drawShape(&ellipseCanvas.s, 5, 5, 15, 15);
    polygonCanvas.s.resolvePixels();
    ellipseCanvas.s.resolvePixels();
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) differing += polygonCanvas.at(x, y) != ellipseCanvas.at(x, y);
    EXPECT_EQ(differing, 0);
    // Two blank canvases would also differ in 0 pixels, so this proves that something was drawn. A
    // circle 15 across covers about 177.
    EXPECT_GT(polygonCanvas.countNot(kWhite), 100);
}

TEST(DataSymbols, BallsRestoreTheMainColour)
{
    Canvas canvas(60, 60);
    const uint32_t main = 0x00123456;
    canvas.s.setColorTable(&main, 1, 7);
    for (int type : {kGlassSphereShape, kGlassSphere2Shape, kSolidSphereShape}) {
        DataSymbol symbol;
        symbol.setShape(type, 21, kRed, kAutoColor, 1);
        symbol.drawShape(&canvas.s, 10, 10, 21, 21);
        // Checked after each ball on the same canvas, so a colour left behind is reported for the
        // type that left it.
        EXPECT_EQ(canvas.s.getARGBColor(kSameAsMainColor), main) << type;
    }
    canvas.s.resolvePixels();
    EXPECT_NE(canvas.at(20, 20), kWhite);
    EXPECT_EQ(canvas.at(5, 5), kWhite);
}

TEST(DataSymbols, PreRenderedImageLooksLikeDrawingInPlace)
{
    // The shift binds tighter than the |, so the star's type carries 5 in the bits from 12 up.
    for (int type : {kSquareSymbol, kCircleSymbol, kStarShape | 5 << 12, kGlassSphereShape, kSolidSphereShape}) {
        Canvas cached(40, 40), direct(40, 40);
        const uint32_t main = 0x00FFFF00;  // the surfaces' own main colour must not leak in
        cached.s.setColorTable(&main, 1, 7);
        direct.s.setColorTable(&main, 1, 7);
        DataSymbol a, b;
        a.setShape(type, 15, kRed, kBlue, 1);
        b.setShape(type, 15, kRed, kBlue, 1);
        a.prepareImage(&cached.s);
        a.resolveColors(&cached.s, kRed, kBlue);
        a.draw(&cached.s, 20, 20, 15, 15);  // from the image
        // drawShape takes the top left corner where draw takes the centre: 20 - 7 = 13 puts both
        // 15-pixel shapes on 13..27.
        b.drawShape(&direct.s, 13, 13, 15, 15);
        cached.s.resolvePixels();
        direct.s.resolvePixels();
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint32_t p = cached.at(x, y), q = direct.at(x, y);
                // Compares the four 8-bit channels one by one and counts those more than 8 apart;
                // a difference of exactly 8 passes. The casts to int keep the subtraction from
                // wrapping around before abs.
                for (int shift = 0; shift < 32; shift += 8)
                    differing += std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)) > 8;
            }
        EXPECT_EQ(differing, 0) << type;
    }
}

TEST(DataSymbols, ZeroAndHugeSizesAreSafe)
{
    Canvas canvas(50, 50, false);
    DataSymbol tiny, huge;
    tiny.setShape(kCircleSymbol, 0, kRed, kRed, 1);
    huge.setShape(kSquareSymbol, 10000, kRed, kRed, 1);
    for (DataSymbol* s : {&tiny, &huge}) {
        s->prepareImage(&canvas.s);
        s->resolveColors(&canvas.s, kRed, kRed);
    }
    EXPECT_EQ(huge.getImage(), nullptr);  // drawn in place, never as a 10,000-pixel image
    EXPECT_EQ(huge.imageWidth(), 10000);
    // The empty circle only has to get through the calls; the huge square drawn next covers
    // whatever it leaves.
    tiny.draw(&canvas.s, 25, 25, tiny.imageWidth(), tiny.imageHeight());
    huge.draw(&canvas.s, 25, 25, 10000, 10000);
    canvas.s.resolvePixels();
    EXPECT_EQ(canvas.countNot(kRed), 0);  // the huge square covers the canvas
}

TEST(DataSymbols, ImageFileThatCannotBeReadShowsNothing)
{
    Canvas canvas(20, 20, false);
    DataSymbol symbol;
    symbol.setImageFile("/nonexistent/symbol.png");
    symbol.prepareImage(&canvas.s);
    symbol.draw(&canvas.s, 10, 10, 5, 5);
    canvas.s.resolvePixels();
    EXPECT_EQ(canvas.countNot(kWhite), 0);
}

TEST(Arrows, DefaultArrowGeometry)
{
    ArrowStyle style;
    int outline[8];
    // getOutline takes the length before the angle, drawArrow below the angle before the length.
    // Here 20 long at 90 degrees points right, from x 100 to 120, with 4 pixels to each side of y
    // 50.
    style.getOutline(outline, 100, 50, 20, 90);
    EXPECT_EQ(std::vector<int>(outline, outline + 8), (std::vector<int>{100, 46, 120, 46, 120, 54, 100, 54}));

    Canvas canvas(160, 100, false);
    style.drawArrow(&canvas.s, 100, 50, 90, 20, 1, kRed, kRed, kRed, kRed);
    canvas.s.resolvePixels();
    for (int x = 101; x <= 119; ++x) EXPECT_TRUE(isRed(canvas.at(x, 50))) << x;
    EXPECT_FALSE(isRed(canvas.at(121, 50)));
    EXPECT_FALSE(isRed(canvas.at(99, 50)));
    // The head's barbs reach 4 pixels to each side, no further.
    const auto redAt = [&](int x0, int x1, int y0, int y1) {
        // Both ends of each range count, so 53..54 is two rows.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += isRed(canvas.at(x, y));
        return n;
    };
    EXPECT_GT(redAt(110, 120, 53, 54), 0);
    EXPECT_GT(redAt(110, 120, 46, 47), 0);
    EXPECT_EQ(redAt(0, 159, 55, 99) + redAt(0, 159, 0, 45), 0);
}

TEST(Arrows, ShortArrowIsAllHead)
{
    ArrowStyle style;
    Canvas canvas(40, 40, false);
    style.drawArrow(&canvas.s, 20, 20, 90, 3, 1, kRed, kRed, kRed, kRed);
    canvas.s.resolvePixels();
    // The head sits at the tail: from its barbs behind it to the tip 4 ahead.
    EXPECT_TRUE(isRed(canvas.at(23, 20)));
    EXPECT_FALSE(isRed(canvas.at(26, 20)));
    EXPECT_TRUE(isRed(canvas.at(16, 16)) || isRed(canvas.at(17, 17)));
}

TEST(Arrows, HeadPolygonsAndIcons)
{
    ArrowStyle style;
    const int two[] = {0, 0, 5, 5};
    style.setHeadPolygon(4, two);
    // 8 equals the 46..54 span of the default outline.
    EXPECT_EQ(style.headWidth(), 8);
    const int three[] = {-10, 0, 10, 0, 0, 20};
    style.setHeadPolygon(6, three);
    EXPECT_EQ(style.headWidth(), 1);  // tenths of a pixel until sized
    EXPECT_EQ(style.headBox().maxY, 20);

    ArrowStyle plain;
    // The caller owns the icon and deletes it below. EXPECT keeps a wrong size from skipping that
    // delete.
    VectorShape* icon = plain.makeIcon(1, kRed, kRed, kRed, kRed);
    EXPECT_EQ(icon->getWidth(), 21);
    EXPECT_EQ(icon->getHeight(), 9);
    delete icon;
}

TEST(SwapDrawer, PolygonsAndFacesFollowTheSwap)
{
    Canvas plain(60, 60, false), swapped(60, 60, false);
    // A bar 30 wide and 4 high. Swapped, it covers x 2..6 and y 10..40, so the probe (25, 4) turns
    // into (4, 25).
    const std::vector<double> xs = {10, 40, 40, 10}, ys = {2, 2, 6, 6};
    SwapXYDrawer(&plain.s, false).polygon(xs, ys, kRed, kRed);
    SwapXYDrawer(&swapped.s, true).polygon(xs, ys, kRed, kRed);
    plain.s.resolvePixels();
    swapped.s.resolvePixels();
    EXPECT_TRUE(isRed(plain.at(25, 4)));
    EXPECT_FALSE(isRed(plain.at(4, 25)));
    EXPECT_TRUE(isRed(swapped.at(4, 25)));
    EXPECT_FALSE(isRed(swapped.at(25, 4)));

    // Swapped, the segment (30, 20)-(30, 40) lies at y 30 from x 20 to 40
    // and the depths exchange: extruded 10 up, not 10 right.
    Canvas face(60, 60, false);
    SwapXYDrawer(&face.s, true, 10, 0).surface(30, 20, 30, 40, kRed, kRed);
    face.s.resolvePixels();
    // The face covers x 20..40 and y 20..30; the two probes after this one lie just below it and
    // to its right.
    EXPECT_TRUE(isRed(face.at(35, 25)));
    EXPECT_FALSE(isRed(face.at(35, 35)));
    EXPECT_FALSE(isRed(face.at(45, 25)));
}

TEST(SwapDrawer, ClipIsIntersectedAndRestored)
{
    Canvas canvas(100, 100, false);
    SwapXYDrawer drawer(&canvas.s, true);
    canvas.s.setClipRect(0, 0, 50, 80);
    // pushClipRect takes a position and a size, setClipRect edges. Swapped, 10, 20, 200, 5 starts
    // at left 20 and top 10, 5 wide and 200 high: right is 20 + 5 - 1 = 24, and bottom would be
    // 209 but is held to the old 80.
    const ClipRect previous = drawer.pushClipRect(10, 20, 200, 5);
    const ClipRect now = canvas.s.getClipRect();
    EXPECT_EQ(now.left, 20);
    EXPECT_EQ(now.top, 10);
    EXPECT_EQ(now.right, 24);
    EXPECT_EQ(now.bottom, 80);
    // The push returns the clip that was in force before it, which a caller needs to put it back.
    EXPECT_EQ(previous.right, 50);
}

// A flat line at y 10 that lies in a gap from x 50 on and is missing
// between 20 and 30.
class TestLine : public LineObj {
public:
    double value(double x) override
    {
        // Set before the early return, so the flag matches the x just asked for even where the
        // value is missing. 50 itself is in the gap, while 20 and 30 still have values.
        gap_ = x >= 50;
        if (x > 20 && x < 30) return kNoValue;
        return 10;
    }
};

TEST(SegmentedLines, ColoursRunsAndGaps)
{
    Canvas canvas(120, 40, false);
    SwapXYDrawer drawer(&canvas.s, false);
    TestLine line;
    // The rectangle starts at (5, 5), so line position x lands on column 5 + x and value 10 on row
    // 15.
    drawColorSegmentedLine(drawer, &line, kRed, kBlue, 1, 5, 5, 100, 30);
    canvas.s.resolvePixels();
    EXPECT_TRUE(isRed(canvas.at(5 + 10, 15)));
    EXPECT_EQ(canvas.at(5 + 25, 15), kWhite);  // missing values: no line
    EXPECT_EQ(canvas.at(5 + 80, 15), kBlue);
    EXPECT_EQ(canvas.at(5 + 50, 15), kBlue);  // the runs meet without a hole
    EXPECT_EQ(canvas.at(5 + 49, 15), kRed);
    EXPECT_EQ(canvas.at(110, 15), kWhite);    // clipped to the rectangle
}

TEST(SegmentedLines, NothingForNegativeWidthTransparentOrOffTop)
{
    TestLine line;
    struct Case {
        uint32_t colour, gapColour;
        int width, y0;
    };
    const Case cases[] = {{kRed, kBlue, -1, 5}, {kTransparent, kTransparent, 1, 5}, {kRed, kBlue, 1, -20}};
    for (const Case& c : cases) {
        // A new canvas for each case, so a stray pixel counts against the case that drew it. The
        // line can be shared because value sets its gap flag anew on every call.
        Canvas canvas(120, 40, false);
        SwapXYDrawer drawer(&canvas.s, false);
        drawColorSegmentedLine(drawer, &line, c.colour, c.gapColour, c.width, 5, c.y0, 100, 5);
        canvas.s.resolvePixels();
        EXPECT_EQ(canvas.countNot(kWhite), 0) << c.width << " " << c.y0;
    }
}

}  // namespace
}  // namespace pv
