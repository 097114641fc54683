// Bad input to the utility exports: null objects, null arrays with counts,
// negative and huge counts, NaN and infinities. Nothing may crash (the suite
// runs under the address and undefined-behaviour sanitizers), and the
// results are the neutral ones.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using capitest::kNaN;
using capitest::kInf;
using capitest::kNoValue;

// Feeds bad input to the utility, chart and surface exports and checks that they give their
// neutral results: null for objects, 0 for numbers, false for success flags and -1 for an index.
// Out parameters are often preset to a junk pointer or count, so a neutral value afterwards shows
// that the export wrote it. Later tests use live objects, pass them null arrays, wrong counts and
// non-finite numbers, and then check that the object still works or holds its old content. Calls
// with no expectation are there to be run under the sanitizers.
TEST(ExportBadInput, NullObjectsGiveNeutralResults)
{
    const double* data = reinterpret_cast<const double*>(1);
    int count = 7;
    EXPECT_EQ(CArrayMath_add2(nullptr, 1), nullptr);
    EXPECT_EQ(CArrayMath_movAvg(nullptr, 3), nullptr);
    EXPECT_EQ(CArrayMath_lowess(nullptr, 0.5, 1), nullptr);
    EXPECT_EQ(CArrayMath_max(nullptr), 0);
    EXPECT_EQ(CArrayMath_maxIndex(nullptr), -1);
    CArrayMath_result(nullptr, &data, &count);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0);
    double* out = reinterpret_cast<double*>(1);
    CArrayMath_aggregate(nullptr, nullptr, 5, 0, 0, &out, &count);
    EXPECT_EQ(out, nullptr);
    CArrayMath_destroy(nullptr);

    EXPECT_EQ(CRanTable_selectDate(nullptr, 0, 0, 1), 0);
    CRanTable_setCol(nullptr, 0, 0, 1);
    CRanTable_setCol2(nullptr, 0, 0, 0, 1, 0, 1);
    CRanTable_setDateCol(nullptr, 0, 0, 1, true);
    CRanTable_setHLOCCols(nullptr, 0, 0, 0, 1, 0, 1);
    CRanTable_getCol(nullptr, 0, &data, &count);
    EXPECT_EQ(count, 0);
    CRanTable_destroy(nullptr);
    CFinanceSimulator_getCloseData(nullptr, &data, &count);
    EXPECT_EQ(count, 0);
    CFinanceSimulator_destroy(nullptr);

    EXPECT_EQ(CImageMapHandler_getHotSpot(nullptr, 1, 1), 0);
    EXPECT_EQ(CImageMapHandler_getKey(nullptr, 0), nullptr);
    EXPECT_EQ(CImageMapHandler_getValue(nullptr, "path"), nullptr);
    EXPECT_EQ(CImageMapHandler_getValue2(nullptr, 0), nullptr);
    CImageMapHandler_destroy(nullptr);

    CViewPortManager_setChartMetrics(nullptr, "vl=1");
    CViewPortManager_setViewPortLeft(nullptr, 0.5);
    CViewPortManager_validateViewPort(nullptr);
    CViewPortManager_startDrag(nullptr);
    EXPECT_FALSE(CViewPortManager_zoomAt(nullptr, 2, 1, 1, 2));
    EXPECT_FALSE(CViewPortManager_zoomTo(nullptr, 2, 1, 1, 2, 2));
    EXPECT_FALSE(CViewPortManager_dragTo(nullptr, 2, 1, 1));
    EXPECT_FALSE(CViewPortManager_canZoomIn(nullptr, 2));
    EXPECT_EQ(CViewPortManager_getViewPortWidth(nullptr), 0);
    EXPECT_EQ(CViewPortManager_getPlotAreaWidth(nullptr), 0);
    CViewPortManager_destroy(nullptr);
}

