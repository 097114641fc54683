// Bar layers: bar shapes in 2-D and 3-D, the combine methods (side by side,
// stacked with totals, percentage, overlaid), touching bars and horizontal
// bars with labels.
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Six values per array, one for each label in kQuarters and matching the count of 6 passed to
// addDataSet. The -8 for April in kWest makes the stacked pages show a bar below zero.
const double kNorth[] = {42, 55, 38, 61, 47, 52};
const double kSouth[] = {30, 28, 44, 35, 50, 41};
const double kWest[] = {12, 20, 15, -8, 18, 9};
const std::vector<std::string> kQuarters{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

// The plot area shrinks with the chart: 520 x 300 gives 440 x 230, leaving 25 pixels on the right
// and 40 below. The month labels are set here, so each page's data must have six items.
pv::XYChart* framedChart(pv::gallery::ChartKeeper& keep, int w, int h)
{
    auto* c = keep(pv::createXYChart(w, h));
    c->setPlotArea(55, 30, w - 80, h - 70, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    c->xAxis()->setLabels(kQuarters);
    return c;
}

// Adds the layer to the chart, then sets how its data sets combine and its depth. The indent
// leaves room at both ends of the axis, so that the first and last bars are not cut at the plot
// area's edge.
pv::BarLayer* barLayer(pv::XYChart* c, int method, int depth)
{
    pv::BarLayer* layer = pv::createBarLayer();
    c->addLayer(layer);
    layer->setDataCombineMethod(method);
    layer->set3D(depth, 0);
    c->xAxis()->setIndent(true);
    return layer;
}

}  // namespace

PV_GALLERY_PAGE(bar_shapes_3d) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kOverlay, 14);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    // The last entry packs a parameter above the low 12 bits: 6 << 12 asks for a six-sided
    // polygon. The shift binds tighter than the |, so no brackets are needed.
    const int shapes[] = {pv::kSquareShape, pv::kCircleShape, pv::kCircleShapeNoShading, pv::kTriangleShape,
                          pv::kDiamondShape, pv::kPolygonShape | 6 << 12};
    // The -1 stands for all data sets and i picks the item, so each of the six bars gets its own
    // shape. The list must stay as long as the loop.
    for (int i = 0; i < 6; ++i) layer->setBarShape(shapes[i], -1, i);
    return c;
}

PV_GALLERY_PAGE(bar_shapes_2d) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kSide, 0);
    layer->addDataSet(kNorth, 6, 0xC0504D, "cylinder");
    layer->addDataSet(kSouth, 6, 0x9BBB59, "glass");
    // Applies to data set 0 only; the second set keeps its default shape.
    layer->setBarShape(pv::kCircleShape, 0);
    layer->setBorderColor(0xFF000000u, static_cast<int>(pv::glassEffect()));
    return c;
}

PV_GALLERY_PAGE(bar_side_by_side) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kSide, 0);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    layer->addDataSet(kSouth, 6, 0xC0504D, "South");
    layer->addDataSet(kWest, 6, 0x9BBB59, "West");
    layer->setDataLabelFormat("{value}");
    // At y 2 the legend falls in the 30-pixel strip above the plot area.
    c->addLegend(60, 2, false);
    return c;
}

PV_GALLERY_PAGE(bar_stacked_3d) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kStack, 10);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    layer->addDataSet(kSouth, 6, 0xC0504D, "South");
    layer->addDataSet(kWest, 6, 0x9BBB59, "West");
    // The aggregate label belongs to the whole stack and the data label to each segment: January
    // has 42, 30 and 12 with 84 as the total.
    layer->setAggregateLabelFormat("{value}");
    layer->setDataLabelFormat("{value}");
    return c;
}

PV_GALLERY_PAGE(bar_percentage) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kPercentage, 0);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    layer->addDataSet(kSouth, 6, 0xC0504D, "South");
    layer->setBarGap(pv::kTouchBar);
    // January's 42 and 30 sum to 72, so the labels read 58% and 42% once rounded to whole numbers.
    layer->setDataLabelFormat("{percent|0}%");
    return c;
}

PV_GALLERY_PAGE(bar_overlap) {
    auto* c = framedChart(keep, 520, 300);
    pv::BarLayer* layer = barLayer(c, pv::kSide, 0);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    layer->addDataSet(kSouth, 6, 0xC0504D, "South");
    // Neighbouring bars of one month cover each other by half their width.
    layer->setOverlapRatio(0.5);
    layer->setBorderColor(0xFF000000u, static_cast<int>(pv::barLighting()));
    return c;
}

PV_GALLERY_PAGE(bar_horizontal) {
    auto* c = framedChart(keep, 420, 340);
    // Only the drawing direction changes: the months still belong to xAxis(), so the labels set
    // before and the indent set after this call both apply to the vertical axis.
    c->swapXY();
    pv::BarLayer* layer = barLayer(c, pv::kStack, 8);
    layer->addDataSet(kNorth, 6, 0x4F81BD, "North");
    layer->addDataSet(kWest, 6, 0x9BBB59, "West");
    layer->setBarShape(pv::kCircleShape);
    layer->setAggregateLabelFormat("{value}");
    return c;
}
