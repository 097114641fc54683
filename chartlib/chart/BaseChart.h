#pragma once
// BaseChart: the operations every chart type shares: size, decoration,
// palette and colours, formats, chart-level objects, the legend, layout and
// output. Pure interface, a virtual base of every chart interface;
// BaseChartImpl implements all of it but destroy.
//
// Objects a chart hands out (titles, texts, lines, tables, the legend, its
// surface, returned texts and output bytes) belong to the chart and become
// invalid with it; texts and bytes also with the next call that writes the
// same buffer.

#include <cstdint>
#include <utility>

#include "chartlib/engine/OStream.h"
#include "chartlib/text/ChartFrameMetrics.h"

namespace pv {

class DrawArea;
class DrawObj;
class FormatSettings;
class LegendBox;
class Line;
class TemplateExpander;
class TextBox;
class VxMLTable;

// Output format codes of makeChart2 and makeChartBlock; any other code
// gives PNG.
inline constexpr int kPNG = 0;
inline constexpr int kGIF = 1;
inline constexpr int kJPG = 2;
inline constexpr int kWMP = 3;
inline constexpr int kBMP = 4;
inline constexpr int kSVG = 5;
inline constexpr int kSVGZ = 6;

class BaseChart : public ChartFrameMetrics {
public:
    ~BaseChart() override = default;

    // Deletes the whole chart object.
    virtual void destroy() = 0;
    // Records every later drawing call for SVG output.
    virtual void enableVectorOutput() = 0;
    virtual void setSize(int width, int height) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;

    // Decoration.
    virtual void setBackground(uint32_t color, uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0) = 0;
    virtual void setBorder(uint32_t color) = 0;
    // Radii top-left, top-right, bottom-right, bottom-left; -1 takes r1.
    virtual void setRoundedFrame(uint32_t extColor = 0xFFFFFFu, int r1 = 10, int r2 = -1, int r3 = -1,
                                 int r4 = -1) = 0;
    virtual void setWallpaper(const char* img) = 0;
    virtual void setBgImage(const char* img, int align = 5) = 0;
    // offsetY 0x7FFFFFFF takes offsetX.
    virtual void setDropShadow(uint32_t color = 0xAAAAAAu, int offsetX = 5, int offsetY = 0x7FFFFFFF,
                               int blurRadius = 5) = 0;
    virtual void setTransparentColor(uint32_t c) = 0;
    virtual void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) = 0;
    virtual void setSearchPath(const char* path) = 0;

