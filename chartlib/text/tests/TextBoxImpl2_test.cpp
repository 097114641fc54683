// Style-inheriting text boxes with fixed-advance fake faces (10 points:
// advance 6, one line 10 high; 8 points: advance 5, 8 high): inheritance
// along the chain, automatic size and anchoring, frames, outlines and the
// cached layout.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/FrameRecorder.h"

namespace pv {
namespace {

using testing::FrameRecorder;

// A box whose unset settings come from a style of the test's choosing.
class StyledBox : public TextBoxImpl2 {
public:
    StyledBox(DrawArea* surface, TextBoxImpl2* style) : TextBoxImpl2(surface), style_(style) {}
    TextBoxImpl2* getParentStyle() override { return style_; }
    void setStyle(TextBoxImpl2* style) { style_ = style; }

private:
    TextBoxImpl2* style_;
};

class TextBoxImpl2Test : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(200, 100, 0xFFFFFF); }
    // "abcdefg" in the fake face at 10 points: 42 x 10; automatic margins
    // top 1, right 3, bottom 0, left 4, so the box is 49 x 11.
    void sevenLetters(TextBoxImpl2& box) {
        box.setText("abcdefg");
        box.setFontStyle("fake");
        box.setFontSize(10);
    }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    FrameRecorder area;
};

TEST_F(TextBoxImpl2Test, UnsetSettingsComeFromTheRootStyle) {
    TextBoxImpl2 box(&area);
    EXPECT_EQ(box.getFontHeight(), 8);
    EXPECT_EQ(box.getFontWidth(), 8);
    EXPECT_EQ(box.getAlignment(), 5);
    EXPECT_EQ(box.getBackgroundColor(), 0xFF000000u);
    EXPECT_EQ(box.getEdgeColor(), 0xFF000000u);  // -1 at the root: the background
    EXPECT_EQ(box.getFontColor(), 0xFFFF0002u);
    EXPECT_EQ(box.getLeftMarginSetting(), -1);
    EXPECT_EQ(box.getBottomMarginSetting(), -1);
    EXPECT_EQ(box.getMaxLines(), INT_MAX);
    EXPECT_EQ(box.getMaxWidth(), INT_MAX);
    EXPECT_EQ(box.getXSetting(), 0);
    EXPECT_EQ(box.getFontAngle(), 0);
    EXPECT_EQ(box.getRaisedEffect(), 0);
    EXPECT_EQ(box.getFontName(), "");
    EXPECT_EQ(box.getFaceIndex(), 0);
    // Own settings win; the unset markers give the inherited value back.
    box.setAlignment(3);
    box.setFontColor(0x123456);
    box.setBackground(0x00FF00, 0xFFFFFFFDu, 0);
    EXPECT_EQ(box.getAlignment(), 3);
    EXPECT_EQ(box.getEdgeColor(), 0x00FF00u);  // unset edge, root's -1: the box's own background
    box.setAlignment(static_cast<int>(0x80000001u));
    box.setFontColor(0xFFFFFFFDu);  // -3
    box.setFontAngle(kNoValue);
    EXPECT_EQ(box.getAlignment(), 5);
    EXPECT_EQ(box.getFontColor(), 0xFFFF0002u);
    EXPECT_EQ(box.getFontAngle(), 0);
    TextBoxImpl2& root = rootTextStyle();
    EXPECT_EQ(root.getParentStyle(), &root);
}

TEST_F(TextBoxImpl2Test, ChainsTakeTheFirstSetValue) {
    TextBoxImpl2 table(&area);
    table.setFontSize(12, 0);
    table.setFontStyle("wide", 1);
    table.setFontAngle(-90, true);
    table.setAlignment(7);
    StyledBox column(&area, &table);
    column.setAlignment(9);
    column.setBackground(0x0000FF, 0xFFFFFFFFu, 2);
    StyledBox cell(&area, &column);
    EXPECT_EQ(table.getFontAngle(), 270);  // -90 kept in [0, 360)
    EXPECT_EQ(cell.getFontWidth(), 12);    // width 0: same as the height
    EXPECT_EQ(cell.getFontHeight(), 12);
    EXPECT_EQ(cell.getFontName(), "wide");
    EXPECT_EQ(cell.getFaceIndex(), 1);
    EXPECT_TRUE(cell.isVertical());
    EXPECT_EQ(cell.getAlignment(), 9);
    EXPECT_EQ(cell.getEdgeColor(), 0x0000FFu);
    EXPECT_EQ(cell.getRaisedEffect(), 2);
    cell.setFontSize(kNoValue, kNoValue);
    cell.setFontAngle(450);
    EXPECT_EQ(cell.getFontAngle(), 90);
    EXPECT_FALSE(cell.isVertical());  // taken with the cell's own angle
    // Chains that loop end at the root.
    StyledBox ring1(&area, nullptr), ring2(&area, &ring1);
    ring1.setStyle(&ring2);
    StyledBox self(&area, nullptr);
    self.setStyle(&self);
    EXPECT_EQ(ring2.getAlignment(), 5);
    EXPECT_EQ(self.getAlignment(), 5);
    EXPECT_EQ(self.getMaxWidth(), INT_MAX);
    EXPECT_EQ(ring2.getMaxWidth(), INT_MAX);
    column.setTruncate(90, 3);
    EXPECT_EQ(cell.getMaxWidth(), 90);
    EXPECT_EQ(cell.getMaxLines(), 3);
}

