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

// The colours cross the C boundary as int, so a code such as 0xFFFF0000 arrives as the negative
// number -65536; colour() turns each argument back into the form the engine takes. A null result
// means that construction failed, so callers test the pointer before they cast it.
PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createPieChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
// A function whose body is a try block needs a handler after it, and this macro supplies it. Its
// argument is the value a failed call returns, so it must suit the return type: nullptr here,
// nothing at all for the void functions.
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* PieChart2BaseChart(PieChart* p) { return p; }

void CPieChart_setPieSize(PieChart* self, int x, int y, int r)
try {
    if (self) self->setPieSize(x, y, r);
}
PV_FAILS_WITH()

void CPieChart_setDonutSize(PieChart* self, int x, int y, int r, int r2)
try {
    if (self) self->setDonutSize(x, y, r, r2);
}
PV_FAILS_WITH()

void CPieChart_set3D2(PieChart* self, const double* depths, int depthsLen, double angle, bool shadowMode)
try {
    if (!self || badArray(depths, depthsLen)) return;
    // Reached once the null object and the bad array are ruled out, so items() sees a count that
    // has passed the check. Depths given as null with a length of 3 end the call above, and the
    // chart keeps the depths it had.
    self->set3D2(depths, items(depthsLen), angle, shadowMode);
}
PV_FAILS_WITH()

void CPieChart_set3D(PieChart* self, int depth, double angle, bool shadowMode)
try {
    if (self) self->set3D(depth, angle, shadowMode);
}
PV_FAILS_WITH()

void CPieChart_setSectorStyle(PieChart* self, int shadingMethod, int edgeColor, int edgeWidth)
try {
    if (self) self->setSectorStyle(shadingMethod, colour(edgeColor), edgeWidth);
}
PV_FAILS_WITH()

void CPieChart_setStartAngle(PieChart* self, double startAngle, bool clockWise)
try {
    if (self) self->setStartAngle(startAngle, clockWise);
}
PV_FAILS_WITH()

void CPieChart_setExplode(PieChart* self, int sectorNo, int distance)
try {
    if (self) self->setExplode(sectorNo, distance);
}
PV_FAILS_WITH()

void CPieChart_setExplodeGroup(PieChart* self, int startSector, int endSector, int distance)
try {
    if (self) self->setExplodeGroup(startSector, endSector, distance);
}
PV_FAILS_WITH()

void CPieChart_setLabelFormat(PieChart* self, const char* formatString)
try {
    if (self) self->setLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CPieChart_setLabelStyle(PieChart* self, const char* font, double fontsize, int fontColor)
try {
    // Here the null test has to produce a value as well: a missing chart gives the same null as a
    // failure in the handler below, and the caller can't tell the two apart.
    return self ? self->setLabelStyle(font, fontsize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CPieChart_setLabelPos(PieChart* self, int pos, int joinLineColor)
try {
    if (self) self->setLabelPos(pos, colour(joinLineColor));
}
PV_FAILS_WITH()

void CPieChart_setLabelLayout(PieChart* self, int layoutMethod, int pos, int topBound, int bottomBound)
try {
    if (self) self->setLabelLayout(layoutMethod, pos, topBound, bottomBound);
}
PV_FAILS_WITH()

void CPieChart_setJoinLine(PieChart* self, int joinLineColor, int joinLineWidth)
try {
    if (self) self->setJoinLine(colour(joinLineColor), joinLineWidth);
}
PV_FAILS_WITH()

void CPieChart_setLineColor(PieChart* self, int edgeColor, int joinLineColor)
try {
    if (self) self->setLineColor(colour(edgeColor), colour(joinLineColor));
}
PV_FAILS_WITH()

void CPieChart_setData(PieChart* self, const double* data, int dataLen, const char* const* labels, int labelsLen)
try {
    // Data and labels are checked separately because each has its own count. Five values with null
    // labels and a label count of 0 may go ahead, while null labels with a count of 5 reject the
    // whole call. Both checks come before setData, so a rejected call leaves the previous series
    // in place instead of storing half of the new one.
    if (!self || badArray(data, dataLen) || badArray(labels, labelsLen)) return;
    self->setData(data, items(dataLen), labels, items(labelsLen));
}
PV_FAILS_WITH()

Sector* CPieChart_sector(PieChart* self, int sectorNo) try { return self ? self->sector(sectorNo) : nullptr; }
PV_FAILS_WITH(nullptr)

void CSector_setExplode(Sector* self, int distance)
try {
    if (self) self->setExplode(distance);
}
PV_FAILS_WITH()

void CSector_setLabelFormat(Sector* self, const char* formatString)
try {
    if (self) self->setLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CSector_setLabelStyle(Sector* self, const char* font, double fontsize, int fontcolor)
try {
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CSector_setLabelPos(Sector* self, int pos, int joinLineColor)
try {
    if (self) self->setLabelPos(pos, colour(joinLineColor));
}
PV_FAILS_WITH()

void CSector_setLabelLayout(Sector* self, int layoutMethod, int pos)
try {
    if (self) self->setLabelLayout(layoutMethod, pos);
}
PV_FAILS_WITH()

void CSector_setJoinLine(Sector* self, int joinLineColor, int joinLineWidth)
try {
    if (self) self->setJoinLine(colour(joinLineColor), joinLineWidth);
}
PV_FAILS_WITH()

void CSector_setColor(Sector* self, int colorvalue, int edgeColor, int joinLineColor)
try {
    // Each of the three colours is converted by itself, and their order has to match the engine's
    // setColor: all are ints, so the compiler would accept two of them swapped.
    if (self) self->setColor(colour(colorvalue), colour(edgeColor), colour(joinLineColor));
}
PV_FAILS_WITH()

void CSector_setStyle(Sector* self, int shadingMethod, int edgeColor, int edgeWidth)
try {
    if (self) self->setStyle(shadingMethod, colour(edgeColor), edgeWidth);
}
PV_FAILS_WITH()

const char* CSector_getImageCoor(Sector* self, int offsetX, int offsetY)
try {
    // A null text stands for a null sector or for a failure, so callers check it before they read
    // the characters.
    return self ? self->getImageCoor(offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CSector_getLabelCoor(Sector* self, int offsetX, int offsetY)
try {
    return self ? self->getLabelCoor(offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
