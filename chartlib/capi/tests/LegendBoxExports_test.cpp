// A legend driven through the C exports, measured with a fake face (n
// characters are 5n wide, a line 10 high): keys come out in the order of
// their positions, and the layout settings reach the legend in order.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

namespace {

using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Reads the four numbers back from the attribute text of a hot spot. Null or malformed text is
// recorded as a failure, and fields that were not read stay 0, so the caller goes on with a
// harmless rectangle. EXPECT is needed here, because the ASSERT macros work only in functions that
// return void.
Rect areaOf(const char* coords)
{
    Rect r;
    EXPECT_NE(coords, nullptr);
    if (coords) {
        // sscanf returns the number of fields it converted, so anything below 4 means that the
        // text departed from the pattern before the last number.
        const int n =
            std::sscanf(coords, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &r.left, &r.top, &r.right, &r.bottom);
        EXPECT_EQ(n, 4) << coords;
    }
    return r;
}

// Supplies each test with a new legend at (10, 20), a white 300 x 200 surface and the fake font
// driver. A test adds its keys, calls layout() and only then asks for coordinates, maps or pixels.
class LegendExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.setSize(300, 200, kWhite);
        // Font settings belong to the text box base, so they are made through the cast handle.
        TextBox* style = LegendBox2TextBox(legend.get());
        CTextBox_setFontStyle(style, "fake", 0);
        CTextBox_setFontSize(style, 10, 8);
    }
    void layout() { legend->layoutEntries(&area); }
    LegendBox* l() { return legend.get(); }

    // The order of these members matters. They are destroyed in reverse: first the legend, then
    // the surface, then the scope that refers to the driver, and last the driver itself. Moving
    // the driver below the scope would leave the scope with a dangling pointer.
    pv::testing::FakeFontDriver driver;
    pv::ScopedFontDriver scoped{&driver};
    pv::DrawAreaImpl area;
    std::unique_ptr<pv::LegendBoxImpl> legend = std::make_unique<pv::LegendBoxImpl>(10, 20);
};

TEST_F(LegendExports, CastReachesTheTextBoxPart)
{
    TextBox* t = LegendBox2TextBox(l());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, static_cast<pv::TextBox*>(legend.get()));
    EXPECT_EQ(LegendBox2TextBox(nullptr), nullptr);
    CLegendBox_addKey(l(), "a", kRed, -1, nullptr);
    layout();
    // The position given to the constructor, read through two casts: legend to text box, then text
    // box to box.
    EXPECT_EQ(CBox_getLeftX(TextBox2Box(t)), 10);
    EXPECT_EQ(CBox_getTopY(TextBox2Box(t)), 20);
}

TEST_F(LegendExports, KeysFollowTheirPositionsAndReverse)
{
    // Added in the order second, first, third. Positions 2 and 1 have to swap the first two, and
    // the key added without a position has to come after both.
    CLegendBox_addKey2(l(), 2, "second", kRed, -1, nullptr);
    CLegendBox_addKey2(l(), 1, "first", kBlue, -1, nullptr);
    CLegendBox_addKey(l(), "third", kRed, -1, nullptr);
    layout();
    // The query puts each key's name into its link, so the order of the names in the map text is
    // the order of the keys.
    const std::string map = CLegendBox_getHTMLImageMap(l(), "u.html", "k={dataSetName}", "", 0, 0);
    const auto first = map.find("k=first"), second = map.find("k=second"), third = map.find("k=third");
    // These checks must come before the comparisons: npos is the largest value of its type, so a
    // missing "third" would otherwise count as coming last.
    ASSERT_NE(first, std::string::npos) << map;
    ASSERT_NE(second, std::string::npos) << map;
    ASSERT_NE(third, std::string::npos) << map;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);

    // Here the keys are added in their natural order, 1 then 2, so only the reverse setting can
    // put "second" in front.
    pv::LegendBoxImpl reversed(10, 20);
    CTextBox_setFontStyle(LegendBox2TextBox(&reversed), "fake", 0);
    CLegendBox_setReverse(&reversed, true);
    CLegendBox_addKey2(&reversed, 1, "first", kBlue, -1, nullptr);
    CLegendBox_addKey2(&reversed, 2, "second", kRed, -1, nullptr);
    reversed.layoutEntries(&area);
    const std::string back = CLegendBox_getHTMLImageMap(&reversed, "u.html", "k={dataSetName}", "", 0, 0);
    EXPECT_LT(back.find("k=second"), back.find("k=first")) << back;
}

