/*
 * Declares the chart object behind the XYChart interface, built round one plot-area pointer and a
 * pair of trim numbers. Calls arrive in three groups: settings for axes and plot area, add methods
 * that hand data arrays to new layers, and the chart protocol that lays out, draws and maps the
 * result. The trim window, the plot-area pointer and the image-map text are the state these groups
 * share. Since the window acts on arrays handed over later, it has to be set before the layers it
 * should affect.
 */
#pragma once
// The XY chart: the chart frame plus one plot area with its axes and layers.
// It forwards most settings to the plot area, keeps the trim window applied
// to arrays handed to its layers afterwards, and supplies the chart protocol
// (legend step, layout, body, image map) of an XY chart.

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/XYChart.h"

namespace pv {

// An incomplete type is enough because this header only stores and returns the pointer. An inline
// function here that used its members would need the full definition.
class PlotAreaImpl;

// With two base classes, the XYChart and BaseChartImpl parts can sit at different addresses.
// Convert between them with static_cast or implicitly, never through void* or reinterpret_cast.
class XYChartImpl : public XYChart, public BaseChartImpl {
public:
    XYChartImpl();
    // Defined out of line: PlotAreaImpl is incomplete here, so clean-up code that touches it must
    // be compiled where its definition is visible.
    ~XYChartImpl() override;

    // BaseChart
    void destroy() override;
    // Pointer and count come back together because a window can change both. With start 2 and
    // length 3, ten texts become the three from old index 2 on.
    std::pair<const char* const*, int> trimTextArray(const char* const* texts, int count) override;
    // Arrays of one layer are matched by index, so each needs the same window with its own count;
    // trimming only some would pair values of different points.
    std::pair<const double*, int> trimNumberArray(const double* numbers, int count) override;
    double getFrameMetric(int code) override;

    // XYChart
    Axis* addAxis(int align, int offset) override;
    // XYSplitLine dereferences this result without a null check, so it must be a real axis
    // whenever a zone colour is evaluated.
    Axis* yAxis() override;
    Axis* yAxis2() override;
    // Default arguments of a virtual function come from the static type of the caller's pointer.
    // Keep the defaults in this class equal to those in XYChart, or one call would mean two
    // things.
    void syncYAxis(double slope = 1, double intercept = 0) override;
    void setYAxisOnRight(bool value = true) override;
    Axis* xAxis() override;
    Axis* xAxis2() override;
    void setXAxisOnTop(bool value = true) override;
    // Do not take "y" to mean vertical: XYSplitLine compares an axis with yAxis()->isVertical() to
    // choose between the two coordinate conversions.
    void swapXY(bool value = true) override;
    void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) override;
    int getXCoor(double value) override;
    int getYCoor(double value, Axis* yAxis = nullptr) override;
    // Takes no axis, unlike the y version, so XYSplitLine passes only the value for an axis lying
    // across the y axis.
    double getExactXCoor(double value) override;
    // Has no default axis here, unlike getYCoor, so callers holding this type must name one.
    double getExactYCoor(double value, Axis* yAxis) override;
    uint32_t xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor) override;
    // The threshold is an axis value, not a pixel, so it still fits if the scale changes later.
    uint32_t yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* yAxis = nullptr) override;
    // The default 0xFF000000 for background and vertical grid is the colour the angular axis test
    // uses as transparent.
    PlotArea* setPlotArea(int x, int y, int width, int height, uint32_t bgColor = 0xFF000000u,
                          uint32_t altBgColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu,
                          uint32_t hGridColor = 0xC0C0C0u, uint32_t vGridColor = 0xFF000000u) override;
    PlotArea* getPlotArea() override;
    void setClipping(int margin = 0) override;
    // The default length equals the initial trimLength, so giving only a start leaves the length
    // unlimited.
    void setTrimData(int startPos, int len = 0x7FFFFFFF) override;
    Layer* addLayer(Layer* layer) override;
    // The default combine method differs by layer kind: 3 for bars, 0 for lines, 1 for areas.
    // Spell it out when swapping one kind for another.
    BarLayer* addBarLayer2(int dataCombineMethod = 3, int depth = 0) override;
    BarLayer* addBarLayer3(const double* data, int dataCount, const uint32_t* colors, int colorsCount,
                           const char* const* names, int namesCount, int depth = 0) override;
    BarLayer* addBarLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                          const char* name = nullptr, int depth = 0) override;
    LineLayer* addLineLayer2(int dataCombineMethod = 0, int depth = 0) override;
    LineLayer* addLineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                            const char* name = nullptr, int depth = 0) override;
    AreaLayer* addAreaLayer2(int dataCombineMethod = 1, int depth = 0) override;
    AreaLayer* addAreaLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                            const char* name = nullptr, int depth = 0) override;
    HLOCLayer* addHLOCLayer3(const double* highData, int highDataCount, const double* lowData, int lowDataCount,
                             const double* openData, int openDataCount, const double* closeData, int closeDataCount,
                             uint32_t upColor, uint32_t downColor, int colorMode = -1,
                             double leadValue = -1.7E+308) override;
    HLOCLayer* addHLOCLayer(const double* highData, int highDataCount, const double* lowData, int lowDataCount,
                            const double* openData, int openDataCount, const double* closeData, int closeDataCount,
                            uint32_t colorValue = 0xFFFFFFFFu) override;
    HLOCLayer* addHLOCLayer2() override;
    CandleStickLayer* addCandleStickLayer(const double* highData, int highDataCount, const double* lowData,
                                          int lowDataCount, const double* openData, int openDataCount,
                                          const double* closeData, int closeDataCount, uint32_t riseColor = 0xFFFFFFFFu,
                                          uint32_t fallColor = 0u, uint32_t edgeColor = 0xFFFF0001u) override;
    BoxWhiskerLayer* addBoxWhiskerLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                        int boxBottomCount, const double* maxData, int maxDataCount,
                                        const double* minData, int minDataCount, const double* midData,
                                        int midDataCount, uint32_t fillColor = 0xFFFFFFFFu,
                                        uint32_t whiskerColor = 0xFFFF0001u, uint32_t edgeColor = 0xFFFFFFFFu) override;
    BoxWhiskerLayer* addBoxWhiskerLayer2(const double* boxTop, int boxTopCount, const double* boxBottom,
                                         int boxBottomCount, const double* maxData, int maxDataCount,
                                         const double* minData, int minDataCount, const double* midData,
                                         int midDataCount, const uint32_t* fillColors, int fillColorsCount,
                                         double whiskerBrightness = 0.5, const char* const* names = nullptr,
                                         int namesCount = 0) override;
    BoxWhiskerLayer* addBoxLayer(const double* boxTop, int boxTopCount, const double* boxBottom, int boxBottomCount,
                                 uint32_t colorvalue = 0xFFFFFFFFu, const char* name = nullptr) override;
    // Returns a LineLayer, so scatter points are adjusted through the line layer's interface.
    LineLayer* addScatterLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                               const char* name = nullptr, int symbol = 1, int symbolSize = 5,
                               uint32_t fillColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu) override;
    TrendLayer* addTrendLayer2(const double* xData, int xDataCount, const double* yData, int yDataCount,
                               uint32_t colorvalue = 0xFFFFFFFFu, const char* name = nullptr, int depth = 0) override;
    TrendLayer* addTrendLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                              const char* name = nullptr, int depth = 0) override;
    SplineLayer* addSplineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                const char* name = nullptr) override;
    StepLineLayer* addStepLineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                    const char* name = nullptr) override;
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, uint32_t color12,
                                      uint32_t color21 = 0xFFFFFFFFu) override;
    VectorLayer* addVectorLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                const double* lengths, int lengthsCount, const double* directions, int directionsCount,
                                int lengthScale = 0, uint32_t colorvalue = 0xFFFFFFFFu,
                                const char* name = nullptr) override;
    ContourLayer* addContourLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                  const double* zData, int zDataCount) override;
    void layoutAxes() override;
    // Takes two corners where setPlotArea takes a corner and a size: the box 50, 20, 400, 300 here
    // is 50, 20, 350, 280 there.
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) override;
    // XYSplitLine accepts a null layer and then converts the value through the chart's own
    // coordinates.
    uint32_t addZoneSplit(Layer* layer, Axis* axis, double value, uint32_t belowColor, uint32_t aboveColor) override;

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override;
    // Objects with z-orders up to 0xFFF are painted before this body, and those at kPlotAreaZ
    // inside it, after the plot-area background.
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;
    bool hasHotSpotSources() override;

    // Returned unchecked, so it is null for as long as plotArea is.
    PlotAreaImpl* plotAreaImpl() const { return plotArea; }
    // The chart's text buffer into which several layers' image maps go.
    std::string& imageMapBuffer() { return imageMap_; }

    PlotAreaImpl* plotArea = nullptr;
    int trimStart = 0;
    // Never compute trimStart + trimLength: with this initial value any positive start overflows
    // int. Compare the length with count - start instead.
    int trimLength = 0x7FFFFFFF;

private:
    // Adds a box layer (HLOC, candlestick, box-whisker) with their shared
    // settings: overlaid, flat, x axis indented unless set.
    void setUpBoxLayer(Layer* layer);
    // A box-whisker layer with its five data sets and data gap.
    BoxWhiskerLayer* newBoxWhiskerLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                        int boxBottomCount, const double* maxData, int maxDataCount,
                                        const double* minData, int minDataCount, const double* midData,
                                        int midDataCount);

    // Changing this string can invalidate pointers taken from it earlier, so finish appending
    // before handing out its characters.
    std::string imageMap_;
};

}  // namespace pv
