// The C exports of a polar chart's angular axis. Texts may be null (empty);
// arrays whose pointer is null while their count is not make the export do
// nothing.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/AngularAxis.h"

using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::orNothing;
using pv::capi::items;
using pv::capi::orNull;

extern "C" {

TextBox* CAngularAxis_setLabelStyle(AngularAxis* self, const char* font, double fontsize, int fontcolor,
                                    double fontAngle)
{
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor), fontAngle) : nullptr;
}

void CAngularAxis_setLabelGap(AngularAxis* self, int d)
{
    if (self) self->setLabelGap(d);
}

TextBox* CAngularAxis_setLabels2(AngularAxis* self, const double* labels, int labelsLen, const char* formatString)
{
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return orNull([&] { return self->setLabels2(labels, items(labelsLen), formatString); });
}

TextBox* CAngularAxis_setLabels(AngularAxis* self, const char* const* labels, int labelsLen)
{
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return orNull([&] { return self->setLabels(labels, items(labelsLen)); });
}

void CAngularAxis_setLinearScale(AngularAxis* self, double lowerLimit, double upperLimit, double majorTickInc,
                                 double minorTickInc)
{
    if (self) orNothing([&] { self->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc); });
}

void CAngularAxis_setLinearScale2(AngularAxis* self, double lowerLimit, double upperLimit, const char* const* labels,
                                  int labelsLen)
{
    if (!self || badArray(labels, labelsLen)) return;
    orNothing([&] { self->setLinearScale2(lowerLimit, upperLimit, labels, items(labelsLen)); });
}

void CAngularAxis_addLabel(AngularAxis* self, double pos, const char* label)
{
    if (self) orNothing([&] { self->addLabel(pos, label); });
}

void CAngularAxis_addZone2(AngularAxis* self, double startValue, double endValue, int fillColor, int edgeColor)
{
    if (self) orNothing([&] { self->addZone2(startValue, endValue, colour(fillColor), colour(edgeColor)); });
}

void CAngularAxis_addZone(AngularAxis* self, double startValue, double endValue, double startRadius,
                          double endRadius, int fillColor, int edgeColor)
{
    if (!self) return;
    orNothing([&] {
        self->addZone(startValue, endValue, startRadius, endRadius, colour(fillColor), colour(edgeColor));
    });
}

const char* CAngularAxis_getAxisImageMap(AngularAxis* self, int noOfSegments, int mapWidth, const char* url,
                                         const char* queryFormat, const char* extraAttr, int offsetX, int offsetY)
{
    if (!self) return nullptr;
    return orNull([&] {
        return self->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
    });
}

const char* CAngularAxis_getHTMLImageMap(AngularAxis* self, const char* url, const char* queryFormat,
                                         const char* extraAttr, int offsetX, int offsetY)
{
    if (!self) return nullptr;
    return orNull([&] { return self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY); });
}

}  // extern "C"