TEST_F(LegendExports, ColumnsAndSpacingPlaceTheEntries)
{
    CLegendBox_setCols(l(), 1);
    CLegendBox_addKey(l(), "aa", kRed, -1, nullptr);
    CLegendBox_addKey(l(), "bbbb", kBlue, -1, nullptr);
    layout();
    const Rect a = areaOf(CLegendBox_getImageCoor(l(), 0, 0, 0));
    const Rect b = areaOf(CLegendBox_getImageCoor(l(), 1, 0, 0));
    EXPECT_EQ(a.left, b.left) << "one column";
    // Strictly greater: the second entry starts below the bottom edge of the first, without
    // touching it.
    EXPECT_GT(b.top, a.bottom);
    // The offsets move the area: x first, then y.
    const Rect moved = areaOf(CLegendBox_getImageCoor(l(), 1, 100, 7));
    EXPECT_EQ(moved.left, b.left + 100);
    EXPECT_EQ(moved.top, b.top + 7);
    // Two keys have the indices 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(CLegendBox_getImageCoor(l(), 2, 0, 0), nullptr);
    EXPECT_EQ(CLegendBox_getImageCoor(l(), -1, 0, 0), nullptr);

    pv::LegendBoxImpl wide(10, 20);
    CTextBox_setFontStyle(LegendBox2TextBox(&wide), "fake", 0);
    CLegendBox_setCols(&wide, 2);
    CLegendBox_setKeySpacing(&wide, 10, 30);  // key spacing, line spacing
    CLegendBox_addKey(&wide, "aa", kRed, -1, nullptr);
    CLegendBox_addKey(&wide, "bbbb", kBlue, -1, nullptr);
    // The third key does not fit into two columns and wraps: it starts a second row below key 0,
    // as the checks on w2 show.
    CLegendBox_addKey(&wide, "cc", kBlue, -1, nullptr);
    wide.layoutEntries(&area);
    const Rect w0 = areaOf(CLegendBox_getImageCoor(&wide, 0, 0, 0));
    const Rect w1 = areaOf(CLegendBox_getImageCoor(&wide, 1, 0, 0));
    const Rect w2 = areaOf(CLegendBox_getImageCoor(&wide, 2, 0, 0));
    EXPECT_EQ(w0.top, w1.top) << "two columns";
    EXPECT_GT(w1.left, w0.right);
    EXPECT_EQ(w2.left, w0.left);
    // Measured from the bottom of row one to the top of row two. It is a lower limit, not an exact
    // distance.
    EXPECT_GE(w2.top - w0.bottom, 30) << "the line spacing parts the rows";
}

TEST_F(LegendExports, KeySizeIsWidthThenHeight)
{
    // Width and height differ, so swapping them would fail; the third argument is not checked
    // here.
    CLegendBox_setKeySize(l(), 12, 7, 3);
    EXPECT_EQ(legend->getKeyWidth(), 12);
    EXPECT_EQ(legend->getKeyHeight(), 7);
}

TEST_F(LegendExports, KeysPaintInTheirColourWithTheirBorder)
{
    CLegendBox_setKeySize(l(), 20, 20, 3);
    CLegendBox_setKeyBorder(l(), kBlue, 0);
    CLegendBox_addKey(l(), "a", kRed, -1, nullptr);
    layout();
    legend->paint(&area);
    int red = 0, blue = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            // Drops the top byte of the pixel, so that only the colour is compared.
            const int c = static_cast<int>(area.getPixel(x, y) & 0xFFFFFF);
            red += c == kRed;
            blue += c == kBlue;
        }
    // A 20 x 20 key with a border one pixel wide has 18 x 18 = 324 pixels inside. Allowing 40 for
    // softened edges or corners leaves at least 284 red ones.
    EXPECT_GE(red, 18 * 18 - 40);
    // The one pixel outline of a 20 x 20 square has 4 x 19 = 76 pixels; 60 leaves some room.
    EXPECT_GE(blue, 60);

    pv::LegendBoxImpl lines(10, 20);
    // A surface of its own, so that the red pixels of the box key above are not counted again.
    pv::DrawAreaImpl surface;
    surface.setSize(300, 200, kWhite);
    CTextBox_setFontStyle(LegendBox2TextBox(&lines), "fake", 0);
    CLegendBox_setKeySize(&lines, 20, 20, 3);
    CLegendBox_setLineStyleKey(&lines, true);
    CLegendBox_addKey(&lines, "a", kRed, 2, nullptr);
    lines.layoutEntries(&surface);
    lines.paint(&surface);
    int lineRed = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) lineRed += static_cast<int>(surface.getPixel(x, y) & 0xFFFFFF) == kRed;
    EXPECT_GT(lineRed, 0);
    EXPECT_LT(lineRed, red / 2) << "a line key is a line, not a box";
}

// A plain TEST without the fixture, so the fake font driver is not installed here.
TEST(LegendExportsBadInput, NullAndWildValues)
{
    CLegendBox_setCols(nullptr, 1);
    CLegendBox_setReverse(nullptr, true);
    CLegendBox_addKey2(nullptr, 1, "x", 0, 1, nullptr);
    CLegendBox_addKey(nullptr, "x", 0, 1, nullptr);
    CLegendBox_setKeySize(nullptr, 1, 1, 1);
    CLegendBox_setKeySpacing(nullptr, 1, 1);
    CLegendBox_setKeyBorder(nullptr, 0, 0);
    EXPECT_EQ(CLegendBox_getImageCoor(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(CLegendBox_getHTMLImageMap(nullptr, "u", "q", "a", 0, 0), nullptr);
    CLegendBox_setLineStyleKey(nullptr, true);

    // Declared outside the loop because each legend receives its address with a key and has to be
    // gone before the surface is.
    pv::DrawAreaImpl surface;
    surface.setSize(100, 100, kWhite);
    // The same extreme value goes into position, columns, sizes, spacing and key position
    // together, so that sums and products of them are tried too. Layout, painting and the map
    // calls pass by returning.
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        pv::LegendBoxImpl legend(v, v);
        CLegendBox_setCols(&legend, v);
        CLegendBox_setKeySize(&legend, v, v, v);
        CLegendBox_setKeySpacing(&legend, v, v);
        CLegendBox_setKeyBorder(&legend, kBlue, v);
        CLegendBox_addKey2(&legend, v, nullptr, kRed, v, nullptr);
        // Markup that names an unknown font, next to a key with null text: both have to get
        // through layout and painting.
        CLegendBox_addKey(&legend, "<*font=nothing*>x", kRed, v, &surface);
        legend.layoutEntries(&surface);
        legend.paint(&surface);
        CLegendBox_getImageCoor(&legend, v, v, v);
        CLegendBox_getHTMLImageMap(&legend, nullptr, nullptr, nullptr, v, v);
    }
}

}  // namespace
