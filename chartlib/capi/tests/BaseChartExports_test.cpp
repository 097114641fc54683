// The chart base driven through the C exports, on a multi chart without
// sub-charts (a plain chart frame): output in every format, chart-level
// objects placed and painted as their arguments say, palette and formats,
// and bad input that does nothing harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <stdlib.h>
#include <limits>
#include <memory>
#include <string>

namespace {

using capitest::kFont;
using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kGreen;
using capitest::kTransparent;
using capitest::kNaN;
using capitest::kInf;
using capitest::BaseChartPtr;
using capitest::pixelsOf;

// Creates a multi chart and hands it over as its base. The returned pointer is the sole owner and
// releases the chart through CBaseChart_destroy, so callers keep it alive for as long as they use
// texts, lines, surfaces or output data obtained from the chart.
BaseChartPtr makeChartFrame(int width, int height)
{
    MultiChart* m = CMultiChart_create(width, height, kWhite, kTransparent, 0);
    return BaseChartPtr(MultiChart2BaseChart(m));
}

TEST(BaseChartExports, SizeAndCast)
{
    EXPECT_EQ(MultiChart2BaseChart(nullptr), nullptr);
    BaseChartPtr c = makeChartFrame(200, 100);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CBaseChart_getWidth(c.get()), 200);
    EXPECT_EQ(CBaseChart_getHeight(c.get()), 100);
    // Width and height differ before and after the change, so swapped arguments or a stale size
    // would show.
    CBaseChart_setSize(c.get(), 300, 150);
    EXPECT_EQ(CBaseChart_getWidth(c.get()), 300);
    EXPECT_EQ(CBaseChart_getHeight(c.get()), 150);
    // The chart is drawn before its metrics are read, and a failed drawing ends the test here.
    ASSERT_NE(CBaseChart_makeChart3(c.get()), nullptr);
    const std::string metrics = CBaseChart_getChartMetrics(c.get());
    // rfind with start 0 can match only at the beginning, so this is a prefix test. The metrics
    // after the size are left open.
    EXPECT_EQ(metrics.rfind("w=300&h=150&", 0), 0u) << "[" << metrics << "]";
}

TEST(BaseChartExports, OutputFormatCodes)
{
    // The length is stored because a signature may contain zero bytes: for format 3, strlen would
    // give 0 and the comparison would check nothing.
    struct Case {
        int format;
        const char* magic;
        int magicLength;
    };
    // The table ties each format code to the first bytes of its output: the PNG signature for 0,
    // the JPEG marker for 2, the gzip header for 6. Code 99 has no format of its own and falls
    // back to PNG.
    const Case cases[] = {
        {0, "\x89PNG\r\n\x1a\n", 8}, {1, "GIF8", 4},         {2, "\xff\xd8\xff", 3},
        {3, "\x00\x00", 2},          {4, "BM", 2},           {5, "<", 1},
        {6, "\x1f\x8b", 2},          {99, "\x89PNG", 4},
    };
    for (const Case& k : cases) {
        // A fresh chart per format, so no output made earlier can be mistaken for this one.
        BaseChartPtr c = makeChartFrame(40, 30);
        const char* data = nullptr;
        int length = 0;
        // ASSERT leaves the test on failure, so the comparison below never runs on a null pointer.
        ASSERT_TRUE(CBaseChart_makeChart2(c.get(), k.format, &data, &length)) << k.format;
        // More bytes than the signature must be present. This keeps memcmp within the data and
        // rejects an output that is nothing but a header.
        ASSERT_GT(length, k.magicLength) << k.format;
        EXPECT_EQ(std::memcmp(data, k.magic, static_cast<size_t>(k.magicLength)), 0) << k.format;
    }
}

