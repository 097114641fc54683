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

SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
{
    return pv::capi::orNull([&]() -> SurfaceChart* {
        return pv::createSurfaceChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
    });
}

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* SurfaceChart2BaseChart(SurfaceChart* p) { return p; }

void CSurfaceChart_setPlotRegion(SurfaceChart* self, int cx, int cy, int xWidth, int yDepth, int zHeight)
{
    if (self) self->setPlotRegion(cx, cy, xWidth, yDepth, zHeight);
}

void CSurfaceChart_setData(SurfaceChart* self, const double* xData, int xDataLen, const double* yData, int yDataLen,
                           const double* zData, int zDataLen)
{
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen) || badArray(zData, zDataLen)) return;
    pv::capi::orNull([&]() -> bool {
        self->setData(pv::countedArray(xData, xDataLen), pv::countedArray(yData, yDataLen),
                      pv::countedArray(zData, zDataLen));
        return true;
    });
}

void CSurfaceChart_setInterpolation(SurfaceChart* self, int xSamples, int ySamples, bool isSmooth)
{
    if (self) self->setInterpolation(xSamples, ySamples, isSmooth);
}

void CSurfaceChart_setViewAngle(SurfaceChart* self, double elevation, double rotation, double twist)
{
    if (self) self->setViewAngle(elevation, rotation, twist);
}

void CSurfaceChart_setPerspective(SurfaceChart* self, double perspective)
{
    if (self) self->setPerspective(perspective);
}

void CSurfaceChart_setLighting(SurfaceChart* self, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess)
{
    if (self) self->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

void CSurfaceChart_setShadingMode(SurfaceChart* self, int shadingMode, int wireWidth)
{
    if (self) self->setShadingMode(shadingMode, wireWidth);
}

void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor,
                                      int minorXGridColor, int minorYGridColor)
{
    if (self)
        self->setSurfaceAxisGrid(colour(majorXGridColor), colour(majorYGridColor), colour(minorXGridColor),
                                 colour(minorYGridColor));
}

void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* self, int xGridColor, int yGridColor)
{
    if (self) self->setSurfaceDataGrid(colour(xGridColor), colour(yGridColor));
}

void CSurfaceChart_setContourColor(SurfaceChart* self, int contourColor, int minorContourColor)
{
    if (self) self->setContourColor(colour(contourColor), colour(minorContourColor));
}

void CSurfaceChart_setBackSideBrightness(SurfaceChart* self, double brightness)
{
    if (self) self->setBackSideBrightness(brightness);
}

void CSurfaceChart_setBackSideColor(SurfaceChart* self, int ColorValue)
{
    if (self) self->setBackSideColor(colour(ColorValue));
}

void CSurfaceChart_setBackSideLighting(SurfaceChart* self, double ambientLight, double diffuseLight,
                                       double specularLight, double shininess)
{
    if (self) self->setBackSideLighting(ambientLight, diffuseLight, specularLight, shininess);
}

Axis* CSurfaceChart_xAxis(SurfaceChart* self) { return self ? self->xAxis() : nullptr; }

Axis* CSurfaceChart_yAxis(SurfaceChart* self) { return self ? self->yAxis() : nullptr; }

Axis* CSurfaceChart_zAxis(SurfaceChart* self) { return self ? self->zAxis() : nullptr; }

void CSurfaceChart_setZAxisPos(SurfaceChart* self, int pos)
{
    if (self) self->setZAxisPos(pos);
}

ColorAxis* CSurfaceChart_setColorAxis(SurfaceChart* self, int x, int y, int alignment, int length, int orientation)
{
    return self ? self->setColorAxis(x, y, alignment, length, orientation) : nullptr;
}

ColorAxis* CSurfaceChart_colorAxis(SurfaceChart* self) { return self ? self->colorAxis() : nullptr; }

void CSurfaceChart_setWallVisibility(SurfaceChart* self, bool xyVisible, bool yzVisible, bool zxVisible)
{
    if (self) self->setWallVisibility(xyVisible, yzVisible, zxVisible);
}

void CSurfaceChart_setWallColor(SurfaceChart* self, int xyColor, int yzColor, int zxColor, int borderColor)
{
    if (self) self->setWallColor(colour(xyColor), colour(yzColor), colour(zxColor), colour(borderColor));
}

void CSurfaceChart_setWallThickness(SurfaceChart* self, int xyThickness, int yzThickness, int zxThickness)
{
    if (self) self->setWallThickness(xyThickness, yzThickness, zxThickness);
}

void CSurfaceChart_setWallGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor, int majorZGridColor,
                               int minorXGridColor, int minorYGridColor, int minorZGridColor)
{
    if (self)
        self->setWallGrid(colour(majorXGridColor), colour(majorYGridColor), colour(majorZGridColor),
                          colour(minorXGridColor), colour(minorYGridColor), colour(minorZGridColor));
}

}  // extern "C"
