#include "chartlib/layers/CandleStickItemPainter.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/HLOCItemPainter.h"

namespace pv {

void paintCandleStickItem(const BoxItem& item)
{
    BoxItemBounds& pen = *item.bounds;
    const double open = item.value(kOpenData), close = item.value(kCloseData);
    // A missing end of the body takes the other end's value.
    const double first = open != kNoValue ? open : close;
    const double second = close != kNoValue ? close : open;
    const bool rises = first == kNoValue || first <= second;
    const uint32_t colour = item.dataColors[rises ? 0 : 1];
    pen.surface()->setPaletteColors(1, &colour, static_cast<int>(kSameAsMainColor));
    const int x = item.x;
    if (item.has(kHighData) && item.has(kLowData))
        pen.line(x, item.y(item.value(kHighData)), x, item.y(item.value(kLowData)), item.edgeColors[1],
                 item.lineWidth);
    if (first == kNoValue) return;
    // A candle without width on either side has no room for a separate edge.
    const bool edged = item.halves.left != 0 && item.halves.right != 0;
    pen.rect(x - item.halves.left, item.y(first), x + item.halves.right, item.y(second),
             edged ? item.edgeColors[0] : kSameAsMainColor, kSameAsMainColor, item.raisedEffect);
}

}  // namespace pv