TEST_F(TextBoxImpl2Test, RaisedEffectMarginIsOneMoreThanTheBorder) {
    TextBoxImpl2 box(&area);
    EXPECT_EQ(box.raisedEffectMargin(0), 0);
    EXPECT_EQ(box.raisedEffectMargin(2), 3);
    sevenLetters(box);
    box.setBackground(0xFFFF00, 0x000000, -2);  // sunken by 2: 3 more on each side
    EXPECT_EQ(box.getWidth(), 4 + 3 + 42 + 3 + 3);
    EXPECT_EQ(box.getHeight(), 1 + 3 + 10 + 0 + 3);

    // The most negative effect has no int magnitude; its low bits are 0,
    // so it adds nothing.
    box.setBackground(0xFFFF00, 0x000000, 0);
    const int plainMargin = box.getMargin();
    box.setBackground(0xFFFF00, 0x000000, INT_MIN);
    EXPECT_EQ(box.getWidth(), 4 + 42 + 3);
    EXPECT_EQ(box.getMargin(), plainMargin);
}

TEST_F(TextBoxImpl2Test, PositionIsThePointTheAlignmentNames) {
    struct Case {
        int alignment, widthSetting, anchor, offsetX, offsetY;
        int left, top, width;
    } cases[] = {
        {5, 0, -1, 0, 0, 100 - 49 / 2, 50 - 11 / 2, 49},
        {7, 0, -1, 0, 0, 100, 50, 49},
        {3, 0, -1, 0, 0, 100 - 48, 50 - 10, 49},
        {3, 80, -1, 0, 0, 100, 50 - 10, 80},   // a set width makes x the left edge
        {5, 80, 9, 5, -2, 105 - 79, 48, 80},   // an anchor code overrides that
        {1, 0, 7, 0, 0, 100, 50, 49},
    };
    for (const Case& c : cases) {
        TextBoxImpl2 box(&area);
        sevenLetters(box);
        box.setAlignment(c.alignment);
        box.setPos(100, 50);
        if (c.widthSetting) box.setWidth(c.widthSetting);
        if (c.anchor != -1 || c.offsetX || c.offsetY) box.setAnchor(c.offsetX, c.offsetY, c.anchor);
        EXPECT_EQ(box.getWidth(), c.width) << c.alignment << "/" << c.anchor;
        EXPECT_EQ(box.getHeight(), 11) << c.alignment << "/" << c.anchor;
        EXPECT_EQ(box.getLeftX(), c.left) << c.alignment << "/" << c.anchor;
        EXPECT_EQ(box.getTopY(), c.top) << c.alignment << "/" << c.anchor;
    }
}

TEST_F(TextBoxImpl2Test, PaintsFrameAndTextInsideTheMargins) {
    TextBoxImpl2 box(&area);
    box.setText("ab");  // 12 x 10
    box.setFontStyle("fake");
    box.setFontSize(10);
    box.setFontColor(0x0000FF);
    box.setMargin(2);
    box.setSize(40, 30);
    box.setPos(10, 10);
    box.setAlignment(3);
    box.setAnchor(0, 0, 7);
    box.setBackground(0xFFFF00, 0xFF0000, 0);
    box.paint(&area);
    ASSERT_EQ(area.calls.size(), 1u);
    EXPECT_EQ(area.calls[0].x1, 10);
    EXPECT_EQ(area.calls[0].y2, 39);
    EXPECT_EQ(area.calls[0].edge, 0xFF0000u);
    // The text's bottom-right corner at (47, 37); the first glyph's ink starts
    // at x 36, 8 rows above the baseline.
    EXPECT_EQ(area.getPixel(36, 28), 0x0000FFu);
    EXPECT_EQ(area.getPixel(35, 28), 0xFFFF00u);
    EXPECT_EQ(area.getPixel(10, 10), 0xFF0000u);
    // paintAligned draws with another alignment for that call only.
    area.calls.clear();
    area.setSize(200, 100, 0xFFFFFF);
    box.paintAligned(&area, 7);
    EXPECT_EQ(area.getPixel(12, 13), 0x0000FFu);
    EXPECT_EQ(box.getAlignment(), 3);
}

