// Mark-up tables with fixed-advance fake faces. The table style sets margins
// 0 and a face whose characters advance 5 pixels (10 points, width 8), so a
// text of n characters is 5n wide; one line is 10 high (ascent 8, descent
// 2) and each further line adds 12.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/VxMLTableImpl.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

namespace pv {
namespace {

// A surface that records the frames the cells paint.
class TableFrameRecorder : public DrawAreaImpl {
public:
    struct Frame {
        int x1, y1, x2, y2;
        uint32_t edge;
    };
    void roundRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, uint32_t edge, uint32_t fill,
                   int raised) override {
        frames.push_back({x1, y1, x2, y2, edge});
        DrawAreaImpl::roundRect(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill, raised);
    }
    std::vector<Frame> frames;
};

std::string chars(int n) { return std::string(static_cast<size_t>(n), 'a'); }

class VxMLTableTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(400, 300, 0xFFFFFF); }
    std::unique_ptr<VxMLTableImpl> make(int columns, int rows) {
        auto t = std::make_unique<VxMLTableImpl>(&area, columns, rows);
        t->getStyle()->setMargin(0);
        t->getStyle()->setFontStyle("fake");
        t->getStyle()->setFontSize(10, 8);
        return t;
    }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    TableFrameRecorder area;
};

TEST_F(VxMLTableTest, ColumnTakesTheWidestCellAndBoxesOverlapByOnePixel) {
    auto t = make(2, 2);
    t->setText(0, 0, chars(8).c_str());   // 40
    t->setText(0, 1, chars(12).c_str());  // 60
    t->setText(1, 0, "aa");
    EXPECT_EQ(t->getColWidth(0), 60);
    EXPECT_EQ(t->getColWidth(1), 10);
    EXPECT_EQ(t->getRowHeight(0), 10);
    EXPECT_EQ(t->getWidth(), 70);
    EXPECT_EQ(t->getHeight(), 20);
    t->setPos(10, 20);
    t->paint(&area);
    // Row 0: (0,0) and (1,0); row 1: (0,1) and the empty (1,1) as the filler.
    ASSERT_EQ(area.frames.size(), 4u);
    const int expected[4][4] = {{10, 20, 70, 30}, {70, 20, 80, 30}, {10, 30, 70, 40}, {70, 30, 80, 40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(area.frames[i].x1, expected[i][0]) << i;
        EXPECT_EQ(area.frames[i].y1, expected[i][1]) << i;
        EXPECT_EQ(area.frames[i].x2, expected[i][2]) << i;
        EXPECT_EQ(area.frames[i].y2, expected[i][3]) << i;
        EXPECT_EQ(area.frames[i].edge, 0xFFFF0001u) << i;  // the table's line colour
    }
}

TEST_F(VxMLTableTest, SpanningCellsWidenTheColumnsTheyCover) {
    struct Case {
        const char* what;
        int styleWidth1;  // 0: automatic
        int text00, text01, span;  // characters; span in row 2 over columns 0-1
        int spanLeftMargin;
        int width0, width1;
    } cases[] = {
        // only spanning cells: 101 shared as (101 + 1) / 2
        {"share", 0, 0, 0, 20, 1, 51, 51},
        // 40 automatic + 60 fixed, 160 needed: ratio (160 - 60) / (100 - 60) = 2.5
        {"ratio", 60, 8, 0, 32, 0, 100, 60},
        // wide enough already
        {"fits", 0, 8, 12, 4, 0, 40, 60},
    };
    for (const Case& c : cases) {
        auto t = make(2, 3);
        if (c.styleWidth1) t->getColStyle(1)->setWidth(c.styleWidth1);
        if (c.text00) t->setText(0, 0, chars(c.text00).c_str());
        if (c.text01) t->setText(1, 1, chars(c.text01).c_str());
        TextBox* span = t->setCell(0, 2, 2, 1, chars(c.span).c_str());
        span->setMargin2(c.spanLeftMargin, 0, 0, 0);
        EXPECT_EQ(t->getColWidth(0), c.width0) << c.what;
        EXPECT_EQ(t->getColWidth(1), c.width1) << c.what;
    }
}

TEST_F(VxMLTableTest, OverlappingSpansTakeTheLargestDemandNotTheSum) {
    auto t = make(2, 2);
    t->setCell(0, 0, 2, 1, chars(20).c_str());  // 100: 50 each
    t->setCell(0, 1, 2, 1, chars(24).c_str());  // 120: 60 each
    EXPECT_EQ(t->getColWidth(0), 60);
    EXPECT_EQ(t->getColWidth(1), 60);
}

TEST_F(VxMLTableTest, RowSpanSharesItsHeightAndIsDrawnOverItsRows) {
    auto t = make(2, 2);
    t->setText(1, 0, "a");
    // Five lines wrapped at the column's width (5 characters): 58 high.
    t->setCell(0, 0, 1, 2, "aaaaa aaaaa aaaaa aaaaa aaaaa")->setMargin(0);
    EXPECT_EQ(t->getColWidth(0), 145);  // natural: unwrapped
    EXPECT_EQ(t->getRowHeight(0), 10);
    t->getColStyle(0)->setWidth(25);
    t->layout();
    EXPECT_EQ(t->getColWidth(0), 25);
    // The span needs 58 over rows of 10 and 0: ratio 58 / 10 -> 58 and 0.
    EXPECT_EQ(t->getRowHeight(0), 58);
    EXPECT_EQ(t->getRowHeight(1), 0);
    t->setText(1, 0, "");
    t->layout();
    // Both rows automatic and 0 high: (58 + 1) / 2 = 29 each.
    EXPECT_EQ(t->getRowHeight(0), 29);
    EXPECT_EQ(t->getRowHeight(1), 29);
    t->paint(&area);
    ASSERT_EQ(area.frames.size(), 1u);  // column 1 is 0 wide now
    EXPECT_EQ(area.frames[0].y2 - area.frames[0].y1 + 1, 59);  // both rows, plus the overlap
    EXPECT_EQ(area.frames[0].x2 - area.frames[0].x1 + 1, 26);
}

TEST_F(VxMLTableTest, SetCellClipsSpansAndClearsWhatItOverlaps) {
    auto t = make(3, 2);
    TextBox* wide = t->setCell(0, 0, 5, 1, "wide");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(t->getCell(c, 0), wide);
    EXPECT_EQ(t->setText(2, 0, "changed"), wide);
    EXPECT_STREQ(wide->getText(), "changed");
    TextBox* one = t->setCell(1, 0, 1, 1, "one");
    EXPECT_NE(one, wide);
    // The wide cell left the grid: its other positions are empty (new cells).
    TextBox* left = t->getCell(0, 0);
    EXPECT_NE(left, wide);
    EXPECT_STREQ(left->getText(), "");
    EXPECT_EQ(t->getCell(1, 0), one);
    // Same origin: the object and its settings stay, text and span change.
    one->setFontColor(0x123456);
    EXPECT_EQ(t->setCell(1, 0, 0, 0, "again"), one);
    EXPECT_EQ(t->setCell(1, 0, 2, 2, "square"), one);
    EXPECT_EQ(t->getCell(2, 1), one);
    EXPECT_STREQ(one->getText(), "square");
}

TEST_F(VxMLTableTest, InsertingAColumnRepairsSpans) {
    auto t = make(3, 2);
    TextBox* across = t->setCell(0, 0, 3, 1, "across");
    TextBox* right = t->setCell(2, 1, 1, 1, "right");
    EXPECT_NE(t->insertCol(1), nullptr);
    ASSERT_EQ(t->getColCount(), 4);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t->getCell(c, 0), across) << c;
    EXPECT_EQ(t->getCell(3, 1), right);
    EXPECT_EQ(dynamic_cast<Cell*>(right)->column, 3);
    EXPECT_EQ(dynamic_cast<Cell*>(across)->column, 0);
    // Clamped indexes: at the front and after the last column.
    TextBox* front = t->insertCol(-5);
    EXPECT_EQ(front, t->getColStyle(0));
    EXPECT_EQ(t->getCell(4, 1), right);
    TextBox* last = t->appendCol();
    EXPECT_EQ(last, t->getColStyle(5));
    EXPECT_EQ(t->getColCount(), 6);
}

