// The chart's side of its legend: creation on request, its layout step and
// its place in the render pass.
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/LegendBoxImpl.h"

namespace pv {

LegendBox* BaseChartImpl::getLegend() {
    // Made with its position unset: it collects entries but is neither laid
    // out nor painted until addLegend places it.
    if (!legend) legend = new LegendBoxImpl();
    return legend;
}

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font, double fontSize) {
    return addLegend2(x, y, vertical ? 1 : 0, font, fontSize);
}

LegendBox* BaseChartImpl::addLegend2(int x, int y, int noOfCols, const char* font, double fontSize) {
    if ((noOfCols < 0 || noOfCols > 1000) && noOfCols != -2) noOfCols = 1;
    LegendBox* box = getLegend();
    box->setPos(x, y);
    box->setCols(noOfCols);
    box->setFontStyle(font, 0);
    box->setFontSize(fontSize, 0);
    box->setBackground(kTransparent, kLineColor, 0);
    return box;
}

void BaseChartImpl::layoutLegendEntries() {
    if (legend) legend->layoutEntries(drawArea);
}

void BaseChartImpl::paintLegend() {
    if (legend) legend->paint(drawArea);
}

void BaseChartImpl::releaseLegend() {
    if (legend) legend->destroy();
    legend = nullptr;
}

}  // namespace pv
