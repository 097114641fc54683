#pragma once
// PolarLayerImpl: everything a polar layer does but draw its shape: data and
// angles, the pixel positions of the plotted items, symbols, labels, the
// legend entry, the template fields and the image map. The kinds override
// drawShape and, where they differ, the templates and the field resolver.
//
// The chart drives a layer in this order: 1. attachToChart (when added),
// 2. addLegendEntry (legend layout), 3. getMinAbsValue / getMaxAbsValue
// (radial scaling), 4. computeCoordinates, 5. paint at every rendering.
// Image maps are meaningful after step 4.

#include "chartlib/charttypes/PolarLayer.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/layers/DataSymbol.h"
#include "chartlib/text/TextBoxImpl2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pv {

class LegendBox;

class PolarLayerImpl : public virtual PolarLayer {
public:
    PolarLayerImpl();
    PolarLayerImpl(const PolarLayerImpl&) = delete;
    PolarLayerImpl& operator=(const PolarLayerImpl&) = delete;
    ~PolarLayerImpl() override;

    void setData(const double* data, int count, uint32_t color = 0xFFFFFFFFu, const char* name = "") override;
    void setAngles(const double* data, int count) override;
    void setBorderColor(uint32_t edgeColor) override { borderColor_ = edgeColor; }
    void setLineWidth(int w) override { lineWidth_ = w; }
    void setDataSymbol4(const int* polygon, int count, int size = 11, uint32_t fillColor = 0xFFFFFFFFu,
                        uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setDataSymbol(int symbol, int size = 7, uint32_t fillColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu,
                       int lineWidth = 1) override;
    void setDataSymbol3(DrawArea* area) override { symbol_.setDrawArea(area); }
    void setDataSymbol2(const char* image) override { symbol_.setImageFile(image); }
    void setSymbolScale(const double* data, int count, int scaleType = kPolarPixelScale) override;
    void setImageMapWidth(int width) override { hotSpotSize_ = width; }
    const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    void setHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "") override;
    void setDataLabelFormat(const char* formatString) override;
    TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0,
                               double fontAngle = 0) override;
    TextBox* addCustomDataLabel(int i, const char* label, const char* font = "", double fontSize = 8,
                                uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) override;

    void attachToChart(int position, PolarChart* chart, DrawArea* drawArea, FormatSettings* formatSettings) override;
    double getMaxAbsValue() override;
    double getMinAbsValue() override;
    void formatTemplate(TemplateExpander& expander, int item) override;
    void addLegendEntry() override;
    void computeCoordinates() override;
    void paint() override;

    // The plotted items, in item order: their pixel positions, and the item
    // of each. The items are kept only when some are missing: a series
    // plotted whole, as large ones mostly are, has point k at item k.
    struct PlottedPoint {
        double x, y;
    };
    const std::vector<PlottedPoint>& points() const { return points_; }
    const std::vector<int>& plottedItems() const { return items_; }
    int itemOf(std::size_t k) const { return items_.empty() ? static_cast<int>(k) : items_[k]; }
    int itemCount() const { return static_cast<int>(data_.size()); }
    const std::vector<double>& angles() const { return angles_; }
    // Items that can be plotted: those with both a data and an angle value.
    int plottableCount() const;
    // The radial value of item i (kNoValue beyond the data) and its angle
    // value (i without angles, kNoValue beyond them).
    double dataAt(int i) const;
    double angleAt(int i) const;
    uint32_t color() const { return color_; }
    uint32_t borderColor() const { return borderColor_; }
    int lineWidth() const { return lineWidth_; }
    const std::string& name() const { return name_; }
    int position() const { return position_; }
    PolarChart* chart() const { return chart_; }
    DrawArea* drawArea() const { return drawArea_; }
    FormatSettings* formatSettings() const { return formatSettings_; }
    DataSymbol& symbol() { return symbol_; }
    // More points than twice the pixels round the rim: a line through all
    // of them crosses each pixel many times over.
    bool denserThanRim(std::size_t points) const;
    // The text of a template for an item (-1: the layer) in an escape mode.
    std::string expandTemplate(const std::string& tmpl, int item, int escapeMode);

    // The kinds' protocol.
    // Appends a field's text for an item; false for a field nobody knows.
    virtual bool resolvePolarLayerField(TemplateExpander& expander, const char* field, int item);
    virtual int getLegendOrder() { return (position_ + 1) * 10000; }
    virtual void drawShape() = 0;
    virtual std::string getDefaultImageMapTemplate() { return "x={x}&label={label}&name={name}&value={value}"; }
    virtual std::string getDefaultLabelTemplate() { return "{value}"; }

protected:
    // Copies an array with NaN as the missing value.
    static void copyValues(std::vector<double>& to, const double* from, int count);
    // The chart's legend when the user added one; null otherwise.
    LegendBox* chartLegend() const;
    // The symbol size of an item: from its scale value, else the symbol
    // image's size, else 0 by 0.
    void symbolSize(int item, int& w, int& h);
    // The hot-spot rectangle of an item; false when it has none.
    bool hotSpot(int item, int rect[4]);
    // A number formatted with the field's format and appended.
    void appendNumber(TemplateExpander& expander, double value);

private:
    // The default label style: font size 8, no labels (a transparent
    // colour), bottom centre, no text.
    std::unique_ptr<TextBoxImpl2> makeLabelStyle() const;
    // The label style of an item, or null when its label is hidden.
    TextBoxImpl2* labelStyleOf(int item);
    void drawLabel(TextBoxImpl2& style, int item, int x, int y);

    PolarChart* chart_ = nullptr;
    DrawArea* drawArea_ = nullptr;
    FormatSettings* formatSettings_ = nullptr;
    std::string name_;
    int position_ = 0;
    std::vector<double> data_;
    std::vector<double> angles_;
    std::vector<PlottedPoint> points_;
    std::vector<int> items_;  // empty: point k is item k
    // Notes that point k, about to be added, is item i (not k).
    void noteItem(std::size_t k, int i);
    uint32_t color_ = 0xFF000000u;
    uint32_t borderColor_ = 0xFFFFFFFFu;
    int lineWidth_ = 1;
    DataSymbol symbol_;
    int symbolScaleType_ = kPolarPixelScale;
    std::vector<double> symbolScale_;
    std::unique_ptr<TextBoxImpl2> labelStyle_;
    std::map<int, std::unique_ptr<TextBoxImpl2>> customLabels_;
    std::string imageMapUrl_, imageMapQuery_, imageMapExtra_;
    int hotSpotSize_ = 10;
    ::qtz::ostrstream textOut_;
};

}  // namespace pv
