#pragma once
// DataSet: one series of values inside an XY layer, with its name, colours,
// line width, data symbol, data-label style and y-axis binding. The layer
// creates, owns and deletes it; the pointer stays valid while the chart lives.

#include <cstdint>

namespace pv {

class Axis;
class DrawArea;
class TextBox;

class DataSet {
public:
    virtual ~DataSet() = default;

    // Values pass the chart's trim window; NaN and infinities become kNoValue.
    virtual void setData(const double* data, int count) = 0;
    virtual void setDataArray(const double* data, int count) = 0;
    virtual void setDataName(const char* name) = 0;
    // Colours of -1 are automatic (Layer::prepareDataSets fills them).
    virtual void setDataColor(uint32_t dataColor, uint32_t edgeColor = 0xFFFFFFFFu,
                              uint32_t shadowColor = 0xFFFFFFFFu, uint32_t shadowEdgeColor = 0xFFFFFFFFu) = 0;
    // A custom symbol outline: x, y pairs in a box -500..500 across, 0..1000 up.
    virtual void setDataSymbol4(const int* polygon, int count, int size = 11, uint32_t fillColor = 0xFFFFFFFFu,
                                uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void setDataSymbol(int symbol, int size = 5, uint32_t fillColor = 0xFFFFFFFFu,
                               uint32_t edgeColor = 0xFFFFFFFFu, int lineWidth = 1) = 0;
    // The surface stays the caller's and must live as long as the chart.
    virtual void setDataSymbol3(DrawArea* drawobj) = 0;
    virtual void setDataSymbol2(const char* file) = 0;
    virtual void setLineWidth(int w) = 0;
    // Sets the label template and switches the labels on.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0,
                                       double fontAngle = 0) = 0;
    virtual void setUseYAxis2(bool b = true) = 0;
    // Null: the layer's y axis.
    virtual void setUseYAxis(Axis* axis) = 0;
};

}  // namespace pv
