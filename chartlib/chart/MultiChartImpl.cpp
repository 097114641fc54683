#include "chartlib/chart/MultiChartImpl.h"

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

MultiChart* createMultiChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    auto* chart = new MultiChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

void MultiChartImpl::addChart(int x, int y, BaseChart* c) {
    if (c) subCharts.push_back({x, y, c});
}

void MultiChartImpl::addLegendEntries() {
    for (const SubChart& sub : subCharts) sub.chart->layoutLegend();
}

void MultiChartImpl::layoutChart() {
    for (const SubChart& sub : subCharts) sub.chart->layout();
}

void MultiChartImpl::drawChart() {
    // Later charts paint over earlier ones.
    for (const SubChart& sub : subCharts) {
        DrawArea* image = sub.chart->makeChart3();
        if (image && image != drawArea) drawArea->merge(image, sub.x, sub.y, 7, 0);
    }
}

const char* MultiChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                          int offsetX, int offsetY) {
    textOut.reset();
    for (const SubChart& sub : subCharts)
        textOut.writeText(sub.chart->getHTMLImageMap(url, queryFormat, extraAttr, offsetX + sub.x, offsetY + sub.y));
    textOut.terminate();
    return textOut.data() ? reinterpret_cast<const char*>(textOut.data()) : "";
}

double MultiChartImpl::getFrameMetric(int code) {
    if (!mainChart || (code & ~0xFF) != 0x200) return BaseChartImpl::getFrameMetric(code);
    for (const SubChart& sub : subCharts) {
        if (sub.chart != mainChart) continue;
        const int edge = code & 0xFF;
        return mainChart->getFrameMetric(code) + (edge == 2 || edge == 8 ? sub.y : sub.x);
    }
    return mainChart->getFrameMetric(code);
}

}  // namespace pv