TEST(BaseChartExports, FileOutputAndNullPath)
{
    BaseChartPtr c = makeChartFrame(40, 30);
    // A null path and an empty one both count as success.
    EXPECT_TRUE(CBaseChart_makeChart(c.get(), nullptr));
    EXPECT_TRUE(CBaseChart_makeChart(c.get(), ""));
    // mkstemps replaces the six X characters in place, so the path has to be a writable array. The
    // 4 passed to it is the length of the ".png" suffix, which must stay at the end.
    char path[] = "/tmp/capi-basechart-XXXXXX.png";
    const int fd = mkstemps(path, 4);
    ASSERT_GE(fd, 0);
    // The chart writes by path while the descriptor from mkstemps is still open. The descriptor's
    // own position stays at 0, so the read below starts at the first byte. It sees the output only
    // if the existing file is written to, not replaced by a new one.
    EXPECT_TRUE(CBaseChart_makeChart(c.get(), path));
    char magic[4] = {};
    // fdopen takes over the descriptor, so fclose closes both. If it fails, magic keeps its zeros
    // and the final comparison fails.
    if (FILE* f = fdopen(fd, "rb")) {
        EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
        std::fclose(f);
    }
    // Removed before the last check; the bytes to compare are already in memory.
    std::remove(path);
    EXPECT_EQ(std::memcmp(magic, "\x89PNG", 4), 0);
}

TEST(BaseChartExports, ChartLevelObjectsPaintWhereTheirArgumentsSay)
{
    BaseChartPtr c = makeChartFrame(200, 100);
    // The objects use separate colours, red and blue for the title and green for the line, so
    // counting one colour in a rectangle tells whose pixels they are.
    TextBox* title = CBaseChart_addTitle(c.get(), "Title", kFont, 14, kBlue, kRed, kRed);
    ASSERT_NE(title, nullptr);
    Line* line = CBaseChart_addLine(c.get(), 10, 80, 190, 80, kGreen, 3);  // x1, y1, x2, y2
    ASSERT_NE(line, nullptr);
    TextBox* text = CBaseChart_addText(c.get(), 150, 60, "x", kFont, 10, kBlue, 7, 0, false);
    ASSERT_NE(text, nullptr);
    // Columns and rows differ, so the two getters would reveal swapped counts.
    VxMLTable* table = CBaseChart_addTable(c.get(), 5, 5, 7, 3, 2);  // 3 columns, 2 rows
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CVxMLTable_getColCount(table), 3);
    EXPECT_EQ(CVxMLTable_getRowCount(table), 2);

    // Everything is added before this call, which lays out the chart and paints it on the returned
    // surface.
    DrawArea* d = CBaseChart_makeChart3(c.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CDrawArea_getWidth(d), 200);
    // The title sits at the top in its red box with blue text.
    EXPECT_GT(pixelsOf(d, kRed, 0, 0, 199, 25), 200);
    // The threshold is low because the exact number of text pixels depends on how the glyphs are
    // rendered.
    EXPECT_GT(pixelsOf(d, kBlue, 0, 0, 199, 25), 10);
    // No red from row 40 down: the title box must not spread over the chart.
    EXPECT_EQ(pixelsOf(d, kRed, 0, 40, 199, 99), 0);
    // A width of 3 centred on row 80 covers rows 79 to 81. The mask drops the top byte, so only
    // the colour channels are compared.
    for (int y : {79, 80, 81}) EXPECT_EQ(CDrawArea_getPixel(d, 100, y) & 0xFFFFFF, kGreen) << y;
    // Together with the rows above, this shows the line is horizontal: with x and y swapped it
    // would run down through the upper part.
    EXPECT_EQ(pixelsOf(d, kGreen, 0, 0, 199, 75), 0);
    // The text's top-left corner (alignment 7) is at (150, 60).
    EXPECT_GT(pixelsOf(d, kBlue, 150, 60, 170, 80), 0);
    // This area lies left of the text's corner. It would catch blue pixels if (150, 60) were taken
    // as the right-hand end of the text.
    EXPECT_EQ(pixelsOf(d, kBlue, 100, 30, 148, 78), 0);
    // The getter gives the very surface that was drawn, not a copy.
    EXPECT_EQ(CBaseChart_getDrawArea(c.get()), d);
}

