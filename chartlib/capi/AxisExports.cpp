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

// Shows the pattern of the axis exports: test the handle, turn C arguments into library types with
// text and colour, then forward to the member of the same name. The TextBox answered is the one
// the axis returns, or nullptr for a null axis.
TextBox* CAxis_setLabelStyle(Axis* self, const char* font, double fontsize, int fontcolor, double fontAngle)
try {
    // The conversions sit inside the try block, so an exception thrown while converting an
    // argument is also caught and ends as nullptr.
    return self ? self->setLabelStyle(text(font), fontsize, colour(fontcolor), fontAngle) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CAxis_setLabelFormat(Axis* self, const char* formatString)
try {
    if (self) self->setLabelFormat(text(formatString));
}
PV_FAILS_WITH()

void CAxis_setLabelGap(Axis* self, int d)
try {
    if (self) self->setLabelGap(d);
}
PV_FAILS_WITH()

void CAxis_setMultiFormat2(Axis* self, int filter, const char* format, int labelSpan, bool promoteFirst)
try {
    // A null format becomes an empty text, while filter and labelSpan go on without a range check
    // here.
    if (self) self->setMultiFormat2(filter, text(format), labelSpan, promoteFirst);
}
PV_FAILS_WITH()

void CAxis_setMultiFormat(Axis* self, int filter1, const char* format1, int filter2, const char* format2,
                          int labelSpan, bool promoteFirst)
try {
    // Each filter is paired with the format that follows it; swapping arguments between the pairs
    // would still compile, as the types match.
    if (self) self->setMultiFormat(filter1, text(format1), filter2, text(format2), labelSpan, promoteFirst);
}
PV_FAILS_WITH()

void CAxis_setFormatCondition(Axis* self, const char* condition, double operand)
try {
    if (self) self->setFormatCondition(text(condition), operand);
}
PV_FAILS_WITH()

TextBox* CAxis_setTitle(Axis* self, const char* str, const char* font, double fontsize, int fontcolor)
try {
    // Null for str or font is passed on as empty text, so the call is still made and does not
    // count as an error.
    return self ? self->setTitle(text(str), text(font), fontsize, colour(fontcolor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CAxis_setTitlePos(Axis* self, int alignment, int titleGap)
try {
    if (self) self->setTitlePos(alignment, titleGap);
}
PV_FAILS_WITH()

void CAxis_setColors(Axis* self, int axisColor, int labelColor, int titleColor, int tickColor)
try {
    // Each colour is converted separately, from the signed int of the C interface to the library's
    // colour type. All four are int in the export, so a mistaken order is not caught by the
    // compiler.
    if (self) self->setColors(colour(axisColor), colour(labelColor), colour(titleColor), colour(tickColor));
}
PV_FAILS_WITH()

void CAxis_setTickLength2(Axis* self, int majorTickLen, int minorTickLen)
try {
    if (self) self->setTickLength2(majorTickLen, minorTickLen);
}
PV_FAILS_WITH()

void CAxis_setTickLength(Axis* self, int majorTickLen)
try {
    if (self) self->setTickLength(majorTickLen);
}
PV_FAILS_WITH()

void CAxis_setTickWidth(Axis* self, int majorTickWidth, int minorTickWidth)
try {
    if (self) self->setTickWidth(majorTickWidth, minorTickWidth);
}
PV_FAILS_WITH()

void CAxis_setTickColor(Axis* self, int majorTickColor, int minorTickColor)
try {
    if (self) self->setTickColor(colour(majorTickColor), colour(minorTickColor));
}
PV_FAILS_WITH()

void CAxis_setWidth(Axis* self, int width)
try {
    if (self) self->setWidth(width);
}
PV_FAILS_WITH()

void CAxis_setLength(Axis* self, int length)
try {
    if (self) self->setLength(length);
}
PV_FAILS_WITH()

void CAxis_setAngle(Axis* self, double angle)
try {
    if (self) self->setAngle(angle);
}
PV_FAILS_WITH()

void CAxis_setMargin(Axis* self, int topMargin, int bottomMargin)
try {
    if (self) self->setMargin(topMargin, bottomMargin);
}
PV_FAILS_WITH()

void CAxis_setIndent(Axis* self, bool indent)
try {
    if (self) self->setIndent(indent);
}
PV_FAILS_WITH()

void CAxis_setTickOffset(Axis* self, double offset)
try {
    if (self) self->setTickOffset(offset);
}
PV_FAILS_WITH()

void CAxis_setLabelOffset(Axis* self, double offset)
try {
    if (self) self->setLabelOffset(offset);
}
PV_FAILS_WITH()

void CAxis_setAutoScale(Axis* self, double topExtension, double bottomExtension, double zeroAffinity)
try {
    if (self) self->setAutoScale(topExtension, bottomExtension, zeroAffinity);
}
PV_FAILS_WITH()

void CAxis_setRounding(Axis* self, bool roundMin, bool roundMax)
try {
    if (self) self->setRounding(roundMin, roundMax);
}
PV_FAILS_WITH()

void CAxis_setTickDensity(Axis* self, int majorTickSpacing, int minorTickSpacing)
try {
    if (self) self->setTickDensity(majorTickSpacing, minorTickSpacing);
}
PV_FAILS_WITH()

void CAxis_setReverse(Axis* self, bool value)
try {
    if (self) self->setReverse(value);
}
PV_FAILS_WITH()

void CAxis_setMinTickInc(Axis* self, double value)
try {
    if (self) self->setMinTickInc(value);
}
PV_FAILS_WITH()

TextBox* CAxis_setLabels2(Axis* self, const double* labels, int labelsLen, const char* formatString)
try {
    // Answers nullptr for a bad array as well as for a null axis, because the return type is the
    // label box and not the axis. The labels already set stay as they were.
    if (!self || badArray(labels, labelsLen)) return nullptr;
    // Null labels with a count of 0 get past the check and arrive as an empty list, which is a
    // real call and not a skipped one.
    return self->setLabels2(pv::capi::values(labels, labelsLen), text(formatString));
}
PV_FAILS_WITH(nullptr)

TextBox* CAxis_setLabels(Axis* self, const char* const* labels, int labelsLen)
try {
    if (!self || badArray(labels, labelsLen)) return nullptr;
    // The C array of string pointers is converted as a whole by texts before the axis sees it.
    return self->setLabels(texts(labels, labelsLen));
}
// nullptr has three possible causes here: a null axis, a refused array or an exception. The caller
// must test the box before styling it.
PV_FAILS_WITH(nullptr)

VxMLTable* CAxis_makeLabelTable(Axis* self) try { return self ? self->makeLabelTable() : nullptr; }
PV_FAILS_WITH(nullptr)
VxMLTable* CAxis_getLabelTable(Axis* self) try { return self ? self->getLabelTable() : nullptr; }
PV_FAILS_WITH(nullptr)

void CAxis_setLabelStep(Axis* self, int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset)
try {
    if (self) self->setLabelStep(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
}
PV_FAILS_WITH()

void CAxis_setLinearScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
try {
    if (self) self->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}
PV_FAILS_WITH()

void CAxis_setLinearScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels,
                           int labelsLen)
try {
    // The array check guards the whole call, limits included. With limits 0 and 10, null labels
    // and labelsLen 3, the axis keeps its former scale and the limits are not applied either.
    if (self && !badArray(labels, labelsLen)) self->setLinearScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}
PV_FAILS_WITH()

void CAxis_setLinearScale3(Axis* self, const char* formatString)
try {
    // Passes a format only: this variant takes no limits and no labels from the caller.
    if (self) self->setLinearScale3(text(formatString));
}
PV_FAILS_WITH()

void CAxis_setLogScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
try {
    if (self) self->setLogScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}
PV_FAILS_WITH()

void CAxis_setLogScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels, int labelsLen)
try {
    // As with the linear variant, a refused label array leaves the limits unapplied too.
    if (self && !badArray(labels, labelsLen)) self->setLogScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}
PV_FAILS_WITH()

void CAxis_setLogScale3(Axis* self, const char* formatString)
try {
    if (self) self->setLogScale3(text(formatString));
}
PV_FAILS_WITH()

void CAxis_setDateScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
try {
    if (self) self->setDateScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}
PV_FAILS_WITH()

void CAxis_setDateScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels, int labelsLen)
try {
    // The limits are plain doubles at this interface; no date conversion takes place in the
    // export.
    if (self && !badArray(labels, labelsLen)) self->setDateScale2(lowerLimit, upperLimit, texts(labels, labelsLen));
}
PV_FAILS_WITH()

void CAxis_setDateScale3(Axis* self, const char* formatString)
try {
    if (self) self->setDateScale3(text(formatString));
}
PV_FAILS_WITH()

void CAxis_syncAxis(Axis* self, Axis* axis, double slope, double intercept)
try {
    if (self) self->syncAxis(axis, slope, intercept);
}
PV_FAILS_WITH()

void CAxis_copyAxis(Axis* self, Axis* axis)
try {
    // Both handles must be non-null, the argument as well as self, otherwise nothing is copied.
    if (self && axis) self->copyAxis(axis);
}
PV_FAILS_WITH()

void CAxis_addLabel(Axis* self, double pos, const char* label)
try {
    if (self) self->addLabel(pos, text(label));
}
PV_FAILS_WITH()

Mark* CAxis_addMark(Axis* self, double value, int lineColor, const char* str, const char* font, double fontsize)
try {
    // Colour and both texts are converted first, so null for str or font reaches addMark as empty
    // text.
    return self ? self->addMark(value, colour(lineColor), text(str), text(font), fontsize) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CAxis_addZone(Axis* self, double startValue, double endValue, int colorvalue)
try {
    if (self) self->addZone(startValue, endValue, colour(colorvalue));
}
PV_FAILS_WITH()

int CAxis_getCoor(Axis* self, double value) try { return self ? self->getCoor(value) : 0; }
// 0 is also a possible coordinate, so the answer alone does not reveal a null axis or a failure.
PV_FAILS_WITH(0)
double CAxis_getMinValue(Axis* self) try { return self ? self->getMinValue() : 0; }
PV_FAILS_WITH(0)
double CAxis_getMaxValue(Axis* self) try { return self ? self->getMaxValue() : 0; }
PV_FAILS_WITH(0)

void CAxis_getTicks(Axis* self, const double** data, int* count)
try {
    // The axis hands its ticks back by value; they stay here until the next call.
    thread_local std::vector<double> ticks;
    // The vector is shared by all axes on one thread. Reading 5 ticks from one axis and then
    // calling for another replaces the first list, and the pointer handed out before must no
    // longer be used. A null axis also replaces it, with an empty list. If getTicks throws, the
    // assignment does not happen and the earlier list survives.
    ticks = self ? self->getTicks() : std::vector<double>();
    // The caller gets a pointer into ticks and not a copy of its own: it must not free it, and
    // must copy the values it wants to keep. The size is narrowed to int because the C interface
    // counts in int.
    pv::capi::writeArray(pv::countedArray(ticks.data(), static_cast<int>(ticks.size())), data, count);
}
// Reports the failure through the two output parameters, since the export itself returns nothing.
PV_FAILS_WITH(pv::capi::failed(data, count))

const char* CAxis_getLabel(Axis* self, double i) try { return self ? pv::capi::heldText(self->getLabel(i)) : nullptr; }
// The label goes through heldText before its pointer is returned, whereas the image map exports
// below return the pointer of the axis directly.
PV_FAILS_WITH(nullptr)

const char* CAxis_getAxisImageMap(Axis* self, int noOfSegments, int mapWidth, const char* url,
                                  const char* queryFormat, const char* extraAttr, int offsetX, int offsetY)
try {
    // Tested apart from the call only to keep the long argument list readable; the effect equals
    // the conditional form used elsewhere.
    if (!self) return nullptr;
    return self->getAxisImageMap(noOfSegments, mapWidth, text(url), text(queryFormat), text(extraAttr), offsetX,
                                 offsetY);
}
PV_FAILS_WITH(nullptr)

const char* CAxis_getHTMLImageMap(Axis* self, const char* url, const char* queryFormat, const char* extraAttr,
                                  int offsetX, int offsetY)
try {
    // All three texts may be null and then count as empty, so a caller can leave out the
    // attributes it does not need.
    return self ? self->getHTMLImageMap(text(url), text(queryFormat), text(extraAttr), offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CAxis_setOffset(Axis* self, int x, int y)
try {
    if (self) self->setOffset(x, y);
}
PV_FAILS_WITH()

int CAxis_getThickness(Axis* self) try { return self ? self->getThickness() : 0; }
// A thickness of 0 is also the answer for a null axis or a failure.
PV_FAILS_WITH(0)

}  // extern "C"
