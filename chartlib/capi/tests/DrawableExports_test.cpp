// The drawable objects a chart hands out (text boxes, lines, tables) driven
// through the C exports: the casts keep the address, each export reaches
// its operation with the arguments in order, and null objects or wild
// values do nothing harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/TextBoxImpl.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/text/VxMLTableImpl.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using capitest::kFont;
using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kNaN;
using capitest::kInf;
using capitest::Surface;
using capitest::makeSurface;
using capitest::pixelsOf;
using capitest::inkIn;

// Drives text boxes, lines and tables through the C exports, then reads the outcome back from the
// implementation objects, from other exports or from pixels. Objects are held in Owned pointers
// that call destroy(), and in the painting tests the setters run first and CDrawObj_paint() last.
// Table sizes are measured with a fake font driver installed for the life of the fixture, which
// makes widths and heights exact numbers. The last two tests pass null objects, which must give
// neutral results, and extreme values, which must simply run through.
template <typename T>
struct Destroyer {
    void operator()(T* p) const { p->destroy(); }
};
// The tests declare the surface before the objects made on it. Locals are destroyed in reverse
// order, so the surface outlives them.
template <typename T>
using Owned = std::unique_ptr<T, Destroyer<T>>;

TEST(DrawableExports, CastsKeepTheAddressAndMapNullToNull)
{
    Surface s = makeSurface(10, 10);
    Owned<pv::TextBox> text(pv::TextBoxImpl2::createTextBox(s.get()));
    Owned<pv::Line> line(pv::createLine());
    Owned<pv::VxMLTable> table(pv::createVxMLTable(s.get(), 1, 1));
    // Comparing as void* looks at the raw addresses. Comparing the typed pointers would let the
    // compiler adjust for a base offset and hide a shift.
    EXPECT_EQ(static_cast<void*>(TextBox2Box(text.get())), static_cast<void*>(text.get()));
    EXPECT_EQ(static_cast<void*>(Box2DrawObj(TextBox2Box(text.get()))), static_cast<void*>(text.get()));
    EXPECT_EQ(static_cast<void*>(Line2DrawObj(line.get())), static_cast<void*>(line.get()));
    EXPECT_EQ(static_cast<void*>(VxMLTable2DrawObj(table.get())), static_cast<void*>(table.get()));
    EXPECT_EQ(TextBox2Box(nullptr), nullptr);
    EXPECT_EQ(Box2DrawObj(nullptr), nullptr);
    EXPECT_EQ(Line2DrawObj(nullptr), nullptr);
    EXPECT_EQ(VxMLTable2DrawObj(nullptr), nullptr);
}

TEST(DrawableExports, BoxSettersReachTheBoxInOrder)
{
    // Made directly as an implementation object and without a surface, so that radius() and
    // getZOrder() can be read where there is no matching export.
    Owned<pv::TextBoxImpl> box(new pv::TextBoxImpl());
    Box* b = TextBox2Box(box.get());
    CBox_setPos(b, 10, 20);
    CBox_setSize(b, 30, 40);
    EXPECT_EQ(CBox_getLeftX(b), 10);
    EXPECT_EQ(CBox_getTopY(b), 20);
    EXPECT_EQ(CBox_getWidth(b), 30);
    EXPECT_EQ(CBox_getHeight(b), 40);
    // Right edge 10 + 30 - 1, bottom 20 + 40 - 1, all moved by (1, 2).
    EXPECT_STREQ(CBox_getImageCoor(b, 1, 2), "shape=\"rect\" coords=\"11,22,40,61\"");
    // Four different radii, so that swapped corners would show; corner 0 has to hold 1 and corner
    // 3 has to hold 4.
    CBox_setRoundedCorners(b, 1, 2, 3, 4);
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(box->radius(corner), corner + 1);
    CDrawObj_setZOrder(Box2DrawObj(b), 0x1234);
    EXPECT_EQ(box->getZOrder(), 0x1234);
}

