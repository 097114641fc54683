/* A C11 program on the engine's C interface: smooths a series, picks the
 * view port of a zoom, draws a random column and finds the chart item under
 * a pixel. It prints what it finds and exits with 1 when a value is not the
 * expected one, so the install test can run it.
 *
 * Build against an installed engine:
 *   cc -std=c11 capi_example.c $(pkg-config --cflags --libs plotvane) */
#include <PlotvaneApi.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

static void check(int ok, const char* what)
{
    printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

int main(void)
{
    const double series[] = {1, 2, 1.7e308, 3, 4, 8};
    ArrayMath* a = CArrayMath_create(series, 6);
    CArrayMath_movAvg(a, 3);
    const double* smoothed = NULL;
    int count = 0;
    CArrayMath_result(a, &smoothed, &count);
    check(count == 6 && smoothed[3] == 2 && smoothed[4] == 3 && smoothed[5] == 5, "moving average over a gap");
    CArrayMath_destroy(a);

    ViewPortManager* v = CViewPortManager_create();
    CViewPortManager_setChartMetrics(v, "w=700&h=325&vl=50&vt=20&vw=600&vh=260");
    check(CViewPortManager_zoomAt(v, 2, 350, 150, 2) && CViewPortManager_getViewPortLeft(v) == 0.25 &&
              CViewPortManager_getViewPortWidth(v) == 0.5,
          "zoom at the plot area's centre");
    CViewPortManager_destroy(v);

    RanTable* t = CRanTable_create(42, 1, 100);
    CRanTable_setCol(t, 0, 10, 20);
    CRanTable_getCol(t, 0, &smoothed, &count);
    int inside = count == 100;
    for (int i = 0; i < count; ++i) inside = inside && smoothed[i] >= 10 && smoothed[i] <= 20;
    check(inside, "a uniform random column");
    CRanTable_destroy(t);

    ImageMapHandler* h = CImageMapHandler_create(
        "<area shape=\"rect\" coords=\"10,10,20,20\" href=\"x.html?Sector=3&label=A%42\" title=\"&#233;\">");
    check(CImageMapHandler_getHotSpot(h, 15, 15) == 1 && strcmp(CImageMapHandler_getValue(h, "LABEL"), "AB") == 0 &&
              strcmp(CImageMapHandler_getValue(h, "title"), "\xc3\xa9") == 0,
          "the image-map area under a pixel");
    CImageMapHandler_destroy(h);

    check(CChart_getVersion() == 0x05000003 && strcmp(CChart_getDescription(), "Plotvane") == 0, "engine version");
    return failures != 0;
}