TEST(ExportBadInput, StaticFunctions)
{
    CChart_putBootLog(nullptr);
    CChart_getBootLog(nullptr);
    // Preset to something that is neither null nor 0, so the checks below prove that a null name
    // clears both.
    const char* data = "x";
    int length = 5;
    CChart_getCache(nullptr, &data, &length);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    // An unknown entry with no out parameters at all: there is nothing to find and nowhere to
    // report it.
    CChart_getCache("no such entry", nullptr, nullptr);
    CChart_deRefCache(nullptr, INT_MIN);
    EXPECT_NE(CChart_listCache(), nullptr);
    // The mask picks bits 16 to 27, the ones in which a margin would show.
    EXPECT_EQ(CChart_encodeFilter(1, 3, kNaN) & 0x0FFF0000, 0) << "a NaN margin counts as 0";
    // Converting NaN, an infinity or 1e300 to an integer is undefined in C++, so the export has to
    // deal with such a time before it splits it into a date.
    CChart_getChartYMD(kNaN);
    CChart_getChartYMD(-kInf);
    CChart_getChartYMD(1e300);
    // The same value goes into every integer argument, so products and sums of the extremes come
    // up together.
    for (int v : {INT_MIN, -1, INT_MAX}) {
        CChart_metalColor(v, v);
        CChart_glassEffect(v, v, v);
        CChart_softLighting(v, v);
        CChart_cylinderEffect(v, kNaN, kInf, -kInf, v);
        CChart_chartTime(v, v, v, v, v, v);
        CChart_chartTime2(v);
    }
    CChart_barLighting(kNaN, -kInf);
    CChart_setFontSearchPath(nullptr);
}

TEST(ExportBadInput, ArraysWithBadCounts)
{
    // A positive count with no data is refused, but a negative count is taken as an empty array,
    // for which null data is fine. The calls below therefore run on a real but empty object.
    EXPECT_EQ(CArrayMath_create(nullptr, 5), nullptr);
    ArrayMath* empty = CArrayMath_create(nullptr, -3);
    ASSERT_NE(empty, nullptr);
    // Six items with a NaN and both infinities among them, so the moving calculations meet them
    // inside their windows and not just at the ends.
    const double items[] = {1, kNaN, 3, kInf, -kInf, 6};
    ArrayMath* a = CArrayMath_create(items, 6);
    for (ArrayMath* m : {empty, a}) {
        // A refused call still returns the object itself, which keeps chained calls working.
        EXPECT_EQ(CArrayMath_add(m, nullptr, 4), m);
        EXPECT_EQ(CArrayMath_mul(m, items, -4), m);
        EXPECT_EQ(CArrayMath_insert(m, nullptr, INT_MAX, 0), m);
        EXPECT_EQ(CArrayMath_selectGTZ(m, nullptr, 3, 0), m);
        EXPECT_EQ(CArrayMath_movCorr(m, 3, nullptr, 9), m);
        EXPECT_EQ(CArrayMath_lowess2(m, nullptr, 9, 0.5, 2), m);
        EXPECT_EQ(CArrayMath_financeDiv(m, nullptr, 2, kNaN), m);
        // The calls share one object, so each works on whatever the earlier ones left, including
        // arrays that were trimmed to nothing or have grown. No single result is checked here.
        for (int n : {INT_MIN, -1, 0, 1, 2, 5, INT_MAX}) {
            CArrayMath_movAvg(m, n);
            CArrayMath_movMed(m, n);
            CArrayMath_movPercentile(m, n, kNaN);
            CArrayMath_movStdDev(m, n);
            CArrayMath_movMax(m, n);
            // The second array keeps its 6 items while m changes length from round to round, so
            // the two lengths can disagree.
            CArrayMath_movCorr(m, n, items, 6);
            CArrayMath_delta(m, n);
            CArrayMath_rate(m, n);
            CArrayMath_shift(m, n, kNaN);
            CArrayMath_selectRegularSpacing(m, n, n, n);
            CArrayMath_selectStartOfMonth(m, n, kNaN);
            CArrayMath_selectStartOfWeek(m, n, -kInf);
            CArrayMath_trim(m, n, n);
            // The number of items to insert is capped: INT_MAX becomes 3, as the call would
            // otherwise ask for some two thousand million items. The position still gets the full
            // INT_MAX.
            CArrayMath_insert2(m, kNaN, n > 1000 ? 3 : n, n);
            CArrayMath_lowess(m, kNaN, n);
            CArrayMath_percentile(m, kNaN);
            CArrayMath_expAvg(m, kNaN);
        }
        double src[] = {1, 2, 3};
        double* out = nullptr;
        // Starts at -1, so the 0 expected after a negative source count must have been written by
        // the call.
        int count = -1;
        CArrayMath_aggregate(m, src, -2, 4, kNaN, &out, &count);
        EXPECT_EQ(count, 0);
        CArrayMath_aggregate(m, src, 3, INT_MIN, kNaN, &out, &count);
        // Null out parameters: the result has nowhere to go, and the call must not write through
        // them.
        CArrayMath_aggregate(m, src, 3, 6, kInf, nullptr, nullptr);
        const double* data = nullptr;
        CArrayMath_result(m, &data, &count);
        // NaN went in with the items and as a fill value, yet none may come out in the final
        // result, whatever length is left.
        for (int i = 0; i < count; ++i) EXPECT_FALSE(std::isnan(data[i])) << i;
        CArrayMath_destroy(m);
    }
}

