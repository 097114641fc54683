/*
 * Turns one item into at most three strokes on its drawing surface. paint() gets a single colour
 * from itemColor(), loads it into a palette slot, then draws the high-low line and both ticks,
 * leaving out any part whose values are missing.
 */
#include "chartlib/layers/HLOCItemPainter.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

uint32_t HLOCItemPainter::itemColor(const BoxItem& item, double reference) const
{
    const double open = item.value(kOpenData), close = item.value(kCloseData);
    switch (colorMethod) {
    case kHLOCOpenClose:
        // A missing open or close, or a close equal to the open, takes the rise colour.
        return open != kNoValue && close != kNoValue && close < open ? fallColor : riseColor;
    case kHLOCUpDown:
        if (close == kNoValue) return riseColor;
        if (reference == kNoValue) reference = leadValue;
        return reference > close ? fallColor : riseColor;
    default:
        return item.dataSetCount > 0 ? item.dataColors[0] : kTransparent;
    }
}

void HLOCItemPainter::paint(const BoxItem& item, double reference) const
{
    BoxItemBounds& pen = *item.bounds;
    const uint32_t colour = itemColor(item, reference);
    // Must come before the strokes, which name this slot instead of the colour.
    pen.surface()->setPaletteColors(1, &colour, static_cast<int>(kSameAsMainColor));
    const int x = item.x;
    if (item.has(kHighData) && item.has(kLowData))
        pen.line(x, item.y(item.value(kHighData)), x, item.y(item.value(kLowData)), kSameAsMainColor,
                 item.lineWidth);
    // With x 50 and halves of 4 and 5, the ticks end at 46 and 55.
    const int lower = x - item.halves.left, higher = x + item.halves.right;
    const bool follows = colorMethod != kHLOCDefault;
    if (item.has(kOpenData)) {
        const int y = item.y(item.value(kOpenData));
        // Under kHLOCDefault each tick keeps its own data set's colour.
        pen.line(x, y, openTickToLower ? lower : higher, y, follows ? kSameAsMainColor : item.dataColors[kOpenData],
                 item.lineWidth);
    }
    if (item.has(kCloseData)) {
        const int y = item.y(item.value(kCloseData));
        pen.line(x, y, openTickToLower ? higher : lower, y, follows ? kSameAsMainColor : item.dataColors[kCloseData],
                 item.lineWidth);
    }
}

}  // namespace pv
