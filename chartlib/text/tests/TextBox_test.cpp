// Text boxes with fixed-advance fake faces (10 points: advance 6, ascent 8,
// descent 2): margins, automatic size and anchoring, frames, chart corners
// and the setters' rules.
#include <gtest/gtest.h>

#include <memory>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/TextBoxImpl.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/FrameRecorder.h"

namespace pv {
namespace {

using testing::FrameRecorder;

struct FrameChart : ChartFrameMetrics {
    double getFrameMetric(int code) override {
        switch (code) {
            case kFrameRadiusTopLeft: return 7;
            case kFrameRadiusTopRight: return 8;
            case kFrameRadiusBottomRight: return 9;
            case kFrameRadiusBottomLeft: return 10;
            case kFrameImageRight: return 199;
            case kFrameImageBottom: return 99;
            default: return 0;
        }
    }
};

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(200, 100, 0xFFFFFF); }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    FrameRecorder area;
};

TEST_F(TextBoxTest, AutomaticMarginsGrowWithTheFontAndTurnWithIt) {
    struct Case {
        double height, angle;
        int raised;
        int top, right, bottom, left;
    } cases[] = {
        {12, 0, 0, 2, 3, 1, 4},
        {12, 90, 0, 3, 1, 4, 2},   // each side takes the formula a quarter turn on
        {12, 0, 2, 4, 5, 3, 6},    // a raised border of width 2 adds 2
        {12, 30, 0, 2, 2, 2, 2},   // off a quarter turn: the average (2 + 3 + 1 + 4) / 4
        {24, 0, 0x1000, 6, 14, 5, 15},  // packed effect codes: the second column
    };
    for (const Case& c : cases) {
        TextBoxImpl box;
        box.setText("abcdefghij");  // 60 wide
        box.setFontStyle("fake");
        box.setFontSize(c.height);
        box.setFontAngle(c.angle);
        box.setBackground(0xFFFFFF, 0x000000, c.raised);
        box.layout(&area);
        EXPECT_EQ(box.margin(2), c.top) << c.height << " " << c.angle;
        EXPECT_EQ(box.margin(1), c.right) << c.height << " " << c.angle;
        EXPECT_EQ(box.margin(3), c.bottom) << c.height << " " << c.angle;
        EXPECT_EQ(box.margin(0), c.left) << c.height << " " << c.angle;
    }
}

TEST_F(TextBoxTest, AutomaticSizeIsAnchoredByTheAlignment) {
    struct Case {
        int alignment;
        int x, y;  // left and top after layout
    } cases[] = {
        // "abcdefg" is 42 x 10, margins 3, 2, 1, 1: the box is 47 x 12.
        {7, 100, 50}, {5, 100 - 3 - 21, 50 - 1 - 5}, {3, 100 + 1 - 47, 50 + 1 - 12}, {8, 76, 50}, {4, 100, 44},
    };
    for (const Case& c : cases) {
        TextBoxImpl box;
        box.setText("abcdefg");
        box.setFontStyle("fake");
        box.setFontSize(10);
        box.setMargin2(3, 2, 1, 1);
        box.setAlignment(c.alignment);
        box.setPos(100, 50);
        box.layout(&area);
        EXPECT_EQ(box.getWidth(), 47) << c.alignment;
        EXPECT_EQ(box.getHeight(), 12) << c.alignment;
        EXPECT_EQ(box.getLeftX(), c.x) << c.alignment;
        EXPECT_EQ(box.getTopY(), c.y) << c.alignment;
        box.setText("longer text");  // a later setter does not lay out again
        box.layout(&area);
        EXPECT_EQ(box.getWidth(), 47);
    }
}

TEST_F(TextBoxTest, CentredBoxPutsTheTextCentreAtX) {
    TextBoxImpl box;
    EXPECT_EQ(box.getFontHeight(), 8);
    box.setText("abcde");
    box.setFontStyle("fake");
    box.setFontSize(10, 13.4);  // advance round(0.6 * 13.4) = 8: 40 wide
    box.setMargin2(3, 2, 1, 1);
    box.setPos(100, 50);  // alignment 5 unless set
    box.layout(&area);
    EXPECT_EQ(box.getWidth(), 45);
    EXPECT_EQ(box.getLeftX(), 100 - 3 - 20);
}

