// The C exports of a colour axis (the colour scale of a contour layer) and
// its cast to the axis.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/ColorAxis.h"

#include <cstdint>
#include <vector>

using pv::ColorAxis;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
}  // namespace

extern "C" {

// Axis is a virtual base: the conversion moves the pointer.
Axis* ColorAxis2Axis(ColorAxis* p) try { return p; }
// Null converts to null. For any other pointer the base is located through the object, so it must
// be a live axis; the handler cannot catch a stale pointer, which raises no C++ exception.
PV_FAILS_WITH(nullptr)

void CColorAxis_setColorGradient(ColorAxis* self, bool isContinuous, const int* colors, int colorsLen,
                                 int overflowColor, int underflowColor)
try {
    // The check comes before the loop, which reads the caller's array directly.
    if (!self || badArray(colors, colorsLen)) return;
    std::vector<uint32_t> list;
    // The colours are converted one by one into a list of the same order. A count of 3 gives three
    // entries; a zero or negative count runs no pass and leaves the list empty, and the gradient
    // is still set with it.
    for (int i = 0; i < colorsLen; ++i) list.push_back(colour(colors[i]));
    self->setColorGradient(isContinuous, list, colour(overflowColor), colour(underflowColor));
}
// Growing the list can throw when memory runs out, so the handler matters here even before the
// axis is called.
PV_FAILS_WITH()

void CColorAxis_setAxisPos(ColorAxis* self, int x, int y, int alignment)
try {
    if (self) self->setAxisPos(x, y, alignment);
}
PV_FAILS_WITH()

void CColorAxis_setLevels(ColorAxis* self, int maxLevels)
try {
    if (self) self->setLevels(maxLevels);
}
PV_FAILS_WITH()

void CColorAxis_setCompactAxis(ColorAxis* self, bool b)
try {
    if (self) self->setCompactAxis(b);
}
PV_FAILS_WITH()

void CColorAxis_setAxisBorder(ColorAxis* self, int edgeColor, int raisedEffect)
try {
    if (self) self->setAxisBorder(colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH()

void CColorAxis_setBoundingBox(ColorAxis* self, int fillColor, int edgeColor, int raisedEffect)
try {
    if (self) self->setBoundingBox(colour(fillColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH()

void CColorAxis_setBoxMargin2(ColorAxis* self, int leftMargin, int rightMargin, int topMargin, int bottomMargin)
try {
    if (self) self->setBoxMargin2(leftMargin, rightMargin, topMargin, bottomMargin);
}
PV_FAILS_WITH()

void CColorAxis_setBoxMargin(ColorAxis* self, int m)
try {
    if (self) self->setBoxMargin(m);
}
PV_FAILS_WITH()

void CColorAxis_setRoundedCorners(ColorAxis* self, int r1, int r2, int r3, int r4)
try {
    if (self) self->setRoundedCorners(r1, r2, r3, r4);
}
PV_FAILS_WITH()

int CColorAxis_getBoxWidth(ColorAxis* self) try { return self ? self->getBoxWidth() : 0; }
// A width of 0 also stands for a null axis or a failure.
PV_FAILS_WITH(0)
int CColorAxis_getBoxHeight(ColorAxis* self) try { return self ? self->getBoxHeight() : 0; }
PV_FAILS_WITH(0)
int CColorAxis_getColor(ColorAxis* self, double z) try { return self ? static_cast<int>(self->getColor(z)) : 0; }
// A colour with its top bit set comes out as a negative int: 0xFF000000 is returned as -16777216.
// The 0 for a null axis is not distinct from a colour value of 0.
PV_FAILS_WITH(0)

}  // extern "C"