TEST_F(VxMLTableTest, InsertingARowRepairsSpans) {
    auto t = make(2, 3);
    TextBox* down = t->setCell(0, 0, 1, 3, "down");
    TextBox* below = t->setCell(1, 2, 1, 1, "below");
    TextBox* inserted = t->insertRow(2);
    EXPECT_EQ(inserted, t->getRowStyle(2));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(t->getCell(0, r), down) << r;
    EXPECT_EQ(t->getCell(1, 3), below);
    EXPECT_EQ(dynamic_cast<Cell*>(below)->row, 3);
}

TEST_F(VxMLTableTest, LaterStyleWinsBetweenColumnAndRowStyles) {
    auto t = make(2, 2);
    t->setText(0, 0, "a");
    t->setText(1, 1, "a");
    t->getRowStyle(0)->setFontSize(10, 16);  // advance 10
    t->getColStyle(0)->setFontSize(10, 32);  // made later: advance 19
    t->getColStyle(1)->setFontSize(10, 4);   // made before row 1's style
    t->getRowStyle(1)->setFontSize(10, 24);  // advance 14
    EXPECT_EQ(t->getColWidth(0), 19);
    EXPECT_EQ(t->getColWidth(1), 14);
    // A style asked on its own inherits from the table style.
    t->getStyle()->setFontColor(0xABCDEF);
    t->getColStyle(0)->setSize(70, 33);
    t->getRowStyle(0)->setSize(71, 34);
    t->layout();
    EXPECT_EQ(t->getColWidth(0), 70);  // a column style keeps only the width
    EXPECT_EQ(t->getRowHeight(0), 34);  // a row style only the height
    EXPECT_EQ(t->getColWidth(1), 14);
}

