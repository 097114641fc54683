#include "chartlib/chart/MultiChartImpl.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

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
    // Later charts paint over earlier ones. A chart placed wholly outside
    // the image is rendered but not merged: nothing of it would show.
    const int64_t w = drawArea->getWidth(), h = drawArea->getHeight();
    for (const SubChart& sub : subCharts) {
        DrawArea* image = sub.chart->makeChart3();
        if (!image || image == drawArea) continue;
        const int64_t x = sub.x, y = sub.y;
        if (x >= w || y >= h || x + image->getWidth() <= 0 || y + image->getHeight() <= 0) continue;
        drawArea->merge(image, sub.x, sub.y, 7, 0);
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
        // Offsets are held to the pixel range: a caller may pass any.
        const char* part = sub.chart->getHTMLImageMap(url, queryFormat, extraAttr, clampPixel(0.0 + offsetX + sub.x),
                                                      clampPixel(0.0 + offsetY + sub.y));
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
    // Boxes read the edges as ints: a far position must not carry them past.
    return std::clamp(value, double(INT_MIN), double(INT_MAX));
}

}  // namespace pv
