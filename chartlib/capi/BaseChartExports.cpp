// The C exports every chart type answers after its cast to BaseChart:
// decoration, chart-level objects, palette and colours, formats, layout
// and output.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/BaseChart.h"

#include <climits>
#include <cstdint>

using pv::BaseChart;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
using pv::capi::asInt;
using pv::capi::colours;
}  // namespace

extern "C" {

// Ends the life of the chart through its own destroy member; a null handle is ignored. Like the
// other exports here it expects a BaseChart pointer, so a handle of a concrete chart type has to
// go through its cast first.
void CBaseChart_destroy(BaseChart* self)
try {
    if (self) self->destroy();
}
PV_FAILS_WITH()

void CBaseChart_enableVectorOutput(BaseChart* self)
try {
    if (self) self->enableVectorOutput();
}
PV_FAILS_WITH()

void CBaseChart_setSize(BaseChart* self, int width, int height)
try {
    if (self) self->setSize(width, height);
}
PV_FAILS_WITH()

int CBaseChart_getWidth(BaseChart* self) try { return self ? self->getWidth() : 0; }
// A null chart and a failure both read as size 0.
PV_FAILS_WITH(0)
int CBaseChart_getHeight(BaseChart* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)

void CBaseChart_setBackground(BaseChart* self, int colorvalue, int edgeColor, int raisedEffect)
try {
    // The two colours are converted, while raisedEffect is a plain int and must stay unconverted.
    if (self) self->setBackground(colour(colorvalue), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH()

void CBaseChart_setBorder(BaseChart* self, int colorvalue)
try {
    if (self) self->setBorder(colour(colorvalue));
}
PV_FAILS_WITH()

void CBaseChart_setRoundedFrame(BaseChart* self, int extColor, int r1, int r2, int r3, int r4)
try {
    if (self) self->setRoundedFrame(colour(extColor), r1, r2, r3, r4);
}
PV_FAILS_WITH()

void CBaseChart_setWallpaper(BaseChart* self, const char* img)
try {
    // Strings go to the chart as they are. Unlike the axis exports, which turn null into an empty
    // text, a null pointer here reaches the member as null.
    if (self) self->setWallpaper(img);
}
PV_FAILS_WITH()

void CBaseChart_setBgImage(BaseChart* self, const char* img, int align)
try {
    if (self) self->setBgImage(img, align);
}
PV_FAILS_WITH()

void CBaseChart_setDropShadow(BaseChart* self, int colorValue, int offsetX, int offsetY, int blurRadius)
try {
    if (self) self->setDropShadow(colour(colorValue), offsetX, offsetY, blurRadius);
}
PV_FAILS_WITH()

void CBaseChart_setTransparentColor(BaseChart* self, int c)
try {
    if (self) self->setTransparentColor(colour(c));
}
PV_FAILS_WITH()

void CBaseChart_setAntiAlias(BaseChart* self, bool shapeAntiAlias, int textAntiAlias)
try {
    if (self) self->setAntiAlias(shapeAntiAlias, textAntiAlias);
}
PV_FAILS_WITH()

void CBaseChart_setSearchPath(BaseChart* self, const char* path)
try {
    if (self) self->setSearchPath(path);
}
PV_FAILS_WITH()

TextBox* CBaseChart_addTitle(BaseChart* self, const char* text, const char* font, double fontsize, int fontColor,
                             int bgColor, int edgeColor)
try {
    if (!self) return nullptr;
    // Only the three colours need converting; text and font keep their C form, null included.
    return self->addTitle(text, font, fontsize, colour(fontColor), colour(bgColor), colour(edgeColor));
}
PV_FAILS_WITH(nullptr)

TextBox* CBaseChart_addTitle2(BaseChart* self, int alignment, const char* text, const char* font, double fontsize,
                              int fontColor, int bgColor, int edgeColor)
try {
    if (!self) return nullptr;
    // Differs from addTitle by the alignment in front; the remaining arguments keep the same
    // order.
    return self->addTitle2(alignment, text, font, fontsize, colour(fontColor), colour(bgColor), colour(edgeColor));
}
PV_FAILS_WITH(nullptr)

LegendBox* CBaseChart_addLegend(BaseChart* self, int x, int y, bool vertical, const char* font, double fontsize)
try {
    return self ? self->addLegend(x, y, vertical, font, fontsize) : nullptr;
}
PV_FAILS_WITH(nullptr)

LegendBox* CBaseChart_addLegend2(BaseChart* self, int x, int y, int noOfCols, const char* font, double fontsize)
try {
    return self ? self->addLegend2(x, y, noOfCols, font, fontsize) : nullptr;
}
PV_FAILS_WITH(nullptr)

LegendBox* CBaseChart_getLegend(BaseChart* self) try { return self ? self->getLegend() : nullptr; }
PV_FAILS_WITH(nullptr)
DrawArea* CBaseChart_getDrawArea(BaseChart* self) try { return self ? self->getDrawArea() : nullptr; }
PV_FAILS_WITH(nullptr)

TextBox* CBaseChart_addText(BaseChart* self, int x, int y, const char* text, const char* font, double fontsize,
                            int fontcolor, int alignment, double angle, bool vertical)
try {
    if (!self) return nullptr;
    // The colour sits between the font size and the alignment, all numbers, so a shifted argument
    // list may still compile.
    return self->addText(x, y, text, font, fontsize, colour(fontcolor), alignment, angle, vertical);
}
PV_FAILS_WITH(nullptr)

Line* CBaseChart_addLine(BaseChart* self, int x1, int y1, int x2, int y2, int colorvalue, int lineWidth)
try {
    return self ? self->addLine(x1, y1, x2, y2, colour(colorvalue), lineWidth) : nullptr;
}
PV_FAILS_WITH(nullptr)

VxMLTable* CBaseChart_addTable(BaseChart* self, int x, int y, int alignment, int col, int row)
try {
    return self ? self->addTable(x, y, alignment, col, row) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CBaseChart_addExtraField2(BaseChart* self, const double* numbers, int numbersLen)
try {
    // A negative count is raised to 0 before it goes on. The call is still made then, and also for
    // null numbers with a count of 0, so an empty field can be added; only a null list with a
    // count is dropped.
    if (self && !badArray(numbers, numbersLen)) self->addExtraField2(numbers, numbersLen < 0 ? 0 : numbersLen);
}
PV_FAILS_WITH()

void CBaseChart_addExtraField(BaseChart* self, const char* const* texts, int textsLen)
try {
    // Same rule as for the numeric field, but the strings are handed over as the caller's own
    // pointer array, without conversion.
    if (self && !badArray(texts, textsLen)) self->addExtraField(texts, textsLen < 0 ? 0 : textsLen);
}
PV_FAILS_WITH()

void CBaseChart_setColors(BaseChart* self, int paletteEntry, const int* numbers, int numbersLen)
try {
    // Stricter than the other list exports: a count of 0 or less skips the call, where they would
    // pass an empty list on. The palette therefore never receives an empty range from here.
    if (self && !badArray(numbers, numbersLen) && numbersLen > 0)
        self->setColors(paletteEntry, colours(numbers), numbersLen);
}
PV_FAILS_WITH()

int CBaseChart_getColor(BaseChart* self, int index) try { return self ? asInt(self->getColor(colour(index))) : 0; }
// The index runs through colour just to reach the parameter type of getColor, and asInt turns the
// resulting colour back into the signed int of the C interface. An answer of 0 may also mean a
// null chart or a failure.
PV_FAILS_WITH(0)
int CBaseChart_halfColor(BaseChart* self, int c) try { return self ? asInt(self->halfColor(colour(c))) : 0; }
PV_FAILS_WITH(0)

int CBaseChart_adjustBrightness(BaseChart* self, int colorValue, double brightness)
try {
    return self ? asInt(self->adjustBrightness(colour(colorValue), brightness)) : 0;
}
PV_FAILS_WITH(0)

int CBaseChart_dashLineColor(BaseChart* self, int colorvalue, int patternCode)
try {
    return self ? asInt(self->dashLineColor(colour(colorvalue), patternCode)) : 0;
}
PV_FAILS_WITH(0)

int CBaseChart_patternColor2(BaseChart* self, const char* file, int startX, int startY)
try {
    // The file name is passed on unchecked, so a null name reaches patternColor2 as null.
    return self ? asInt(self->patternColor2(file, startX, startY)) : 0;
}
PV_FAILS_WITH(0)

int CBaseChart_patternColor(BaseChart* self, const int* colorvalues, int colorvaluesLen, int height, int startX,
                            int startY)
try {
    // Answers 0 as the colour, the same value as for a failure, so no pattern is created for a
    // refused list.
    if (!self || badArray(colorvalues, colorvaluesLen)) return 0;
    // colours converts the list without being told its length, so the count has to travel beside
    // it, raised to 0 when negative.
    return asInt(self->patternColor(colours(colorvalues), colorvaluesLen < 0 ? 0 : colorvaluesLen, height, startX,
                                    startY));
}
PV_FAILS_WITH(0)

int CBaseChart_gradientColor(BaseChart* self, int startX, int startY, int endX, int endY, int startColor,
                             int endColor)
try {
    // Start and end are given as two points followed by two colours; only the colours are
    // converted.
    return self ? asInt(self->gradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor))) : 0;
}
PV_FAILS_WITH(0)

int CBaseChart_gradientColor2(BaseChart* self, const int* colors, int colorsLen, double angle, double scale,
                              int startX, int startY)
try {
    if (!self || badArray(colors, colorsLen)) return 0;
    // Here the list stays an int list and does not go through colours as in patternColor, because
    // gradientColor2 takes the plain ints.
    return asInt(self->gradientColor2(colors, colorsLen < 0 ? 0 : colorsLen, angle, scale, startX, startY));
}
PV_FAILS_WITH(0)

int CBaseChart_gradientColor2a(BaseChart* self, const int* colors, double angle, double scale, int startX,
                               int startY)
try {
    // The list carries no count: its end mark stops the surface's reading.
    if (!self || !colors) return 0;
    // INT_MAX fills the count parameter without setting a practical limit. The caller's list must
    // hold its end mark, since nothing else bounds the reading. This is also why the check above
    // tests just the pointer: badArray would need a count.
    return asInt(self->gradientColor2a(colors, INT_MAX, angle, scale, startX, startY));
}
PV_FAILS_WITH(0)

int CBaseChart_linearGradientColor2(BaseChart* self, int startX, int startY, int endX, int endY, const int* colors,
                                    int colorsLen, bool periodic)
try {
    if (!self || badArray(colors, colorsLen)) return 0;
    // The points come before the list here, whereas gradientColor2 starts with the list. A
    // negative count is again sent as 0.
    return asInt(self->linearGradientColor2(startX, startY, endX, endY, colors, colorsLen < 0 ? 0 : colorsLen,
                                            periodic));
}
PV_FAILS_WITH(0)

int CBaseChart_linearGradientColor(BaseChart* self, int startX, int startY, int endX, int endY, int startColor,
                                   int endColor, bool periodic)
try {
    if (!self) return 0;
    // Two-colour form of the gradient above: single colours are converted, while the list form
    // passes its ints on untouched.
    return asInt(self->linearGradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor), periodic));
}
PV_FAILS_WITH(0)