    // Chart-level objects, owned by the chart.
    virtual TextBox* addTitle(const char* text, const char* font = nullptr, double fontSize = 12,
                              uint32_t fontColor = 0xFFFF0002u, uint32_t bgColor = 0xFF000000u,
                              uint32_t edgeColor = 0xFF000000u) = 0;
    virtual TextBox* addTitle2(int alignment, const char* text, const char* font = nullptr, double fontSize = 12,
                               uint32_t fontColor = 0xFFFF0002u, uint32_t bgColor = 0xFF000000u,
                               uint32_t edgeColor = 0xFF000000u) = 0;
    virtual LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = nullptr,
                                 double fontSize = 10) = 0;
    virtual LegendBox* addLegend2(int x, int y, int noOfCols, const char* font = nullptr, double fontSize = 10) = 0;
    virtual LegendBox* getLegend() = 0;
    // Prepares the background first; the chart paints over what the caller draws.
    virtual DrawArea* getDrawArea() = 0;
    virtual TextBox* addText(int x, int y, const char* text, const char* font = nullptr, double fontSize = 8,
                             uint32_t fontColor = 0xFFFF0002u, int alignment = 7, double angle = 0,
                             bool vertical = false) = 0;
    virtual Line* addLine(int x1, int y1, int x2, int y2, uint32_t color = 0xFFFF0001u, int lineWidth = 1) = 0;
    virtual VxMLTable* addTable(int x, int y, int alignment, int col, int row) = 0;
    virtual void addExtraField2(const double* numbers, int count) = 0;
    virtual void addExtraField(const char* const* texts, int count) = 0;

    // Palette (entry n is the colour code 0xFFFF0000 + n).
    virtual void setColor(int paletteEntry, uint32_t color) = 0;
    virtual void setColorArray(const uint32_t* colors, int count) = 0;
    // Colours up to a terminating -1 (within the first 65535 values).
    virtual void setColorList(const uint32_t* colors) = 0;
    virtual void setColors(int paletteEntry, const uint32_t* colors, int count) = 0;
    virtual void setColorListAt(int paletteEntry, const uint32_t* colors) = 0;
    virtual uint32_t getColor(uint32_t colorCode) = 0;
    virtual uint32_t halfColor(uint32_t c) = 0;
    virtual uint32_t adjustBrightness(uint32_t color, double brightness) = 0;
    // The next data colour: 0xFFFF0008, then 0xFFFF0009 and so on.
    virtual uint32_t nextDataColor() = 0;

    // Dynamic colours registered on the chart's surface (valid for it only).
    virtual uint32_t dashLineColor(uint32_t color, int patternCode = 0x0505) = 0;
    virtual uint32_t patternColor2(const char* file, int startX = 0, int startY = 0) = 0;
    virtual uint32_t patternColor(const uint32_t* colors, int count, int height, int startX = 0, int startY = 0) = 0;
    virtual uint32_t patternColorGrid(const uint32_t* colors, int width, int height, int startX, int startY) = 0;
    virtual uint32_t gradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                   uint32_t endColor) = 0;
    virtual uint32_t gradientColor2(const int* colors, int count, double angle = 90, double scale = 1.0,
                                    int startX = 0, int startY = 0) = 0;
    virtual uint32_t gradientColor2a(const int* colors, int count, double angle = 90, double scale = 1.0,
                                     int startX = 0, int startY = 0) = 0;
    virtual uint32_t linearGradientColor2(int startX, int startY, int endX, int endY, const int* colors, int count,
                                          bool periodic = false) = 0;
    virtual uint32_t linearGradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                         uint32_t endColor, bool periodic = false) = 0;
    virtual uint32_t radialGradientColor2(int cx, int cy, int rx, int ry, const int* data, int count,
                                          bool periodic = false) = 0;
    virtual uint32_t radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor, uint32_t endColor,
                                         bool periodic = false) = 0;
    virtual void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                 const char* boldItalic) = 0;
    virtual void setFontTable(int index, const char* font) = 0;

    // Number and date formats of every template of the chart.
    virtual void setNumberFormat(int thousandSeparator = '~', int decimalPointChar = '.', int signChar = '-') = 0;
    virtual void setMonthNames(const char* const* names, int count) = 0;
    virtual void setWeekDayNames(const char* const* names, int count) = 0;
    virtual void setAMPM(const char* am, const char* pm) = 0;
    // Valid until the next formatValue or getChartMetrics.
    virtual const char* formatValue(double value, const char* formatString) = 0;

    // Layout and output.
    // Runs once; returns the legend or null.
    virtual LegendBox* layoutLegend() = 0;
    // Runs once.
    virtual void layout() = 0;
    // Renders and returns the chart's surface.
    virtual DrawArea* makeChart3() = 0;
    virtual MemBlock makeChartBlock(int format) = 0;
    // The bytes belong to the chart's surface until its next output.
    virtual bool makeChart2(int format, const unsigned char*& data, int& length) = 0;
    // A null or empty path renders and writes nothing (true).
    virtual bool makeChart(const char* path) = 0;
    // The hot spots of the last render; valid until the next image-map call.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    // "w=..&h=..&vl=..&vt=..&vw=..&vh=.."; valid until the next formatValue or getChartMetrics.
    virtual const char* getChartMetrics() = 0;

    // Used inside the engine.
    // The surface without preparing anything.
    virtual DrawArea* getDrawAreaField() = 0;
    virtual FormatSettings* getFormatSettings() = 0;
    virtual bool lookupTemplateField(TemplateExpander& expander, const FormatSettings* settings, int dataSetIndex,
                                     int itemIndex, const char* field) = 0;
    // The part of an array the chart's trim window keeps (the base keeps all).
    virtual std::pair<const char* const*, int> trimTextArray(const char* const* texts, int count) = 0;
    virtual std::pair<const double*, int> trimNumberArray(const double* numbers, int count) = 0;
    // Takes ownership; returns obj.
    virtual DrawObj* addDrawObj(DrawObj* obj) = 0;
    // Rounded-frame radii (0x101 bottom-left, 0x103 bottom-right, 0x107
    // top-left, 0x109 top-right) and edges (0x202 bottom, 0x204 left, 0x206
    // right, 0x208 top); 0 for other codes.
    double getFrameMetric(int code) override = 0;
};

}  // namespace pv