TEST(DrawableExports, BoxBackgroundTakesFillThenEdge)
{
    Surface s = makeSurface(40, 40);
    Owned<pv::TextBoxImpl> box(new pv::TextBoxImpl());
    Box* b = TextBox2Box(box.get());
    // The box covers 5 to 34 both ways: (20, 20) is in the fill, (5, 20) on the left edge and (2,
    // 2) outside, where the white surface must remain.
    CBox_setPos(b, 5, 5);
    CBox_setSize(b, 30, 30);
    CBox_setBackground(b, kRed, kBlue, 0);
    EXPECT_EQ(box->getRaisedEffect(), 0);
    CDrawObj_paint(Box2DrawObj(b), s.get());
    EXPECT_EQ(CDrawArea_getPixel(s.get(), 20, 20) & 0xFFFFFF, kRed);
    EXPECT_EQ(CDrawArea_getPixel(s.get(), 5, 20) & 0xFFFFFF, kBlue);
    EXPECT_EQ(CDrawArea_getPixel(s.get(), 2, 2) & 0xFFFFFF, kWhite);
    // The fourth argument is the raised effect; 0 was read back before painting, and 3 shows that
    // a later call replaces it.
    CBox_setBackground(b, kRed, kBlue, 3);
    EXPECT_EQ(box->getRaisedEffect(), 3);
}

TEST(DrawableExports, TextBoxSettersReachTheBoxInOrder)
{
    Owned<pv::TextBoxImpl> box(new pv::TextBoxImpl());
    TextBox* t = box.get();
    CTextBox_setText(t, "abc");
    EXPECT_STREQ(box->getText(), "abc");
    // Different values per side pin the order of the arguments against the index of margin(). The
    // single-value form below then has to overwrite all four.
    CTextBox_setMargin2(t, 1, 2, 3, 4);  // left, right, top, bottom
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->margin(i), i + 1);
    CTextBox_setMargin(t, 7);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->margin(i), 7);
    CTextBox_setFontSize(t, 12, 7);
    EXPECT_EQ(box->getFontHeight(), 12);
    EXPECT_EQ(box->getFontWidth(), 7);
    CTextBox_setFontAngle(t, 30, true);
    EXPECT_EQ(box->getFontAngle(), 30);
    // Sets a line limit of 3 first, so that the next call has something to undo: setting just the
    // maximum width puts the limit back to INT_MAX.
    CTextBox_setTruncate(t, 50, 3);
    EXPECT_EQ(box->maxWidth(), 50);
    EXPECT_EQ(box->maxLines(), 3);
    CTextBox_setMaxWidth(t, 40);
    EXPECT_EQ(box->maxWidth(), 40);
    EXPECT_EQ(box->maxLines(), INT_MAX);
    // Setting the width also moves the maximum width, here from 40 to 33.
    CTextBox_setWidth(t, 33);
    EXPECT_EQ(box->getWidth(), 33);
    EXPECT_EQ(box->maxWidth(), 33);
    CTextBox_setHeight(t, 22);
    EXPECT_EQ(box->getHeight(), 22);
}

// A style-inheriting box of a fixed size with one line of large text.
struct PaintedText {
    // Declared before the box because the box is created on it; members are built in this order
    // and destroyed in reverse.
    Surface surface = makeSurface(120, 60);
    Owned<pv::TextBox> box{pv::TextBoxImpl2::createTextBox(surface.get())};
    // The box fills the whole surface and has no margins, so the alignment alone decides where the
    // text lands. Painting comes last, once every setter has run, and the tests just look at the
    // pixels.
    PaintedText(int alignment, int colour)
    {
        TextBox* t = box.get();
        CTextBox_setText(t, "MM");
        CTextBox_setFontStyle(t, kFont, 0);
        CTextBox_setFontSize(t, 16, 0);
        CTextBox_setFontColor(t, colour);
        CTextBox_setMargin(t, 0);
        CBox_setPos(TextBox2Box(t), 0, 0);
        CBox_setSize(TextBox2Box(t), 120, 60);
        CTextBox_setAlignment(t, alignment);
        CDrawObj_paint(Box2DrawObj(TextBox2Box(t)), surface.get());
    }
};