int CBaseChart_radialGradientColor2(BaseChart* self, int cx, int cy, int rx, int ry, const int* data, int dataLen,
                                    bool periodic)
try {
    if (!self || badArray(data, dataLen)) return 0;
    // data takes the place of the colour list and is treated alike: plain ints, with a count never
    // below 0.
    return asInt(self->radialGradientColor2(cx, cy, rx, ry, data, dataLen < 0 ? 0 : dataLen, periodic));
}
PV_FAILS_WITH(0)

int CBaseChart_radialGradientColor(BaseChart* self, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                   bool periodic)
try {
    return self ? asInt(self->radialGradientColor(cx, cy, rx, ry, colour(startColor), colour(endColor), periodic)) : 0;
}
PV_FAILS_WITH(0)

void CBaseChart_setDefaultFonts(BaseChart* self, const char* normal, const char* bold, const char* italic,
                                const char* boldItalic)
try {
    if (self) self->setDefaultFonts(normal, bold, italic, boldItalic);
}
PV_FAILS_WITH()

void CBaseChart_setFontTable(BaseChart* self, int index, const char* font)
try {
    if (self) self->setFontTable(index, font);
}
PV_FAILS_WITH()

void CBaseChart_setNumberFormat(BaseChart* self, char thousandSeparator, char decimalPointChar, char signChar)
try {
    // The three separators are single char values, so there is no pointer to test and no way to
    // leave one out by passing null.
    if (self) self->setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}
