#include "chartlib/layers/LayerChart.h"

// Until the XY chart joins, a layer without chart answers neutrally: no
// axes, no trimming, the first data colour, no legend.

namespace pv::layerchart {

Axis* xAxis(XYChart*) { return nullptr; }
Axis* yAxis(XYChart*) { return nullptr; }
Axis* yAxis2(XYChart*) { return nullptr; }
Axis* xAxis2(XYChart*) { return nullptr; }

std::pair<const double*, int> trimNumbers(XYChart*, const double* values, int count)
{
    return {values, values ? (count > 0 ? count : 0) : 0};
}

std::pair<const char* const*, int> trimTexts(XYChart*, const char* const* texts, int count)
{
    return {texts, texts ? (count > 0 ? count : 0) : 0};
}

uint32_t nextDataColor(XYChart*) { return 0xFFFF0008u; }
LegendBox* legend(XYChart*) { return nullptr; }

bool lookupField(XYChart*, TemplateExpander&, const FormatSettings*, int, int, const char*) { return false; }

uint32_t addZoneSplit(XYChart*, Layer*, Axis*, double, uint32_t below, uint32_t) { return below; }
void moveFront(XYChart*, Layer*, Layer*) {}
void moveBack(XYChart*, Layer*, Layer*) {}

}  // namespace pv::layerchart
