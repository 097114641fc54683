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

void CBaseChart_destroy(BaseChart* self)
{
    if (self) self->destroy();
}

void CBaseChart_enableVectorOutput(BaseChart* self)
{
    if (self) self->enableVectorOutput();
}

void CBaseChart_setSize(BaseChart* self, int width, int height)
{
    if (self) self->setSize(width, height);
}

int CBaseChart_getWidth(BaseChart* self) { return self ? self->getWidth() : 0; }
int CBaseChart_getHeight(BaseChart* self) { return self ? self->getHeight() : 0; }

void CBaseChart_setBackground(BaseChart* self, int colorvalue, int edgeColor, int raisedEffect)
{
    if (self) self->setBackground(colour(colorvalue), colour(edgeColor), raisedEffect);
}

void CBaseChart_setBorder(BaseChart* self, int colorvalue)
{
    if (self) self->setBorder(colour(colorvalue));
}

void CBaseChart_setRoundedFrame(BaseChart* self, int extColor, int r1, int r2, int r3, int r4)
{
    if (self) self->setRoundedFrame(colour(extColor), r1, r2, r3, r4);
}

void CBaseChart_setWallpaper(BaseChart* self, const char* img)
{
    if (self) self->setWallpaper(img);
}

void CBaseChart_setBgImage(BaseChart* self, const char* img, int align)
{
    if (self) self->setBgImage(img, align);
}

void CBaseChart_setDropShadow(BaseChart* self, int colorValue, int offsetX, int offsetY, int blurRadius)
{
    if (self) self->setDropShadow(colour(colorValue), offsetX, offsetY, blurRadius);
}

void CBaseChart_setTransparentColor(BaseChart* self, int c)
{
    if (self) self->setTransparentColor(colour(c));
}

void CBaseChart_setAntiAlias(BaseChart* self, bool shapeAntiAlias, int textAntiAlias)
{
    if (self) self->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void CBaseChart_setSearchPath(BaseChart* self, const char* path)
{
    if (self) self->setSearchPath(path);
}

TextBox* CBaseChart_addTitle(BaseChart* self, const char* text, const char* font, double fontsize, int fontColor,
                             int bgColor, int edgeColor)
{
    if (!self) return nullptr;
    return self->addTitle(text, font, fontsize, colour(fontColor), colour(bgColor), colour(edgeColor));
}

TextBox* CBaseChart_addTitle2(BaseChart* self, int alignment, const char* text, const char* font, double fontsize,
                              int fontColor, int bgColor, int edgeColor)
{
    if (!self) return nullptr;
    return self->addTitle2(alignment, text, font, fontsize, colour(fontColor), colour(bgColor), colour(edgeColor));
}

LegendBox* CBaseChart_addLegend(BaseChart* self, int x, int y, bool vertical, const char* font, double fontsize)
{
    return self ? self->addLegend(x, y, vertical, font, fontsize) : nullptr;
}

LegendBox* CBaseChart_addLegend2(BaseChart* self, int x, int y, int noOfCols, const char* font, double fontsize)
{
    return self ? self->addLegend2(x, y, noOfCols, font, fontsize) : nullptr;
}

LegendBox* CBaseChart_getLegend(BaseChart* self) { return self ? self->getLegend() : nullptr; }
DrawArea* CBaseChart_getDrawArea(BaseChart* self) { return self ? self->getDrawArea() : nullptr; }

TextBox* CBaseChart_addText(BaseChart* self, int x, int y, const char* text, const char* font, double fontsize,
                            int fontcolor, int alignment, double angle, bool vertical)
{
    if (!self) return nullptr;
    return self->addText(x, y, text, font, fontsize, colour(fontcolor), alignment, angle, vertical);
}

Line* CBaseChart_addLine(BaseChart* self, int x1, int y1, int x2, int y2, int colorvalue, int lineWidth)
{
    return self ? self->addLine(x1, y1, x2, y2, colour(colorvalue), lineWidth) : nullptr;
}

VxMLTable* CBaseChart_addTable(BaseChart* self, int x, int y, int alignment, int col, int row)
{
    return self ? self->addTable(x, y, alignment, col, row) : nullptr;
}

void CBaseChart_addExtraField2(BaseChart* self, const double* numbers, int numbersLen)
{
    if (self && !badArray(numbers, numbersLen)) self->addExtraField2(numbers, numbersLen < 0 ? 0 : numbersLen);
}

void CBaseChart_addExtraField(BaseChart* self, const char* const* texts, int textsLen)
{
    if (self && !badArray(texts, textsLen)) self->addExtraField(texts, textsLen < 0 ? 0 : textsLen);
}

void CBaseChart_setColors(BaseChart* self, int paletteEntry, const int* numbers, int numbersLen)
{
    if (self && !badArray(numbers, numbersLen) && numbersLen > 0)
        self->setColors(paletteEntry, colours(numbers), numbersLen);
}

int CBaseChart_getColor(BaseChart* self, int index) { return self ? asInt(self->getColor(colour(index))) : 0; }
int CBaseChart_halfColor(BaseChart* self, int c) { return self ? asInt(self->halfColor(colour(c))) : 0; }

int CBaseChart_adjustBrightness(BaseChart* self, int colorValue, double brightness)
{
    return self ? asInt(self->adjustBrightness(colour(colorValue), brightness)) : 0;
}

int CBaseChart_dashLineColor(BaseChart* self, int colorvalue, int patternCode)
{
    return self ? asInt(self->dashLineColor(colour(colorvalue), patternCode)) : 0;
}

int CBaseChart_patternColor2(BaseChart* self, const char* file, int startX, int startY)
{
    return self ? asInt(self->patternColor2(file, startX, startY)) : 0;
}

int CBaseChart_patternColor(BaseChart* self, const int* colorvalues, int colorvaluesLen, int height, int startX,
                            int startY)
{
    if (!self || badArray(colorvalues, colorvaluesLen)) return 0;
    return asInt(self->patternColor(colours(colorvalues), colorvaluesLen < 0 ? 0 : colorvaluesLen, height, startX,
                                    startY));
}

int CBaseChart_gradientColor(BaseChart* self, int startX, int startY, int endX, int endY, int startColor,
                             int endColor)
{
    return self ? asInt(self->gradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor))) : 0;
}