TEST(BaseChartExports, PaletteAndColours)
{
    BaseChartPtr c = makeChartFrame(40, 30);
    const int palette[] = {0x123456, 0x654321};
    // Two colours starting at entry 8 fill entries 8 and 9.
    CBaseChart_setColors(c.get(), 8, palette, 2);  // entry, then the colours
    // A palette colour has 0xFFFF in its upper half and the entry in its lower half, so 0xFFFF0008
    // means entry 8. The cast is needed because the literal doesn't fit in a signed int.
    EXPECT_EQ(CBaseChart_getColor(c.get(), static_cast<int>(0xFFFF0008u)), 0x123456);
    EXPECT_EQ(CBaseChart_getColor(c.get(), static_cast<int>(0xFFFF0009u)), 0x654321);
    EXPECT_EQ(CBaseChart_getColor(c.get(), 0x00ABCDEF), 0x00ABCDEF) << "a plain colour is itself";
    // Half brightness: each channel times 512/1024, rounded down.
    EXPECT_EQ(CBaseChart_halfColor(c.get(), 0xFF8040), 0x7F4020);
    // A factor of 1.0 must return the colour exactly, with no rounding loss in a channel.
    EXPECT_EQ(CBaseChart_adjustBrightness(c.get(), 0x804020, 1.0), 0x804020);
    // Dynamic colours are codes of the chart's surface.
    EXPECT_EQ(static_cast<unsigned>(CBaseChart_gradientColor(c.get(), 0, 0, 10, 0, kRed, kBlue)) >> 16, 0xFFFEu);
    // The code is negative as an int, so it is cast to unsigned before the shift; otherwise the
    // sign would fill the upper bits and the comparison would fail. The lower half is left
    // unchecked.
    EXPECT_EQ(static_cast<unsigned>(CBaseChart_linearGradientColor(c.get(), 0, 0, 10, 0, kRed, kBlue, false)) >> 16,
              0xFFFEu);
    EXPECT_EQ(static_cast<unsigned>(CBaseChart_radialGradientColor(c.get(), 5, 5, 5, 5, kRed, kBlue, true)) >> 16,
              0xFFFEu);
    // The array alternates position and colour, from 0 to 256. The length 4 passed below counts
    // integers, not stops.
    const int stops[] = {0, kRed, 256, kBlue};
    EXPECT_EQ(static_cast<unsigned>(CBaseChart_gradientColor2(c.get(), stops, 4, 90, 1, 0, 0)) >> 16, 0xFFFEu);
    EXPECT_EQ(static_cast<unsigned>(CBaseChart_gradientColor2a(c.get(), stops, 90, 1, 0, 0)) >> 16, 0xFFFEu);
}

TEST(BaseChartExports, FormatsFollowTheChartsSettings)
{
    BaseChartPtr c = makeChartFrame(40, 30);
    // With the default settings there is no thousands separator, and two decimals pad 1234.5 to
    // "1234.50".
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), 1234.5, "{value|2}"), "1234.50");
    // The order is thousands separator, decimal point, negative sign.
    CBaseChart_setNumberFormat(c.get(), ',', '.', '-');
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), -1234.5, "{value|2}"), "-1,234.50");
    // Separator and point trade places and the sign becomes a star, so each of the three
    // characters can be told apart in the result.
    CBaseChart_setNumberFormat(c.get(), '.', ',', '*');
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), -1234.5, "{value|2}"), "*1.234,50");

    // 2010-11-01 as chart time (Python: (datetime(2010, 11, 1) - datetime(1, 1, 1)).total_seconds()).
    const double nov1st = 63424166400;
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), nov1st, "{value|mmm d}"), "Nov 1");
    // The names run from January, so November takes the eleventh entry, "xi".
    const char* const months[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};
    CBaseChart_setMonthNames(c.get(), months, 12);
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), nov1st, "{value|mmm}"), "xi");
    // 2010-11-01 was a Monday.
    const char* const days[] = {"su", "mo", "tu", "we", "th", "fr", "sa"};
    // The names run from Sunday, so a Monday takes the second entry, "mo".
    CBaseChart_setWeekDayNames(c.get(), days, 7);
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), nov1st, "{value|w}"), "mo");
    CBaseChart_setAMPM(c.get(), "morning", "evening");
    // 13 * 3600 = 46800 seconds after midnight is 13:00, which falls in the second half of the day
    // and takes the second name.
    EXPECT_STREQ(CBaseChart_formatValue(c.get(), nov1st + 13 * 3600, "{value|a}"), "evening");
}

