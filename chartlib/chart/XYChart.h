#pragma once
// The public face of an XY chart: a chart frame with one rectangular plot
// area, four standard axes (x, second x, y, second y) plus added ones, and a
// factory for every XY layer kind. Objects it returns belong to the chart and
// stay valid until the chart is destroyed.

#include "chartlib/chart/BaseChart.h"

#include <cstdint>

namespace pv {

class Axis;
class PlotArea;
class Layer;
class BarLayer;
class LineLayer;
class AreaLayer;
class HLOCLayer;
class CandleStickLayer;
class BoxWhiskerLayer;
class TrendLayer;
class SplineLayer;
class StepLineLayer;
class InterLineLayer;
class VectorLayer;
class ContourLayer;
class LineObj;

// Arrays are passed as a pointer and a count (a null pointer is empty),
// texts as C strings (null is ""), colours as ARGB codes.

// Origin placement and symmetry codes of setAxisAtOrigin.
enum AxisOriginMode {
    kXAxisAtOrigin = 1,
    kYAxisAtOrigin = 2,
    kXYAxisAtOrigin = 3,
};
enum AxisSymmetryMode {
    kXAxisSymmetric = 1,
    kXAxisSymmetricIfNeeded = 2,
    kYAxisSymmetric = 4,
    kYAxisSymmetricIfNeeded = 8,
    kXYAxisSymmetric = 16,
    kXYAxisSymmetricIfNeeded = 32,
};

class XYChart : public virtual BaseChart {
public:
    // Axes. addAxis takes the side codes 2, 4, 6 and 8 only; others give null.
    virtual Axis* addAxis(int align, int offset) = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* yAxis2() = 0;
    virtual void syncYAxis(double slope = 1, double intercept = 0) = 0;
    virtual void setYAxisOnRight(bool value = true) = 0;
    virtual Axis* xAxis() = 0;
    virtual Axis* xAxis2() = 0;
    virtual void setXAxisOnTop(bool value = true) = 0;
    virtual void swapXY(bool value = true) = 0;
    virtual void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) = 0;

    // Coordinates of values in chart pixels; meaningful after the layout.
    virtual int getXCoor(double value) = 0;
    // A null axis means the standard y axis.
    virtual int getYCoor(double value, Axis* yAxis = nullptr) = 0;
    virtual double getExactXCoor(double value) = 0;
    virtual double getExactYCoor(double value, Axis* yAxis) = 0;