TEST(DrawableExports, TextBoxPaintsItsTextInItsColourWhereItsAlignmentSays)
{
    // Alignment 7 is top left and 3 is bottom right. The text has to show in its own quarter of
    // the 120 by 60 surface and leave the opposite quarter empty, so a box that ignored the
    // alignment would fail at least one of the two.
    PaintedText topLeft(7, kBlue);
    EXPECT_GT(pixelsOf(topLeft.surface.get(), kBlue, 0, 0, 59, 29), 20);
    EXPECT_EQ(inkIn(topLeft.surface.get(), 60, 30, 119, 59), 0);
    // Red is the colour of the second box, so none of it may appear here.
    EXPECT_EQ(pixelsOf(topLeft.surface.get(), kRed, 0, 0, 119, 59), 0);

    PaintedText bottomRight(3, kRed);
    EXPECT_EQ(inkIn(bottomRight.surface.get(), 0, 0, 59, 29), 0);
    EXPECT_GT(pixelsOf(bottomRight.surface.get(), kRed, 60, 30, 119, 59), 20);
}

TEST(DrawableExports, LinePaintsBetweenItsEndPoints)
{
    Surface s = makeSurface(50, 30);
    Owned<pv::Line> line(pv::createLine());
    CLine_setPos(line.get(), 5, 10, 45, 10);  // x1, y1, x2, y2
    CLine_setColor(line.get(), kRed);
    CLine_setWidth(line.get(), 3);
    CDrawObj_setZOrder(Line2DrawObj(line.get()), 7);
    EXPECT_EQ(line->getZOrder(), 7);
    CDrawObj_paint(Line2DrawObj(line.get()), s.get());
    // A width of 3 centred on y = 10 covers rows 9, 10 and 11.
    for (int y : {9, 10, 11}) EXPECT_EQ(CDrawArea_getPixel(s.get(), 25, y) & 0xFFFFFF, kRed) << y;
    // The empty areas start a few pixels away from the line, at rows 14 and 6 and at column 2,
    // which leaves room for soft edges and line ends.
    EXPECT_EQ(inkIn(s.get(), 0, 14, 49, 29), 0);
    EXPECT_EQ(inkIn(s.get(), 0, 0, 49, 6), 0);
    EXPECT_EQ(inkIn(s.get(), 0, 0, 2, 29), 0);
}

// Tables measured with a fake face: n characters are 5n wide, a line 10
// high, and the table style has no margins.
class TableExports : public ::testing::Test {
protected:
    // The table was already built on the area as a member, before the area had a size. The size
    // and the style are set here, ahead of anything that measures. The font name "fake" goes to
    // the fake driver, and the zero margin leaves just the text in the cell sizes.
    void SetUp() override
    {
        area.setSize(200, 100, kWhite);
        CTextBox_setMargin(CVxMLTable_getStyle(table.get()), 0);
        CTextBox_setFontStyle(CVxMLTable_getStyle(table.get()), "fake", 0);
        CTextBox_setFontSize(CVxMLTable_getStyle(table.get()), 10, 8);
    }
    pv::testing::FakeFontDriver driver;
    // Holds a pointer to the driver above it, so the driver must be declared first. The area and
    // the table come after it and are gone again before the driver is taken out.
    pv::ScopedFontDriver scoped{&driver};
    pv::DrawAreaImpl area;
    Owned<VxMLTable> table{pv::createVxMLTable(&area, 2, 3)};
};

