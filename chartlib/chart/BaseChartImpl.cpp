/*
 * Takes a chart from an unsized surface to a finished picture. The constructor loads the palette,
 * setupBackground sizes and fills the surface, layout arranges the legend and then the chart body,
 * and renderChart paints the drawable objects in z-order bands around that body before the frame
 * closes the image. The flags bgPrepared, legendLaidOut and laidOut make their steps run once,
 * while paintIndex remembers how far the object list has been painted. The chart owns its surface,
 * its legend and the objects added to it.
 */
#include "chartlib/chart/BaseChartImpl.h"

#include <algorithm>

#include "chartlib/chart/ZOrder.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawObj.h"
#include "chartlib/chart/Alignment.h"

namespace pv {

namespace {

// The built-in palette, ended by -1: background, line, text, five greys,
// then the data colours that nextDataColor hands out from entry 8 on.
constexpr uint32_t kDefaultPalette[] = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xFF3333, 0x33FF33, 0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC,
    0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333, 0x006600, 0x990099,
    0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,
    0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,
    0xFFFFFFFF,
};

// A colour list is scanned this far for its terminating -1.
constexpr int kMaxColorListScan = 65535;

}  // namespace

int colorListLength(const uint32_t* colors) {
    if (!colors) return -1;
    // A list that starts with the terminator gives 0, a valid empty list, which callers must keep
    // apart from -1. The array must be readable up to its terminator or for the whole scan.
    for (int i = 0; i < kMaxColorListScan; ++i)
        if (colors[i] == 0xFFFFFFFFu) return i;
    return -1;
}

const uint32_t* BaseChartImpl::defaultPalette(int* count) {
    if (count) *count = colorListLength(kDefaultPalette);
    return kDefaultPalette;
}

BaseChartImpl::BaseChartImpl() : drawArea(createDrawArea()) {
    const int n = colorListLength(kDefaultPalette);
    drawArea->setColorTable(kDefaultPalette, n, 0);
}

BaseChartImpl::~BaseChartImpl() {
    // The objects and the legend go before the surface, because text boxes and tables were created
    // with a pointer to it.
    for (DrawObj* obj : drawObjs) obj->destroy();
    drawObjs.clear();
    releaseLegend();
    drawArea->destroy();
    drawArea = nullptr;
}

// The product is taken in 64 bits, since 65536 x 65536 would overflow an int. A zero or negative
// side counts as 1, so such a size fits; 16384 x 16384 just fits and 16385 x 16384 does not.
bool BaseChartImpl::sizeFits() const {
    const int64_t w = std::max(width, 1), h = std::max(height, 1);
    return w * h <= kMaxChartPixels;
}

// Redoes the background only. A finished layout is not repeated, and titles keep the position and
// span they took from the old size.
void BaseChartImpl::setSize(int w, int h) {
    width = w;
    height = h;
    if (bgPrepared) setupBackground();
}

void BaseChartImpl::setupBackground() {
    if (bgPrepared) drawArea->setBgColor(kBackgroundColor);
    // A size too large to hold leaves a one-pixel surface: the outputs then
    // fail instead of the allocation taking the process down.
    if (sizeFits())
        drawArea->setSize(width, height, kBackgroundColor);
    else
        drawArea->setSize(1, 1, kBackgroundColor);
    if (bgImagePath.empty() || !sizeFits()) return;
    // The picture gets a temporary surface that is destroyed below whether or not loading works; a
    // failed load leaves the plain background.
    DrawArea* image = drawArea->createSubArea(1, 1);
    if (image->load(bgImagePath.c_str())) {
        if (bgImageAlign >= 1 && bgImageAlign <= 9)
            drawArea->merge(image, alignOffsetX(drawArea->getWidth(), bgImageAlign),
                            alignOffsetY(drawArea->getHeight(), bgImageAlign),
                            bgImageAlign, 0);
        else
            drawArea->tile(image, 0);
    }
    image->destroy();
}

// Prepares the background before handing the surface out, and the flag keeps a later layout from
// filling over what the caller has drawn.
DrawArea* BaseChartImpl::getDrawArea() {
    if (!bgPrepared) {
        setupBackground();
        bgPrepared = true;
    }
    return drawArea;
}

LegendBox* BaseChartImpl::layoutLegend() {
    if (!legendLaidOut) {
        // Set before the work, so a nested call from addLegendEntries returns instead of starting
        // over.
        legendLaidOut = true;
        if (!bgPrepared) {
            setupBackground();
            bgPrepared = true;
        }
        addLegendEntries();
        layoutLegendEntries();
    }
    // The test matters because getLegend creates a legend when there is none.
    return legend ? getLegend() : nullptr;
}

void BaseChartImpl::layout() {
    if (laidOut) return;
    laidOut = true;
    static_cast<BaseChart*>(this)->layoutLegend();
    layoutChart();
}

// The chart takes ownership and destroys the object in its destructor, so add an object once and
// do not delete it elsewhere. Null is ignored and handed back.
DrawObj* BaseChartImpl::addDrawObj(DrawObj* obj) {
    if (obj) drawObjs.push_back(obj);
    return obj;
}

