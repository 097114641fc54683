// The fill between two lines: one colour where the first lies above, another
// where it lies below, and a lighter colour across a gap of the data.
#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(interline_fill) {
    const double upper[] = {30, 42, 38, 25, 20, 35, 50, 48, 40, 44};
    const double lower[] = {20, 25, 40, 45, 30, 28, pv::kNoValue, 36, 45, 38};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* a = c->addLineLayer(upper, 10, 0xCC3333, "a");
    pv::SplineLayer* b = c->addSplineLayer(lower, 10, 0x3366CC, "b");
    pv::InterLineLayer* fill = c->addInterLineLayer(a->getLine(0), b->getLine(0), 0x80CC3333, 0x803366CC);
    fill->setGapColor(0xC0808080);
    fill->moveBack();
    return c;
}