// Each export gets a null chart. Setters must simply return; getters must give 0, null or false,
// which a caller in C can test without handling exceptions.
TEST(BaseChartExports, NullChartGivesNeutralResults)
{
    BaseChart* c = nullptr;
    CBaseChart_destroy(c);
    CBaseChart_enableVectorOutput(c);
    CBaseChart_setSize(c, 1, 1);
    EXPECT_EQ(CBaseChart_getWidth(c), 0);
    EXPECT_EQ(CBaseChart_getHeight(c), 0);
    CBaseChart_setBackground(c, 0, 0, 0);
    CBaseChart_setBorder(c, 0);
    CBaseChart_setRoundedFrame(c, 0, 1, 1, 1, 1);
    CBaseChart_setWallpaper(c, "x");
    CBaseChart_setBgImage(c, "x", 5);
    CBaseChart_setDropShadow(c, 0, 1, 1, 1);
    CBaseChart_setTransparentColor(c, 0);
    CBaseChart_setAntiAlias(c, true, 1);
    CBaseChart_setSearchPath(c, "x");
    EXPECT_EQ(CBaseChart_addTitle(c, "t", nullptr, 8, 0, 0, 0), nullptr);
    EXPECT_EQ(CBaseChart_addTitle2(c, 8, "t", nullptr, 8, 0, 0, 0), nullptr);
    EXPECT_EQ(CBaseChart_addLegend(c, 0, 0, true, "", 8), nullptr);
    EXPECT_EQ(CBaseChart_addLegend2(c, 0, 0, 1, "", 8), nullptr);
    EXPECT_EQ(CBaseChart_getLegend(c), nullptr);
    EXPECT_EQ(CBaseChart_getDrawArea(c), nullptr);
    EXPECT_EQ(CBaseChart_addText(c, 0, 0, "t", nullptr, 8, 0, 7, 0, false), nullptr);
    EXPECT_EQ(CBaseChart_addLine(c, 0, 0, 1, 1, 0, 1), nullptr);
    EXPECT_EQ(CBaseChart_addTable(c, 0, 0, 7, 1, 1), nullptr);
    CBaseChart_addExtraField2(c, nullptr, 0);
    CBaseChart_addExtraField(c, nullptr, 0);
    CBaseChart_setColors(c, 0, nullptr, 0);
    EXPECT_EQ(CBaseChart_getColor(c, 0), 0);
    EXPECT_EQ(CBaseChart_halfColor(c, 0), 0);
    EXPECT_EQ(CBaseChart_adjustBrightness(c, 0, 1), 0);
    EXPECT_EQ(CBaseChart_dashLineColor(c, 0, 0), 0);
    EXPECT_EQ(CBaseChart_patternColor2(c, "x", 0, 0), 0);
    EXPECT_EQ(CBaseChart_patternColor(c, nullptr, 0, 1, 0, 0), 0);
    EXPECT_EQ(CBaseChart_gradientColor(c, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(CBaseChart_gradientColor2(c, nullptr, 0, 0, 1, 0, 0), 0);
    EXPECT_EQ(CBaseChart_gradientColor2a(c, nullptr, 0, 1, 0, 0), 0);
    EXPECT_EQ(CBaseChart_linearGradientColor2(c, 0, 0, 1, 1, nullptr, 0, false), 0);
    EXPECT_EQ(CBaseChart_linearGradientColor(c, 0, 0, 1, 1, 0, 0, false), 0);
    EXPECT_EQ(CBaseChart_radialGradientColor2(c, 0, 0, 1, 1, nullptr, 0, false), 0);
    EXPECT_EQ(CBaseChart_radialGradientColor(c, 0, 0, 1, 1, 0, 0, false), 0);
    CBaseChart_setDefaultFonts(c, "a", "b", "c", "d");
    CBaseChart_setFontTable(c, 0, "a");
    CBaseChart_setNumberFormat(c, ',', '.', '-');
    CBaseChart_setMonthNames(c, nullptr, 0);
    CBaseChart_setWeekDayNames(c, nullptr, 0);
    CBaseChart_setAMPM(c, "a", "p");
    EXPECT_EQ(CBaseChart_formatValue(c, 1, "{value}"), nullptr);
    EXPECT_EQ(CBaseChart_layoutLegend(c), nullptr);
    CBaseChart_layout(c);
    EXPECT_EQ(CBaseChart_makeChart3(c), nullptr);
    // The outputs start non-null and non-zero, so the checks after the call prove they were
    // cleared and not just left alone.
    const char* data = "x";
    int length = 5;
    EXPECT_FALSE(CBaseChart_makeChart2(c, 0, &data, &length));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    // A null chart has nothing to write, so even a usable path must report failure.
    EXPECT_FALSE(CBaseChart_makeChart(c, "/tmp/never-written.png"));
    EXPECT_EQ(CBaseChart_getHTMLImageMap(c, "", "", "", 0, 0), nullptr);
    EXPECT_EQ(CBaseChart_getChartMetrics(c), nullptr);
    CMultiChart_addChart(nullptr, 0, 0, nullptr);
    CMultiChart_setMainChart(nullptr, nullptr);
}

TEST(BaseChartExports, BadArraysAndWildValues)
{
    // Four integers and three doubles give 12 rounds, each on its own chart. Where a result isn't
    // compared, the round passes if the call returns.
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        for (double f : {kNaN, kInf, -kInf}) {
            BaseChartPtr c = makeChartFrame(60, 40);
            BaseChart* b = c.get();
            CBaseChart_setColors(b, v, nullptr, 4);
            // The address of v serves as an array of one colour. The count is negative or exactly
            // 1, so the test never asks for more than that one value.
            CBaseChart_setColors(b, 8, reinterpret_cast<const int*>(&v), v < 0 ? v : 1);
            CBaseChart_addExtraField2(b, nullptr, 3);
            CBaseChart_addExtraField(b, nullptr, 3);
            CBaseChart_setMonthNames(b, nullptr, 12);
            CBaseChart_setWeekDayNames(b, nullptr, 7);
            const char* const one[] = {nullptr};
            // One null name where twelve months are expected: both a short list and a null entry
            // have to be coped with.
            CBaseChart_setMonthNames(b, one, 1);
            CBaseChart_addExtraField(b, one, 1);
            // A null array gives colour 0 even though its size claims otherwise, the same result
            // as for a null chart.
            EXPECT_EQ(CBaseChart_patternColor(b, nullptr, 2, 1, 0, 0), 0);
            EXPECT_EQ(CBaseChart_gradientColor2(b, nullptr, 2, f, f, v, v), 0);
            EXPECT_EQ(CBaseChart_linearGradientColor2(b, v, v, v, v, nullptr, 2, true), 0);
            EXPECT_EQ(CBaseChart_radialGradientColor2(b, v, v, v, v, nullptr, 2, true), 0);
            CBaseChart_adjustBrightness(b, v, f);
            CBaseChart_setBackground(b, kRed, kBlue, v);
            CBaseChart_setRoundedFrame(b, kRed, v, v, v, v);
            // INT_MAX is swapped for 50 in the last argument only; the offsets still take the
            // extreme value.
            CBaseChart_setDropShadow(b, kRed, v, v, v == INT_MAX ? 50 : v);
            CBaseChart_addTitle(b, "<*font=none*>t", nullptr, f, 0, 0, 0);
            CBaseChart_addTitle2(b, v, nullptr, nullptr, 8, 0, 0, 0);
            CBaseChart_addText(b, v, v, nullptr, nullptr, f, 0, v, f, true);
            // ~v pairs opposite extremes: for INT_MIN it is INT_MAX, so the line's horizontal
            // extent doesn't fit in an int. The width is held to 100 where v is INT_MAX.
            CBaseChart_addLine(b, v, v, ~v, 5, kRed, v == INT_MAX ? 100 : v);
            CBaseChart_addTable(b, v, v, v, v, v);
            CBaseChart_formatValue(b, f, nullptr);
            CBaseChart_formatValue(b, f, "{value|yyyy-mm-dd}");
            // Zero characters are passed for the separator, the point and the sign, after the
            // values above were formatted.
            CBaseChart_setNumberFormat(b, 0, 0, 0);
            const char* data = nullptr;
            int length = 0;
            // Here v is the format code, so drawing runs with the objects and settings above in
            // place and with both known and unknown codes.
            CBaseChart_makeChart2(b, v, &data, &length);
            CBaseChart_getHTMLImageMap(b, nullptr, nullptr, nullptr, v, v);
        }
    }
    // A chart too large for memory fails its output instead of crashing.
    BaseChartPtr huge = makeChartFrame(INT_MAX, INT_MAX);
    const char* data = nullptr;
    int length = 0;
    // INT_MAX by INT_MAX is about 4.6e18 pixels. The size is accepted at creation, and the failure
    // is reported only when the output is made.
    EXPECT_FALSE(CBaseChart_makeChart2(huge.get(), 0, &data, &length));
    BaseChartPtr negative = makeChartFrame(-5, INT_MIN);
    // For negative sizes the outcome is left open: the call has to return, but its result isn't
    // checked.
    CBaseChart_makeChart2(negative.get(), 0, &data, &length);
}

}  // namespace
