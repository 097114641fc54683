// The C exports of the area layer and its cast to the layer base.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/AreaLayer.h"

#include <cstdint>

using pv::AreaLayer;

extern "C" {

// Layer is a virtual base: the conversion moves the pointer.
Layer* AreaLayer2Layer(AreaLayer* p) { return p; }

void CAreaLayer_setMinLabelSize(AreaLayer* self, int s)
try {
    if (self) self->setMinLabelSize(s);
}
PV_FAILS_WITH()

void CAreaLayer_setGapColor(AreaLayer* self, int fillColor)
try {
    if (self) self->setGapColor(static_cast<uint32_t>(fillColor));
}
PV_FAILS_WITH()

}  // extern "C"
