// Chart decoration and chart-level objects: frame and shadow settings,
// titles on every side, free texts, lines, tables, formats, extra fields,
// and hostile texts and numbers.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/tests/ProbeChart.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBox.h"
#include "chartlib/text/VxMLTable.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv::test {
namespace {

using pv::testing::kFontPathSet;

// The bytes are copied into a vector, so a picture can still be compared after its chart is gone.
// A null result becomes an empty vector, which callers test for.
std::vector<uint8_t> bmp(BaseChart& chart) {
    const unsigned char* data = nullptr;
    int length = 0;
    chart.makeChart2(kBMP, data, length);
    return data ? std::vector<uint8_t>(data, data + length) : std::vector<uint8_t>{};
}

// Bounding box of the pixels that are not the given background.
struct Ink {
    // The box starts inside out, so the first ink pixel sets all four edges through min and max.
    // If no pixel differs from the background it stays that way, and width() is then negative.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    // Both edges are inclusive: columns 10 to 12 make a width of 3.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Ink inkOf(DrawArea* image, uint32_t background = 0xFFFFFF) {
    // Pixels are resolved before the first getPixel, an order the other pixel-reading tests keep
    // too. The comparison below masks off the top byte, so only the colour decides what counts as
    // ink.
    image->resolvePixels();
    Ink ink;
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x)
            if ((image->getPixel(x, y) & 0xFFFFFF) != background) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST(ChartFrameSettings, RoundedFrameAndDropShadowDefaults) {
    auto chart = newProbe();
    chart->setRoundedFrame();
    EXPECT_EQ(chart->frameExtColor, 0xFFFFFFu);
    for (int r : chart->cornerRadius) EXPECT_EQ(r, 10);
    // Radii left out follow the first one, but an explicit 0 is kept. That is why only the second
    // corner turns square here.
    chart->setRoundedFrame(0xFFFFFF, 10, 0);
    const int expected[4] = {10, 0, 10, 10};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->cornerRadius[i], expected[i]);

    // With a single offset given, y takes the value of x and the blur falls back to 5.
    chart->setDropShadow(0xAAAAAA, 8);
    EXPECT_EQ(chart->shadowColor, 0xAAAAAAu);
    EXPECT_EQ(chart->shadowOffsetX, 8);
    EXPECT_EQ(chart->shadowOffsetY, 8);
    EXPECT_EQ(chart->shadowBlur, 5);
    // Zero is a real offset and not the mark for a missing argument, so y must stay 0 instead of
    // following x to 3.
    chart->setDropShadow(0x123456, 3, 0, 1);
    EXPECT_EQ(chart->shadowOffsetY, 0);
}

TEST(ChartFrameSettings, MetalBackgroundIsRecordedOnlyWithoutVectorOutput) {
    auto raster = newProbe();
    raster->setBackground(0xFF800000u + 0x12345);
    // The mark is held as a signed int, with -1 for no metal background, so the expected colour is
    // cast the same way.
    EXPECT_EQ(raster->metalBgColor, static_cast<int>(0xFF800000u + 0x12345));
    // A plain colour clears the mark left by the call before. It also becomes palette entry 0,
    // which the last part of this test reads back.
    raster->setBackground(0x00FF00);
    EXPECT_EQ(raster->metalBgColor, -1);
    auto vector = newProbe();
    // Vector output is switched on before the background is set, since the setter looks at that
    // state when it decides whether to record the metal colour.
    vector->enableVectorOutput();
    vector->setBackground(0xFF800000u + 0x12345);
    EXPECT_EQ(vector->metalBgColor, -1);
    // The palette background itself leaves palette entry 0 and the metal mark alone.
    raster->setBackground(0xFFFF0000u, 0x000000, 1);
    // 0xFFFF0000 refers to palette entry 0. Storing it there would make the entry refer to itself,
    // so the green set earlier must still come back.
    EXPECT_EQ(raster->getColor(0xFFFF0000u), 0x00FF00u);
    EXPECT_EQ(raster->raisedEffect, 1);
}

