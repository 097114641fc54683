#pragma once
// The public face of a polar layer: one series of data items (a radial value
// per item, optionally an angle per item) with its colour, name, data
// symbol, data labels and hot spots. The kinds (line, spline line, area,
// spline area, vector) add only how the series' shape is drawn. A layer
// belongs to its chart.
//
// Arrays are passed as a pointer and a count (a null pointer is empty) and
// copied; NaN is stored as kNoValue, the missing value.

#include <cstdint>

namespace pv {

class BaseChart;
class DrawArea;
class FormatSettings;
class PolarChart;
class TemplateExpander;
class TextBox;

// How setSymbolScale reads its sizes: pixels, angular-axis or radial-axis
// units.
inline constexpr int kPolarPixelScale = 0;
inline constexpr int kPolarAngularScale = 1;
inline constexpr int kPolarRadialScale = 2;

class PolarLayer {
public:
    virtual ~PolarLayer() = default;

    virtual void setData(const double* data, int count, uint32_t color = 0xFFFFFFFFu, const char* name = "") = 0;
    // Angle values per item (angular-axis units); empty: item i at i.
    virtual void setAngles(const double* data, int count) = 0;
    virtual void setBorderColor(uint32_t edgeColor) = 0;
    virtual void setLineWidth(int w) = 0;
    virtual void setDataSymbol4(const int* polygon, int count, int size = 11, uint32_t fillColor = 0xFFFFFFFFu,
                                uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void setDataSymbol(int symbol, int size = 7, uint32_t fillColor = 0xFFFFFFFFu,
                               uint32_t edgeColor = 0xFFFFFFFFu, int lineWidth = 1) = 0;
    // The surface stays the caller's.
    virtual void setDataSymbol3(DrawArea* area) = 0;
    virtual void setDataSymbol2(const char* image) = 0;
    // Per-item symbol sizes and how to read them (kPolarPixelScale ...).
    virtual void setSymbolScale(const double* data, int count, int scaleType = kPolarPixelScale) = 0;
    // Width and height of an item's hot spot when it has no symbol size.
    virtual void setImageMapWidth(int width) = 0;
    // Texts owned by the layer until its next call of either; null when
    // there is nothing to map.
    virtual const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "") = 0;
    // Labels are off until a format or a visible style is set.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0,
                                       double fontAngle = 0) = 0;
    virtual TextBox* addCustomDataLabel(int i, const char* label, const char* font = "", double fontSize = 8,
                                        uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) = 0;

    // The chart's side of the layer.
    virtual void attachToChart(int position, PolarChart* chart, DrawArea* drawArea,
                               FormatSettings* formatSettings) = 0;
    // Largest and smallest absolute data value (0 and 1e304 without data).
    virtual double getMaxAbsValue() = 0;
    virtual double getMinAbsValue() = 0;
    // The template expanded for an item (-1: the whole layer).
    virtual void formatTemplate(TemplateExpander& expander, int item) = 0;
    virtual void addLegendEntry() = 0;
    virtual void computeCoordinates() = 0;
    virtual void paint() = 0;
};

}  // namespace pv
