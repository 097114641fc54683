// The C exports of an XY chart's plot area.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/PlotArea.h"

#include <cstdint>

using pv::PlotArea;

namespace {
using pv::capi::colour;
}  // namespace

extern "C" {

void CPlotArea_setBackground2(PlotArea* self, const char* file, int align)
{
    if (self) self->setBackground2(file, align);
}

void CPlotArea_setBackground(PlotArea* self, int colorvalue, int altBgColor, int edgeColor)
{
    if (self) self->setBackground(colour(colorvalue), colour(altBgColor), colour(edgeColor));
}

void CPlotArea_set4QBgColor(PlotArea* self, int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor)
{
    if (self) self->set4QBgColor(colour(q1Color), colour(q2Color), colour(q3Color), colour(q4Color), colour(edgeColor));
}

void CPlotArea_setAltBgColor(PlotArea* self, bool horizontal, int color1, int color2, int edgeColor)
{
    if (self) self->setAltBgColor(horizontal, colour(color1), colour(color2), colour(edgeColor));
}

void CPlotArea_setGridColor(PlotArea* self, int hGridColor, int vGridColor, int minorHGridColor, int minorVGridColor)
{
    if (self)
        self->setGridColor(colour(hGridColor), colour(vGridColor), colour(minorHGridColor), colour(minorVGridColor));
}

void CPlotArea_setGridWidth(PlotArea* self, int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth)
{
    if (self) self->setGridWidth(hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth);
}

void CPlotArea_setGridAxis(PlotArea* self, Axis* xGridAxis, Axis* yGridAxis)
{
    if (self) self->setGridAxis(xGridAxis, yGridAxis);
}

void CPlotArea_moveGridBefore(PlotArea* self, Layer* layer)
{
    if (self) self->moveGridBefore(layer);
}

int CPlotArea_getLeftX(PlotArea* self) { return self ? self->getLeftX() : 0; }
int CPlotArea_getTopY(PlotArea* self) { return self ? self->getTopY() : 0; }
int CPlotArea_getWidth(PlotArea* self) { return self ? self->getWidth() : 0; }
int CPlotArea_getHeight(PlotArea* self) { return self ? self->getHeight() : 0; }

}  // extern "C"
