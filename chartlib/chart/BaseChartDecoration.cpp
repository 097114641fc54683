// The chart's dress: background and frame, palette and colours, surface
// settings, number and date formats.
#include <string>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"

namespace pv {

// Passing kBackgroundColor itself leaves the palette entry and metalBgColor as they are, so a
// caller can change the edge or the raised effect alone; otherwise the entry would be set to its
// own code. The edge and raised values are just stored here, and drawFrame reads them at the end
// of the render pass.
void BaseChartImpl::setBackground(uint32_t color, uint32_t edge, int raised) {
    if (color != kBackgroundColor) {
        setColor(static_cast<int>(kBackgroundColor), color);
        // A plain colour resets this to -1, which clears an earlier metal code. Vector output is
        // tested at the moment of this call, so the order of the two settings matters.
        metalBgColor = isMetalCode(color) && !drawArea->isVectorOutputEnabled() ? static_cast<int>(color) : -1;
    }
    edgeColor = edge;
    raisedEffect = raised;
    // Before the first preparation nothing needs filling: getDrawArea or layoutLegend will do it
    // with the new colour. Afterwards the surface has to be filled again, so call this before
    // drawing on it directly.
    if (bgPrepared) setupBackground();
}

// A radius of -1 for the second to fourth corner copies the first, while 0 keeps that corner
// square: radii 10, -1, 0, -1 are stored as 10, 10, 0, 10. The values are kept unchecked, and
// clampFrameRadii fits them to the image when the frame is drawn.
void BaseChartImpl::setRoundedFrame(uint32_t extColor, int r1, int r2, int r3, int r4) {
    frameExtColor = extColor;
    cornerRadius[0] = r1;
    cornerRadius[1] = r2 == -1 ? r1 : r2;
    cornerRadius[2] = r3 == -1 ? r1 : r3;
    cornerRadius[3] = r4 == -1 ? r1 : r4;
}

// Shares its two fields with setBgImage, so the later call of the two wins. The -1 lies outside
// the alignments 1 to 9, which makes setupBackground tile the picture. No file is opened here; the
// path is read when setupBackground next runs, and a null path becomes the empty string that means
// no picture.
void BaseChartImpl::setWallpaper(const char* img) {
    bgImagePath = img ? img : "";
    bgImageAlign = -1;
}

// An align from 1 to 9 places the picture once; another value tiles it just as setWallpaper does.
void BaseChartImpl::setBgImage(const char* img, int align) {
    bgImagePath = img ? img : "";
    bgImageAlign = align;
}

void BaseChartImpl::setDropShadow(uint32_t color, int offsetX, int offsetY, int blurRadius) {
    shadowColor = color;
    shadowOffsetX = offsetX;
    // 0x7FFFFFFF stands for "same as offsetX", so a call with offsetX 5 and the default offsetY
    // stores 5 and 5. Zero and negative offsets therefore remain usable values.
    shadowOffsetY = offsetY == 0x7FFFFFFF ? offsetX : offsetY;
    shadowBlur = blurRadius;
}

void BaseChartImpl::setTransparentColor(uint32_t c) { drawArea->setTransparentColor(c); }
void BaseChartImpl::setAntiAlias(bool shapes, int textMode) { drawArea->setAntiAlias(shapes, textMode); }
void BaseChartImpl::setSearchPath(const char* path) { drawArea->setSearchPath(path); }

void BaseChartImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                    const char* boldItalic) {
    drawArea->setDefaultFonts(normal, bold, italic, boldItalic);
}

void BaseChartImpl::setFontTable(int index, const char* font) { drawArea->setFontTable(index, font); }

// Palette.

void BaseChartImpl::setColor(int paletteEntry, uint32_t color) {
    // Both n and 0xFFFF0000 + n address entry n.
    drawArea->setColorTable(&color, 1, paletteEntry & 0xFFFF);
}

// The length comes from count, so unlike setColorList this needs no terminating -1 in the array. A
// null array leaves the palette untouched.
void BaseChartImpl::setColorArray(const uint32_t* colors, int count) {
    if (colors) drawArea->setPaletteColors(count, colors, 0);
}

void BaseChartImpl::setColorList(const uint32_t* colors) { setColorListAt(0, colors); }

void BaseChartImpl::setColors(int paletteEntry, const uint32_t* colors, int count) {
    if (colors) drawArea->setPaletteColors(count, colors, paletteEntry);
}