TEST_F(TableExports, GridGrowsAndCellsAreAddressedColumnFirst)
{
    VxMLTable* t = table.get();
    EXPECT_EQ(CVxMLTable_getColCount(t), 2);
    EXPECT_EQ(CVxMLTable_getRowCount(t), 3);
    // The returned box is kept and later compared by address, which shows that inserting moves the
    // cell itself and does not make a new one.
    TextBox* cell = CVxMLTable_setText(t, 1, 2, "x");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(CVxMLTable_getCell(t, 1, 2), cell);
    // Read row first, (2, 1) would be the cell just set. Read column first it lies outside, and
    // null proves that order.
    EXPECT_EQ(CVxMLTable_getCell(t, 2, 1), nullptr) << "column 2 of a two-column table";
    EXPECT_EQ(CVxMLTable_setText(t, 2, 1, "y"), nullptr);
    EXPECT_EQ(CVxMLTable_getCell(t, -1, 0), nullptr);

    // Two rows high, one column wide.
    TextBox* tall = CVxMLTable_setCell(t, 0, 0, 1, 2, "tall");
    EXPECT_EQ(CVxMLTable_getCell(t, 0, 1), tall);
    EXPECT_NE(CVxMLTable_getCell(t, 1, 0), tall);

    // The cell starts at (1, 2). A column inserted at 0 moves it to (2, 2), and the row inserted
    // at 0 below moves it to (2, 3). The appended column and row change the counts but not its
    // place.
    EXPECT_NE(CVxMLTable_insertCol(t, 0), nullptr);
    EXPECT_EQ(CVxMLTable_getColCount(t), 3);
    EXPECT_EQ(CVxMLTable_getCell(t, 2, 2), cell) << "the cell moved right with the inserted column";
    EXPECT_NE(CVxMLTable_appendCol(t), nullptr);
    EXPECT_NE(CVxMLTable_insertRow(t, 0), nullptr);
    EXPECT_NE(CVxMLTable_appendRow(t), nullptr);
    EXPECT_EQ(CVxMLTable_getColCount(t), 4);
    EXPECT_EQ(CVxMLTable_getRowCount(t), 5);
    EXPECT_EQ(CVxMLTable_getCell(t, 2, 3), cell);

    TextBox* style = CVxMLTable_getStyle(t);
    EXPECT_NE(style, nullptr);
    EXPECT_NE(CVxMLTable_getColStyle(t, 0), nullptr);
    EXPECT_NE(CVxMLTable_getRowStyle(t, 0), nullptr);
    // Column, row and table styles have to be separate objects, or a change to one column would
    // restyle the rest.
    EXPECT_NE(CVxMLTable_getColStyle(t, 0), CVxMLTable_getRowStyle(t, 0));
    EXPECT_NE(CVxMLTable_getColStyle(t, 0), style);
}

TEST_F(TableExports, SizesFollowTheCellTexts)
{
    VxMLTable* t = table.get();
    CVxMLTable_setText(t, 0, 0, "aaaaaaaa");  // 40 wide
    CVxMLTable_setText(t, 1, 1, "aa");        // 10 wide
    // Five per character gives 8 * 5 = 40 and 2 * 5 = 10, which add up to a table width of 50.
    EXPECT_EQ(CVxMLTable_getColWidth(t, 0), 40);
    EXPECT_EQ(CVxMLTable_getColWidth(t, 1), 10);
    EXPECT_EQ(CVxMLTable_getRowHeight(t, 0), 10);
    EXPECT_EQ(CVxMLTable_getWidth(t), 50);
    // Sizes are cached until layout is asked for again.
    CVxMLTable_setText(t, 1, 1, "aaaa");
    // Without this call the column could still report its old 10; after it, four characters give
    // 20.
    CVxMLTable_layout(t);
    EXPECT_EQ(CVxMLTable_getColWidth(t, 1), 20);
    // A column past the end or a negative row has size 0.
    EXPECT_EQ(CVxMLTable_getColWidth(t, 5), 0);
    EXPECT_EQ(CVxMLTable_getRowHeight(t, -1), 0);
}

