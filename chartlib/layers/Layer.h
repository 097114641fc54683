#pragma once
// Layer: the public face of every XY layer kind (line, bar, area, ...): its
// data sets and x data, axis binding, data-combine method, 3-D depth, legend
// order, data labels and image maps. The plot area also reaches it here
// during layout and drawing (the operations marked "plot area").
//
// A layer is made by one of the XY chart's add...Layer factories and belongs
// to the chart from then on; the pointer (and the DataSet pointers it hands
// out) stay valid while the chart lives. Arrays are a pointer and a count;
// a null text counts as "". Returned texts belong to the layer (or the data
// set) until the next call that writes the same text.

#include <cstdint>
#include <string>

namespace pv {

class Axis;
class DataSet;
class DrawArea;
class FormatSettings;
class TemplateExpander;
class TextBox;
class XYChart;

class Layer {
public:
    // Deletes the layer; only the chart calls it.
    virtual void destroy() = 0;
    virtual ~Layer() = default;

    // Plot region in chart orientation (plot area).
    virtual void setPlotRegion(int x, int y, int width, int height, bool swapXY) = 0;
    // 3-D depth and gap along x and y; -1 depth = automatic (plot area, set3D).
    virtual void set3DOffsets(int depthX, int depthY, int gapX, int gapY) = 0;
    virtual void set3D(int d = -1, int zGap = 0) = 0;
    virtual void setLineWidth(int w) = 0;
    virtual void setBorderColor(uint32_t colorvalue, int raisedEffect = 0) = 0;
    // Sets the data-set order and makes the layer order automatic again.
    virtual void setLegend(int m) = 0;
    virtual void setLegendOrder(int dataSetOrder, int layerOrder = -1) = 0;
    // "<*img=@@n*>" mark-up of the data set's legend key; null for a bad index.
    virtual const char* getLegendIcon(int dataSetNo) = 0;
    virtual void moveFront(Layer* layer = nullptr) = 0;
    virtual void moveBack(Layer* layer = nullptr) = 0;
    virtual void setDataCombineMethod(int m) = 0;
    virtual DataSet* addDataSet(const double* data, int count, uint32_t colorvalue = 0xFFFFFFFFu,
                                const char* name = nullptr) = 0;
    virtual DataSet* addDataSetArray(const double* data, int count, uint32_t colorvalue = 0xFFFFFFFFu,
                                     const char* name = nullptr) = 0;
    virtual void addDataGroup(const char* name) = 0;
    virtual void addExtraField2(const double* numbers, int count) = 0;
    virtual void addExtraField(const char* const* texts, int count) = 0;
    // Null when the index is negative or past the end.
    virtual DataSet* getDataSet(int dataSet) = 0;
    virtual void setUseYAxis2(bool b = true) = 0;
    // Null: the chart's primary y axis.
    virtual void setUseYAxis(Axis* axis) = 0;
    // Items spread evenly from minValue to maxValue.
    virtual void setXData2(double minValue, double maxValue) = 0;
    virtual void setXData(const double* data, int count) = 0;
    virtual void alignLayer(Layer* layer, int dataSet) = 0;
    virtual void setBaseLine(double baseLine) = 0;
    // Pixel offset of a data set inside its x position, for aligned layers.
    virtual int getAlignOffset(int dataSet) = 0;
    virtual int getXCoor(double value) = 0;
    virtual int getYCoor2(double value, Axis* axis) = 0;
    virtual int getYCoor(double value, bool axis = true) = 0;
    // Dynamic colours that switch at a value of the x or a y axis.
    virtual uint32_t xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor) = 0;
    virtual uint32_t yZoneColor2(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* yAxis) = 0;
    virtual uint32_t yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, bool yAxis = true) = 0;
    // Area coordinates of one item; null when it has none.
    virtual const char* getImageCoor(int dataSet, int dataItem = static_cast<int>(0x80000001u), int offsetX = 0,
                                     int offsetY = 0) = 0;
    virtual const char* getImageCoor2(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    // The layer's "<area" elements; null when the URL is "{disable}".
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                 const char* extraAttr = nullptr) = 0;
    // Data labels: the format switches them on; the style boxes stay the layer's.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                       double fontAngle = 0) = 0;
    virtual void setAggregateLabelFormat(const char* formatString) = 0;
    virtual TextBox* setAggregateLabelStyle(const char* font = "", double fontSize = 8,
                                            uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) = 0;
    virtual TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font = "",
                                        double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                        double fontAngle = 0) = 0;
    virtual TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font = "",
                                             double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                             double fontAngle = 0) = 0;
    virtual TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font = "",
                                         double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                         double fontAngle = 0) = 0;

    // Ranges for auto-scaling (plot area). Minima are kNoValue and maxima
    // -kNoValue when there is nothing to fold.
    virtual double getMinX() = 0;
    virtual double getMaxX() = 0;
    virtual double getMinPositiveX() = 0;
    virtual double getMaxNegativeX() = 0;
    virtual double getMinY(Axis* axis) = 0;
    virtual double getMaxY(Axis* axis) = 0;
    virtual double getMinPositiveY(Axis* axis) = 0;
    virtual double getMaxNegativeY(Axis* axis) = 0;
    // Items sit at their index: no x data and no x range (plot area).
    virtual bool hasNoXData() = 0;
    virtual bool isPercentageAxis(Axis* axis) = 0;
    // 3-D offsets in chart orientation (plot area).
    virtual int getDepthX() = 0;
    virtual int getDepthY() = 0;
    virtual double getExactYCoor(double value, Axis* axis) = 0;
    virtual double getExactXCoor(double value) = 0;
    // Binds the layer to its chart (plot area); layerIndex is the number of
    // layers the plot area held before this one.
    virtual void attachToChart(int layerIndex, XYChart* chart, DrawArea* drawArea, FormatSettings* formatSettings) = 0;
    // Expands a legend-entry template for a data set (item -1).
    virtual std::string formatTemplate(TemplateExpander& expander, int dataSet) = 0;
    // Render steps (plot area): automatic colours, symbol images and legend
    // entries; colour resolution before painting; the painting passes.
    virtual void prepareDataSets() = 0;
    virtual void resolveColors() = 0;
    virtual void drawLayer() = 0;
    virtual void drawOverlay() = 0;
};

}  // namespace pv