// The smallest bad array: no data behind a count of 1. Each export does
// nothing and gives its neutral result; read, the null pointer would fault.
TEST(ExportBadInput, NullArraysOfOneItemDoNothing)
{
    const double one[] = {4};
    EXPECT_EQ(CArrayMath_create(nullptr, 1), nullptr);
    ArrayMath* a = CArrayMath_create(one, 1);
    EXPECT_EQ(CArrayMath_add(a, nullptr, 1), a);
    EXPECT_EQ(CArrayMath_selectGTZ(a, nullptr, 1, 0), a);
    EXPECT_EQ(CArrayMath_insert(a, nullptr, 1, 0), a);
    // Here the object has one item of its own, so its length matches the count of the null array
    // and a check of the lengths alone would let the null through.
    EXPECT_EQ(CArrayMath_movCorr(a, 2, nullptr, 1), a);
    double* out = nullptr;
    int count = -1;
    CArrayMath_aggregate(a, nullptr, 1, 0, 0, &out, &count);
    EXPECT_EQ(count, 0);
    const double* data = nullptr;
    CArrayMath_result(a, &data, &count);
    // The array still holds its single 4, so the refused calls changed neither its length nor its
    // content.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(data[0], 4);
    CArrayMath_destroy(a);

    XYChart* c = CXYChart_create(200, 150, 0xFFFFFF, 0, 0);
    EXPECT_EQ(CXYChart_addLineLayer(c, nullptr, 1, 0xFF0000, "a", 0), nullptr);
    // The y values are good and the x values are missing, so each array has to be checked for
    // itself; the contour layer below has good x and y but no z.
    EXPECT_EQ(CXYChart_addScatterLayer(c, one, 1, nullptr, 1, "s", 1, 5, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_addBarLayer3(c, one, 1, nullptr, 1, nullptr, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_addContourLayer(c, one, 1, one, 1, nullptr, 1), nullptr);
    // One good layer, so the data set exports below have a real target for their null arrays.
    LineLayer* line = CXYChart_addLineLayer(c, one, 1, 0xFF0000, "a", 0);
    Layer* layer = LineLayer2Layer(line);
    EXPECT_EQ(CLayer_addDataSet(layer, nullptr, 1, 0, "b"), nullptr);
    CLayer_setXData(layer, nullptr, 1);
    CDataSet_setData(CLayer_getDataSet(layer, 0), nullptr, 1);
    CDataSet_setDataSymbol4(CLayer_getDataSet(layer, 0), nullptr, 1, 5, 0, 0);
    EXPECT_EQ(CAxis_setLabels2(CXYChart_xAxis(c), nullptr, 1, "{value}"), nullptr);
    CAxis_setLinearScale2(CXYChart_yAxis(c), 0, 1, nullptr, 1);
    // The same chart seen through its base, so it is destroyed once, through b, and not again
    // through c.
    BaseChart* b = XYChart2BaseChart(c);
    CBaseChart_addExtraField2(b, nullptr, 1);
    CBaseChart_setColors(b, 0, nullptr, 1);
    const char* image = nullptr;
    int length = 0;
    // The chart must still draw after all the refused calls, which shows that none left it half
    // changed.
    EXPECT_TRUE(CBaseChart_makeChart2(b, 0, &image, &length));
    CBaseChart_destroy(b);

    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 10, 10, 0xFFFFFF);
    // The x array is null and the y array is good, both with a count of 1.
    CDrawArea_polygon(d, nullptr, 1, one, 1, 0, 0);
    CDrawArea_setColorTable(d, nullptr, 1, 0);
    EXPECT_EQ(CDrawArea_gradientColor2(d, nullptr, 1, 0, 1, 0, 0), 0);
    // Nothing was drawn, so the pixel keeps the background colour.
    EXPECT_EQ(CDrawArea_getPixel(d, 5, 5), 0xFFFFFF);
    CDrawArea_destroy(d);
}

TEST(ExportBadInput, TablesSimulatorsMapsAndViewPorts)
{
    // INT_MAX squared is about 4.6e18 cells, and at 8 bytes each that passes the range of a 64-bit
    // size. The request has to be turned down before the product is used.
    EXPECT_EQ(CRanTable_create(1, INT_MAX, INT_MAX), nullptr) << "refused, not attempted";
    // Negative dimensions give an empty table and not null, so the next call meets a table without
    // columns.
    RanTable* t = CRanTable_create(1, -4, -4);
    ASSERT_NE(t, nullptr);
    CRanTable_setHLOCCols(t, INT_MIN, 0, 0, 1, 0, 1);
    CRanTable_destroy(t);
    t = CRanTable_create(1, 5, 20);
    // The table has 5 columns: 4 is the last valid index and 5 the first one past the end.
    for (int col : {INT_MIN, -1, 4, 5, INT_MAX}) {
        CRanTable_setCol(t, col, kNaN, kInf);
        CRanTable_setCol2(t, col, kNaN, -kInf, kInf, kNaN, kNaN);
        CRanTable_setDateCol(t, col, kNaN, kInf, true);
        CRanTable_setDateCol(t, col, 1e300, -1e300, true);
        // A usual start value with a step of 0.
        CRanTable_setDateCol(t, col, 6.3e10, 0, true);
        CRanTable_setHLOCCols(t, col, kNaN, kInf, -kInf, 1e-308, kNaN);
        CRanTable_selectDate(t, col, kNaN, -kInf);
    }
    CRanTable_destroy(t);

    // The range is ten days of 86400 seconds and r is the interval. The values include one day, 7
    // days (604800) and 30 days (2592000), and also zero, negative and huge ones; an object is
    // expected even then.
    for (int r : {INT_MIN, -1, 0, 1, 86400, 604800, 2592000, INT_MAX}) {
        FinanceSimulator* f = CFinanceSimulator_create2(nullptr, 6.3e10, 6.3e10 + 86400 * 10, r);
        ASSERT_NE(f, nullptr);
        CFinanceSimulator_destroy(f);
    }
    FinanceSimulator* f = CFinanceSimulator_create(3, kNaN, kInf, 60);
    CFinanceSimulator_destroy(f);
    // Both ends are finite, but the end lies far before the start, so there can be no time stamps.
    f = CFinanceSimulator_create(3, 1e300, -1e300, 60);
    const double* data = nullptr;
    int count = -1;
    CFinanceSimulator_getTimeStamps(f, &data, &count);
    EXPECT_EQ(count, 0);
    CFinanceSimulator_destroy(f);

    // Broken markup on purpose: a coordinate too large for an int, empty coordinates, an oversized
    // character reference, a percent sign without hex digits and tags that end too early. In the
    // last area 46341 squared is 2147488281, just above INT_MAX, so a distance test in int would
    // overflow.
    ImageMapHandler* h = CImageMapHandler_create(
        "<area coords=\"99999999999,-5,1,,\" href=\"?&#99999999999999;%\xff\xff&&=\" title='&#;&#"
        "><area coords=\"0,0,2147483647,2147483647,5\"><area coords=\"46341,46341,46341\">>");
    for (int x : {INT_MIN, -1, 0, 1, 46341, INT_MAX})
        for (int y : {INT_MIN, 0, INT_MAX}) {
            CImageMapHandler_getHotSpot(h, x, y);
            // Runs past both ends of the attributes, and at points that may have hit no area at
            // all.
            for (int i : {INT_MIN, -1, 0, 1, 2, INT_MAX}) {
                CImageMapHandler_getKey(h, i);
                CImageMapHandler_getValue2(h, i);
            }
            CImageMapHandler_getValue(h, nullptr);
            CImageMapHandler_getValue(h, "TITLE");
        }
    CImageMapHandler_destroy(h);

    ViewPortManager* v = CViewPortManager_create();
    ASSERT_NE(v, nullptr);
    // Settings with a zero size, a negative zero, empty pairs and a key without a value.
    CViewPortManager_setChartMetrics(v, "vw=0&vh=-0&&=&v");
    for (double ratio : {0.0, -1.0, kNaN, kInf, 1e-300}) {
        // The corners in these calls lie INT_MAX - INT_MIN apart, a distance that does not fit in
        // an int.
        CViewPortManager_zoomAt(v, 2, INT_MIN, INT_MAX, ratio);
        CViewPortManager_zoomTo(v, 2, INT_MIN, INT_MAX, INT_MAX, INT_MIN);
        // The start is taken again in every round, after the zooms, so the drag is measured from
        // the view port they left.
        CViewPortManager_startDrag(v);
        CViewPortManager_dragTo(v, 2, INT_MIN, INT_MAX);
        const double left = CViewPortManager_getViewPortLeft(v), width = CViewPortManager_getViewPortWidth(v);
        // The view port must stay inside the unit range with a positive width. Comparisons with
        // NaN are false, so a NaN in either value fails this check too.
        EXPECT_TRUE(left >= 0 && left <= 1 - width && width > 0) << ratio;
    }
    CViewPortManager_inPlotArea(v, INT_MIN, INT_MAX);
    CViewPortManager_destroy(v);
    (void)kNoValue;
}

}  // namespace