TEST_F(TableExports, PositionIsTheAlignedCorner)
{
    VxMLTable* t = table.get();
    // Texts in the first and the last cell put ink at opposite corners of the table, so its full
    // extent is tested.
    CVxMLTable_setText(t, 0, 0, "aaaa");
    CVxMLTable_setText(t, 1, 2, "aaaa");
    // The size is asked for and not written out, because the middle row has no text of its own to
    // derive its height from.
    const int w = CVxMLTable_getWidth(t), h = CVxMLTable_getHeight(t);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Alignment 3 puts the bottom-right corner on the position.
    CVxMLTable_setPos(t, 150, 80, 3);
    CDrawObj_paint(VxMLTable2DrawObj(t), &area);
    DrawArea* d = &area;
    EXPECT_GT(inkIn(d, 150 - w, 80 - h, 150, 80), 0);
    // The table spans 150 - w to 150 across and 80 - h to 80 down. The strips to the left, above
    // and to the right must stay empty; the right one starts at 152 to leave a little slack.
    EXPECT_EQ(inkIn(d, 0, 0, 149 - w, 99), 0);
    EXPECT_EQ(inkIn(d, 0, 0, 199, 79 - h), 0);
    EXPECT_EQ(inkIn(d, 152, 0, 199, 99), 0);
}

TEST(DrawableExports, NullObjectsGiveNeutralResults)
{
    Surface s = makeSurface(10, 10);
    CDrawObj_setZOrder(nullptr, 1);
    CDrawObj_paint(nullptr, s.get());
    CBox_setPos(nullptr, 1, 1);
    CBox_setSize(nullptr, 1, 1);
    CBox_setBackground(nullptr, 0, 0, 0);
    CBox_setRoundedCorners(nullptr, 1, 1, 1, 1);
    EXPECT_EQ(CBox_getLeftX(nullptr), 0);
    EXPECT_EQ(CBox_getTopY(nullptr), 0);
    EXPECT_EQ(CBox_getWidth(nullptr), 0);
    EXPECT_EQ(CBox_getHeight(nullptr), 0);
    // Null, not an empty string, so a caller can tell a missing box from one with coordinates.
    EXPECT_EQ(CBox_getImageCoor(nullptr, 0, 0), nullptr);
    CTextBox_setText(nullptr, "x");
    CTextBox_setAlignment(nullptr, 5);
    CTextBox_setFontStyle(nullptr, kFont, 0);
    CTextBox_setFontSize(nullptr, 1, 1);
    CTextBox_setFontAngle(nullptr, 1, false);
    CTextBox_setFontColor(nullptr, 0);
    CTextBox_setMargin(nullptr, 1);
    CTextBox_setMargin2(nullptr, 1, 1, 1, 1);
    CTextBox_setWidth(nullptr, 1);
    CTextBox_setHeight(nullptr, 1);
    CTextBox_setMaxWidth(nullptr, 1);
    CTextBox_setTruncate(nullptr, 1, 1);
    CLine_setPos(nullptr, 0, 0, 1, 1);
    CLine_setColor(nullptr, 0);
    CLine_setWidth(nullptr, 1);
    CVxMLTable_setPos(nullptr, 0, 0, 7);
    // Exports that return an object give null here, and those that return a count or a size give
    // 0.
    EXPECT_EQ(CVxMLTable_insertCol(nullptr, 0), nullptr);
    EXPECT_EQ(CVxMLTable_appendCol(nullptr), nullptr);
    EXPECT_EQ(CVxMLTable_getColCount(nullptr), 0);
    EXPECT_EQ(CVxMLTable_insertRow(nullptr, 0), nullptr);
    EXPECT_EQ(CVxMLTable_appendRow(nullptr), nullptr);
    EXPECT_EQ(CVxMLTable_getRowCount(nullptr), 0);
    EXPECT_EQ(CVxMLTable_setText(nullptr, 0, 0, "x"), nullptr);
    EXPECT_EQ(CVxMLTable_setCell(nullptr, 0, 0, 1, 1, "x"), nullptr);
    EXPECT_EQ(CVxMLTable_getCell(nullptr, 0, 0), nullptr);
    EXPECT_EQ(CVxMLTable_getColStyle(nullptr, 0), nullptr);
    EXPECT_EQ(CVxMLTable_getRowStyle(nullptr, 0), nullptr);
    EXPECT_EQ(CVxMLTable_getStyle(nullptr), nullptr);
    CVxMLTable_layout(nullptr);
    EXPECT_EQ(CVxMLTable_getColWidth(nullptr, 0), 0);
    EXPECT_EQ(CVxMLTable_getRowHeight(nullptr, 0), 0);
    EXPECT_EQ(CVxMLTable_getWidth(nullptr), 0);
    EXPECT_EQ(CVxMLTable_getHeight(nullptr), 0);

    // A real object painted on no surface does nothing either.
    Owned<pv::Line> line(pv::createLine());
    CDrawObj_paint(Line2DrawObj(line.get()), nullptr);
}

