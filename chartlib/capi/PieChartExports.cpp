// The C exports of the pie chart and its sectors: the factory, the cast and
// the operations in the order of their interfaces.
#include <cstdint>

#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/PieChart.h"

using pv::BaseChart;
using pv::PieChart;
using pv::Sector;
using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
{
    return pv::capi::orNull([&]() -> PieChart* {
        return pv::createPieChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
    });
}

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* PieChart2BaseChart(PieChart* p) { return p; }

void CPieChart_setPieSize(PieChart* self, int x, int y, int r)
{
    if (self) self->setPieSize(x, y, r);
}

void CPieChart_setDonutSize(PieChart* self, int x, int y, int r, int r2)
{
    if (self) self->setDonutSize(x, y, r, r2);
}

void CPieChart_set3D2(PieChart* self, const double* depths, int depthsLen, double angle, bool shadowMode)
{
    if (!self || badArray(depths, depthsLen)) return;
    pv::capi::orNothing([&] { self->set3D2(depths, items(depthsLen), angle, shadowMode); });
}

void CPieChart_set3D(PieChart* self, int depth, double angle, bool shadowMode)
{
    if (self) self->set3D(depth, angle, shadowMode);
}

void CPieChart_setSectorStyle(PieChart* self, int shadingMethod, int edgeColor, int edgeWidth)
{
    if (self) self->setSectorStyle(shadingMethod, colour(edgeColor), edgeWidth);
}

void CPieChart_setStartAngle(PieChart* self, double startAngle, bool clockWise)
{
    if (self) self->setStartAngle(startAngle, clockWise);
}

void CPieChart_setExplode(PieChart* self, int sectorNo, int distance)
{
    if (self) pv::capi::orNothing([&] { self->setExplode(sectorNo, distance); });
}

void CPieChart_setExplodeGroup(PieChart* self, int startSector, int endSector, int distance)
{
    if (self) pv::capi::orNothing([&] { self->setExplodeGroup(startSector, endSector, distance); });
}

void CPieChart_setLabelFormat(PieChart* self, const char* formatString)
{
    if (self) self->setLabelFormat(formatString);
}

TextBox* CPieChart_setLabelStyle(PieChart* self, const char* font, double fontsize, int fontColor)
{
    return self ? self->setLabelStyle(font, fontsize, colour(fontColor)) : nullptr;
}

void CPieChart_setLabelPos(PieChart* self, int pos, int joinLineColor)
{
    if (self) self->setLabelPos(pos, colour(joinLineColor));
}

void CPieChart_setLabelLayout(PieChart* self, int layoutMethod, int pos, int topBound, int bottomBound)
{
    if (self) self->setLabelLayout(layoutMethod, pos, topBound, bottomBound);
}

void CPieChart_setJoinLine(PieChart* self, int joinLineColor, int joinLineWidth)
{
    if (self) self->setJoinLine(colour(joinLineColor), joinLineWidth);
}

void CPieChart_setLineColor(PieChart* self, int edgeColor, int joinLineColor)
{
    if (self) self->setLineColor(colour(edgeColor), colour(joinLineColor));
}

void CPieChart_setData(PieChart* self, const double* data, int dataLen, const char* const* labels, int labelsLen)
{
    if (!self || badArray(data, dataLen) || badArray(labels, labelsLen)) return;
    pv::capi::orNothing([&] { self->setData(data, items(dataLen), labels, items(labelsLen)); });
}

Sector* CPieChart_sector(PieChart* self, int sectorNo) { return self ? self->sector(sectorNo) : nullptr; }

void CSector_setExplode(Sector* self, int distance)
{
    if (self) self->setExplode(distance);
}

void CSector_setLabelFormat(Sector* self, const char* formatString)
{
    if (self) self->setLabelFormat(formatString);
}

TextBox* CSector_setLabelStyle(Sector* self, const char* font, double fontsize, int fontcolor)
{
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor)) : nullptr;
}

void CSector_setLabelPos(Sector* self, int pos, int joinLineColor)
{
    if (self) self->setLabelPos(pos, colour(joinLineColor));
}

void CSector_setLabelLayout(Sector* self, int layoutMethod, int pos)
{
    if (self) self->setLabelLayout(layoutMethod, pos);
}

void CSector_setJoinLine(Sector* self, int joinLineColor, int joinLineWidth)
{
    if (self) self->setJoinLine(colour(joinLineColor), joinLineWidth);
}

void CSector_setColor(Sector* self, int colorvalue, int edgeColor, int joinLineColor)
{
    if (self) self->setColor(colour(colorvalue), colour(edgeColor), colour(joinLineColor));
}

void CSector_setStyle(Sector* self, int shadingMethod, int edgeColor, int edgeWidth)
{
    if (self) self->setStyle(shadingMethod, colour(edgeColor), edgeWidth);
}

const char* CSector_getImageCoor(Sector* self, int offsetX, int offsetY)
{
    return self ? self->getImageCoor(offsetX, offsetY) : nullptr;
}

const char* CSector_getLabelCoor(Sector* self, int offsetX, int offsetY)
{
    return self ? self->getLabelCoor(offsetX, offsetY) : nullptr;
}

}  // extern "C"
