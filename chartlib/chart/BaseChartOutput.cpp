// Chart output: every image output renders first, then encodes the chart's
// surface; image maps and metrics read the state of the last render.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

namespace pv {

void BaseChartImpl::enableVectorOutput() {
    if (drawArea->isVectorOutputEnabled()) return;
    drawArea->enableVectorOutput();
    drawArea->declareMetalColor(drawArea->getARGBColor(kBackgroundColor), static_cast<uint32_t>(metalBgColor));
    // A surface handed out (getDrawArea) before vector output was asked for
    // has its background already: it is laid again, as a new size lays it,
    // so that the vector twin gets the chart's size and background too.
    if (bgPrepared) setupBackground();
}

DrawArea* BaseChartImpl::makeChart3() {
    renderChart();
    return drawArea;
}

MemBlock BaseChartImpl::makeChartBlock(int format) {
    const unsigned char* data = nullptr;
    int length = 0;
    makeChart2(format, data, length);
    return {length, data};
}

bool BaseChartImpl::makeChart2(int format, const unsigned char*& data, int& length) {
    renderChart();
    data = nullptr;
    length = 0;
    if (!sizeFits()) return false;
    switch (format) {
        case kGIF: return drawArea->outGIF2(data, length);
        case kJPG: return drawArea->outJPG2(data, length, 80);
        case kWMP: return drawArea->outWMP2(data, length);
        case kBMP: return drawArea->outBMP2(data, length);
        case kSVG:
        case kSVGZ: {
            const MemBlock block = drawArea->outSVG2(format == kSVGZ ? "compress" : nullptr);
            data = block.data;
            length = block.length;
            // A failed encoding gives an empty block: report it, not success.
            return block.data && block.length > 0;
        }
        default: return drawArea->outPNG2(data, length);
    }
}

bool BaseChartImpl::makeChart(const char* path) {
    renderChart();
    if (!path || !*path) return true;
    if (!sizeFits()) return false;
    return drawArea->out(path);
}

const char* BaseChartImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                           int offsetX, int offsetY) {
    // Hot spots come from the layout: before it the parts have no pixel
    // positions yet, so there is nothing to map.
    if (!laidOut) {
        if (!hasHotSpotSources()) return nullptr;
        textOut.reset();
        textOut.terminate();
        return textOut.data() ? reinterpret_cast<const char*>(textOut.data()) : "";
    }
    // The drop shadow grows the image on the left and top by what the blur
    // reaches past the offset; the stored values count even without a shadow.
    // Sums are held to the pixel range: a caller may pass any offset.
    const int64_t shiftX = std::max<int64_t>(0, int64_t{shadowBlur} - shadowOffsetX);
    const int64_t shiftY = std::max<int64_t>(0, int64_t{shadowBlur} - shadowOffsetY);
    return writeImageMap(url, queryFormat, extraAttr, clampPixel(double(offsetX + shiftX)),
                         clampPixel(double(offsetY + shiftY)));
}

namespace {

// Truncation toward zero, held to the int range (NaN as 0): a chart type's
// edge may be any double.
int64_t truncatedEdge(double v) {
    if (!(v == v)) return 0;
    return static_cast<int64_t>(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

const char* BaseChartImpl::getChartMetrics() {
    const int64_t vl = truncatedEdge(getFrameMetric(kFrameImageLeft));
    const int64_t vt = truncatedEdge(getFrameMetric(kFrameImageTop));
    const int64_t right = truncatedEdge(getFrameMetric(kFrameImageRight));
    const int64_t bottom = truncatedEdge(getFrameMetric(kFrameImageBottom));
    char text[160];
    std::snprintf(text, sizeof text, "w=%d&h=%d&vl=%lld&vt=%lld&vw=%lld&vh=%lld", drawArea->getWidth(),
                  drawArea->getHeight(), static_cast<long long>(vl), static_cast<long long>(vt),
                  static_cast<long long>(right - vl), static_cast<long long>(bottom - vt));
    resultText = text;
    return resultText.c_str();
}

}  // namespace pv