namespace {

TEST(ExportBadInput, NullSurfaceAndTextDoNothing)
{
    const int ints[] = {1, 2, 3};
    const double doubles[] = {1, 2, 3};
    // Junk that is never read through; it lets expectNoBytes below see whether an export really
    // cleared its out parameters.
    const char* data = reinterpret_cast<const char*>(1);
    int length = 7;

    CTTFText_destroy(nullptr);
    EXPECT_EQ(CTTFText_getWidth(nullptr), 0);
    EXPECT_EQ(CTTFText_getHeight(nullptr), 0);
    EXPECT_EQ(CTTFText_getLineHeight(nullptr), 0);
    EXPECT_EQ(CTTFText_getLineDistance(nullptr), 0);
    CTTFText_draw(nullptr, 1, 1, 0, 5);

    DrawArea* d = nullptr;
    CDrawArea_destroy(d);
    CDrawArea_enableVectorOutput(d);
    CDrawArea_setSize(d, 10, 10, 0);
    CDrawArea_resize(d, 5, 5, 0, 1);
    EXPECT_EQ(CDrawArea_getWidth(d), 0);
    EXPECT_EQ(CDrawArea_getHeight(d), 0);
    CDrawArea_setClipRect(d, 0, 0, 1, 1);
    CDrawArea_setBgColor(d, 0);
    CDrawArea_move(d, 1, 1, 0, 0, 1);
    CDrawArea_rotate(d, 30, 0, 1, 1, 0, 1);
    CDrawArea_hFlip(d);
    CDrawArea_vFlip(d);
    CDrawArea_clone(d, nullptr, 0, 0, 5, 1, 1, 0, 1);
    CDrawArea_pixel(d, 0, 0, 0);
    EXPECT_EQ(CDrawArea_getPixel(d, 0, 0), 0);
    CDrawArea_hline(d, 0, 5, 0, 0);
    CDrawArea_vline(d, 0, 5, 0, 0);
    CDrawArea_line(d, 0, 0, 5, 5, 0, 1);
    CDrawArea_arc(d, 5, 5, 3, 3, 0, 90, 0);
    CDrawArea_rect(d, 0, 0, 5, 5, 0, 0, 0);
    CDrawArea_polygon(d, doubles, 3, doubles, 3, 0, 0);
    CDrawArea_polygon2(d, ints, 3, ints, 3, 0, 0);
    CDrawArea_surface(d, 0, 0, 5, 5, 2, 2, 0, 0);
    CDrawArea_sector(d, 5, 5, 3, 3, 0, 90, 0, 0);
    CDrawArea_cylinder(d, 5, 5, 3, 3, 0, 90, 2, 2, 0, 0);
    CDrawArea_circle(d, 5, 5, 3, 3, 0, 0);
    CDrawArea_ringSector(d, 5, 5, 3, 3, 1, 1, 0, 90, 0, 0);
    CDrawArea_ring(d, 5, 5, 3, 3, 1, 1, 0, 0);
    CDrawArea_fill(d, 1, 1, 0);
    CDrawArea_fill2(d, 1, 1, 0, 0);
    // Texts that return a laid-out object give null, and the drawing variants below return nothing
    // at all.
    EXPECT_EQ(CDrawArea_text3w(d, L"a", "", 10), nullptr);
    EXPECT_EQ(CDrawArea_text3(d, "a", "", 10), nullptr);
    EXPECT_EQ(CDrawArea_text4(d, "a", "", 0, 10, 10, 0, false), nullptr);
    EXPECT_EQ(CDrawArea_text4w(d, L"a", "", 0, 10, 10, 0, false), nullptr);
    CDrawArea_textw(d, L"a", "", 10, 0, 0, 0);
    CDrawArea_text(d, "a", "", 10, 0, 0, 0);
    CDrawArea_text2w(d, L"a", "", 0, 10, 10, 0, false, 0, 0, 0, 5);
    CDrawArea_text2(d, "a", "", 0, 10, 10, 0, false, 0, 0, 0, 5);
    // Surface and text are both null.
    CDrawArea_close(d, nullptr);
    CDrawArea_merge(d, nullptr, 0, 0, 5, 0);
    CDrawArea_tile(d, nullptr, 0);
    CDrawArea_setSearchPath(d, "/tmp");
    EXPECT_FALSE(CDrawArea_loadGIF(d, "x.gif"));
    EXPECT_FALSE(CDrawArea_loadPNG(d, "x.png"));
    EXPECT_FALSE(CDrawArea_loadJPG(d, "x.jpg"));
    EXPECT_FALSE(CDrawArea_loadWMP(d, "x.wbmp"));
    EXPECT_FALSE(CDrawArea_load(d, "x.png"));
    CDrawArea_rAffineTransform(d, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    CDrawArea_affineTransform(d, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    CDrawArea_sphereTransform(d, 5, 5, 0, 0, 1);
    CDrawArea_hCylinderTransform(d, 5, 0, 0, 1);
    CDrawArea_vCylinderTransform(d, 5, 0, 0, 1);
    CDrawArea_vTriangleTransform(d, 5, 0, 0, 1);
    CDrawArea_hTriangleTransform(d, 5, 0, 0, 1);
    CDrawArea_shearTransform(d, 0.5, 0, 0, 0, 1);
    CDrawArea_waveTransform(d, 10, 2, 0, 0, false, 0, 0, 1);
    // Without a surface the file exports report failure, whatever the format.
    EXPECT_FALSE(CDrawArea_out(d, "/tmp/none.png"));
    EXPECT_FALSE(CDrawArea_outGIF(d, "/tmp/none.gif"));
    EXPECT_FALSE(CDrawArea_outPNG(d, "/tmp/none.png"));
    EXPECT_FALSE(CDrawArea_outJPG(d, "/tmp/none.jpg", 80));
    EXPECT_FALSE(CDrawArea_outWMP(d, "/tmp/none.wbmp"));
    EXPECT_FALSE(CDrawArea_outBMP(d, "/tmp/none.bmp"));
    EXPECT_FALSE(CDrawArea_outSVG(d, "/tmp/none.svg", ""));
    // The argument is evaluated before the body runs, so the export has already written data and
    // length when they are checked. Both are then set back to junk for the next call, or a cleared
    // value from one export would vouch for the next.
    const auto expectNoBytes = [&](bool ok) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(length, 0);
        data = reinterpret_cast<const char*>(1);
        length = 7;
    };
    expectNoBytes(CDrawArea_outGIF2(d, &data, &length));
    expectNoBytes(CDrawArea_outPNG2(d, &data, &length));
    expectNoBytes(CDrawArea_outJPG2(d, 80, &data, &length));
    expectNoBytes(CDrawArea_outWMP2(d, &data, &length));
    expectNoBytes(CDrawArea_outBMP2(d, &data, &length));
    expectNoBytes(CDrawArea_outSVG2(d, &data, &length, ""));
    EXPECT_FALSE(CDrawArea_cacheOutput(d, "none"));
    CDrawArea_setPaletteMode(d, 1);
    CDrawArea_setDitherMethod(d, 1);
    CDrawArea_setTransparentColor(d, 0);
    CDrawArea_setAntiAliasText(d, 1);
    CDrawArea_setAntiAlias(d, true, 1);
    CDrawArea_setInterlace(d, true);
    CDrawArea_setColorTable(d, ints, 3, 0);
    // A colour call without a surface gives 0, even where the colour passed in is 5.
    EXPECT_EQ(CDrawArea_getARGBColor(d, 5), 0);
    EXPECT_EQ(CDrawArea_halfColor(d, 5), 0);
    EXPECT_EQ(CDrawArea_adjustBrightness(d, 5, 2), 0);
    EXPECT_EQ(CDrawArea_dashLineColor(d, 5, 0x0505), 0);
    EXPECT_EQ(CDrawArea_patternColor2(d, "x.png", 0, 0), 0);
    EXPECT_EQ(CDrawArea_patternColor(d, ints, 3, 1, 0, 0), 0);
    EXPECT_EQ(CDrawArea_gradientColor(d, 0, 0, 5, 5, 0, 0xFFFFFF), 0);
    EXPECT_EQ(CDrawArea_gradientColor2(d, ints, 2, 90, 1, 0, 0), 0);
    EXPECT_EQ(CDrawArea_gradientColor2a(d, ints, 90, 1, 0, 0), 0);
    EXPECT_EQ(CDrawArea_linearGradientColor2(d, 0, 0, 5, 5, ints, 2, false), 0);
    EXPECT_EQ(CDrawArea_linearGradientColor(d, 0, 0, 5, 5, 0, 0xFFFFFF, false), 0);
    EXPECT_EQ(CDrawArea_radialGradientColor2(d, 5, 5, 3, 3, ints, 2, false), 0);
    EXPECT_EQ(CDrawArea_radialGradientColor(d, 5, 5, 3, 3, 0, 0xFFFFFF, false), 0);
    EXPECT_EQ(CDrawArea_reduceColors(d, 16, false), 0);
    CDrawArea_setDefaultFonts(d, "a", "b", "c", "d");
    CDrawArea_setFontTable(d, 0, "a");
}

// A live surface given null arrays with counts, negative counts, null
// texts and objects, NaN and infinite coordinates: no crash, and the null
// arrays leave the surface untouched.
TEST(ExportBadInput, SurfaceWithBadArguments)
{
    DrawArea* d = CDrawArea_create();
    ASSERT_NE(d, nullptr);
    CDrawArea_setSize(d, 40, 30, 0xFFFFFF);
    const double xs[] = {1, 30, 15};
    const int ints[] = {1, 30, 15};

    // One array is null and the other good, in both orders, then both are null.
    CDrawArea_polygon(d, nullptr, 3, xs, 3, 0, 0);
    CDrawArea_polygon(d, xs, 3, nullptr, 3, 0, 0);
    CDrawArea_polygon2(d, nullptr, 3, nullptr, 3, 0, 0);
    CDrawArea_setColorTable(d, nullptr, 5, 0);
    EXPECT_EQ(CDrawArea_patternColor(d, nullptr, 4, 2, 0, 0), 0);
    EXPECT_EQ(CDrawArea_gradientColor2(d, nullptr, 4, 90, 1, 0, 0), 0);
    EXPECT_EQ(CDrawArea_gradientColor2a(d, nullptr, 90, 1, 0, 0), 0);
    EXPECT_EQ(CDrawArea_linearGradientColor2(d, 0, 0, 5, 5, nullptr, 4, false), 0);
    EXPECT_EQ(CDrawArea_radialGradientColor2(d, 5, 5, 3, 3, nullptr, 4, false), 0);
    // Scans all 1200 pixels now, because the calls further down may draw. The assertion stops at
    // the first wrong pixel and does not report each one.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(CDrawArea_getPixel(d, x, y) & 0xFFFFFF, 0xFFFFFF) << x << "," << y;

    // Real arrays with negative counts. Used as an unsigned size, such a count would turn into a
    // huge one.
    CDrawArea_polygon(d, xs, -3, xs, 3, 0, 0);
    CDrawArea_polygon2(d, ints, 3, ints, INT_MIN, 0, 0);
    CDrawArea_setColorTable(d, ints, -1, 0);
    CDrawArea_patternColor(d, ints, -2, 1, 0, 0);
    CDrawArea_gradientColor2(d, ints, -4, 90, 1, 0, 0);
    CDrawArea_linearGradientColor2(d, 0, 0, 5, 5, ints, -4, false);
    CDrawArea_radialGradientColor2(d, 5, 5, 3, 3, ints, -4, false);

    // NaN and infinity beside one good coordinate, so the polygon cannot be dismissed by its first
    // point alone or accepted by its second.
    const double nanXs[] = {kNaN, 10, kInf};
    CDrawArea_polygon(d, nanXs, 3, xs, 3, 0, 0x00FF00);
    CDrawArea_line(d, kNaN, 1, 20, kInf, 0, 1);
    CDrawArea_line(d, -kInf, kNaN, kNaN, 5, 0, 3);
    CDrawArea_surface(d, kNaN, 0, kInf, 5, 2, 2, 0, 0);
    CDrawArea_arc(d, 10, 10, 5, 5, kNaN, kInf, 0);
    CDrawArea_sector(d, 10, 10, 5, 5, -kInf, kNaN, 0, 0);
    CDrawArea_move(d, kNaN, kInf, 0, 0, kNaN);
    CDrawArea_rotate(d, kNaN, 0, kInf, kNaN, 0, kNaN);
    // The new size is valid and just the last argument is NaN; the calls that follow work on
    // whatever surface this leaves.
    CDrawArea_resize(d, 20, 15, 0, kNaN);
    CDrawArea_text2(d, "x", "", 0, kNaN, kInf, kNaN, false, 1, 1, 0, 5);
    // Neither text nor font is given and the sizes are not finite. The result goes on to be drawn
    // and closed without a check, since those exports accept a null text as well.
    TTFText* t = CDrawArea_text4(d, nullptr, nullptr, 0, kNaN, kNaN, kInf, false);
    CTTFText_draw(t, 1, 1, 0, 5);
    CDrawArea_close(d, t);
    CDrawArea_text(d, nullptr, nullptr, 10, 0, 0, 0);
    CDrawArea_textw(d, nullptr, nullptr, 10, 0, 0, 0);
    // A negative face index once left the font engine with an unsized face.
    const char* font = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    for (int index : {INT_MIN, -1, INT_MAX}) {
        // Each index goes through the layout and the direct drawing calls, narrow and wide.
        TTFText* laidOut = CDrawArea_text4(d, "x", font, index, 16, 16, 0, false);
        CTTFText_draw(laidOut, 1, 1, 0, 5);
        CTTFText_destroy(laidOut);
        CDrawArea_text2(d, "x", font, index, 16, 16, 0, false, 1, 1, 0, 5);
        CDrawArea_text2w(d, L"x", font, index, 16, 16, 0, false, 1, 1, 0, 5);
        CTTFText_destroy(CDrawArea_text4w(d, L"x", font, index, 16, 16, 0, false));
    }
    // A NaN factor must still give a plain colour, with nothing in the top byte.
    EXPECT_EQ(CDrawArea_adjustBrightness(d, 0x808080, kNaN) & 0xFF000000, 0);
    CDrawArea_clone(d, nullptr, 0, 0, 5, 10, 10, 0, 1);
    CDrawArea_merge(d, nullptr, 0, 0, 5, 0);
    CDrawArea_tile(d, nullptr, 0);
    EXPECT_FALSE(CDrawArea_load(d, nullptr));
    EXPECT_FALSE(CDrawArea_out(d, nullptr));
    const char* data = nullptr;
    int length = 0;
    // Encoding succeeds even though there is nowhere to put the bytes, so the missing out
    // parameters are not an error.
    EXPECT_TRUE(CDrawArea_outPNG2(d, nullptr, nullptr));
    EXPECT_TRUE(CDrawArea_outSVG2(d, &data, &length, nullptr));
    EXPECT_GT(length, 0);
    CDrawArea_destroy(d);

    char buffer[2048];
    // The export is given no buffer size, so the length check confirms that the message ended
    // within the 2048 bytes.
    EXPECT_FALSE(CChart_testFont("no-such-font-file.ttf", 0, 10, 10, 0, buffer));
    EXPECT_LT(std::strlen(buffer), sizeof buffer);
}

}  // namespace
