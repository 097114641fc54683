#pragma once
// The XY chart: the chart frame plus one plot area with its axes and layers.
// It forwards most settings to the plot area, keeps the trim window applied
// to arrays handed to its layers afterwards, and supplies the chart protocol
// (legend step, layout, body, image map) of an XY chart.

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/XYChart.h"

namespace pv {

class PlotAreaImpl;

class XYChartImpl : public XYChart, public BaseChartImpl {
public:
    XYChartImpl();
    ~XYChartImpl() override;

    // BaseChart
    void destroy() override;
    DoubleArray trimNumberArray(DoubleArray data) override;
    TextArray trimTextArray(TextArray texts) override;
    double getFrameMetric(int code) override;

    // XYChart
    Axis* addAxis(int align, int offset) override;
    Axis* yAxis() override;
    Axis* yAxis2() override;
    void syncYAxis(double slope = 1, double intercept = 0) override;
    void setYAxisOnRight(bool value = true) override;
    Axis* xAxis() override;
    Axis* xAxis2() override;
    void setXAxisOnTop(bool value = true) override;
    void swapXY(bool value = true) override;
    void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) override;
    int getXCoor(double value) override;
    int getYCoor(double value, Axis* yAxis = nullptr) override;
    double getExactXCoor(double value) override;
    double getExactYCoor(double value, Axis* yAxis) override;
    int xZoneColor(double threshold, int belowColor, int aboveColor) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, Axis* yAxis = nullptr) override;
    PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor = static_cast<int>(0xFF000000),
                          int altBgColor = -1, int edgeColor = -1, int hGridColor = 0xC0C0C0,
                          int vGridColor = static_cast<int>(0xFF000000)) override;
    PlotArea* getPlotArea() override;
    void setClipping(int margin = 0) override;
    void setTrimData(int startPos, int len = 0x7FFFFFFF) override;
    Layer* addLayer(Layer* layer) override;
    BarLayer* addBarLayer2(int dataCombineMethod = 3, int depth = 0) override;
    BarLayer* addBarLayer3(DoubleArray data, IntArray colors, TextArray names, int depth = 0) override;
    BarLayer* addBarLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                          int depth = 0) override;
    LineLayer* addLineLayer2(int dataCombineMethod = 0, int depth = 0) override;
    LineLayer* addLineLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                            int depth = 0) override;
    AreaLayer* addAreaLayer2(int dataCombineMethod = 1, int depth = 0) override;
    AreaLayer* addAreaLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                            int depth = 0) override;
    HLOCLayer* addHLOCLayer3(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                             DoubleArray closeData, int upColor, int downColor, int colorMode = -1,
                             double leadValue = -1.7E+308) override;
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                            DoubleArray closeData, int colorValue = -1) override;
    HLOCLayer* addHLOCLayer2() override;
    CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                          DoubleArray closeData, int riseColor = -1, int fallColor = 0,
                                          int edgeColor = static_cast<int>(0xFFFF0001)) override;
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                        DoubleArray minData, DoubleArray midData, int fillColor = -1,
                                        int whiskerColor = static_cast<int>(0xFFFF0001),
                                        int edgeColor = -1) override;
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                         DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                         double whiskerBrightness = 0.5, TextArray names = {}) override;
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int colorvalue = -1,
                                 const std::string& name = "") override;
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const std::string& name = "", int symbol = 1,
                               int symbolSize = 5, int fillColor = -1, int edgeColor = -1) override;
    TrendLayer* addTrendLayer2(DoubleArray xData, DoubleArray yData, int colorvalue = -1,
                               const std::string& name = "", int depth = 0) override;
    TrendLayer* addTrendLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                              int depth = 0) override;
    SplineLayer* addSplineLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "") override;
    StepLineLayer* addStepLineLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "") override;
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21 = -1) override;
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                int lengthScale = 0, int colorvalue = -1, const std::string& name = "") override;
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) override;
    void layoutAxes() override;
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) override;
    int addZoneSplit(Layer* layer, Axis* axis, double value, int belowColor, int aboveColor) override;

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override;
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    PlotAreaImpl* plotAreaImpl() const { return plotArea; }
    // The chart's text buffer into which several layers' image maps go.
    std::string& imageMapBuffer() { return imageMap_; }

    PlotAreaImpl* plotArea = nullptr;
    int trimStart = 0;
    int trimLength = 0x7FFFFFFF;

private:
    std::string imageMap_;
};

}  // namespace pv