TEST(ChartTitles, TopTitleSpansTheWidthInBoldTwelvePoint) {
    ASSERT_TRUE(kFontPathSet);
    auto chart = newProbe();
    TextBox* title = chart->addTitle("Monthly pH");
    EXPECT_EQ(title->getFontHeight(), 12);
    EXPECT_EQ(title->getLeftX(), 0);
    EXPECT_EQ(title->getTopY(), 0);
    EXPECT_EQ(title->getWidth(), 480);
    // Linked to the image's frame: its edges and corner radii.
    ASSERT_NE(title->parentChart(), nullptr);
    // 0x206 asks for the right edge and 0x202 for the bottom edge. Both are the last pixel inside
    // the image, hence 479 and 359 for a chart of 480 by 360.
    EXPECT_EQ(title->parentChart()->getFrameMetric(0x206), 479);
    EXPECT_EQ(title->parentChart()->getFrameMetric(0x202), 359);

    // The default font is the bold face: the same picture as naming it.
    auto named = newProbe();
    named->addTitle("Monthly pH", "arialbd.ttf");
    auto regular = newProbe();
    regular->addTitle("Monthly pH", "arial.ttf");
    EXPECT_EQ(bmp(*chart), bmp(*named));
    // Without this check the comparison above would also hold if the font name made no difference
    // to the picture.
    EXPECT_NE(bmp(*chart), bmp(*regular));

    // Centred in the width: the ink's middle is the chart's middle.
    const Ink ink = inkOf(chart->makeChart3());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 240, 2);
    EXPECT_LT(ink.bottom, 30);
}

TEST(ChartTitles, EveryAlignmentPlacesItsBox) {
    ASSERT_TRUE(kFontPathSet);
    // Alignments 1 to 3 span the bottom, 4 and 6 are upright at the left and right, 5 floats in
    // the middle, and 7 to 9 span the top. Code 0 falls back to the top as well. Only the centred
    // title is not linked to the frame, as it touches no edge.
    const struct {
        int alignment;
        double angle;
        bool linked;
    } cases[] = {{1, 0, true}, {2, 0, true}, {3, 0, true}, {4, 90, true}, {5, 0, false},
                 {6, 90, true}, {7, 0, true}, {8, 0, true}, {9, 0, true}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        auto chart = newProbe();
        TextBox* title = chart->addTitle2(c.alignment, "Side", nullptr, 12);
        EXPECT_EQ(title->getFontAngle(), c.angle);
        EXPECT_EQ(title->parentChart() != nullptr, c.linked);
        switch (c.alignment) {
            case 1: case 2: case 3:
                EXPECT_EQ(title->getWidth(), 480);
                // Top plus height gives the first row below the box, so a box flush with the
                // bottom ends at 360 and not at 359.
                EXPECT_EQ(title->getTopY() + title->getHeight(), 360);
                break;
            case 4:
                EXPECT_EQ(title->getLeftX(), 0);
                EXPECT_EQ(title->getHeight(), 360);
                break;
            case 6:
                EXPECT_EQ(title->getLeftX() + title->getWidth(), 480);
                EXPECT_EQ(title->getHeight(), 360);
                break;
            case 5:
                // The box has whole-pixel edges, so an odd width or height puts its middle half a
                // pixel off. The tolerance of 1 allows for that.
                EXPECT_NEAR(title->getLeftX() + title->getWidth() / 2.0, 240, 1);
                EXPECT_NEAR(title->getTopY() + title->getHeight() / 2.0, 180, 1);
                break;
            default:
                EXPECT_EQ(title->getTopY(), 0);
                EXPECT_EQ(title->getWidth(), 480);
        }
    }
}

TEST(ChartTitles, TitlesMeetTheRoundedFrameWhateverPlotAreaTheChartReports) {
    ASSERT_TRUE(kFontPathSet);
    // A chart type that reports a plot area under the edge codes (as the XY
    // chart does) must not change how titles take the frame's corners: the
    // picture is the plain chart's, with and without a drop shadow.
    for (bool shadow : {false, true}) {
        SCOPED_TRACE(shadow);
        // Indexed by the plotArea flag: 0 holds the plain chart's picture and 1 that of the chart
        // reporting a plot area.
        std::vector<uint8_t> pictures[2];
        for (bool plotArea : {false, true}) {
            auto chart = newProbe();
            chart->setSize(200, 120);
            chart->hasPlotArea = plotArea;
            // The plot area lies well inside the 200 by 120 chart. If titles took their edges from
            // it instead of from the frame, the two pictures would differ.
            chart->plotLeft = 60, chart->plotTop = 45, chart->plotRight = 140, chart->plotBottom = 75;
            chart->setRoundedFrame(0xC0C0C0, 12);
            if (shadow) chart->setDropShadow();
            chart->addTitle("Title", "", 14, 0xFFFFFF, 0x2040C0, 0xFF0000);
            chart->addTitle2(2, "Bottom", "", 14, 0xFFFFFF, 0x2040C0, 0xFF0000);
            chart->addTitle2(4, "Left", "", 9, 0x000000, 0xDDDDDD, 0xFF0000);
            pictures[plotArea] = bmp(*chart);
        }
        // Two failed renders would compare equal, so the first picture must hold bytes before
        // equality means anything.
        EXPECT_FALSE(pictures[0].empty());
        EXPECT_TRUE(pictures[0] == pictures[1]);
    }
}

