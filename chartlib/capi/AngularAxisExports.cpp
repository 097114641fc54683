// The C exports of a polar chart's angular axis. Texts may be null (empty);
// arrays whose pointer is null while their count is not make the export do
// nothing.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/AngularAxis.h"

using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

// The body is a function try block, so the handler that PV_FAILS_WITH supplies has to follow the
// closing brace directly. A null self gives a null TextBox, so callers must test the result before
// using it.
TextBox* CAngularAxis_setLabelStyle(AngularAxis* self, const char* font, double fontsize, int fontcolor,
                                    double fontAngle)
try {
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor), fontAngle) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CAngularAxis_setLabelGap(AngularAxis* self, int d)
try {
    if (self) self->setLabelGap(d);
}
// The argument is empty because the export returns void; a C caller gets no sign that the call
// failed.
PV_FAILS_WITH()

TextBox* CAngularAxis_setLabels2(AngularAxis* self, const double* labels, int labelsLen, const char* formatString)
try {
    // Checked before the axis is touched: labels null with labelsLen 3 returns here and leaves the
    // axis as it was, while null with 0 goes on to setLabels2.
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return self->setLabels2(labels, items(labelsLen), formatString);
}
PV_FAILS_WITH(nullptr)

TextBox* CAngularAxis_setLabels(AngularAxis* self, const char* const* labels, int labelsLen)
try {
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return self->setLabels(labels, items(labelsLen));
}
PV_FAILS_WITH(nullptr)

void CAngularAxis_setLinearScale(AngularAxis* self, double lowerLimit, double upperLimit, double majorTickInc,
                                 double minorTickInc)
try {
    if (self) self->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}
PV_FAILS_WITH()

void CAngularAxis_setLinearScale2(AngularAxis* self, double lowerLimit, double upperLimit, const char* const* labels,
                                  int labelsLen)
try {
    // A bad label array drops the whole call, so the limits are not applied either.
    if (!self || badArray(labels, labelsLen)) return;
    self->setLinearScale2(lowerLimit, upperLimit, labels, items(labelsLen));
}
PV_FAILS_WITH()

void CAngularAxis_addLabel(AngularAxis* self, double pos, const char* label)
try {
    if (self) self->addLabel(pos, label);
}
PV_FAILS_WITH()

void CAngularAxis_addZone2(AngularAxis* self, double startValue, double endValue, int fillColor, int edgeColor)
try {
    if (self) self->addZone2(startValue, endValue, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CAngularAxis_addZone(AngularAxis* self, double startValue, double endValue, double startRadius,
                          double endRadius, int fillColor, int edgeColor)
try {
    if (!self) return;
    // Four doubles in a row, values first and then radii; a swapped pair would still compile, so
    // keep the order in step with the signature.
    self->addZone(startValue, endValue, startRadius, endRadius, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

const char* CAngularAxis_getAxisImageMap(AngularAxis* self, int noOfSegments, int mapWidth, const char* url,
                                         const char* queryFormat, const char* extraAttr, int offsetX, int offsetY)
try {
    if (!self) return nullptr;
    // The pointer is passed on uncopied; this layer allocates no buffer of its own for the caller
    // to release.
    return self->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
}
PV_FAILS_WITH(nullptr)

const char* CAngularAxis_getHTMLImageMap(AngularAxis* self, const char* url, const char* queryFormat,
                                         const char* extraAttr, int offsetX, int offsetY)
try {
    // Null self yields a null pointer, not an empty string, so callers must check before reading
    // the text.
    if (!self) return nullptr;
    return self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