int CBaseChart_gradientColor2(BaseChart* self, const int* colors, int colorsLen, double angle, double scale,
                              int startX, int startY)
{
    if (!self || badArray(colors, colorsLen)) return 0;
    return asInt(self->gradientColor2(colors, colorsLen < 0 ? 0 : colorsLen, angle, scale, startX, startY));
}

int CBaseChart_gradientColor2a(BaseChart* self, const int* colors, double angle, double scale, int startX,
                               int startY)
{
    // The list carries no count: its end mark stops the surface's reading.
    if (!self || !colors) return 0;
    return asInt(self->gradientColor2a(colors, INT_MAX, angle, scale, startX, startY));
}

int CBaseChart_linearGradientColor2(BaseChart* self, int startX, int startY, int endX, int endY, const int* colors,
                                    int colorsLen, bool periodic)
{
    if (!self || badArray(colors, colorsLen)) return 0;
    return asInt(self->linearGradientColor2(startX, startY, endX, endY, colors, colorsLen < 0 ? 0 : colorsLen,
                                            periodic));
}

int CBaseChart_linearGradientColor(BaseChart* self, int startX, int startY, int endX, int endY, int startColor,
                                   int endColor, bool periodic)
{
    if (!self) return 0;
    return asInt(self->linearGradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor), periodic));
}

int CBaseChart_radialGradientColor2(BaseChart* self, int cx, int cy, int rx, int ry, const int* data, int dataLen,
                                    bool periodic)
{
    if (!self || badArray(data, dataLen)) return 0;
    return asInt(self->radialGradientColor2(cx, cy, rx, ry, data, dataLen < 0 ? 0 : dataLen, periodic));
}

int CBaseChart_radialGradientColor(BaseChart* self, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                   bool periodic)
{
    return self ? asInt(self->radialGradientColor(cx, cy, rx, ry, colour(startColor), colour(endColor), periodic)) : 0;
}

void CBaseChart_setDefaultFonts(BaseChart* self, const char* normal, const char* bold, const char* italic,
                                const char* boldItalic)
{
    if (self) self->setDefaultFonts(normal, bold, italic, boldItalic);
}

void CBaseChart_setFontTable(BaseChart* self, int index, const char* font)
{
    if (self) self->setFontTable(index, font);
}

void CBaseChart_setNumberFormat(BaseChart* self, char thousandSeparator, char decimalPointChar, char signChar)
{
    if (self) self->setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}

void CBaseChart_setMonthNames(BaseChart* self, const char* const* names, int namesLen)
{
    if (self && !badArray(names, namesLen)) self->setMonthNames(names, namesLen < 0 ? 0 : namesLen);
}

void CBaseChart_setWeekDayNames(BaseChart* self, const char* const* names, int namesLen)
{
    if (self && !badArray(names, namesLen)) self->setWeekDayNames(names, namesLen < 0 ? 0 : namesLen);
}

void CBaseChart_setAMPM(BaseChart* self, const char* am, const char* pm)
{
    if (self) self->setAMPM(am, pm);
}

const char* CBaseChart_formatValue(BaseChart* self, double value, const char* formatstring)
{
    return self ? self->formatValue(value, formatstring) : nullptr;
}

LegendBox* CBaseChart_layoutLegend(BaseChart* self) { return self ? self->layoutLegend() : nullptr; }

void CBaseChart_layout(BaseChart* self)
{
    if (self) self->layout();
}

DrawArea* CBaseChart_makeChart3(BaseChart* self) { return self ? self->makeChart3() : nullptr; }

bool CBaseChart_makeChart2(BaseChart* self, int format, const char** data, int* length)
{
    const unsigned char* bytes = nullptr;
    int count = 0;
    const bool ok = self && self->makeChart2(format, bytes, count);
    if (data) *data = count > 0 ? reinterpret_cast<const char*>(bytes) : nullptr;
    if (length) *length = count > 0 ? count : 0;
    return ok;
}

bool CBaseChart_makeChart(BaseChart* self, const char* path) { return self && self->makeChart(path); }

const char* CBaseChart_getHTMLImageMap(BaseChart* self, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY)
{
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}

const char* CBaseChart_getChartMetrics(BaseChart* self) { return self ? self->getChartMetrics() : nullptr; }

}  // extern "C"
