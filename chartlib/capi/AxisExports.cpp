// The C exports of an axis. Texts may be null (empty); arrays whose pointer
// is null while their count is not make the export do nothing.
#include "chartlib/capi/ExportArgs.h"
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/Axis.h"

#include <cstdint>
#include <vector>

using pv::Axis;
using pv::capi::badArray;
using pv::capi::text;
using pv::capi::texts;

namespace {
using pv::capi::colour;
}  // namespace

extern "C" {

TextBox* CAxis_setLabelStyle(Axis* self, const char* font, double fontsize, int fontcolor, double fontAngle)
{
    return self ? self->setLabelStyle(text(font), fontsize, colour(fontcolor), fontAngle) : nullptr;
}

void CAxis_setLabelFormat(Axis* self, const char* formatString)
{
    if (self) self->setLabelFormat(text(formatString));
}

void CAxis_setLabelGap(Axis* self, int d)
{
    if (self) self->setLabelGap(d);
}

void CAxis_setMultiFormat2(Axis* self, int filter, const char* format, int labelSpan, bool promoteFirst)
{
    if (self) self->setMultiFormat2(filter, text(format), labelSpan, promoteFirst);
}

void CAxis_setMultiFormat(Axis* self, int filter1, const char* format1, int filter2, const char* format2,
                          int labelSpan, bool promoteFirst)
{
    if (self) self->setMultiFormat(filter1, text(format1), filter2, text(format2), labelSpan, promoteFirst);
}

void CAxis_setFormatCondition(Axis* self, const char* condition, double operand)
{
    if (self) self->setFormatCondition(text(condition), operand);
}

TextBox* CAxis_setTitle(Axis* self, const char* str, const char* font, double fontsize, int fontcolor)
{
    return self ? self->setTitle(text(str), text(font), fontsize, colour(fontcolor)) : nullptr;
}

void CAxis_setTitlePos(Axis* self, int alignment, int titleGap)
{
    if (self) self->setTitlePos(alignment, titleGap);
}

void CAxis_setColors(Axis* self, int axisColor, int labelColor, int titleColor, int tickColor)
{
    if (self) self->setColors(colour(axisColor), colour(labelColor), colour(titleColor), colour(tickColor));
}

void CAxis_setTickLength2(Axis* self, int majorTickLen, int minorTickLen)
{
    if (self) self->setTickLength2(majorTickLen, minorTickLen);
}

void CAxis_setTickLength(Axis* self, int majorTickLen)
{
    if (self) self->setTickLength(majorTickLen);
}

void CAxis_setTickWidth(Axis* self, int majorTickWidth, int minorTickWidth)
{
    if (self) self->setTickWidth(majorTickWidth, minorTickWidth);
}

void CAxis_setTickColor(Axis* self, int majorTickColor, int minorTickColor)
{
    if (self) self->setTickColor(colour(majorTickColor), colour(minorTickColor));
}

void CAxis_setWidth(Axis* self, int width)
{
    if (self) self->setWidth(width);
}

void CAxis_setLength(Axis* self, int length)
{
    if (self) self->setLength(length);
}

void CAxis_setAngle(Axis* self, double angle)
{
    if (self) self->setAngle(angle);
}

void CAxis_setMargin(Axis* self, int topMargin, int bottomMargin)
{
    if (self) self->setMargin(topMargin, bottomMargin);
}

void CAxis_setIndent(Axis* self, bool indent)
{
    if (self) self->setIndent(indent);
}

void CAxis_setTickOffset(Axis* self, double offset)
{
    if (self) self->setTickOffset(offset);
}

void CAxis_setLabelOffset(Axis* self, double offset)
{
    if (self) self->setLabelOffset(offset);
}

void CAxis_setAutoScale(Axis* self, double topExtension, double bottomExtension, double zeroAffinity)
{
    if (self) self->setAutoScale(topExtension, bottomExtension, zeroAffinity);
}

void CAxis_setRounding(Axis* self, bool roundMin, bool roundMax)
{
    if (self) self->setRounding(roundMin, roundMax);
}

void CAxis_setTickDensity(Axis* self, int majorTickSpacing, int minorTickSpacing)
{
    if (self) self->setTickDensity(majorTickSpacing, minorTickSpacing);
}

void CAxis_setReverse(Axis* self, bool value)
{
    if (self) self->setReverse(value);
}

void CAxis_setMinTickInc(Axis* self, double value)
{
    if (self) self->setMinTickInc(value);
}

TextBox* CAxis_setLabels2(Axis* self, const double* labels, int labelsLen, const char* formatString)
{
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return self->setLabels2(pv::capi::values(labels, labelsLen), text(formatString));
}

TextBox* CAxis_setLabels(Axis* self, const char* const* labels, int labelsLen)
{
    if (!self || badArray(labels, labelsLen)) return nullptr;
    return self->setLabels(texts(labels, labelsLen));
}

VxMLTable* CAxis_makeLabelTable(Axis* self) { return self ? self->makeLabelTable() : nullptr; }
VxMLTable* CAxis_getLabelTable(Axis* self) { return self ? self->getLabelTable() : nullptr; }

void CAxis_setLabelStep(Axis* self, int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset)
{
    if (self) self->setLabelStep(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
}

void CAxis_setLinearScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    if (self) self->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setLinearScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels,
                           int labelsLen)
{
    if (self && !badArray(labels, labelsLen)) self->setLinearScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}

void CAxis_setLinearScale3(Axis* self, const char* formatString)
{
    if (self) self->setLinearScale3(text(formatString));
}

void CAxis_setLogScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    if (self) self->setLogScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setLogScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels, int labelsLen)
{
    if (self && !badArray(labels, labelsLen)) self->setLogScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}