TEST(DrawableExports, WildValuesPaintWithoutHarm)
{
    Surface s = makeSurface(40, 40);
    // v goes into the integer arguments and f into the font sizes and the angle. Boxes are made
    // for each pair, twenty in all, while the line and the table depend on v and are made once per
    // v.
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        for (double f : {kNaN, kInf, -kInf, -5.0, 1e300}) {
            Owned<pv::TextBox> box(pv::TextBoxImpl2::createTextBox(s.get()));
            TextBox* t = box.get();
            // The markup names a font that does not exist, so painting also has to get past a
            // failed font lookup in the middle of the text.
            CTextBox_setText(t, "wild <*font=nonexistent*>text");
            CTextBox_setFontStyle(t, kFont, v);
            CTextBox_setFontSize(t, f, f);
            CTextBox_setFontAngle(t, f, v < 0);
            CTextBox_setAlignment(t, v);
            CTextBox_setMargin2(t, v, v, v, v);
            CTextBox_setTruncate(t, v, v);
            CBox_setPos(TextBox2Box(t), v, v);
            CBox_setRoundedCorners(TextBox2Box(t), v, v, v, v);
            CBox_setBackground(TextBox2Box(t), kRed, kBlue, v);
            CDrawObj_paint(Box2DrawObj(TextBox2Box(t)), s.get());
            // Asked for after painting, when the size has been worked out from the wild values;
            // just the call matters, so the result is dropped.
            CBox_getWidth(TextBox2Box(t));
            CBox_getImageCoor(TextBox2Box(t), v, v);
        }
        Owned<pv::Line> line(pv::createLine());
        // ~v gives an opposite extreme without overflow: ~INT_MIN is INT_MAX, while -INT_MIN does
        // not fit in an int.
        CLine_setPos(line.get(), v, ~v, v / 2, 3);
        // INT_MAX is replaced by 1000, which is still far wider than the 40 pixel surface; zero
        // and the negative widths go through unchanged.
        CLine_setWidth(line.get(), v == INT_MAX ? 1000 : v);
        CDrawObj_paint(Line2DrawObj(line.get()), s.get());

        Owned<VxMLTable> table(pv::createVxMLTable(s.get(), 2, 2));
        VxMLTable* tb = table.get();
        CVxMLTable_insertCol(tb, v);
        CVxMLTable_insertRow(tb, v);
        // First a wild span from a valid cell, then a small span from a wild cell. With v =
        // INT_MAX the end of the second, v + 2, does not fit in an int.
        CVxMLTable_setCell(tb, 0, 0, v, v, "x");
        CVxMLTable_setCell(tb, v, v, 2, 2, "x");
        CVxMLTable_getColStyle(tb, v);
        CVxMLTable_getRowStyle(tb, v);
        CVxMLTable_getColWidth(tb, v);
        CVxMLTable_setPos(tb, v, v, v);
        CDrawObj_paint(VxMLTable2DrawObj(tb), s.get());
    }
}

}  // namespace
