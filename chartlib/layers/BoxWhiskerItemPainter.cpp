/*
 * Paints one box-whisker item in layers: the whisker line, the box over it, then a level line
 * across the item's width for data sets from kMaxData on. A part with an absent value is left out.
 */
#include "chartlib/layers/BoxWhiskerItemPainter.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

void paintBoxWhiskerItem(const BoxItem& item, uint32_t boxColor, uint32_t whiskerColor)
{
    BoxItemBounds& pen = *item.bounds;
    // Set before the box is drawn, since its fill is given as kSameAsMainColor rather than as
    // boxColor itself.
    pen.surface()->setPaletteColors(1, &boxColor, static_cast<int>(kSameAsMainColor));
    const int x = item.x;
    if (item.has(kMaxData) && item.has(kMinData))
        pen.line(x, item.y(item.value(kMaxData)), x, item.y(item.value(kMinData)), whiskerColor, item.lineWidth);
    const int left = x - item.halves.left, right = x + item.halves.right;
    if (item.has(kBoxTopData) && item.has(kBoxBottomData))
        pen.rect(left, item.y(item.value(kBoxTopData)), right, item.y(item.value(kBoxBottomData)),
                 item.edgeColors[kBoxTopData], kSameAsMainColor, item.raisedEffect);
    for (int i = kMaxData; i < item.dataSetCount; ++i) {
        if (!item.has(i)) continue;
        const int y = item.y(item.value(i));
        const uint32_t colour = item.dataColors[i] == kWhiskerColorMarker ? whiskerColor : item.dataColors[i];
        pen.line(left, y, right, y, colour, item.lineWidth);
    }
}

}  // namespace pv
