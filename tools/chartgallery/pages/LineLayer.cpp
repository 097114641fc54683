// Line layers: plain lines with symbols and a legend, gaps left open and
// joined, labels, 3-D ribbons and a scatter layer.
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Draws six line charts, each built the same way: the chart goes through keep, the plot area is
// set, layers are added and styled, and the chart pointer is returned to the gallery. The two
// ten-value series feed every page except the one on gaps, which has its own arrays with missing
// points. Lengths are passed by hand as 10, so a series that changes size needs every call that
// uses it changed too.
const double kSeriesA[] = {32, 45, 38, 52, 60, 48, 55, 70, 66, 74};
const double kSeriesB[] = {20, 25, 31, 28, 35, 42, 39, 45, 50, 47};

}  // namespace

PV_GALLERY_PAGE(line_basic) {
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 40, 340, 200, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* layer = c->addLineLayer2();
    pv::DataSet* a = layer->addDataSet(kSeriesA, 10, 0xCC3333, "Probe A");
    a->setDataSymbol(pv::kCircleSymbol, 7);
    pv::DataSet* b = layer->addDataSet(kSeriesB, 10, 0x3366CC, "Probe B");
    b->setDataSymbol(pv::kDiamondSymbol, 9);
    layer->setLineWidth(2);
    return c;
}

PV_GALLERY_PAGE(line_gaps) {
    // Missing points sit at index 2, a single hole between 14 and 18, and at 5 and 6, a double
    // hole between 22 and 30, so joining is shown across both widths.
    const double withGaps[] = {10, 14, pv::kNoValue, 18, 22, pv::kNoValue, pv::kNoValue, 30, 27, 33};
    // This series starts and ends with a missing point, and its 20 at index 8 has a hole on either
    // side. No line segment can reach that value, so only the square symbol shows it.
    const double shifted[] = {pv::kNoValue, 4, 8, pv::kNoValue, 12, 16, 15, pv::kNoValue, 20, pv::kNoValue};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* open = c->addLineLayer(shifted, 10, 0x3366CC, "open gaps");
    open->getDataSet(0)->setDataSymbol(pv::kSquareSymbol, 7);
    pv::LineLayer* joined = c->addLineLayer(withGaps, 10, 0xCC3333, "joined gaps");
    // Joining is chosen per layer: the other layer sets no gap colour and keeps its holes open.
    joined->setGapColor(0x808080, 1);
    joined->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 7);
    joined->setLineWidth(3);
    return c;
}

PV_GALLERY_PAGE(line_labels) {
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* layer = c->addLineLayer(kSeriesA, 10, 0x339933, "labelled");
    layer->getDataSet(0)->setDataSymbol(pv::kTriangleSymbol, 9);
    layer->setDataLabelFormat("{value|0}");
    // The label belongs to data set 0, item 7, which is 70 between neighbours of 55 and 66. The
    // largest value, 74, is at index 9. The item is a fixed index, so reordering the series moves
    // the label to another value.
    layer->addCustomDataLabel(0, 7, "peak {value}", "bold", 9, 0xCC3333);
    return c;
}

PV_GALLERY_PAGE(line_3d) {
    auto* c = keep(pv::createXYChart(420, 280));
    // The plot is 320 wide here, not 340, which leaves 50 pixels at the right of the 420-pixel
    // chart instead of 30.
    c->setPlotArea(50, 40, 320, 200, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* layer = c->addLineLayer2(pv::kOverlay, 12);
    layer->addDataSet(kSeriesA, 10, 0xCC3333, "A");
    layer->addDataSet(kSeriesB, 10, 0x3366CC, "B");
    return c;
}

PV_GALLERY_PAGE(line_scatter) {
    // Both scatter layers share these x values and pair them with y by index, so x = 1.5 carries a
    // sphere at 20 and a star at 32.
    const double xs[] = {1.5, 2.2, 3.1, 4.8, 5.0, 6.3, 7.7, 8.1, 9.4, 9.9};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    c->addScatterLayer(xs, 10, kSeriesB, 10, "scatter", pv::kGlassSphereShape, 13, 0x3366CC);
    // The shift binds tighter than the or, so 5 << 12, or 0x5000, is merged into the star code as
    // a parameter of the symbol.
    c->addScatterLayer(xs, 10, kSeriesA, 10, "stars", pv::kPlotvn_StarSymbol | 5 << 12, 13, 0xFFCC00, 0x000000);
    return c;
}

PV_GALLERY_PAGE(line_swapped) {
    auto* c = keep(pv::createXYChart(320, 360));
    c->setPlotArea(50, 30, 240, 300, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    // With the axes exchanged the ten points run along the vertical side, which is why this chart
    // is taller than it is wide.
    c->swapXY();
    pv::LineLayer* layer = c->addLineLayer(kSeriesA, 10, 0xCC3333, "swapped");
    layer->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 7);
    layer->setDataLabelFormat("{value}");
    return c;
}
