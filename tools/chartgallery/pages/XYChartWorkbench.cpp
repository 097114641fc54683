// The workbench's plot-tab chart with generated data of the start-up range's
// shape (six pH probes, two CTD temperatures, a selection marker).
#include "chartlib/chart/tests/WorkbenchChartBuilder.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(xy_workbench_tab) {
    static const pv::test::WorkbenchData data = pv::test::workbenchData();
    auto* c = keep(pv::createXYChart(700, 325, 0xFFFF0000u, 0xFF000000u, 0));
    pv::test::buildWorkbenchChart(c, data, data.dates[50]);
    return c;
}
