/*
 * Forwards each request of a layer to its chart, and supplies a fixed answer when the chart
 * pointer is null. Axes, trimming, colours and zone splits go to the chart itself, while layer
 * order goes through its plot area. The legend and the layer list are read from the implementation
 * classes, reached by dynamic_cast.
 */
#include "chartlib/layers/LayerChart.h"

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/PlotAreaImpl.h"
#include "chartlib/chart/XYChart.h"

// A layer not (yet) attached to a chart answers neutrally: no axes, no
// trimming, the first data colour, no legend.

namespace pv::layerchart {

Axis* xAxis(XYChart* chart) { return chart ? chart->xAxis() : nullptr; }
Axis* yAxis(XYChart* chart) { return chart ? chart->yAxis() : nullptr; }
Axis* yAxis2(XYChart* chart) { return chart ? chart->yAxis2() : nullptr; }
Axis* xAxis2(XYChart* chart) { return chart ? chart->xAxis2() : nullptr; }

std::pair<const double*, int> trimNumbers(XYChart* chart, const double* values, int count)
{
    // A null array or a count of zero or less gives count 0 without asking the chart; a count of
    // -3 comes back as 0.
    if (!values || count <= 0) return {values, 0};
    return chart ? chart->trimNumberArray(values, count) : std::pair<const double*, int>{values, count};
}

std::pair<const char* const*, int> trimTexts(XYChart* chart, const char* const* texts, int count)
{
    if (!texts || count <= 0) return {texts, 0};
    return chart ? chart->trimTextArray(texts, count) : std::pair<const char* const*, int>{texts, count};
}

// Without a chart no colour is used up: repeated calls return the same value.
uint32_t nextDataColor(XYChart* chart) { return chart ? chart->nextDataColor() : 0xFFFF0008u; }

LegendBox* legend(XYChart* chart)
{
    // Only a legend the user asked for takes entries; asking getLegend
    // would make one.
    auto* base = dynamic_cast<BaseChartImpl*>(chart);
    // The cast gives null for a null chart too, so one test covers both cases.
    return base ? base->legend : nullptr;
}

bool lookupField(XYChart* chart, TemplateExpander& expander, const FormatSettings* settings, int dataSet, int item,
                 const char* field)
{
    return chart && chart->lookupTemplateField(expander, settings, dataSet, item, field);
}

uint32_t addZoneSplit(XYChart* chart, Layer* layer, Axis* axis, double value, uint32_t below, uint32_t above)
{
    // With no chart to hold the split, the plain below colour serves for both sides.
    if (!chart) return below;
    return static_cast<uint32_t>(
        chart->addZoneSplit(layer, axis, value, static_cast<int>(below), static_cast<int>(above)));
}

void moveFront(XYChart* chart, Layer* layer, Layer* other)
{
    if (chart && chart->getPlotArea()) chart->getPlotArea()->moveLayerFront(layer, other);
}

void moveBack(XYChart* chart, Layer* layer, Layer* other)
{
    if (chart && chart->getPlotArea()) chart->getPlotArea()->moveLayerBack(layer, other);
}

const std::vector<Layer*>& layers(XYChart* chart)
{
    // Static, because the function returns a reference that must outlive the call. With a plot
    // area the caller sees its own list, not a copy.
    static const std::vector<Layer*> none;
    auto* area = chart ? dynamic_cast<PlotAreaImpl*>(chart->getPlotArea()) : nullptr;
    return area ? area->layers : none;
}

}  // namespace pv::layerchart
