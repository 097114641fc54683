/*
 * Creates the candlestick layer and passes each item on to paintCandleStickItem, which needs no
 * item index.
 */
#include "chartlib/layers/CandleStickLayerImpl.h"


#include "chartlib/layers/CandleStickItemPainter.h"

namespace pv {

CandleStickLayer* createCandleStickLayer() { return new CandleStickLayerImpl(); }

void CandleStickLayerImpl::paintItem(int, const BoxItem& item) { paintCandleStickItem(item); }

}  // namespace pv