void CAxis_setLogScale3(Axis* self, const char* formatString)
{
    if (self) self->setLogScale3(text(formatString));
}

void CAxis_setDateScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    if (self) self->setDateScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setDateScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels, int labelsLen)
{
    if (self && !badArray(labels, labelsLen)) self->setDateScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}

void CAxis_setDateScale3(Axis* self, const char* formatString)
{
    if (self) self->setDateScale3(text(formatString));
}

void CAxis_syncAxis(Axis* self, Axis* axis, double slope, double intercept)
{
    if (self) self->syncAxis(axis, slope, intercept);
}

void CAxis_copyAxis(Axis* self, Axis* axis)
{
    if (self && axis) self->copyAxis(axis);
}

void CAxis_addLabel(Axis* self, double pos, const char* label)
{
    if (self) self->addLabel(pos, text(label));
}

Mark* CAxis_addMark(Axis* self, double value, int lineColor, const char* str, const char* font, double fontsize)
{
    return self ? self->addMark(value, colour(lineColor), text(str), text(font), fontsize) : nullptr;
}

void CAxis_addZone(Axis* self, double startValue, double endValue, int colorvalue)
{
    if (self) self->addZone(startValue, endValue, colour(colorvalue));
}

int CAxis_getCoor(Axis* self, double value) { return self ? self->getCoor(value) : 0; }
double CAxis_getMinValue(Axis* self) { return self ? self->getMinValue() : 0; }
double CAxis_getMaxValue(Axis* self) { return self ? self->getMaxValue() : 0; }

void CAxis_getTicks(Axis* self, const double** data, int* count)
{
    // The axis hands its ticks back by value; they stay here until the next call.
    thread_local std::vector<double> ticks;
    ticks = self ? self->getTicks() : std::vector<double>();
    pv::capi::writeArray(pv::countedArray(ticks.data(), static_cast<int>(ticks.size())), data, count);
}

const char* CAxis_getLabel(Axis* self, double i) { return self ? pv::capi::heldText(self->getLabel(i)) : nullptr; }

const char* CAxis_getAxisImageMap(Axis* self, int noOfSegments, int mapWidth, const char* url,
                                  const char* queryFormat, const char* extraAttr, int offsetX, int offsetY)
{
    if (!self) return nullptr;
    return self->getAxisImageMap(noOfSegments, mapWidth, text(url), text(queryFormat), text(extraAttr), offsetX,
                                 offsetY);
}

const char* CAxis_getHTMLImageMap(Axis* self, const char* url, const char* queryFormat, const char* extraAttr,
                                  int offsetX, int offsetY)
{
    return self ? self->getHTMLImageMap(text(url), text(queryFormat), text(extraAttr), offsetX, offsetY) : nullptr;
}

void CAxis_setOffset(Axis* self, int x, int y)
{
    if (self) self->setOffset(x, y);
}

int CAxis_getThickness(Axis* self) { return self ? self->getThickness() : 0; }

}  // extern "C"