TEST(ChartTitles, SideTitlesRunUpright) {
    ASSERT_TRUE(kFontPathSet);
    for (int side : {4, 6}) {
        auto chart = newProbe();
        chart->addTitle2(side, "Sea water pH at the mooring");
        const Ink ink = inkOf(chart->makeChart3());
        // Upright text is far taller than wide. Text drawn across the chart would have the
        // opposite proportions and fail here.
        EXPECT_GT(ink.height(), 3 * ink.width()) << side;
        if (side == 4) {
            EXPECT_LT(ink.right, 30);
        } else {
            EXPECT_GT(ink.left, 450);
        }
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 180, 3) << side;
    }
}

TEST(ChartObjects, TextsLinesAndTablesAreOwnedAndPaintedByTheChart) {
    ASSERT_TRUE(kFontPathSet);
    auto chart = newProbe();
    // Alignment 7 makes (100, 50) the top-left corner of the box, so the ink checks at the end can
    // use those numbers directly as lower limits.
    TextBox* text = chart->addText(100, 50, "note", "", 9, 0x0000FF, 7, 0, false);
    EXPECT_EQ(text->getZOrder(), 0xFFFF);
    EXPECT_EQ(text->getLeftX(), 100);
    EXPECT_EQ(text->getTopY(), 50);
    Line* line = chart->addLine(10, 300, 470, 300, 0xFF0000, 3);
    EXPECT_EQ(line->getZOrder(), 0xFFFF);
    // After the position and the alignment come columns and then rows: 2 columns by 3 rows.
    VxMLTable* table = chart->addTable(400, 100, 5, 2, 3);
    EXPECT_EQ(table->getColCount(), 2);
    EXPECT_EQ(table->getRowCount(), 3);
    table->setText(0, 0, "a");
    EXPECT_EQ(chart->drawObjs.size(), 3u);

    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    // Row 300 is the middle of a line three pixels wide, and column 240 is far from both ends, so
    // the colour must be pure red with no blending from the edges.
    EXPECT_EQ(image->getPixel(240, 300), 0xFF0000u);
    // Only a window around the text is searched, as the line and the table leave ink on the same
    // image. It starts five pixels left of and above the anchor, so text spilling past its box is
    // caught.
    const Ink textInk = [&] {
        Ink ink;
        for (int y = 45; y < 70; ++y)
            for (int x = 95; x < 140; ++x)
                if (image->getPixel(x, y) != 0xFFFFFF) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }();
    EXPECT_GE(textInk.left, 100);
    EXPECT_GE(textInk.top, 50);
}

TEST(ChartFormats, FormatValueTakesAFormatOrATemplate) {
    auto chart = newProbe();
    // A string without a field is taken as the number format itself, so "2" gives what "{value|2}"
    // gives. A field with an unknown name stays in the text as written.
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"{value|2} kg", 3.14159, "3.14 kg"},
        {"2", 3.14159, "3.14"},
        {"{value|0}", 2.6, "3"},
        {"pH {value|1} / {value|3}", 8.0715, "pH 8.1 / 8.072"},
        {"{other} {value|1}", 1.26, "{other} 1.3"},
    };
    for (const auto& c : cases) EXPECT_STREQ(chart->formatValue(c.value, c.format), c.expected) << c.format;
    chart->setNumberFormat(',', '.', '-');
    EXPECT_STREQ(chart->formatValue(1234567.5, "{value|1}"), "1,234,567.5");
}

