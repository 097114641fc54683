// Spline layers: the plain curve, a flat tension, a monotonic constraint
// over a plateau, and a gap bridged in the data colour.
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/SplineLayer.h"
#include "tools/chartgallery/GalleryPage.h"

// Compares how splines treat awkward data, in one page on curve shape and one on missing points.
// The first draws the same ten values three times on the same axes, so differences between the
// curves come from the tension and monotonicity settings alone. The second draws two similar
// series that differ in how the gap is handled.
PV_GALLERY_PAGE(spline_modes) {
    const double plateau[] = {0, 10, 10, 20, 20, 20, 35, 30, 45, 50};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::SplineLayer* free = c->addSplineLayer(plateau, 10, 0xCC3333, "tension 0");
    // Without the constraint the curve may swing past its points, which shows beside the equal
    // runs of 10 and 20.
    free->setMonotonicity(pv::kMonotonicNone);
    free->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 7);
    pv::SplineLayer* mono = c->addSplineLayer(plateau, 10, 0x339933, "monotonic y");
    mono->setMonotonicity(pv::kMonotonicY);
    pv::SplineLayer* stiff = c->addSplineLayer(plateau, 10, 0x3366CC, "tension 0.7");
    stiff->setTension(0.7);
    // The constraint is off here too, so tension alone separates this curve from the first.
    stiff->setMonotonicity(pv::kMonotonicNone);
    return c;
}

PV_GALLERY_PAGE(spline_gap) {
    const double data[] = {12, 30, 18, pv::kNoValue, 40, 22, 35, 15};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::SplineLayer* bridged = c->addSplineLayer(data, 8, 0xCC3333, "bridged");
    bridged->setLineWidth(2);
    bridged->getDataSet(0)->setDataSymbol(pv::kSquareSymbol, 7);
    // Each value is 10 below its partner in the first series and the hole is at the same index, so
    // the curves stay apart and their gaps line up.
    const double lower[] = {2, 20, 8, pv::kNoValue, 30, 12, 25, 5};
    pv::SplineLayer* open = c->addSplineLayer(lower, 8, 0x3366CC, "left open");
    // This layer has to opt out of bridging: the one above sets no gap colour and is joined
    // anyway.
    open->setGapColor(pv::kTransparent);
    return c;
}
