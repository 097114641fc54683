// The C exports of the composite chart: its factory, its cast and its two
// operations.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/MultiChart.h"

#include <cstdint>

using pv::BaseChart;
using pv::MultiChart;

extern "C" {

MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createMultiChart(width, height, static_cast<uint32_t>(bgColor), static_cast<uint32_t>(edgeColor),
                                raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* MultiChart2BaseChart(MultiChart* p) { return p; }

void CMultiChart_addChart(MultiChart* self, int x, int y, BaseChart* c)
try {
    if (self) self->addChart(x, y, c);
}
PV_FAILS_WITH()

void CMultiChart_setMainChart(MultiChart* self, BaseChart* c)
try {
    if (self) self->setMainChart(c);
}
PV_FAILS_WITH()

}  // extern "C"
