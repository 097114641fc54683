/*
 * Draws an icon by handing its shifted position, arrow sizes and colours to its style.
 */
#include "chartlib/layers/VectorShape.h"

#include "chartlib/layers/ArrowStyle.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

// Icons point right.
constexpr double kRightward = 90;

}  // namespace

void VectorShape::draw(DrawArea* surface, int x, int y)
{
    if (!style) return;
    // The leading 0.0 makes each sum a double: 2e9 + 2e9 reaches clampPixel as 4e9, where int
    // addition would overflow.
    style->drawArrowScaled(surface, clampPixel(0.0 + x + offsetX), clampPixel(0.0 + y + offsetY), kRightward, length,
                           headWidth, headLength, stemWidth, headFillColor, headEdgeColor, stemFillColor,
                           stemEdgeColor);
}

}  // namespace pv
