// Bad input to the utility exports: null objects, null arrays with counts,
// negative and huge counts, NaN and infinities. Nothing may crash (the suite
// runs under the address and undefined-behaviour sanitizers), and the
// results are the neutral ones.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
constexpr double kNoValue = 1.7e308;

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
    const char* data = "x";
    int length = 5;
    CChart_getCache(nullptr, &data, &length);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    CChart_getCache("no such entry", nullptr, nullptr);
    CChart_deRefCache(nullptr, INT_MIN);
    EXPECT_NE(CChart_listCache(), nullptr);
    EXPECT_EQ(CChart_encodeFilter(1, 3, kNaN) & 0x0FFF0000, 0) << "a NaN margin counts as 0";
    CChart_getChartYMD(kNaN);
    CChart_getChartYMD(-kInf);
    CChart_getChartYMD(1e300);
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
    EXPECT_EQ(CArrayMath_create(nullptr, 5), nullptr);
    ArrayMath* empty = CArrayMath_create(nullptr, -3);
    ASSERT_NE(empty, nullptr);
    const double items[] = {1, kNaN, 3, kInf, -kInf, 6};
    ArrayMath* a = CArrayMath_create(items, 6);
    for (ArrayMath* m : {empty, a}) {
        EXPECT_EQ(CArrayMath_add(m, nullptr, 4), m);
        EXPECT_EQ(CArrayMath_mul(m, items, -4), m);
        EXPECT_EQ(CArrayMath_insert(m, nullptr, INT_MAX, 0), m);
        EXPECT_EQ(CArrayMath_selectGTZ(m, nullptr, 3, 0), m);
        EXPECT_EQ(CArrayMath_movCorr(m, 3, nullptr, 9), m);
        EXPECT_EQ(CArrayMath_lowess2(m, nullptr, 9, 0.5, 2), m);
        EXPECT_EQ(CArrayMath_financeDiv(m, nullptr, 2, kNaN), m);
        for (int n : {INT_MIN, -1, 0, 1, 2, 5, INT_MAX}) {
            CArrayMath_movAvg(m, n);
            CArrayMath_movMed(m, n);
            CArrayMath_movPercentile(m, n, kNaN);
            CArrayMath_movStdDev(m, n);
            CArrayMath_movMax(m, n);
            CArrayMath_movCorr(m, n, items, 6);
            CArrayMath_delta(m, n);
            CArrayMath_rate(m, n);
            CArrayMath_shift(m, n, kNaN);
            CArrayMath_selectRegularSpacing(m, n, n, n);
            CArrayMath_selectStartOfMonth(m, n, kNaN);
            CArrayMath_selectStartOfWeek(m, n, -kInf);
            CArrayMath_trim(m, n, n);
            CArrayMath_insert2(m, kNaN, n > 1000 ? 3 : n, n);
            CArrayMath_lowess(m, kNaN, n);
            CArrayMath_percentile(m, kNaN);
            CArrayMath_expAvg(m, kNaN);
        }
        double src[] = {1, 2, 3};
        double* out = nullptr;
        int count = -1;
        CArrayMath_aggregate(m, src, -2, 4, kNaN, &out, &count);
        EXPECT_EQ(count, 0);
        CArrayMath_aggregate(m, src, 3, INT_MIN, kNaN, &out, &count);
        CArrayMath_aggregate(m, src, 3, 6, kInf, nullptr, nullptr);
        const double* data = nullptr;
        CArrayMath_result(m, &data, &count);
        for (int i = 0; i < count; ++i) EXPECT_FALSE(std::isnan(data[i])) << i;
        CArrayMath_destroy(m);
    }
}

TEST(ExportBadInput, TablesSimulatorsMapsAndViewPorts)
{
    EXPECT_EQ(CRanTable_create(1, INT_MAX, INT_MAX), nullptr) << "refused, not attempted";
    RanTable* t = CRanTable_create(1, -4, -4);
    ASSERT_NE(t, nullptr);
    CRanTable_setHLOCCols(t, INT_MIN, 0, 0, 1, 0, 1);
    CRanTable_destroy(t);
    t = CRanTable_create(1, 5, 20);
    for (int col : {INT_MIN, -1, 4, 5, INT_MAX}) {
        CRanTable_setCol(t, col, kNaN, kInf);
        CRanTable_setCol2(t, col, kNaN, -kInf, kInf, kNaN, kNaN);
        CRanTable_setDateCol(t, col, kNaN, kInf, true);
        CRanTable_setDateCol(t, col, 1e300, -1e300, true);
        CRanTable_setDateCol(t, col, 6.3e10, 0, true);
        CRanTable_setHLOCCols(t, col, kNaN, kInf, -kInf, 1e-308, kNaN);
        CRanTable_selectDate(t, col, kNaN, -kInf);
    }
    CRanTable_destroy(t);

    for (int r : {INT_MIN, -1, 0, 1, 86400, 604800, 2592000, INT_MAX}) {
        FinanceSimulator* f = CFinanceSimulator_create2(nullptr, 6.3e10, 6.3e10 + 86400 * 10, r);
        ASSERT_NE(f, nullptr);
        CFinanceSimulator_destroy(f);
    }
    FinanceSimulator* f = CFinanceSimulator_create(3, kNaN, kInf, 60);
    CFinanceSimulator_destroy(f);
    f = CFinanceSimulator_create(3, 1e300, -1e300, 60);
    const double* data = nullptr;
    int count = -1;
    CFinanceSimulator_getTimeStamps(f, &data, &count);
    EXPECT_EQ(count, 0);
    CFinanceSimulator_destroy(f);

    ImageMapHandler* h = CImageMapHandler_create(
        "<area coords=\"99999999999,-5,1,,\" href=\"?&#99999999999999;%\xff\xff&&=\" title='&#;&#"
        "><area coords=\"0,0,2147483647,2147483647,5\"><area coords=\"46341,46341,46341\">>");
    for (int x : {INT_MIN, -1, 0, 1, 46341, INT_MAX})
        for (int y : {INT_MIN, 0, INT_MAX}) {
            CImageMapHandler_getHotSpot(h, x, y);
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
    CViewPortManager_setChartMetrics(v, "vw=0&vh=-0&&=&v");
    for (double ratio : {0.0, -1.0, kNaN, kInf, 1e-300}) {
        CViewPortManager_zoomAt(v, 2, INT_MIN, INT_MAX, ratio);
        CViewPortManager_zoomTo(v, 2, INT_MIN, INT_MAX, INT_MAX, INT_MIN);
        CViewPortManager_startDrag(v);
        CViewPortManager_dragTo(v, 2, INT_MIN, INT_MAX);
        const double left = CViewPortManager_getViewPortLeft(v), width = CViewPortManager_getViewPortWidth(v);
        EXPECT_TRUE(left >= 0 && left <= 1 - width && width > 0) << ratio;
    }
    CViewPortManager_inPlotArea(v, INT_MIN, INT_MAX);
    CViewPortManager_destroy(v);
    (void)kNoValue;
}

}  // namespace
