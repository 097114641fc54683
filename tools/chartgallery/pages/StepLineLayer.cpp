// Step lines with left, centre and right alignment over the same data.
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/StepLineLayer.h"
#include "tools/chartgallery/GalleryPage.h"

// Runs one loop over a small table to draw three step lines that differ in height, colour and
// alignment, so that their risers can be compared in one plot.
PV_GALLERY_PAGE(step_alignments) {
    // The two equal values of 20 give a flat stretch with no riser between them.
    const double a[] = {10, 30, 20, 20, 45, 35};
    const double b[] = {60, 80, 70, 70, 95, 85};
    // The rows are the first one raised by 50 and by 100: the opening rise is 10 to 30, 60 to 80
    // and 110 to 130.
    const double d[] = {110, 130, 120, 120, 145, 135};
    auto* c = keep(pv::createXYChart(420, 280));
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    const struct {
        const double* data;
        uint32_t colour;
        int alignment;
    } rows[] = {{a, 0xCC3333, 4}, {b, 0x339933, 5}, {d, 0x3366CC, 6}};
    for (const auto& row : rows) {
        // The table holds bare pointers without lengths, so all three arrays must have six values.
        pv::StepLineLayer* layer = c->addStepLineLayer(row.data, 6, row.colour);
        layer->setAlignment(row.alignment);
        layer->setLineWidth(2);
        layer->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 5);
    }
    return c;
}
