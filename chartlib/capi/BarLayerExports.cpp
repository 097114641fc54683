// The C exports of the bar layer and its cast to the layer base.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/BarLayer.h"

using pv::BarLayer;
using pv::capi::badArray;

extern "C" {

// Layer is a virtual base: the conversion moves the pointer.
Layer* BarLayer2Layer(BarLayer* p) { return p; }

// The bar layer exports take the BarLayer pointer itself, not the one from BarLayer2Layer: that
// conversion changes the address, so the two handles are not interchangeable.
void CBarLayer_setBarGap(BarLayer* self, double barGap, double subBarGap)
try {
    if (self) self->setBarGap(barGap, subBarGap);
}
PV_FAILS_WITH()

void CBarLayer_setBarWidth(BarLayer* self, int barWidth, int subBarWidth)
try {
    if (self) self->setBarWidth(barWidth, subBarWidth);
}
PV_FAILS_WITH()

void CBarLayer_setMinLabelSize(BarLayer* self, int s)
try {
    if (self) self->setMinLabelSize(s);
}
PV_FAILS_WITH()

void CBarLayer_setMinImageMapSize(BarLayer* self, int s)
try {
    if (self) self->setMinImageMapSize(s);
}
PV_FAILS_WITH()

void CBarLayer_setBarShape2(BarLayer* self, const int* shape, int shapeLen, int dataGroup, int dataItem)
try {
    // A negative count that gets past badArray is sent as 0, so setBarShape2 never receives a
    // length below zero; a shapeLen of -3 arrives as 0. A refused array leaves the shapes
    // unchanged.
    if (self && !badArray(shape, shapeLen)) self->setBarShape2(shape, shapeLen < 0 ? 0 : shapeLen, dataGroup, dataItem);
}
PV_FAILS_WITH()

void CBarLayer_setBarShape(BarLayer* self, int shape, int dataGroup, int dataItem)
try {
    if (self) self->setBarShape(shape, dataGroup, dataItem);
}
PV_FAILS_WITH()

void CBarLayer_setIconSize(BarLayer* self, int height, int width)
try {
    // Height comes before width here, the reverse of setBarWidth-style and chart size calls that
    // start with the width.
    if (self) self->setIconSize(height, width);
}
PV_FAILS_WITH()

void CBarLayer_setOverlapRatio(BarLayer* self, double overlapRatio, bool firstOnTop)
try {
    if (self) self->setOverlapRatio(overlapRatio, firstOnTop);
}
PV_FAILS_WITH()

}  // extern "C"
