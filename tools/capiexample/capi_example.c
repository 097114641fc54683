/* A C11 program on the engine's C interface: smooths a series, picks the
 * view port of a zoom, draws a random column, finds the chart item under a
 * pixel, and draws an XY chart of two pH probes over time with a legend and
 * a date axis, written as PNG and SVG. It prints what it finds and exits
 * with 1 when a value is not the expected one, so the install test can run
 * it.
 *
 * Build against an installed engine:
 *   cc -std=c11 capi_example.c $(pkg-config --cflags --libs plotvane) -lm
 * Run: ./a.out [output folder]   (the pictures go to the current folder) */
#include <PlotvaneApi.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

enum { kSamples = 50 };
static const int kWhite = 0xFFFFFF, kTransparent = (int)0xFF000000u;

static void check(int ok, const char* what)
{
    printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

/* The first bytes of a file, or an empty text when it cannot be read. */
static void readStart(const char* path, char* start, size_t size)
{
    memset(start, 0, size);
    FILE* f = fopen(path, "rb");
    if (!f) return;
    if (fread(start, 1, size - 1, f) == 0) start[0] = 0;
    fclose(f);
}

/* Two pH probes sampled every 100 seconds from 2010-11-01 00:00:00. */
static void drawProbeChart(const char* folder)
{
    double times[kSamples], probe1[kSamples], probe2[kSamples];
    const double start = CChart_chartTime(2010, 11, 1, 0, 0, 0);
    for (int i = 0; i < kSamples; ++i) {
        times[i] = start + 100.0 * i;
        probe1[i] = 7.9 + 0.05 * sin(i / 6.0);
        probe2[i] = 7.8 + 0.0015 * i;
    }

    XYChart* chart = CXYChart_create(700, 325, kWhite, kTransparent, 0);
    BaseChart* base = XYChart2BaseChart(chart);
    CBaseChart_enableVectorOutput(base);
    CBaseChart_addTitle(base, "pH of two probes", NULL, 12, (int)0xFFFF0002u, kTransparent, kTransparent);
    CXYChart_setPlotArea(chart, 60, 40, 600, 240, kWhite, -1, 0x808080, 0xC0C0C0, 0xC0C0C0);
    CBaseChart_addLegend(base, 70, 42, false, "", 9);

    LineLayer* line1 = CXYChart_addLineLayer(chart, probe1, kSamples, 0xCC0000, "probe 1", 0);
    Layer* layer1 = LineLayer2Layer(line1);
    CLayer_setXData(layer1, times, kSamples);
    CLayer_setLineWidth(layer1, 2);
    LineLayer* line2 = CXYChart_addLineLayer2(chart, 0, 0);
    Layer* layer2 = LineLayer2Layer(line2);
    DataSet* set2 = CLayer_addDataSet(layer2, probe2, kSamples, 0x0000CC, "probe 2");
    CDataSet_setDataSymbol(set2, 1, 5, 0x0000CC, 0x0000CC, 1);
    CLayer_setXData(layer2, times, kSamples);

    Axis* x = CXYChart_xAxis(chart);
    CAxis_setDateScale(x, start, start + 100.0 * (kSamples - 1), 900, 300);
    CAxis_setLabelFormat(x, "{value|hh:nn}");
    CAxis_setTitle(x, "2010-11-01 (GMT)", NULL, 9, (int)0xFFFF0002u);
    Axis* y = CXYChart_yAxis(chart);
    CAxis_setTitle(y, "pH", NULL, 9, (int)0xFFFF0002u);
    CAxis_setTickDensity(y, 30, -1);

    CXYChart_layoutAxes(chart);
    check(CAxis_getMinValue(x) == start && strcmp(CAxis_getLabel(x, start + 900), "00:15") == 0,
          "date axis from the first sample, labelled by the clock");
    check(CAxis_getMinValue(y) <= 7.8 && CAxis_getMaxValue(y) >= 7.95, "pH axis scaled to the data");

    char path[1024], magic[16];
    snprintf(path, sizeof path, "%s/probes.png", folder);
    check(CBaseChart_makeChart(base, path), "PNG written");
    readStart(path, magic, sizeof magic);
    check(memcmp(magic, "\x89PNG", 4) == 0, "PNG file starts with its signature");
    snprintf(path, sizeof path, "%s/probes.svg", folder);
    check(CBaseChart_makeChart(base, path), "SVG written");
    readStart(path, magic, sizeof magic);
    check(magic[0] == '<', "SVG file starts with markup");

    const char* legendMap = CLegendBox_getHTMLImageMap(CBaseChart_getLegend(base), "p.html", "probe={dataSetName}",
                                                       "", 0, 0);
    check(legendMap && strstr(legendMap, "probe=probe%201") && strstr(legendMap, "probe=probe%202"),
          "legend lists both probes");
    CBaseChart_destroy(base);
}

int main(int argc, char** argv)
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
    drawProbeChart(argc > 1 ? argv[1] : ".");
    return failures != 0;
}
