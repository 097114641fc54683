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
LineLayer* SplineLayer2LineLayer(SplineLayer* p) { return p; }
LineLayer* StepLineLayer2LineLayer(StepLineLayer* p) { return p; }
Layer* InterLineLayer2Layer(InterLineLayer* p) { return p; }

void CLineLayer_setSymbolScale(LineLayer* self, const double* zDataX, int zDataXLen, int scaleTypeX,
                               const double* zDataY, int zDataYLen, int scaleTypeY)
{
    if (!self || badArray(zDataX, zDataXLen) || badArray(zDataY, zDataYLen)) return;
    self->setSymbolScale(zDataX, zDataXLen < 0 ? 0 : zDataXLen, scaleTypeX, zDataY, zDataYLen < 0 ? 0 : zDataYLen,
                         scaleTypeY);
}

void CLineLayer_setGapColor(LineLayer* self, int lineColor, int lineWidth)
{
    if (self) self->setGapColor(static_cast<uint32_t>(lineColor), lineWidth);
}

void CLineLayer_setImageMapWidth(LineLayer* self, int width)
{
    if (self) self->setImageMapWidth(width);
}

LineObj* CLineLayer_getLine(LineLayer* self, int dataSet) { return self ? self->getLine(dataSet) : nullptr; }

void CSplineLayer_setTension(SplineLayer* self, double tension)
{
    if (self) self->setTension(tension);
}

void CSplineLayer_setMonotonicity(SplineLayer* self, int m)
{
    if (self) self->setMonotonicity(m);
}

void CStepLineLayer_setAlignment(StepLineLayer* self, int a)
{
    if (self) self->setAlignment(a);
}

void CInterLineLayer_setGapColor(InterLineLayer* self, int gapColor12, int gapColor21)
{
    if (self) self->setGapColor(static_cast<uint32_t>(gapColor12), static_cast<uint32_t>(gapColor21));
}

}  // extern "C"
