#include "chartlib/layers/CandleStickLayerImpl.h"

#include <new>

#include "chartlib/layers/CandleStickItemPainter.h"

namespace pv {

CandleStickLayer* createCandleStickLayer() { return new (std::nothrow) CandleStickLayerImpl(); }

void CandleStickLayerImpl::paintItem(int, const BoxItem& item) { paintCandleStickItem(item); }

}  // namespace pv