TEST(ChartExtraFields, ColumnsAreNumberedInTheOrderAdded) {
    auto chart = newProbe();
    const char* names[] = {"north", nullptr, "south"};
    const double depths[] = {5.5, 10, 20.26};
    const char* units[] = {"m", "dbar"};
    // These three calls fix the column numbers: names are 0, depths are 1 and units are 2. Text
    // and number columns share one count, and columns may differ in length.
    chart->addExtraField(names, 3);
    chart->addExtraField2(depths, 3);
    chart->addExtraField(units, 2);
    // The dsField form picks the row by data set, so {dsField2} with data set 1 reads units[1],
    // "dbar". The dsdiField form adds the data set to the column number: 1 + 1 is column 2, and
    // item 0 gives "m". A null name or a row past the end gives empty text, while an unknown
    // column leaves the field as written.
    const struct {
        const char* text;
        int dataSet, item;
        const char* expected;
    } cases[] = {
        {"{field1|1}", 0, 2, "20.3"},
        {"{field0}-{field2}", 0, 1, "-dbar"},
        {"{dsField2}", 1, 0, "dbar"},
        {"{dsdiField1}", 1, 0, "m"},  // column 2, item 0
        {"{field0}", 0, 7, ""},       // outside the column: nothing
        {"{field9}", 0, 0, "{field9}"},
    };
    for (const auto& c : cases) {
        TemplateExpander expander(c.text, TemplateExpander::kNoEscape);
        // Each call hands out the next field name until none is left, and the chart supplies its
        // value. Expansion comes after the loop, when the fields have been looked up.
        while (const char* name = expander.setEscapeMode())
            chart->lookupTemplateField(expander, chart->getFormatSettings(), c.dataSet, c.item, name);
        EXPECT_EQ(expander.expandTemplate(chart->getFormatSettings()), c.expected) << c.text;
    }
}

TEST(ChartBadInput, HostileTextsAndNumbersRenderWithoutFault) {
    ASSERT_TRUE(kFontPathSet);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto chart = newProbe();
    const std::string longTitle(100000, 'W');
    chart->addTitle(longTitle.c_str());
    chart->addTitle2(4, longTitle.c_str());
    chart->addTitle(nullptr, nullptr);
    chart->addText(10, 10, "nan size", nullptr, nan, 0x000000, 7, nan, false);
    chart->addText(10, 40, "inf size", "", inf, 0x000000, 7, -inf, true);
    // Coordinates at the ends of the int range make any further addition in the layout overflow
    // unless it is limited first.
    chart->addText(0x7FFFFFFF, -0x7FFFFFFF, "far away", "", 10);
    chart->addLine(-0x7FFFFFFF, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0x000000, 0x7FFFFFFF);
    // A negative column count comes with a very large row count, so neither the counts nor their
    // product may be used unchecked.
    chart->addTable(0, 0, 5, -3, 100000);
    chart->setWallpaper(nullptr);
    chart->setBgImage(nullptr, 99);
    chart->setRoundedFrame(0xFF0000, 0x7FFFFFFF, -0x7FFFFFFF, 0, 5);
    // Null arrays with counts, as a C caller may pass them.
    chart->setColorArray(nullptr, 5);
    chart->setColors(3, nullptr, 5);
    chart->setColorList(nullptr);
    chart->setMonthNames(nullptr, 12);
    chart->setWeekDayNames(nullptr, 7);
    chart->setAMPM(nullptr, nullptr);
    chart->addExtraField(nullptr, 3);
    chart->addExtraField2(nullptr, 3);
    chart->gradientColor2(nullptr, 5);
    chart->gradientColor2a(nullptr, 5);
    chart->linearGradientColor2(0, 0, 10, 10, nullptr, 3);
    chart->radialGradientColor2(5, 5, 10, 10, nullptr, 3);
    chart->patternColor(nullptr, 4, 2);
    chart->patternColor2(nullptr);
    chart->setDefaultFonts(nullptr, nullptr, nullptr, nullptr);
    chart->setFontTable(-1, nullptr);
    chart->setSearchPath(nullptr);
    // Palette entry 3 still gives a colour after the null palette calls above.
    EXPECT_EQ(chart->getColor(0xFFFF0003u), 0x808080u);
    // NaN has no fixed text here. The test only asks that the template and the bare format agree
    // on it.
    EXPECT_STREQ(chart->formatValue(nan, "{value|2}"), chart->formatValue(nan, "2"));
    EXPECT_STREQ(chart->formatValue(1.5, nullptr), "1.5");
    // The setters above only store their input; this render is what puts the stored values through
    // layout and drawing.
    EXPECT_FALSE(bmp(*chart).empty());
}

}  // namespace
}  // namespace pv::test
