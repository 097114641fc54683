// The C exports of the box layers (the shared box-layer base and the
// box-whisker layer) with their casts.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/BaseBoxLayer.h"
#include "chartlib/layers/BoxWhiskerLayer.h"

#include <cstdint>

using pv::BaseBoxLayer;
using pv::BoxWhiskerLayer;
using pv::capi::badArray;

extern "C" {

// Layer and BaseBoxLayer are virtual bases: these conversions move the pointer.
Layer* BaseBoxLayer2Layer(BaseBoxLayer* p) { return p; }
// The cast needs the full class definitions, since the compiler finds a virtual base through the
// object itself. A null pointer converts to null, but a non-null one must point to a live layer.
// To reach Layer, a caller passes this result on to BaseBoxLayer2Layer.
BaseBoxLayer* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayer* p) { return p; }

void CBaseBoxLayer_setDataGap(BaseBoxLayer* self, double gap)
try {
    if (self) self->setDataGap(gap);
}
PV_FAILS_WITH()

void CBaseBoxLayer_setDataWidth(BaseBoxLayer* self, int width)
try {
    if (self) self->setDataWidth(width);
}
PV_FAILS_WITH()

void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayer* self, int size)
try {
    if (self) self->setMinImageMapSize(size);
}
PV_FAILS_WITH()

void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer* self, const int* colors, int colorsLen, const char* const* names,
                                   int namesLen)
try {
    if (!self || badArray(colors, colorsLen) || badArray(names, namesLen)) return;
    // The cast reads the caller's ints in place as unsigned, so an entry of -1 arrives as
    // 0xFFFFFFFF. The two counts are independent, and a negative one that gets past badArray is
    // passed as 0.
    self->setBoxColors(reinterpret_cast<const uint32_t*>(colors), colorsLen < 0 ? 0 : colorsLen, names,
                       namesLen < 0 ? 0 : namesLen);
}
PV_FAILS_WITH()

void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayer* self, int item, int boxColor)
try {
    // Conversion to unsigned keeps the bit pattern: -16777216 becomes 0xFF000000.
    if (self) self->setBoxColor(item, static_cast<uint32_t>(boxColor));
}
PV_FAILS_WITH()

void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayer* self, double whiskerBrightness)
try {
    if (self) self->setWhiskerBrightness(whiskerBrightness);
}
PV_FAILS_WITH()

}  // extern "C"