PV_FAILS_WITH()

void CBaseChart_setMonthNames(BaseChart* self, const char* const* names, int namesLen)
try {
    // The count is not compared with twelve here. A shorter list goes on with its own length, and
    // a negative count becomes 0.
    if (self && !badArray(names, namesLen)) self->setMonthNames(names, namesLen < 0 ? 0 : namesLen);
}
PV_FAILS_WITH()

void CBaseChart_setWeekDayNames(BaseChart* self, const char* const* names, int namesLen)
try {
    // Follows the month names: the number of days is not checked, just null lists with a count and
    // negative counts are caught.
    if (self && !badArray(names, namesLen)) self->setWeekDayNames(names, namesLen < 0 ? 0 : namesLen);
}
PV_FAILS_WITH()

void CBaseChart_setAMPM(BaseChart* self, const char* am, const char* pm)
try {
    if (self) self->setAMPM(am, pm);
}
PV_FAILS_WITH()

const char* CBaseChart_formatValue(BaseChart* self, double value, const char* formatstring)
try {
    // The pointer of the chart is returned directly, without a copy made here, so the caller must
    // not free it.
    return self ? self->formatValue(value, formatstring) : nullptr;
}
PV_FAILS_WITH(nullptr)

LegendBox* CBaseChart_layoutLegend(BaseChart* self) try { return self ? self->layoutLegend() : nullptr; }
PV_FAILS_WITH(nullptr)

