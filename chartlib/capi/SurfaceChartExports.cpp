// The C exports of the surface chart: its factory, its cast and its
// operations.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChart.h"

#include <cstdint>

using pv::SurfaceChart;
using pv::capi::badArray;
using pv::capi::colour;

extern "C" {

// Lets C callers create a surface chart, give it data and control its view, lighting, shading,
// grids, walls and axes. The factory's pointer is the self of the later calls, which skip the work
// when it is null and otherwise forward to the chart. Colours are converted by colour(), and the
// three data arrays are checked before they are wrapped as counted arrays. Axis calls return a
// pointer the caller can go on to configure, or nullptr for a null chart or a failure.
SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createSurfaceChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* SurfaceChart2BaseChart(SurfaceChart* p) { return p; }

void CSurfaceChart_setPlotRegion(SurfaceChart* self, int cx, int cy, int xWidth, int yDepth, int zHeight)
try {
    // All five values are integers, so a swap of width, depth and height would go unnoticed by the
    // compiler.
    if (self) self->setPlotRegion(cx, cy, xWidth, yDepth, zHeight);
}
PV_FAILS_WITH()

void CSurfaceChart_setData(SurfaceChart* self, const double* xData, int xDataLen, const double* yData, int yDataLen,
                           const double* zData, int zDataLen)
try {
    // x, y and z each come with their own length, and a single bad array leaves the chart's
    // present data alone. The lengths are not compared with one another here.
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen) || badArray(zData, zDataLen)) return;
    // The member takes each array as one object holding pointer and length, so the pairs are
    // joined with countedArray instead of being passed as separate arguments.
    self->setData(pv::countedArray(xData, xDataLen), pv::countedArray(yData, yDataLen),
                  pv::countedArray(zData, zDataLen));
}
PV_FAILS_WITH()

void CSurfaceChart_setInterpolation(SurfaceChart* self, int xSamples, int ySamples, bool isSmooth)
try {
    // The sample counts are forwarded without a range check here.
    if (self) self->setInterpolation(xSamples, ySamples, isSmooth);
}
PV_FAILS_WITH()

void CSurfaceChart_setViewAngle(SurfaceChart* self, double elevation, double rotation, double twist)
try {
    if (self) self->setViewAngle(elevation, rotation, twist);
}
PV_FAILS_WITH()

void CSurfaceChart_setPerspective(SurfaceChart* self, double perspective)
try {
    if (self) self->setPerspective(perspective);
}
PV_FAILS_WITH()

void CSurfaceChart_setLighting(SurfaceChart* self, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess)
try {
    // The front of the surface is lit by these four values; setBackSideLighting takes a matching
    // set, in the same order, for the other side.
    if (self) self->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}
PV_FAILS_WITH()

void CSurfaceChart_setShadingMode(SurfaceChart* self, int shadingMode, int wireWidth)
try {
    // The mode is a plain integer at this boundary, and any value is passed on.
    if (self) self->setShadingMode(shadingMode, wireWidth);
}
PV_FAILS_WITH()

void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor,
                                      int minorXGridColor, int minorYGridColor)
try {
    // The whole call is the one statement under this test. Both major colours come first and then
    // both minor ones, with x before y in each pair.
    if (self)
        self->setSurfaceAxisGrid(colour(majorXGridColor), colour(majorYGridColor), colour(minorXGridColor),
                                 colour(minorYGridColor));
}
PV_FAILS_WITH()

void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* self, int xGridColor, int yGridColor)
try {
    // These are the colours of the data grid; the axis grid above has its own four and is set
    // separately.
    if (self) self->setSurfaceDataGrid(colour(xGridColor), colour(yGridColor));
}
PV_FAILS_WITH()

void CSurfaceChart_setContourColor(SurfaceChart* self, int contourColor, int minorContourColor)
try {
    if (self) self->setContourColor(colour(contourColor), colour(minorContourColor));
}
PV_FAILS_WITH()

void CSurfaceChart_setBackSideBrightness(SurfaceChart* self, double brightness)
try {
    // A factor, not a colour, so it skips colour(); the back side's colour has its own export
    // below.
    if (self) self->setBackSideBrightness(brightness);
}
PV_FAILS_WITH()

void CSurfaceChart_setBackSideColor(SurfaceChart* self, int ColorValue)
try {
    if (self) self->setBackSideColor(colour(ColorValue));
}
PV_FAILS_WITH()

void CSurfaceChart_setBackSideLighting(SurfaceChart* self, double ambientLight, double diffuseLight,
                                       double specularLight, double shininess)
try {
    if (self) self->setBackSideLighting(ambientLight, diffuseLight, specularLight, shininess);
}
PV_FAILS_WITH()

Axis* CSurfaceChart_xAxis(SurfaceChart* self)
try {
    // The pointer comes straight from the chart. For a null chart it is nullptr, the same as the
    // handler gives, so callers need just one test.
    return self ? self->xAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

Axis* CSurfaceChart_yAxis(SurfaceChart* self)
try {
    return self ? self->yAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

Axis* CSurfaceChart_zAxis(SurfaceChart* self)
try {
    return self ? self->zAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

void CSurfaceChart_setZAxisPos(SurfaceChart* self, int pos)
try {
    if (self) self->setZAxisPos(pos);
}
PV_FAILS_WITH()

ColorAxis* CSurfaceChart_setColorAxis(SurfaceChart* self, int x, int y, int alignment, int length, int orientation)
try {
    // Unlike most setters here, this one returns the axis it set up, so the caller can configure
    // it without a second call to CSurfaceChart_colorAxis.
    return self ? self->setColorAxis(x, y, alignment, length, orientation) : nullptr;
}
PV_FAILS_WITH(nullptr)

ColorAxis* CSurfaceChart_colorAxis(SurfaceChart* self)
try {
    return self ? self->colorAxis() : nullptr;
}
PV_FAILS_WITH(nullptr)

void CSurfaceChart_setWallVisibility(SurfaceChart* self, bool xyVisible, bool yzVisible, bool zxVisible)
try {
    // The three flags follow the order xy, yz, zx, which the wall colours and thicknesses below
    // share.
    if (self) self->setWallVisibility(xyVisible, yzVisible, zxVisible);
}
PV_FAILS_WITH()

void CSurfaceChart_setWallColor(SurfaceChart* self, int xyColor, int yzColor, int zxColor, int borderColor)
try {
    // The border colour comes last, after the three walls, and is converted like them.
    if (self) self->setWallColor(colour(xyColor), colour(yzColor), colour(zxColor), colour(borderColor));
}
PV_FAILS_WITH()

void CSurfaceChart_setWallThickness(SurfaceChart* self, int xyThickness, int yzThickness, int zxThickness)
try {
    if (self) self->setWallThickness(xyThickness, yzThickness, zxThickness);
}
PV_FAILS_WITH()

void CSurfaceChart_setWallGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor, int majorZGridColor,
                               int minorXGridColor, int minorYGridColor, int minorZGridColor)
try {
    // Here the grid has three directions: x, y, z for the major lines, then x, y, z for the minor
    // ones. All six are int, so only their position tells them apart.
    if (self)
        self->setWallGrid(colour(majorXGridColor), colour(majorYGridColor), colour(majorZGridColor),
                          colour(minorXGridColor), colour(minorYGridColor), colour(minorZGridColor));
}
PV_FAILS_WITH()

}  // extern "C"