    // Dynamic colours that switch at a value of an axis.
    virtual uint32_t xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor) = 0;
    virtual uint32_t yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* yAxis = nullptr) = 0;

    // The plot area, clipping and trimming of later arrays.
    virtual PlotArea* setPlotArea(int x, int y, int width, int height, uint32_t bgColor = 0xFF000000u,
                                  uint32_t altBgColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu,
                                  uint32_t hGridColor = 0xC0C0C0u, uint32_t vGridColor = 0xFF000000u) = 0;
    virtual PlotArea* getPlotArea() = 0;
    virtual void setClipping(int margin = 0) = 0;
    virtual void setTrimData(int startPos, int len = 0x7FFFFFFF) = 0;

    // Layer factories: each creates its layer, inserts it into the plot area
    // and hands back the new layer (owned by the chart).
    virtual Layer* addLayer(Layer* layer) = 0;
    virtual BarLayer* addBarLayer2(int dataCombineMethod = 3, int depth = 0) = 0;
    virtual BarLayer* addBarLayer3(const double* data, int dataCount, const uint32_t* colors, int colorsCount,
                                   const char* const* names, int namesCount, int depth = 0) = 0;
    virtual BarLayer* addBarLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                  const char* name = nullptr, int depth = 0) = 0;
    virtual LineLayer* addLineLayer2(int dataCombineMethod = 0, int depth = 0) = 0;
    virtual LineLayer* addLineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                    const char* name = nullptr, int depth = 0) = 0;
    virtual AreaLayer* addAreaLayer2(int dataCombineMethod = 1, int depth = 0) = 0;
    virtual AreaLayer* addAreaLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                    const char* name = nullptr, int depth = 0) = 0;
    virtual HLOCLayer* addHLOCLayer3(const double* highData, int highDataCount, const double* lowData, int lowDataCount,
                                     const double* openData, int openDataCount, const double* closeData,
                                     int closeDataCount, uint32_t upColor, uint32_t downColor, int colorMode = -1,
                                     double leadValue = -1.7E+308) = 0;
    virtual HLOCLayer* addHLOCLayer(const double* highData, int highDataCount, const double* lowData, int lowDataCount,
                                    const double* openData, int openDataCount, const double* closeData,
                                    int closeDataCount, uint32_t colorValue = 0xFFFFFFFFu) = 0;
    virtual HLOCLayer* addHLOCLayer2() = 0;
    virtual CandleStickLayer* addCandleStickLayer(const double* highData, int highDataCount, const double* lowData,
                                                  int lowDataCount, const double* openData, int openDataCount,
                                                  const double* closeData, int closeDataCount,
                                                  uint32_t riseColor = 0xFFFFFFFFu, uint32_t fallColor = 0u,
                                                  uint32_t edgeColor = 0xFFFF0001u) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                                int boxBottomCount, const double* maxData, int maxDataCount,
                                                const double* minData, int minDataCount, const double* midData,
                                                int midDataCount, uint32_t fillColor = 0xFFFFFFFFu,
                                                uint32_t whiskerColor = 0xFFFF0001u,
                                                uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer2(const double* boxTop, int boxTopCount, const double* boxBottom,
                                                 int boxBottomCount, const double* maxData, int maxDataCount,
                                                 const double* minData, int minDataCount, const double* midData,
                                                 int midDataCount, const uint32_t* fillColors, int fillColorsCount,
                                                 double whiskerBrightness = 0.5, const char* const* names = nullptr,
                                                 int namesCount = 0) = 0;
    virtual BoxWhiskerLayer* addBoxLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                         int boxBottomCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                         const char* name = nullptr) = 0;
    virtual LineLayer* addScatterLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                       const char* name = nullptr, int symbol = 1, int symbolSize = 5,
                                       uint32_t fillColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual TrendLayer* addTrendLayer2(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                       uint32_t colorvalue = 0xFFFFFFFFu, const char* name = nullptr,
                                       int depth = 0) = 0;
    virtual TrendLayer* addTrendLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                      const char* name = nullptr, int depth = 0) = 0;
    virtual SplineLayer* addSplineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                        const char* name = nullptr) = 0;
    virtual StepLineLayer* addStepLineLayer(const double* data, int dataCount, uint32_t colorvalue = 0xFFFFFFFFu,
                                            const char* name = nullptr) = 0;
    virtual InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, uint32_t color12,
                                              uint32_t color21 = 0xFFFFFFFFu) = 0;
    virtual VectorLayer* addVectorLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                        const double* lengths, int lengthsCount, const double* directions,
                                        int directionsCount, int lengthScale = 0, uint32_t colorvalue = 0xFFFFFFFFu,
                                        const char* name = nullptr) = 0;
    virtual ContourLayer* addContourLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                          const double* zData, int zDataCount) = 0;

    // Layout: scale and place the axes; fit the plot area into a box so that
    // the axes' labels and titles fit.
    virtual void layoutAxes() = 0;
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) = 0;

    // A dynamic colour split at a value of an axis; a layer given here
    // converts the value through its own coordinates.
    virtual uint32_t addZoneSplit(Layer* layer, Axis* axis, double value, uint32_t belowColor, uint32_t aboveColor) = 0;
};

// A new XY chart, released with its destroy.
XYChart* createXYChart(int width = 640, int height = 480, uint32_t bgColor = 0xFFFF0000u,
                       uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv
