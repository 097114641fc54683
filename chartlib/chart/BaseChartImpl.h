#pragma once
// BaseChartImpl: the chart base every chart type builds on. It owns the
// chart's surface, palette, formats, legend, extra fields and drawable
// objects, runs the once-only layout and the render pass, and implements
// every BaseChart operation but destroy.
//
// A chart type derives from its own interface (which derives virtually from
// BaseChart) and from BaseChartImpl, and supplies destroy and the chart
// protocol: addLegendEntries, layoutChart, drawChart and writeImageMap.
//
// The render pass (renderChart), run by every image output:
//   1. after the first pass only the objects added since are painted;
//   2. the drawable objects are sorted stably by z-order;
//   3. layout (once): background, legend entries and legend, layoutChart;
//   4. objects up to z-order 4095 (kChartBackLimit);
//   5. drawChart, which may paint further bands with paintObjectsUpTo;
//   6. the legend;
//   7. every remaining object;
//   8. the frame: border, rounded corners, drop shadow.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/chart/ExtraFieldStore.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/text/FormatSettings.h"

namespace pv {

class LegendBoxImpl;

// Largest chart the frame renders, in pixels (16384 x 16384).
inline constexpr int64_t kMaxChartPixels = int64_t(1) << 28;

// The drop-shadow colour that means no drop shadow.
inline constexpr uint32_t kNoShadow = kTransparent;

class BaseChartImpl;

// The chart's image as the boxes along its edges see it: the rounded-frame
// radii and the image's own edges. A chart type may report its plot area
// under the same edge codes; titles must still find the image's corners.
class ImageFrame : public ChartFrameMetrics {
public:
    explicit ImageFrame(BaseChartImpl& chart) : chart_(chart) {}
    double getFrameMetric(int code) override;

private:
    BaseChartImpl& chart_;
};

class BaseChartImpl : public virtual BaseChart {
public:
    BaseChartImpl();
    ~BaseChartImpl() override;
    BaseChartImpl(const BaseChartImpl&) = delete;
    BaseChartImpl& operator=(const BaseChartImpl&) = delete;

    // Chart protocol, supplied by every chart type.
    // Adds the chart type's entries to the legend; called once by layoutLegend.
    virtual void addLegendEntries() = 0;
    // Lays out the chart type's own parts; called once by layout.
    virtual void layoutChart() = 0;
    // Paints the chart body; called once by the render pass.
    virtual void drawChart() = 0;
    // The image-map text of the hot spots moved by the offsets; the text
    // stays the chart's (textOut or a part's buffer) until the next call.
    virtual const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                      int offsetX, int offsetY) = 0;
    // False for a chart type that has no hot spots whatever its state (its
    // map is then null, also before the layout).
    virtual bool hasHotSpotSources() { return true; }

    // Paints, in list order, the not yet painted objects whose z-order is at
    // most limit. Chart types call it from drawChart at their band limits.
    void paintObjectsUpTo(int limit);
    // The palette the constructor loads: 40 colours.
    static const uint32_t* defaultPalette(int* count);

    // BaseChart
    void enableVectorOutput() override;
    void setSize(int width, int height) override;
    int getWidth() override { return width; }
    int getHeight() override { return height; }
    void setBackground(uint32_t color, uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0) override;
    void setBorder(uint32_t color) override { edgeColor = color; }
    void setRoundedFrame(uint32_t extColor = 0xFFFFFFu, int r1 = 10, int r2 = -1, int r3 = -1,
                         int r4 = -1) override;
    void setWallpaper(const char* img) override;
    void setBgImage(const char* img, int align = 5) override;
    void setDropShadow(uint32_t color = 0xAAAAAAu, int offsetX = 5, int offsetY = 0x7FFFFFFF,
                       int blurRadius = 5) override;
    void setTransparentColor(uint32_t c) override;
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    void setSearchPath(const char* path) override;

    TextBox* addTitle(const char* text, const char* font = nullptr, double fontSize = 12,
                      uint32_t fontColor = 0xFFFF0002u, uint32_t bgColor = 0xFF000000u,
                      uint32_t edgeColor = 0xFF000000u) override;
    TextBox* addTitle2(int alignment, const char* text, const char* font = nullptr, double fontSize = 12,
                       uint32_t fontColor = 0xFFFF0002u, uint32_t bgColor = 0xFF000000u,
                       uint32_t edgeColor = 0xFF000000u) override;
    LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = nullptr,
                         double fontSize = 10) override;
    LegendBox* addLegend2(int x, int y, int noOfCols, const char* font = nullptr, double fontSize = 10) override;
    LegendBox* getLegend() override;
    DrawArea* getDrawArea() override;
    TextBox* addText(int x, int y, const char* text, const char* font = nullptr, double fontSize = 8,
                     uint32_t fontColor = 0xFFFF0002u, int alignment = 7, double angle = 0,
                     bool vertical = false) override;
    Line* addLine(int x1, int y1, int x2, int y2, uint32_t color = 0xFFFF0001u, int lineWidth = 1) override;
    VxMLTable* addTable(int x, int y, int alignment, int col, int row) override;
    void addExtraField2(const double* numbers, int count) override;
    void addExtraField(const char* const* texts, int count) override;

    void setColor(int paletteEntry, uint32_t color) override;
    void setColorArray(const uint32_t* colors, int count) override;
    void setColorList(const uint32_t* colors) override;
    void setColors(int paletteEntry, const uint32_t* colors, int count) override;
    void setColorListAt(int paletteEntry, const uint32_t* colors) override;
    uint32_t getColor(uint32_t colorCode) override;
    uint32_t halfColor(uint32_t c) override;
    uint32_t adjustBrightness(uint32_t color, double brightness) override;
    uint32_t nextDataColor() override { return nextDataColorCode++; }

    uint32_t dashLineColor(uint32_t color, int patternCode = 0x0505) override;
    uint32_t patternColor2(const char* file, int startX = 0, int startY = 0) override;
    uint32_t patternColor(const uint32_t* colors, int count, int height, int startX = 0, int startY = 0) override;
    uint32_t patternColorGrid(const uint32_t* colors, int width, int height, int startX, int startY) override;
    uint32_t gradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                           uint32_t endColor) override;
    uint32_t gradientColor2(const int* colors, int count, double angle = 90, double scale = 1.0, int startX = 0,
                            int startY = 0) override;
    uint32_t gradientColor2a(const int* colors, int count, double angle = 90, double scale = 1.0, int startX = 0,
                             int startY = 0) override;
    uint32_t linearGradientColor2(int startX, int startY, int endX, int endY, const int* colors, int count,
                                  bool periodic = false) override;
    uint32_t linearGradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                 uint32_t endColor, bool periodic = false) override;
    uint32_t radialGradientColor2(int cx, int cy, int rx, int ry, const int* data, int count,
                                  bool periodic = false) override;
    uint32_t radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor, uint32_t endColor,
                                 bool periodic = false) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                         const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;

    void setNumberFormat(int thousandSeparator = '~', int decimalPointChar = '.', int signChar = '-') override;
    void setMonthNames(const char* const* names, int count) override;
    void setWeekDayNames(const char* const* names, int count) override;
    void setAMPM(const char* am, const char* pm) override;
    const char* formatValue(double value, const char* formatString) override;

    LegendBox* layoutLegend() override;
    void layout() override;
    DrawArea* makeChart3() override;
    MemBlock makeChartBlock(int format) override;
    bool makeChart2(int format, const unsigned char*& data, int& length) override;
    bool makeChart(const char* path) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) override;
    const char* getChartMetrics() override;

    DrawArea* getDrawAreaField() override { return drawArea; }
    FormatSettings* getFormatSettings() override { return &formatSettings; }
    bool lookupTemplateField(TemplateExpander& expander, const FormatSettings* settings, int dataSetIndex,
                             int itemIndex, const char* field) override;
    std::pair<const char* const*, int> trimTextArray(const char* const* texts, int count) override;
    std::pair<const double*, int> trimNumberArray(const double* numbers, int count) override;
    DrawObj* addDrawObj(DrawObj* obj) override;
    double getFrameMetric(int code) override;

protected:
    // Sizes the surface, fills it with palette entry 0 and lays the
    // background image or wallpaper on it.
    void setupBackground();
    // The render pass (steps above).
    void renderChart();
    // Step 8: border, rounded corners and drop shadow over everything.
    void drawFrame();
    // False for a size whose pixels the surface could not hold; such a
    // chart renders nothing and its outputs fail.
    bool sizeFits() const;
    // The legend's part of layoutLegend, of the render pass and of destruction.
    void layoutLegendEntries();
    void paintLegend();
    void releaseLegend();

public:
    // Fields, read by chart types and the chart's parts.
    int width = 480;
    int height = 360;
    DrawArea* drawArea = nullptr;
    FormatSettings formatSettings;
    LegendBoxImpl* legend = nullptr;
    ::qtz::ostrstream textOut;
    std::string resultText;
    bool laidOut = false;
    bool legendLaidOut = false;
    int metalBgColor = -1;
    uint32_t edgeColor = 0xFF000000u;
    std::string bgImagePath;
    int bgImageAlign = -1;
    bool bgPrepared = false;
    int raisedEffect = 0;
    int cornerRadius[4] = {0, 0, 0, 0};
    uint32_t frameExtColor = 0xFFFFFFu;
    uint32_t shadowColor = kNoShadow;
    int shadowOffsetX = 10;
    int shadowOffsetY = 10;
    int shadowBlur = 10;
    std::vector<DrawObj*> drawObjs;
    int paintIndex = -1;
    uint32_t nextDataColorCode = kDataColor;
    ExtraFieldStore extraFields;
    // Parent of the titles: the image's frame, not the chart type's metrics.
    ImageFrame imageFrame{*this};
};

// size - 1, held at INT_MIN for the most negative size: the last pixel of
// a chart side, as every box and metric reads it.
inline int lastPixel(int size) { return size == INT_MIN ? INT_MIN : size - 1; }

// Number of colours before the terminating -1 (0xFFFFFFFF), looked for in
// the first 65535 values; -1 when there is none or colors is null.
int colorListLength(const uint32_t* colors);

// The four corner radii (top-left, top-right, bottom-right, bottom-left)
// that fit a w x h image: each limited by the room its neighbours leave.
void clampFrameRadii(const int stored[4], int w, int h, int clamped[4]);

}  // namespace pv
