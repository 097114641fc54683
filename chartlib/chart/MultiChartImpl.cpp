#include "chartlib/chart/MultiChartImpl.h"

#include <string>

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
    if (askingSubCharts_) return "";
    askingSubCharts_ = true;
    // Collected apart first: a sub-chart's answer may live in a buffer that
    // the next sub-chart's call rewrites.
    std::string map;
    for (const SubChart& sub : subCharts) {
        const char* part = sub.chart->getHTMLImageMap(url, queryFormat, extraAttr, offsetX + sub.x, offsetY + sub.y);
        if (part) map += part;
    }
    askingSubCharts_ = false;
    textOut.reset();
    textOut.writeText(map.c_str());
    textOut.terminate();
    return textOut.data() ? reinterpret_cast<const char*>(textOut.data()) : "";
}

double MultiChartImpl::getFrameMetric(int code) {
    if (!mainChart || (code & ~0xFF) != 0x200 || askingSubCharts_) return BaseChartImpl::getFrameMetric(code);
    askingSubCharts_ = true;
    double value = mainChart->getFrameMetric(code);
    for (const SubChart& sub : subCharts) {
        if (sub.chart != mainChart) continue;
        const int edge = code & 0xFF;
        value += edge == 2 || edge == 8 ? sub.y : sub.x;
        break;
    }
    askingSubCharts_ = false;
    return value;
}

}  // namespace pv
