// The chart's side of its legend: creation on request, its layout step and
// its place in the render pass.
#include "chartlib/chart/BaseChartImpl.h"

namespace pv {

LegendBox* BaseChartImpl::getLegend() { return nullptr; }

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font, double fontSize) {
    return addLegend2(x, y, vertical ? 1 : 0, font, fontSize);
}

LegendBox* BaseChartImpl::addLegend2(int, int, int, const char*, double) { return getLegend(); }

void BaseChartImpl::layoutLegendEntries() {}

void BaseChartImpl::paintLegend() {}

void BaseChartImpl::releaseLegend() {}

}  // namespace pv
