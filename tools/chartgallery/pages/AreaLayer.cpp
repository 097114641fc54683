// Area layers: stacked areas with a missing value bridged, data sets painted
// separately in 3-D, percentage bands, and an area broken at its gaps.
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// The arrays in this file hold ten values each, matching the count of 10 written out in the
// addDataSet calls. Change a length and the counts must change with it.
const double kTemperature[] = {12, 14, 13, 17, 19, 18, 21, 20, 17, 15};
const double kSalinity[] = {8, 9, 11, 10, 12, 14, 13, 12, 10, 9};
const double kOxygen[] = {5, 6, 4, 7, 6, 8, 9, 7, 6, 5};

// Hands the new chart to keep at once, then sets a plot area from x 55 to 425 and y 25 to 240.
// That leaves 35 pixels on the right and 40 below for the axis labels.
pv::XYChart* framedChart(pv::gallery::ChartKeeper& keep)
{
    auto* c = keep(pv::createXYChart(460, 280));
    c->setPlotArea(55, 25, 370, 215, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    return c;
}

pv::AreaLayer* areaLayer(pv::XYChart* c, int method, int depth)
{
    pv::AreaLayer* layer = pv::createAreaLayer();
    c->addLayer(layer);
    layer->setDataCombineMethod(method);
    layer->set3D(depth, 0);
    return layer;
}

}  // namespace

PV_GALLERY_PAGE(area_stacked) {
    // Only the fourth value is missing. The other points stack normally: the first one reaches 8 +
    // 5 + 5 = 18.
    const double withGap[] = {5, 6, 4, pv::kNoValue, 6, 8, 9, 7, 6, 5};
    auto* c = framedChart(keep);
    pv::AreaLayer* layer = areaLayer(c, pv::kStack, 0);
    layer->addDataSet(kSalinity, 10, 0x4F81BD, "Salinity");
    layer->addDataSet(withGap, 10, 0xC0504D, "Oxygen");
    layer->addDataSet(kOxygen, 10, 0x9BBB59, "Nitrate");
    layer->setAggregateLabelFormat("{value}");
    return c;
}

PV_GALLERY_PAGE(area_separate_3d) {
    auto* c = framedChart(keep);
    pv::AreaLayer* layer = areaLayer(c, pv::kOverlay, 15);
    // Added from smallest to largest: at each of the ten points oxygen is below salinity and
    // salinity below temperature (5, 8, 12 at the first). New data should keep that order.
    layer->addDataSet(kOxygen, 10, 0x9BBB59, "Oxygen");
    layer->addDataSet(kSalinity, 10, 0xC0504D, "Salinity");
    layer->addDataSet(kTemperature, 10, 0x4F81BD, "Temperature");
    return c;
}

PV_GALLERY_PAGE(area_percentage) {
    auto* c = framedChart(keep);
    pv::AreaLayer* layer = areaLayer(c, pv::kPercentage, 0);
    layer->addDataSet(kTemperature, 10, 0x4F81BD, "Temperature");
    layer->addDataSet(kSalinity, 10, 0xC0504D, "Salinity");
    layer->addDataSet(kOxygen, 10, 0x9BBB59, "Oxygen");
    // Each label is a share of its point's total: the first point sums to 12 + 8 + 5 = 25, giving
    // 48%, 32% and 20%.
    layer->setDataLabelFormat("{percent|0}%");
    return c;
}

PV_GALLERY_PAGE(area_gaps_broken) {
    // The two missing values split the area into runs of two, four and two points. The middle run
    // goes from 6 to -4, so it also covers a fill on both sides of zero.
    const double gaps[] = {3, 5, pv::kNoValue, 6, 4, -2, -4, pv::kNoValue, 2, 3};
    auto* c = framedChart(keep);
    pv::AreaLayer* layer = areaLayer(c, pv::kOverlay, 0);
    layer->addDataSet(gaps, 10, 0x80C0FF, "broken");
    layer->setGapColor(pv::kTransparent);
    layer->setLineWidth(2);
    // Set 0 exists only once addDataSet has run. The fill stays as it was; the second colour gives
    // the edge a darker blue.
    layer->getDataSet(0)->setDataColor(0x80C0FF, 0x004080);
    return c;
}
