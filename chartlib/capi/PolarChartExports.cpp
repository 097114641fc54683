// The C exports of the polar chart: its factory and cast, its plot area and
// grid, its axes and coordinates, and the factories of its layers.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PolarVectorLayer.h"

using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

// Gives C callers a polar chart to create, configure and fill with layers. The pointer the factory
// returns is the self of the later calls, and each of those tests it for null before using it.
// Colours pass through colour() on the way in, and data arrays must pass badArray() before a layer
// is made from them. Each layer factory hands back the new layer's pointer, which the layer
// exports then take. A function-level try block surrounds the forwarding calls, and the argument
// of PV_FAILS_WITH is what the caller gets when one throws.
PolarChart* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createPolarChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* PolarChart2BaseChart(PolarChart* p) { return p; }

void CPolarChart_setPlotArea(PolarChart* self, int x, int y, int r, int bgColor, int edgeColor, int edgeWidth)
try {
    if (self) self->setPlotArea(x, y, r, colour(bgColor), colour(edgeColor), edgeWidth);
}
// The argument is empty because the function returns void and the handler has no value to give
// back.
PV_FAILS_WITH()

void CPolarChart_setPlotAreaBg(PolarChart* self, int bgColor1, int bgColor2, bool altRings)
try {
    if (self) self->setPlotAreaBg(colour(bgColor1), colour(bgColor2), altRings);
}
PV_FAILS_WITH()

void CPolarChart_setGridColor(PolarChart* self, int rGridColor, int rGridWidth, int aGridColor, int aGridWidth)
try {
    if (self) self->setGridColor(colour(rGridColor), rGridWidth, colour(aGridColor), aGridWidth);
}
PV_FAILS_WITH()

void CPolarChart_setGridStyle(PolarChart* self, bool polygonGrid, bool gridOnTop)
try {
    if (self) self->setGridStyle(polygonGrid, gridOnTop);
}
PV_FAILS_WITH()

void CPolarChart_setStartAngle(PolarChart* self, double startAngle, bool clockwise)
try {
    if (self) self->setStartAngle(startAngle, clockwise);
}
PV_FAILS_WITH()

AngularAxis* CPolarChart_angularAxis(PolarChart* self)
try {
    // A null chart and a failure both give nullptr, so a caller has to test the axis before using
    // it.
    return self ? self->angularAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

Axis* CPolarChart_radialAxis(PolarChart* self)
try {
    return self ? self->radialAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

int CPolarChart_getXCoor(PolarChart* self, double r, double a)
try {
    // The result is 0 for a null chart and after a failure as well as for a computed coordinate of
    // 0, so 0 alone does not tell these cases apart.
    return self ? self->getXCoor(r, a) : 0;
}
PV_FAILS_WITH(0)

int CPolarChart_getYCoor(PolarChart* self, double r, double a)
try {
    return self ? self->getYCoor(r, a) : 0;
}
PV_FAILS_WITH(0)

PolarAreaLayer* CPolarChart_addAreaLayer(PolarChart* self, const double* data, int dataLen, int colorvalue,
                                         const char* name)
try {
    // The test for null comes first and short-circuits. A refused array returns before items()
    // converts its length and before the chart is touched, so no layer is added.
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addAreaLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

PolarLineLayer* CPolarChart_addLineLayer(PolarChart* self, const double* data, int dataLen, int colorvalue,
                                         const char* name)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addLineLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

PolarSplineLineLayer* CPolarChart_addSplineLineLayer(PolarChart* self, const double* data, int dataLen,
                                                     int colorvalue, const char* name)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addSplineLineLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

PolarSplineAreaLayer* CPolarChart_addSplineAreaLayer(PolarChart* self, const double* data, int dataLen,
                                                     int colorvalue, const char* name)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addSplineAreaLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

PolarVectorLayer* CPolarChart_addVectorLayer(PolarChart* self, const double* rdata, int rdataLen,
                                             const double* adata, int adataLen, const double* lengths,
                                             int lengthsLen, const double* directions, int directionsLen,
                                             int lengthScale, int colorvalue, const char* name)
try {
    // Each of the four arrays is checked against its own length, and one bad array refuses the
    // whole layer. The lengths are not compared with one another here, so arrays of 12 and 10
    // values go on to the chart as they are.
    if (!self || badArray(rdata, rdataLen) || badArray(adata, adataLen) || badArray(lengths, lengthsLen) ||
        badArray(directions, directionsLen))
        return nullptr;
    // Every pointer stays next to its own converted length. The parameters include several
    // neighbours of the same type, so a swapped pair would still compile.
    return self->addVectorLayer(rdata, items(rdataLen), adata, items(adataLen), lengths, items(lengthsLen),
                                directions, items(directionsLen), lengthScale, colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