// For the list 0xFF0000, 0x00FF00, 0xFFFFFFFF at entry 8, n is 2 and entries 8 and 9 are replaced;
// later entries keep their colours. A null list or one without a terminator gives n = -1 and
// changes nothing.
void BaseChartImpl::setColorListAt(int paletteEntry, const uint32_t* colors) {
    const int n = colorListLength(colors);
    if (n >= 0) drawArea->setColorTable(colors, n, paletteEntry);
}

uint32_t BaseChartImpl::getColor(uint32_t colorCode) { return drawArea->getARGBColor(colorCode); }
uint32_t BaseChartImpl::halfColor(uint32_t c) { return drawArea->halfColor(c); }
uint32_t BaseChartImpl::adjustBrightness(uint32_t color, double brightness) {
    return drawArea->adjustBrightness(color, brightness);
}

// Dynamic colours, registered on the chart's own surface.

uint32_t BaseChartImpl::dashLineColor(uint32_t color, int patternCode) {
    return drawArea->dashLineColor(color, patternCode);
}

uint32_t BaseChartImpl::patternColor2(const char* file, int startX, int startY) {
    return drawArea->patternColor2(file, startX, startY);
}

uint32_t BaseChartImpl::patternColor(const uint32_t* colors, int count, int height, int startX, int startY) {
    return drawArea->patternColor(colors, count, height, startX, startY);
}

uint32_t BaseChartImpl::patternColorGrid(const uint32_t* colors, int w, int h, int startX, int startY) {
    return drawArea->patternColorGrid(colors, w, h, startX, startY);
}

uint32_t BaseChartImpl::gradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                      uint32_t endColor) {
    return drawArea->gradientColor(startX, startY, endX, endY, startColor, endColor);
}

uint32_t BaseChartImpl::gradientColor2(const int* colors, int count, double angle, double scale, int startX,
                                       int startY) {
    return drawArea->gradientColor2(colors, count, angle, scale, startX, startY);
}

uint32_t BaseChartImpl::gradientColor2a(const int* colors, int count, double angle, double scale, int startX,
                                        int startY) {
    return drawArea->gradientColor2a(colors, count, angle, scale, startX, startY);
}

uint32_t BaseChartImpl::linearGradientColor2(int startX, int startY, int endX, int endY, const int* colors,
                                             int count, bool periodic) {
    return drawArea->linearGradientColor2(startX, startY, endX, endY, colors, count, periodic);
}

uint32_t BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                            uint32_t endColor, bool periodic) {
    return drawArea->linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic);
}

uint32_t BaseChartImpl::radialGradientColor2(int cx, int cy, int rx, int ry, const int* data, int count,
                                             bool periodic) {
    return drawArea->radialGradientColor2(cx, cy, rx, ry, data, count, periodic);
}

uint32_t BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor,
                                            uint32_t endColor, bool periodic) {
    return drawArea->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}

// Formats.

void BaseChartImpl::setNumberFormat(int thousandSeparator, int decimalPointChar, int signChar) {
    formatSettings.setThousandSeparator(thousandSeparator);
    formatSettings.setDecimalPoint(decimalPointChar);
    formatSettings.setSignChar(signChar);
}

void BaseChartImpl::setMonthNames(const char* const* names, int count) {
    // A null array forces the count to 0, so a stray count cannot make the settings read through a
    // null pointer.
    formatSettings.setMonthNames(names, names ? count : 0);
}

void BaseChartImpl::setWeekDayNames(const char* const* names, int count) {
    formatSettings.setWeekDayNames(names, names ? count : 0);
}

void BaseChartImpl::setAMPM(const char* am, const char* pm) { formatSettings.setAMPM(am, pm); }

// The returned text lives in resultText and is replaced by the next call, so copy it before
// formatting a second value.
const char* BaseChartImpl::formatValue(double value, const char* formatString) {
    // Null is tested first because a string_view must not be built from a null pointer. Null and
    // brace-free formats go down the plain number path.
    if (!formatString || std::string_view(formatString).find('{') == std::string_view::npos) {
        resultText = pv::formatValue(&formatSettings, formatString, value);
        return resultText.c_str();
    }
    // A template: every {value} field takes the value in its own format.
    TemplateExpander expander(formatString, TemplateExpander::kNoEscape);
    // In this loop setEscapeMode yields the name of the next field, and null ends the loop. A
    // field with another name gets no text from here.
    while (const char* name = expander.setEscapeMode())
        if (std::string_view(name) == "value") expander.appendFormatted(&formatSettings, value);
    expander.expandTemplate(&formatSettings);
    // The text moves into the member because the expander is gone once the method returns, and a
    // pointer into it would dangle.
    resultText = expander.releaseText();
    return resultText.c_str();
}

}  // namespace pv