TEST_F(VxMLTableTest, SizesAreCachedUntilLayout) {
    auto t = make(1, 1);
    t->setText(0, 0, "aa");
    EXPECT_EQ(t->getWidth(), 10);
    t->setText(0, 0, "aaaa");
    EXPECT_EQ(t->getColWidth(0), 10);
    t->layout();
    EXPECT_EQ(t->getColWidth(0), 20);
}

TEST_F(VxMLTableTest, EmptyTableDrawsFillerOnlyWherePositive) {
    auto t = make(3, 2);
    t->getColStyle(1)->setWidth(30);
    t->getRowStyle(1)->setHeight(20);
    t->getRowStyle(0)->setHeight(0);
    EXPECT_EQ(t->getWidth(), 30);
    EXPECT_EQ(t->getHeight(), 20);
    t->paint(&area);
    ASSERT_EQ(area.frames.size(), 1u);  // only (1, 1)
    EXPECT_EQ(area.frames[0].x1, 0);
    EXPECT_EQ(area.frames[0].x2, 30);
    EXPECT_EQ(area.frames[0].y2, 20);
}

TEST_F(VxMLTableTest, AlignmentPlacesTheNamedPointAtThePosition) {
    struct Case {
        int alignment, x1, y1;
    } cases[] = {
        {7, 305, 298},  // top left at the position plus the offset
        {5, 205, 248},  // centre: half the size back
        {3, 106, 199},  // bottom right: the whole size less one back
    };
    for (const Case& c : cases) {
        auto t = make(1, 1);
        t->getColStyle(0)->setWidth(200);
        t->getRowStyle(0)->setHeight(100);
        t->setPos(300, 300, c.alignment);
        t->setOffset(5, -2);
        area.frames.clear();
        t->paint(&area);
        ASSERT_EQ(area.frames.size(), 1u);
        EXPECT_EQ(area.frames[0].x1, c.x1) << c.alignment;
        EXPECT_EQ(area.frames[0].y1, c.y1) << c.alignment;
    }
}

TEST_F(VxMLTableTest, BadIndexesAndCountsAreRefusedQuietly) {
    auto huge = make(10000, 10000);  // refused: an empty table, no grid
    EXPECT_EQ(huge->getColCount(), 0);
    EXPECT_EQ(huge->getCell(0, 0), nullptr);
    auto negative = make(-3, -7);
    EXPECT_EQ(negative->getColCount(), 0);
    EXPECT_EQ(negative->getRowCount(), 0);
    EXPECT_EQ(negative->getWidth(), 0);
    auto t = make(2, 2);
    const int bad[] = {-1, 2, 0x7FFFFFFF, static_cast<int>(0x80000000u)};
    for (int b : bad) {
        EXPECT_EQ(t->getCell(b, 0), nullptr);
        EXPECT_EQ(t->setText(0, b, "x"), nullptr);
        EXPECT_EQ(t->setCell(b, b, 5, 5, "x"), nullptr);
        EXPECT_EQ(t->getColStyle(b), nullptr);
        EXPECT_EQ(t->getRowStyle(b), nullptr);
        EXPECT_EQ(t->getColWidth(b), 0);
        EXPECT_EQ(t->getRowHeight(b), 0);
    }
    EXPECT_EQ(t->setCell(1, 1, 0x7FFFFFFF, 0x7FFFFFFF, "x"), t->getCell(1, 1));
    EXPECT_EQ(t->setCell(0, 0, static_cast<int>(0x80000000u), -5, "y"), t->getCell(0, 0));
    EXPECT_NE(t->getCell(1, 0), t->getCell(0, 0));
    // A table at the size limit takes no more columns.
    auto wide = make(static_cast<int>(kMaxTablePositions), 1);
    EXPECT_EQ(wide->getColCount(), static_cast<int>(kMaxTablePositions));
    EXPECT_EQ(wide->appendCol(), nullptr);
    EXPECT_EQ(wide->appendRow(), nullptr);
    t->paint(&area);  // no crash with the odd spans above
    // Sizes past the pixel range add up without overflow and still paint.
    auto big = make(3, 2);
    big->getColStyle(0)->setWidth(0x7FFFFFFF);
    big->getColStyle(1)->setWidth(0x7FFFFFFF);
    big->getRowStyle(0)->setHeight(0x7FFFFFFF);
    big->setCell(0, 1, 3, 1, chars(30).c_str());
    EXPECT_EQ(big->getWidth(), 2000000000);
    EXPECT_EQ(big->getColWidth(2), 0);  // the span fits in the fixed columns
    big->setPos(-5, -5);
    big->paint(&area);
}

}  // namespace
}  // namespace pv
