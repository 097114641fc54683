// Memory that runs out inside an export: a chart built, rendered and asked
// for its image map only through the C interface, with the k-th allocation
// of the whole run failing, for k over the run. No exception may cross the
// interface, and the engine must stay usable (the sanitizers watch what the
// failed operation left behind).
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/FailingAllocator.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

// The leak checker's switch, when a sanitizer build has one.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using capitest::kFont;

// Every kind of work a workbench chart asks for: layers, labels with
// templates and mark-up, a legend, a trend, raster and vector output, the
// image map and the metrics; then a drawing surface with text and the array
// utilities. Each export either works or gives its neutral result.
void buildAndRender()
{
    const double ys[] = {3, 7, 2, 9, 4, 6};
    const double xs[] = {63424166400, 63424166410, 63424166420, 63424166430, 63424166440, 63424166450};
    const char* const labels[] = {"a", "b", "c", "d", "e", "f"};
    XYChart* c = CXYChart_create(320, 240, 0xFFFFFF, 0, 0);
    BaseChart* b = XYChart2BaseChart(c);
    CXYChart_setPlotArea(c, 50, 30, 240, 170, 0xF0F0F0, -1, 0xC0C0C0, 0xC0C0C0, -1);
    CBaseChart_addTitle(b, "<*font=bold*>Title {value|2}", kFont, 12, 0, -1, -1);
    CBaseChart_addLegend(b, 60, 30, false, kFont, 8);
    CAxis_setLabels(CXYChart_xAxis(c), labels, 6);
    LineLayer* line = CXYChart_addLineLayer(c, ys, 6, 0xFF0000, "line", 0);
    CLayer_setDataLabelFormat(LineLayer2Layer(line), "{value|1}");
    CLayer_setHTMLImageMap(LineLayer2Layer(line), "u?v={value}&n={x}", "", "title='{value}'");
    CXYChart_addBarLayer(c, ys, 6, 0x00FF00, "bars", 0);
    TrendLayer* trend = CXYChart_addTrendLayer2(c, xs, 6, ys, 6, 0x0000FF, "trend", 0);
    CTrendLayer_setRegressionType(trend, 3);
    const char* data = nullptr;
    int length = 0;
    CBaseChart_makeChart2(b, 0, &data, &length);
    CBaseChart_makeChart2(b, 5, &data, &length);
    CBaseChart_getHTMLImageMap(b, "x.html", "", "", 0, 0);
    CBaseChart_getChartMetrics(b);
    CBaseChart_destroy(b);

    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 100, 60, 0xFFFFFF);
    CDrawArea_text(d, "<*color=FF0000*>x<*br*>yz", kFont, 10, 5, 5, 0);
    CDrawArea_outPNG2(d, &data, &length);
    CDrawArea_destroy(d);

    ArrayMath* a = CArrayMath_create(ys, 6);
    CArrayMath_movAvg(a, 3);
    const double* result = nullptr;
    CArrayMath_result(a, &result, &length);
    CArrayMath_destroy(a);
}

// Runs buildAndRender with the k-th allocation failing, for every k of the
// first stretch and then a spread over the rest, each run through `run`.
template <typename Run>
void failEachAllocationInTurn(Run run)
{
    // What an operation cut short by a failed allocation leaves unfreed is
    // not the question here; what it leaves for later calls to trip on is.
    if (__lsan_disable) __lsan_disable();
    // Warm up the engine's one-time state (fonts, caches), then count.
    buildAndRender();
    pv::test::allocationCount = 0;
    buildAndRender();
    const long total = pv::test::allocationCount;
    ASSERT_GT(total, 100);
    const long step = total > 2000 ? total / 1000 : 1;
    int failures = 0;
    for (long k = 0; k < total; k += k < 500 ? 1 : step) {
        run([&] {
            if (__lsan_disable) __lsan_disable();  // the switch holds per thread
            pv::test::allocationsToFailure = k;
            try {
                buildAndRender();
            } catch (...) {
                ++failures;
                ADD_FAILURE() << "an exception crossed the C interface at allocation " << k;
            }
            pv::test::allocationsToFailure = -1;
        });
        if (failures > 5) break;
    }
    // And the engine still works afterwards.
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 10, 10, 0x123456);
    EXPECT_EQ(CDrawArea_getPixel(d, 5, 5), 0x123456);
    CDrawArea_destroy(d);
}

TEST(ExportFailure, EveryAllocationMayFailWithoutAnExceptionCrossingTheInterface)
{
    failEachAllocationInTurn([](auto body) { body(); });
}

// A fresh thread first keeps the room of its labels' lists when they are
// destroyed: that first keeping may find no memory either.
TEST(ExportFailure, AFreshThreadsFirstLabelsMayFindNoMemory)
{
    failEachAllocationInTurn([](auto body) { std::thread(body).join(); });
}

}  // namespace