void BaseChartImpl::paintObjectsUpTo(int limit) {
    if (paintIndex < 0) paintIndex = 0;
    while (paintIndex < static_cast<int>(drawObjs.size())) {
        DrawObj* obj = drawObjs[static_cast<size_t>(paintIndex)];
        // Stopping at the first object above the limit relies on the sorted list. With z-orders
        // 10, 4095 and 5000, limit 4095 paints two and leaves paintIndex at 2, where the next call
        // resumes.
        if (obj->getZOrder() > limit) break;
        obj->paint(drawArea);
        ++paintIndex;
    }
}

void BaseChartImpl::renderChart() {
    // An index of 0 or more means a pass has already run. Sorting again could move painted objects
    // behind the index, so late additions are painted in the order they were added, on top of the
    // frame.
    if (paintIndex >= 0) {
        paintObjectsUpTo(kPaintAllLimit);
        return;
    }
    // Stable: objects of equal z-order keep the order they were added in.
    std::stable_sort(drawObjs.begin(), drawObjs.end(), [](DrawObj* a, DrawObj* b) { return a->isBelow(b); });
    static_cast<BaseChart*>(this)->layout();
    paintObjectsUpTo(kChartBackLimit);
    if (sizeFits()) drawChart();
    paintLegend();
    paintObjectsUpTo(kPaintAllLimit);
    if (sizeFits()) drawFrame();
}

// For a 100 x 40 image with radii 30, 0, 0, 30, the two left corners share the height: each gets
// 40 / 2 = 20, and together they just fill the side. A lone corner may use the full side.
void clampFrameRadii(const int stored[4], int w, int h, int clamped[4]) {
    // Corner order: top-left, top-right, bottom-right, bottom-left. Each
    // corner shares its horizontal edge with hNeighbour and its vertical
    // edge with vNeighbour; a neighbour already clamped counts clamped.
    constexpr int hNeighbour[4] = {1, 0, 3, 2};
    constexpr int vNeighbour[4] = {3, 2, 1, 0};
    bool done[4] = {false, false, false, false};
    for (int c = 0; c < 4; ++c) {
        auto radius = [&](int k) { return done[k] ? clamped[k] : stored[k]; };
        const int hRoom = radius(hNeighbour[c]) > 0 ? w / 2 : w;
        const int vRoom = radius(vNeighbour[c]) > 0 ? h / 2 : h;
        const int r = std::min(stored[c], std::min(hRoom, vRoom));
        clamped[c] = r < 1 ? 0 : r;
        done[c] = true;
    }
}

void BaseChartImpl::drawFrame() {
    const int w = drawArea->getWidth(), h = drawArea->getHeight();
    int r[4];
    clampFrameRadii(cornerRadius, w, h, r);
    const uint32_t edge = edgeColor == 0xFFFFFFFFu ? 0xFF000000u : edgeColor;
    drawArea->roundRect(0, 0, w - 1, h - 1, r[0], r[1], r[2], r[3], edge, 0xFF000000u, raisedEffect);
    // With a shadow, the area outside the corners is not given frameExtColor yet; dropShadow
    // receives that colour instead.
    drawArea->roundedFrame(r[0], r[1], r[2], r[3], shadowColor == kNoShadow ? frameExtColor : 0xFF000000u);
    if (shadowColor == kNoShadow) return;
    drawArea->dropShadow(shadowColor, shadowOffsetX, shadowOffsetY, shadowBlur, frameExtColor);
}

// Reports the radii as stored, not as clamped for drawing. A width of 480 gives a right edge of
// 479, and an unknown code gives 0.
double BaseChartImpl::getFrameMetric(int code) {
    switch (code) {
        case kFrameRadiusBottomLeft: return cornerRadius[3];
        case kFrameRadiusBottomRight: return cornerRadius[2];
        case kFrameRadiusTopLeft: return cornerRadius[0];
        case kFrameRadiusTopRight: return cornerRadius[1];
        case kFrameImageBottom: return lastPixel(height);
        case kFrameImageRight: return lastPixel(width);
        default: return 0;
    }
}

// The qualified name bypasses virtual dispatch; a plain call would reach a chart type's override
// and could return its plot area.
double ImageFrame::getFrameMetric(int code) { return chart_.BaseChartImpl::getFrameMetric(code); }

// Returns the caller's own pointer without a copy, so the array must outlive the pair.
std::pair<const char* const*, int> BaseChartImpl::trimTextArray(const char* const* texts, int count) {
    return {texts, count};
}

std::pair<const double*, int> BaseChartImpl::trimNumberArray(const double* numbers, int count) {
    return {numbers, count};
}

bool BaseChartImpl::lookupTemplateField(TemplateExpander& expander, const FormatSettings* settings,
                                        int dataSetIndex, int itemIndex, const char* field) {
    return extraFields.lookup(expander, settings, dataSetIndex, itemIndex, field);
}

}  // namespace pv
