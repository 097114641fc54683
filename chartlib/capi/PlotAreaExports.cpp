// The C exports of an XY chart's plot area.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/PlotArea.h"

#include <cstdint>

using pv::PlotArea;

namespace {
using pv::capi::colour;
}  // namespace

extern "C" {

void CPlotArea_setBackground2(PlotArea* self, const char* file, int align)
try {
    if (self) self->setBackground2(file, align);
}
PV_FAILS_WITH()

void CPlotArea_setBackground(PlotArea* self, int colorvalue, int altBgColor, int edgeColor)
try {
    if (self) self->setBackground(colour(colorvalue), colour(altBgColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CPlotArea_set4QBgColor(PlotArea* self, int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor)
try {
    // The quadrant colours and the edge colour are converted one by one in the order of the
    // parameters. All five have the same type, so a swapped pair would compile and show up in the
    // drawing alone.
    if (self) self->set4QBgColor(colour(q1Color), colour(q2Color), colour(q3Color), colour(q4Color), colour(edgeColor));
}
PV_FAILS_WITH()

void CPlotArea_setAltBgColor(PlotArea* self, bool horizontal, int color1, int color2, int edgeColor)
try {
    if (self) self->setAltBgColor(horizontal, colour(color1), colour(color2), colour(edgeColor));
}
PV_FAILS_WITH()

void CPlotArea_setGridColor(PlotArea* self, int hGridColor, int vGridColor, int minorHGridColor, int minorVGridColor)
try {
    if (self)
        self->setGridColor(colour(hGridColor), colour(vGridColor), colour(minorHGridColor), colour(minorVGridColor));
}
PV_FAILS_WITH()

void CPlotArea_setGridWidth(PlotArea* self, int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth)
try {
    if (self) self->setGridWidth(hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth);
}
PV_FAILS_WITH()

void CPlotArea_setGridAxis(PlotArea* self, Axis* xGridAxis, Axis* yGridAxis)
try {
    // The test covers the plot area alone: the two axis pointers go on to the engine as given,
    // null included. The same holds for the layer passed to moveGridBefore.
    if (self) self->setGridAxis(xGridAxis, yGridAxis);
}
PV_FAILS_WITH()

void CPlotArea_moveGridBefore(PlotArea* self, Layer* layer)
try {
    if (self) self->moveGridBefore(layer);
}
PV_FAILS_WITH()

int CPlotArea_getLeftX(PlotArea* self) try { return self ? self->getLeftX() : 0; }
// The getters fall back to 0 for a null plot area and for a failure. Since 0 is also a possible
// coordinate, a caller that needs to know the difference checks its pointer first. Here and in the
// three getters below, the fallback in the body and the macro's argument agree, and should stay
// so.
PV_FAILS_WITH(0)
int CPlotArea_getTopY(PlotArea* self) try { return self ? self->getTopY() : 0; }
PV_FAILS_WITH(0)
int CPlotArea_getWidth(PlotArea* self) try { return self ? self->getWidth() : 0; }
PV_FAILS_WITH(0)
int CPlotArea_getHeight(PlotArea* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)

}  // extern "C"
