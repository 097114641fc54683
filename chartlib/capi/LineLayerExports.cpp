// The C exports of the line layer kinds (line, spline, step line) and of
// the inter-line layer, with their casts to their bases.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"

#include <cstdint>

using pv::capi::badArray;

extern "C" {

// Layer and LineLayer are virtual bases: these conversions move the pointer.
Layer* LineLayer2Layer(LineLayer* p) { return p; }
// A virtual base is located through the object itself, so a non-null p must point to a live layer.
// Null converts to null, which is why no guard is needed.
LineLayer* SplineLayer2LineLayer(SplineLayer* p) { return p; }
LineLayer* StepLineLayer2LineLayer(StepLineLayer* p) { return p; }
// This goes straight to Layer: an inter-line layer has no cast to LineLayer here, so the
// CLineLayer exports are not for it.
Layer* InterLineLayer2Layer(InterLineLayer* p) { return p; }

void CLineLayer_setSymbolScale(LineLayer* self, const double* zDataX, int zDataXLen, int scaleTypeX,
                               const double* zDataY, int zDataYLen, int scaleTypeY)
try {
    // Both arrays are checked before the engine is called, so 5 x values with a null y array of
    // count 5 change nothing at all, while a null y array of count 0 is accepted as empty.
    if (!self || badArray(zDataX, zDataXLen) || badArray(zDataY, zDataYLen)) return;
    // Each length is raised to 0 on its own, and the two are not compared: lengths of 4 and -1
    // arrive as 4 and 0.
    self->setSymbolScale(zDataX, zDataXLen < 0 ? 0 : zDataXLen, scaleTypeX, zDataY, zDataYLen < 0 ? 0 : zDataYLen,
                         scaleTypeY);
}
PV_FAILS_WITH()

void CLineLayer_setGapColor(LineLayer* self, int lineColor, int lineWidth)
try {
    if (self) self->setGapColor(static_cast<uint32_t>(lineColor), lineWidth);
}
PV_FAILS_WITH()

void CLineLayer_setImageMapWidth(LineLayer* self, int width)
try {
    if (self) self->setImageMapWidth(width);
}
PV_FAILS_WITH()

LineObj* CLineLayer_getLine(LineLayer* self, int dataSet) try { return self ? self->getLine(dataSet) : nullptr; }
PV_FAILS_WITH(nullptr)

void CSplineLayer_setTension(SplineLayer* self, double tension)
try {
    if (self) self->setTension(tension);
}
PV_FAILS_WITH()

void CSplineLayer_setMonotonicity(SplineLayer* self, int m)
try {
    if (self) self->setMonotonicity(m);
}
PV_FAILS_WITH()

void CStepLineLayer_setAlignment(StepLineLayer* self, int a)
try {
    if (self) self->setAlignment(a);
}
PV_FAILS_WITH()

void CInterLineLayer_setGapColor(InterLineLayer* self, int gapColor12, int gapColor21)
try {
    // Both arguments are colours here, unlike in CLineLayer_setGapColor, where the second is a
    // width and stays signed.
    if (self) self->setGapColor(static_cast<uint32_t>(gapColor12), static_cast<uint32_t>(gapColor21));
}
PV_FAILS_WITH()

}  // extern "C"
