#pragma once
// The public face of an XY chart: a chart frame with one rectangular plot
// area, four standard axes (x, second x, y, second y) plus added ones, and a
// factory for every XY layer kind. Objects it returns belong to the chart and
// stay valid until the chart is destroyed.

#include "chartlib/chart/BaseChart.h"
#include "chartlib/utility/CountedArray.h"

#include <string>
#include <vector>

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

using IntArray = CountedArray<const int>;
using TextArray = CountedArray<const char* const>;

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
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, Axis* yAxis = nullptr) = 0;

    // The plot area, clipping and trimming of later arrays.
    virtual PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor = static_cast<int>(0xFF000000),
                                  int altBgColor = -1, int edgeColor = -1, int hGridColor = 0xC0C0C0,
                                  int vGridColor = static_cast<int>(0xFF000000)) = 0;
    virtual PlotArea* getPlotArea() = 0;
    virtual void setClipping(int margin = 0) = 0;
    virtual void setTrimData(int startPos, int len = 0x7FFFFFFF) = 0;

    // Layer factories: each creates its layer, inserts it into the plot area
    // and hands back the new layer (owned by the chart).
    virtual Layer* addLayer(Layer* layer) = 0;
    virtual BarLayer* addBarLayer2(int dataCombineMethod = 3, int depth = 0) = 0;
    virtual BarLayer* addBarLayer3(DoubleArray data, IntArray colors, TextArray names, int depth = 0) = 0;
    virtual BarLayer* addBarLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                                  int depth = 0) = 0;
    virtual LineLayer* addLineLayer2(int dataCombineMethod = 0, int depth = 0) = 0;
    virtual LineLayer* addLineLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                                    int depth = 0) = 0;
    virtual AreaLayer* addAreaLayer2(int dataCombineMethod = 1, int depth = 0) = 0;
    virtual AreaLayer* addAreaLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                                    int depth = 0) = 0;
    virtual HLOCLayer* addHLOCLayer3(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                     DoubleArray closeData, int upColor, int downColor, int colorMode = -1,
                                     double leadValue = -1.7E+308) = 0;
    virtual HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                    DoubleArray closeData, int colorValue = -1) = 0;
    virtual HLOCLayer* addHLOCLayer2() = 0;
    virtual CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                                  DoubleArray closeData, int riseColor = -1, int fallColor = 0,
                                                  int edgeColor = static_cast<int>(0xFFFF0001)) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                DoubleArray minData, DoubleArray midData, int fillColor = -1,
                                                int whiskerColor = static_cast<int>(0xFFFF0001),
                                                int edgeColor = -1) = 0;
    virtual BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                 DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                                 double whiskerBrightness = 0.5, TextArray names = {}) = 0;
    virtual BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int colorvalue = -1,
                                         const std::string& name = "") = 0;
    virtual LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const std::string& name = "",
                                       int symbol = 1, int symbolSize = 5, int fillColor = -1,
                                       int edgeColor = -1) = 0;
    virtual TrendLayer* addTrendLayer2(DoubleArray xData, DoubleArray yData, int colorvalue = -1,
                                       const std::string& name = "", int depth = 0) = 0;
    virtual TrendLayer* addTrendLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "",
                                      int depth = 0) = 0;
    virtual SplineLayer* addSplineLayer(DoubleArray data, int colorvalue = -1, const std::string& name = "") = 0;
    virtual StepLineLayer* addStepLineLayer(DoubleArray data, int colorvalue = -1,
                                            const std::string& name = "") = 0;
    virtual InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21 = -1) = 0;
    virtual VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                        DoubleArray directions, int lengthScale = 0, int colorvalue = -1,
                                        const std::string& name = "") = 0;
    virtual ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;

    // Layout: scale and place the axes; fit the plot area into a box so that
    // the axes' labels and titles fit.
    virtual void layoutAxes() = 0;
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) = 0;

    // A dynamic colour split at a value of an axis; a layer given here
    // converts the value through its own coordinates.
    virtual int addZoneSplit(Layer* layer, Axis* axis, double value, int belowColor, int aboveColor) = 0;
};

// A new XY chart, released with its destroy.
XYChart* createXYChart(int width = 640, int height = 480, int bgColor = static_cast<int>(0xFFFF0000),
                       int edgeColor = static_cast<int>(0xFF000000), int raisedEffect = 0);

}  // namespace pv