TEST_F(TextBoxImpl2Test, BoxWithoutSurfaceIsBlankAndPaintsOnlyItsFrame) {
    TextBoxImpl2 box(nullptr);
    box.setText("abc");
    EXPECT_TRUE(box.isBlank());
    EXPECT_EQ(box.getWidth(), 0);
    EXPECT_EQ(box.getHeight(), 0);
    EXPECT_TRUE(box.getOutline().empty());
    box.paint(&area);
    EXPECT_TRUE(area.calls.empty());
    box.setSize(50, 20);
    box.setPos(30, 40);
    box.setBackground(0x00FF00);
    box.paint(&area);
    ASSERT_EQ(area.calls.size(), 1u);
    EXPECT_EQ(std::vector<int>({area.calls[0].x1, area.calls[0].y1, area.calls[0].x2, area.calls[0].y2}),
              std::vector<int>({30, 40, 79, 59}));
    EXPECT_EQ(box.getOutline(), (std::vector<int>{30, 40, 79, 59}));
}

TEST_F(TextBoxImpl2Test, OutlineFollowsTurnedText) {
    for (double angle : {0.0, 5.0, 85.0, 90.0}) {
        TextBoxImpl2 box(&area);
        sevenLetters(box);
        box.setFontAngle(angle);
        box.setAnchor(0, 0, 7);
        EXPECT_EQ(box.getOutline().size(), 4u) << angle;
    }
    TextBoxImpl2 box(&area);
    sevenLetters(box);
    box.setFontAngle(45);
    box.setMargin(2);
    box.setAnchor(0, 0, 7);
    box.setPos(100, 50);
    const std::vector<int> outline = box.getOutline();
    ASSERT_EQ(outline.size(), 8u);
    // Turned text 35 x 35 in a 39 x 39 box at (100, 50); corners worked out
    // independently from the margins, the angle and the text size.
    EXPECT_EQ(outline, (std::vector<int>{99, 77, 127, 49, 140, 62, 112, 90}));
    EXPECT_STREQ(box.getImageCoor(1, 2), "shape=\"poly\" coords=\"100,79,128,51,141,64,113,92\"");
}

TEST_F(TextBoxImpl2Test, LayoutIsCachedUntilOwnTextSettingsChange) {
    TextBoxImpl2 style(&area);
    style.setFontSize(10);
    StyledBox box(&area, &style);
    box.setText("aaaa bbbb cccc");
    box.setFontStyle("fake");
    box.setMargin(1);
    box.setTruncate(52, 2);  // 50 for the text
    EXPECT_EQ(box.getWidth(), 1 + 48 + 1);
    EXPECT_EQ(box.getHeight(), 1 + 22 + 1);
    style.setFontSize(20);  // the parent's change keeps the cached layout
    EXPECT_EQ(box.getWidth(), 50);
    box.setText("ab");
    EXPECT_EQ(box.getWidth(), 1 + 24 + 1);  // 20 points: advance 12
    box.setTruncate(200, 2);
    box.setWidth(100);
    EXPECT_EQ(box.getMaxWidth(), 100);
    EXPECT_EQ(box.getMaxLines(), INT_MAX);
    box.setWidth(0);
    EXPECT_EQ(box.getMaxWidth(), INT_MAX);  // unset: inherited
    // Limits are stored as given, but no line at all would lose the text:
    // it is laid out on one.
    box.setTruncate(100, 0);
    EXPECT_EQ(box.getMaxLines(), 0);
    EXPECT_EQ(box.getWidth(), 1 + 24 + 1);
    EXPECT_EQ(box.getHeight(), 1 + 20 + 1);  // one line of 20 points
    box.setTruncate(-5, 1);  // 1 pixel for the text: its first letter stays
    EXPECT_EQ(box.getWidth(), 1 + 12 + 1);
}

TEST_F(TextBoxImpl2Test, CopiesSettingsAndSurfaceButNotTheLayout) {
    TextBoxImpl2 box(&area);
    sevenLetters(box);
    box.setRoundedCorners(4);
    box.setAlignment(7);
    ASSERT_NE(box.getLayout(), nullptr);
    TextBoxImpl2 copy(box);
    EXPECT_EQ(copy.getWidth(), 49);
    EXPECT_NE(copy.getLayout(), box.getLayout());
    EXPECT_EQ(copy.getAlignment(), 7);
    EXPECT_EQ(copy.radius(2), 4);
    TextBox* made = TextBoxImpl2::createTextBox(&area);
    made->setText("abc");
    EXPECT_EQ(made->getFontHeight(), 8);
    EXPECT_EQ(made->getWidth(), 3 * 5 + 3 + 2);  // 8 points: advance 5, margins left 3, right 2
    made->destroy();
}

}  // namespace
}  // namespace pv