void CBaseChart_layout(BaseChart* self)
try {
    if (self) self->layout();
}
PV_FAILS_WITH()

DrawArea* CBaseChart_makeChart3(BaseChart* self) try { return self ? self->makeChart3() : nullptr; }
PV_FAILS_WITH(nullptr)

bool CBaseChart_makeChart2(BaseChart* self, int format, const char** data, int* length)
try {
    // Both locals are preset because makeChart2 is not called for a null chart; the lines below
    // then still write defined values.
    const unsigned char* bytes = nullptr;
    int count = 0;
    // The call must come before the outputs are written, as it fills bytes and count by reference.
    const bool ok = self && self->makeChart2(format, bytes, count);
    // Either output pointer may be null if the caller does not want that value. The data pointer
    // is given out only with a positive count: for a count of 0 the caller gets null and length 0,
    // whatever bytes holds. The cast changes the type only, so the data is still binary and its
    // end is known from length, not from a terminating zero.
    if (data) *data = count > 0 ? reinterpret_cast<const char*>(bytes) : nullptr;
    if (length) *length = count > 0 ? count : 0;
    // Success is reported apart from the size, so a caller should test both the answer and the
    // length before using the data.
    return ok;
}
// The third argument is the bool to return. bytes and count are out of scope in the handler, which
// is why it works on the parameters data and length.
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CBaseChart_makeChart(BaseChart* self, const char* path) try { return self && self->makeChart(path); }
// false covers a null chart, a failed makeChart and an exception alike.
PV_FAILS_WITH(false)

const char* CBaseChart_getHTMLImageMap(BaseChart* self, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY)
try {
    // Null texts stay null on this path, in contrast to the image map of an axis, where they
    // become empty.
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CBaseChart_getChartMetrics(BaseChart* self) try { return self ? self->getChartMetrics() : nullptr; }
// nullptr marks a null chart or a failure, so test the answer before reading it as a string.
PV_FAILS_WITH(nullptr)

}  // extern "C"
