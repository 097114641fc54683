// Box layers: high-low-open-close bars in the up/down colours, candlesticks,
// and box-whisker figures with per-item box colours.
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/HLOCItemPainter.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// The four arrays are parallel: one index is one day. On each day low is at or below open and
// close, and high at or above them; edited values must keep that, or the body would stick out past
// its wick.
const double kHigh[] = {7.92, 8.05, 8.11, 8.02, 8.15, 8.21, 8.18, 8.09, 8.12, 8.25};
const double kLow[] = {7.81, 7.90, 7.98, 7.85, 7.99, 8.06, 8.01, 7.95, 8.00, 8.08};
const double kOpen[] = {7.85, 7.95, 8.08, 7.99, 8.01, 8.19, 8.10, 8.05, 8.02, 8.11};
const double kClose[] = {7.90, 8.03, 8.00, 7.88, 8.12, 8.09, 8.04, 7.99, 8.10, 8.22};

// Ten labels for the ten days of data; a page with another number of items has to replace them, as
// box_whisker does.
pv::XYChart* framedBoxChart(pv::gallery::ChartKeeper& keep)
{
    auto* c = keep(pv::createXYChart(460, 280));
    c->setPlotArea(55, 25, 380, 215, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    c->xAxis()->setLabels({"Nov 1", "Nov 2", "Nov 3", "Nov 4", "Nov 5", "Nov 6", "Nov 7", "Nov 8", "Nov 9", "Nov 10"});
    c->xAxis()->setIndent(true);
    return c;
}

// Returns the layer in its own type, so a page can go on to call methods such as setColorMethod or
// setBoxColors without a cast.
template <class L>
L* boxLayer(pv::XYChart* c, L* layer)
{
    c->addLayer(layer);
    layer->setDataCombineMethod(pv::kOverlay);
    layer->set3D(0, 0);
    return layer;
}

}  // namespace

PV_GALLERY_PAGE(hloc_up_down) {
    auto* c = framedBoxChart(keep);
    pv::HLOCLayer* layer = boxLayer(c, pv::createHLOCLayer());
    // A set's role comes from its position alone: high, low, open, close. Another order would
    // still compile but draw wrong bars.
    for (const double* data : {kHigh, kLow, kOpen, kClose}) layer->addDataSet(data, 10, 0x008000);
    layer->setColorMethod(pv::kHLOCUpDown, 0x008000, 0xCC0000);
    layer->setLineWidth(2);
    return c;
}

PV_GALLERY_PAGE(candlestick) {
    auto* c = framedBoxChart(keep);
    pv::CandleStickLayer* layer = boxLayer(c, pv::createCandleStickLayer());
    for (const double* data : {kHigh, kLow, kOpen, kClose}) layer->addDataSet(data, 10);
    // Leaves a tenth of each item's slot empty between candles.
    layer->setDataGap(0.1);
    // The four sets form one figure, so these are not colours for the high and low values: set 0
    // carries the green candles' colour and set 1 the red ones'. Both sets must be added first.
    layer->getDataSet(0)->setDataColor(0x00AA00, 0x000000);
    layer->getDataSet(1)->setDataColor(0xDD2222, 0x000000);
    return c;
}

PV_GALLERY_PAGE(box_whisker) {
    // One index is one probe, and the values must nest as minimum, bottom, median, top, maximum:
    // 7.85, 7.95, 8.02, 8.10, 8.22 for the first.
    const double top[] = {8.10, 8.14, 8.05, 8.20, 8.12};
    const double bottom[] = {7.95, 8.00, 7.90, 8.02, 7.97};
    const double maximum[] = {8.22, 8.25, 8.15, 8.30, 8.19};
    const double minimum[] = {7.85, 7.91, 7.80, 7.96, 7.88};
    const double median[] = {8.02, 8.08, 7.97, 8.11, 8.04};
    auto* c = framedBoxChart(keep);
    // Replaces the ten dates from framedBoxChart() with one label for each of the five boxes.
    c->xAxis()->setLabels({"P1", "P2", "P3", "P4", "P5"});
    pv::BoxWhiskerLayer* layer = boxLayer(c, pv::createBoxWhiskerLayer());
    // Order matters here too: box top, box bottom, maximum, minimum, and then the median as the
    // fifth set.
    for (const double* data : {top, bottom, maximum, minimum}) layer->addDataSet(data, 5);
    layer->addDataSet(median, 5);
    layer->setDataGap(0.2);
    const uint32_t colours[] = {0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0xF79646};
    const char* const names[] = {"Probe 1", "Probe 2", "Probe 3", "Probe 4", "Probe 5"};
    // Colours and names each come with their own count, and both run parallel to the five boxes.
    layer->setBoxColors(colours, 5, names, 5);
    layer->setLineWidth(2);
    return c;
}