TEST_F(TextBoxTest, TextSitsInsideTheMarginsAtTheAlignedPoint) {
    TextBoxImpl box;
    box.setText("ab");  // 12 x 10
    box.setFontStyle("fake");
    box.setFontSize(10);
    box.setFontColor(0x0000FF);
    box.setMargin(2);
    box.setSize(40, 30);
    box.setPos(10, 10);
    box.setAlignment(3);  // bottom right
    box.paint(&area);
    // Text box (10 + 2, 10 + 2) .. (47, 37): the text's bottom-right corner at
    // (47, 37); its first glyph's ink starts at x 36, 8 rows above the baseline.
    EXPECT_EQ(area.getPixel(36, 28), 0x0000FFu);
    EXPECT_EQ(area.getPixel(35, 28), 0xFFFFFFu);
    EXPECT_EQ(area.getPixel(36, 36), 0xFFFFFFu);  // below the baseline
}

TEST_F(TextBoxTest, FramesAndChartCorners) {
    TextBoxImpl empty;
    empty.paint(&area);
    EXPECT_TRUE(area.calls.empty()) << "no text and no size: nothing";
    empty.setSize(50, 20);
    empty.setBackground(0x00FF00);
    empty.paint(&area);
    ASSERT_EQ(area.calls.size(), 1u);
    EXPECT_EQ(area.calls[0].edge, 0x00FF00u);  // the edge takes the background colour
    EXPECT_EQ(area.getPixel(25, 10), 0x00FF00u);

    FrameChart chart;
    struct Case {
        int x1, y1, x2, y2;
        int r[4];
    } cases[] = {
        {0, 0, 199, 20, {7, 8, 0, 0}},     // across the top
        {0, 80, 199, 99, {0, 0, 9, 10}},   // across the bottom
        {0, 0, 30, 99, {7, 0, 0, 10}},     // down the left side
        {170, 0, 199, 99, {0, 8, 9, 0}},   // down the right side
        {0, 0, 198, 20, {0, 0, 0, 0}},     // short of the right edge
    };
    for (const Case& c : cases) {
        area.calls.clear();
        TextBoxImpl box;
        box.setParentChart(&chart);
        box.setPos(c.x1, c.y1);
        box.setSize(c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
        box.paint(&area);
        ASSERT_EQ(area.calls.size(), 1u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(area.calls[0].r[i], c.r[i]) << c.x1 << "," << c.y1 << " corner " << i;
    }
    area.calls.clear();
    TextBoxImpl own;
    own.setParentChart(&chart);
    own.setRoundedCorners(3, 0);
    own.setSize(200, 10);
    own.paint(&area);
    EXPECT_EQ(std::vector<int>(area.calls[0].r, area.calls[0].r + 4), (std::vector<int>{3, 0, 3, 3}));
}

TEST_F(TextBoxTest, SetterRules) {
    TextBoxImpl box;
    box.setTruncate(100, 0);
    EXPECT_EQ(box.maxLines(), 1);
    box.setTruncate(200, 2);
    box.setWidth(100);
    EXPECT_EQ(box.maxWidth(), 100);
    EXPECT_EQ(box.maxLines(), INT_MAX);
    box.setRoundedCorners(6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.radius(i), 6);
    box.setPos(5, 6);
    box.setSize(10, 4);
    EXPECT_STREQ(box.getImageCoor(1, 2), "shape=\"rect\" coords=\"6,8,15,11\"");
    EXPECT_EQ(box.getOutline(), (std::vector<int>{5, 6, 14, 9}));
    box.setFontSize(0, 9);
    EXPECT_EQ(box.getFontHeight(), 9);
    box.setZOrder(3);
    TextBoxImpl copy(box);
    EXPECT_EQ(copy.getZOrder(), kDefaultZOrder);
    EXPECT_EQ(copy.radius(1), 6);
    EXPECT_EQ(copy.getWidth(), 10);
    EXPECT_TRUE(box.isBelow(&copy));
    TextBox* asInterface = &copy;
    asInterface->setMargin(4);
    EXPECT_EQ(copy.margin(3), 4);
}

TEST_F(TextBoxTest, TruncationWithinTheMaximumWidth) {
    TextBoxImpl box;
    box.setText("aaaa bbbb cccc");
    box.setFontStyle("fake");
    box.setFontSize(10);
    box.setMargin(1);
    box.setTruncate(52, 2);  // 50 for the text
    box.layout(&area);
    ASSERT_NE(box.laidOutText(), nullptr);
    EXPECT_EQ(box.laidOutText()->getWidth(), 48);  // "bbbb ..."
    EXPECT_EQ(box.getWidth(), 50);
    EXPECT_EQ(box.getHeight(), 2 + 22);
}

}  // namespace
}  // namespace pv
