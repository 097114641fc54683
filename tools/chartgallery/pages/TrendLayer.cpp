// Trend layers: straight and polynomial fits with confidence and prediction
// bands, a fit through the origin; an exponential fit with its band, and
// the same data on a logarithmic axis, where the pixel fit of a straight
// line is the exponential law.
#include <cmath>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/TrendLayer.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

const double kX[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const double kY[] = {3.1, 4.8, 5.2, 7.9, 8.4, 9.1, 12.2, 12.0, 14.8, 15.1, 16.9, 19.3};
const double kCurve[] = {9.5, 6.8, 4.1, 3.2, 2.1, 2.4, 2.2, 3.6, 4.9, 6.9, 9.8, 12.7};

pv::TrendLayer* addTrend(pv::XYChart* c, const double* y, uint32_t color, const char* name)
{
    pv::TrendLayer* t = pv::createTrendLayer();
    c->addLayer(t);
    t->addDataSet(y, 12, color, name)->setLineWidth(2);
    t->setXData(kX, 12);
    return t;
}

pv::XYChart* scatterChart(pv::gallery::ChartKeeper& keep, const double* y, const char* title)
{
    auto* c = keep(pv::createXYChart(420, 280));
    c->addTitle(title, "", 10);
    c->setPlotArea(50, 30, 340, 210, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* points = c->addLineLayer2();
    points->setLineWidth(0);
    points->addDataSet(y, 12, 0x333333, "samples")->setDataSymbol(pv::kCircleSymbol, 7);
    points->setXData(kX, 12);
    return c;
}

}  // namespace

PV_GALLERY_PAGE(trend_linear_bands) {
    pv::XYChart* c = scatterChart(keep, kY, "Straight fit, 95 % confidence and prediction bands");
    pv::TrendLayer* t = addTrend(c, kY, 0xCC3333, "trend");
    // Bands paint from the last added to the first: the narrow one first.
    t->addConfidenceBand(0.95, 0xA0C0FF);
    t->addPredictionBand(0.95, 0xE0E8FF, 0x8080C0, 1);
    return c;
}

PV_GALLERY_PAGE(trend_polynomial) {
    pv::XYChart* c = scatterChart(keep, kCurve, "Quadratic fit with its confidence band; fit through the origin");
    pv::TrendLayer* t = addTrend(c, kCurve, 0x339933, "quadratic");
    t->setRegressionType(2);
    t->addConfidenceBand(0.9, 0xC0F0C0, 0x339933, 1);
    pv::TrendLayer* origin = addTrend(c, kCurve, 0xCC6600, "origin");
    origin->setRegressionType(0);
    return c;
}

namespace {

const double* growth()
{
    static double y[12];
    for (int i = 0; i < 12; ++i) y[i] = 2 * std::exp(0.45 * kX[i]) * (1 + 0.15 * std::sin(3.0 * i));
    return y;
}

}  // namespace

PV_GALLERY_PAGE(trend_exponential) {
    pv::XYChart* c = scatterChart(keep, growth(), "Exponential fit with its 95 % confidence band");
    pv::TrendLayer* t = addTrend(c, growth(), 0x6633CC, "exponential");
    t->setRegressionType(-1);
    t->addConfidenceBand(0.95, 0xE0D0FF);
    return c;
}

PV_GALLERY_PAGE(trend_log_axis) {
    pv::XYChart* c = scatterChart(keep, growth(), "Straight fit on a logarithmic y axis");
    c->yAxis()->setLogScale3();
    addTrend(c, growth(), 0x6633CC, "log-linear");
    return c;
}
