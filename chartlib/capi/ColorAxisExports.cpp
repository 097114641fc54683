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
Axis* ColorAxis2Axis(ColorAxis* p) { return p; }

void CColorAxis_setColorGradient(ColorAxis* self, bool isContinuous, const int* colors, int colorsLen,
                                 int overflowColor, int underflowColor)
{
    if (!self || badArray(colors, colorsLen)) return;
    std::vector<uint32_t> list;
    for (int i = 0; i < colorsLen; ++i) list.push_back(colour(colors[i]));
    self->setColorGradient(isContinuous, list, colour(overflowColor), colour(underflowColor));
}

void CColorAxis_setAxisPos(ColorAxis* self, int x, int y, int alignment)
{
    if (self) self->setAxisPos(x, y, alignment);
}

void CColorAxis_setLevels(ColorAxis* self, int maxLevels)
{
    if (self) self->setLevels(maxLevels);
}

void CColorAxis_setCompactAxis(ColorAxis* self, bool b)
{
    if (self) self->setCompactAxis(b);
}

void CColorAxis_setAxisBorder(ColorAxis* self, int edgeColor, int raisedEffect)
{
    if (self) self->setAxisBorder(colour(edgeColor), raisedEffect);
}

void CColorAxis_setBoundingBox(ColorAxis* self, int fillColor, int edgeColor, int raisedEffect)
{
    if (self) self->setBoundingBox(colour(fillColor), colour(edgeColor), raisedEffect);
}

void CColorAxis_setBoxMargin2(ColorAxis* self, int leftMargin, int rightMargin, int topMargin, int bottomMargin)
{
    if (self) self->setBoxMargin2(leftMargin, rightMargin, topMargin, bottomMargin);
}

void CColorAxis_setBoxMargin(ColorAxis* self, int m)
{
    if (self) self->setBoxMargin(m);
}

void CColorAxis_setRoundedCorners(ColorAxis* self, int r1, int r2, int r3, int r4)
{
    if (self) self->setRoundedCorners(r1, r2, r3, r4);
}

int CColorAxis_getBoxWidth(ColorAxis* self) { return self ? self->getBoxWidth() : 0; }
int CColorAxis_getBoxHeight(ColorAxis* self) { return self ? self->getBoxHeight() : 0; }
int CColorAxis_getColor(ColorAxis* self, double z) { return self ? static_cast<int>(self->getColor(z)) : 0; }

}  // extern "C"
