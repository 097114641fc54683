/*
 * Resolves the four fill colours when they are set, then hands both lines, the colours and the
 * plot rectangle to fillBetweenLines() at drawing time.
 */
#include "chartlib/layers/InterLineLayerImpl.h"


#include "chartlib/layers/ColorSegmentedLine.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/SwapXYDrawer.h"

namespace pv {

// The gap colours copy the resolved main colours, so the colour members must stay declared in this
// order.
InterLineLayerImpl::InterLineLayerImpl(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21)
    : line1_(line1), line2_(line2), color12_(color12), color21_(color21 == kAutoColor ? color12 : color21),
      gapColor12_(color12_), gapColor21_(color21_)
{
}

void InterLineLayerImpl::setGapColor(uint32_t gapColor12, uint32_t gapColor21)
{
    gapColor12_ = gapColor12;
    // An automatic second gap colour follows the first gap colour, not color21_.
    gapColor21_ = gapColor21 == kAutoColor ? gapColor12 : gapColor21;
}

void InterLineLayerImpl::drawLayer()
{
    LineObj* line1 = line1_.get();
    LineObj* line2 = line2_.get();
    // A held line can be gone by now, so both are fetched afresh for each drawing.
    if (!line1 || !line2 || !drawArea_) return;
    SwapXYDrawer drawer(drawArea_, swapXY_, 0, 0);
    fillBetweenLines(drawer, line1, line2, color12_, color21_, gapColor12_, gapColor21_, plotLeft_, plotTop_,
                     plotWidth_, plotHeight_);
}

InterLineLayer* createInterLineLayer(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21)
{
    return new InterLineLayerImpl(line1, line2, color12, color21);
}

}  // namespace pv
