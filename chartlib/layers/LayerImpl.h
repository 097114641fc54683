#pragma once
// LayerImpl: the common implementation of every XY layer kind. It owns the
// data sets and data groups, the x data, the axis binding, the data-combine
// method, the 3-D depth, the legend order, the label styles and image-map
// templates, and answers the plot area's questions during layout (ranges,
// 3-D offsets, pixel coordinates). Drawing is each kind's drawLayer; the
// base gives the kinds the operations they draw with.
//
// The chart calls a layer in this order (once per render):
//   1. attachToChart when the plot area adds it;
//   2. prepareDataSets (automatic colours, symbol images, legend entries);
//   3. setPlotRegion, getDepthX/getDepthY, the range queries;
//   4. resolveColors;
//   5. drawLayer, then drawOverlay; image maps afterwards.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ExactCoorMap.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/layers/DataSetImpl.h"
#include "chartlib/layers/ItemHolders.h"
#include "chartlib/layers/Layer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LayerProtocol.h"
#include "chartlib/layers/PixelOf.h"
#include "chartlib/layers/SharedValues.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

struct BlockReach;
class LegendBox;
class TextBoxImpl2;

class LayerImpl : public LayerProtocol, public virtual Layer {
public:
    LayerImpl();
    ~LayerImpl() override;
    LayerImpl(const LayerImpl&) = delete;
    LayerImpl& operator=(const LayerImpl&) = delete;

    // ---- Layer ----
    void destroy() override { delete this; }
    void setPlotRegion(int x, int y, int width, int height, bool swapXY) override;
    void set3DOffsets(int depthX, int depthY, int gapX, int gapY) override;
    void set3D(int d = -1, int zGap = 0) override { set3DOffsets(d, d, zGap, zGap); }
    void setLineWidth(int w) override { lineWidth_ = w; }
    void setBorderColor(uint32_t colorvalue, int raisedEffect = 0) override;
    void setLegend(int m) override { setLegendOrder(m, -1); }
    void setLegendOrder(int dataSetOrder, int layerOrder = -1) override;
    const char* getLegendIcon(int dataSetNo) override;
    void moveFront(Layer* layer = nullptr) override;
    void moveBack(Layer* layer = nullptr) override;
    void setDataCombineMethod(int m) override { dataCombineMethod_ = m; }
    DataSet* addDataSet(const double* data, int count, uint32_t colorvalue = 0xFFFFFFFFu,
                        const char* name = nullptr) override;
    DataSet* addDataSetArray(const double* data, int count, uint32_t colorvalue = 0xFFFFFFFFu,
                             const char* name = nullptr) override
    {
        return addDataSet(data, count, colorvalue, name);
    }
    void addDataGroup(const char* name) override { dataGroups_.emplace_back(name ? name : ""); }
    void addExtraField2(const double* numbers, int count) override;
    void addExtraField(const char* const* texts, int count) override;
    DataSet* getDataSet(int dataSet) override { return dataSetAt(dataSet); }
    void setUseYAxis2(bool b = true) override;
    void setUseYAxis(Axis* axis) override { yAxis_ = axis; }
    void setXData2(double minValue, double maxValue) override;
    void setXData(const double* data, int count) override;
    void alignLayer(Layer* layer, int dataSet) override;
    void setBaseLine(double baseLine) override { baseLine_ = baseLine; }
    int getAlignOffset(int) override { return 0; }
    int getXCoor(double value) override { return pixelOf(getExactXCoor(value)); }
    int getYCoor2(double value, Axis* axis) override { return pixelOf(getExactYCoor(value, axis)); }
    int getYCoor(double value, bool axis = true) override;
    uint32_t xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor) override;
    uint32_t yZoneColor2(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* yAxis) override;
    uint32_t yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, bool yAxis = true) override;
    const char* getImageCoor(int dataSet, int dataItem = kNoDataItem, int offsetX = 0, int offsetY = 0) override;
    const char* getImageCoor2(int dataItem, int offsetX = 0, int offsetY = 0) override
    {
        return getImageCoor(-1, dataItem, offsetX, offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) override;
    void setHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr) override;
    void setDataLabelFormat(const char* formatString) override;
    TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                               double fontAngle = 0) override;
    void setAggregateLabelFormat(const char* formatString) override;
    TextBox* setAggregateLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                    double fontAngle = 0) override;
    TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font = "",
                                double fontSize = 8, uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) override;
    TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font = "", double fontSize = 8,
                                     uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) override
    {
        return addCustomDataLabel(-1, dataItem, label, font, fontSize, fontColor, fontAngle);
    }
    // Null for a negative group or one too large to key.
    TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font = "",
                                 double fontSize = 8, uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) override;
    double getMinX() override { return reduceXValues(ValueFold::Min); }
    double getMaxX() override { return reduceXValues(ValueFold::Max); }
    double getMinPositiveX() override;
    double getMaxNegativeX() override;
    double getMinY(Axis* axis) override { return reduceYValues(axis, ValueFold::Min); }
    double getMaxY(Axis* axis) override { return reduceYValues(axis, ValueFold::Max); }
    double getMinPositiveY(Axis* axis) override;
    double getMaxNegativeY(Axis* axis) override;
    bool hasNoXData() override { return xData_.empty() && xMin_ == kNoValue && xMax_ == kNoValue; }
    bool isPercentageAxis(Axis* axis) override;
    int getDepthX() override { return swapXY_ ? offsetY_ : offsetX_; }
    int getDepthY() override { return swapXY_ ? offsetX_ : offsetY_; }
    double getExactYCoor(double value, Axis* axis) override;
    double getExactXCoor(double value) override;
    void attachToChart(int layerIndex, XYChart* chart, DrawArea* drawArea, FormatSettings* formatSettings) override;
    std::string formatTemplate(TemplateExpander& expander, int dataSet) override;
    void prepareDataSets() override;
    void resolveColors() override;
    void drawLayer() override {}
    void drawOverlay() override {}

    // ---- LayerProtocol ----
    double reduceXValues(ValueFold f) override;
    double reduceYValues(Axis* axis, ValueFold f) override;
    double getValue(int dataSet, int item) override;
    int getLegendOrder(int dataSet) override;
    void addLegendEntries() override;
    void addDataSetLegend(int dataSet) override;
    void addUnnamedLegendEntry(int) override {}
    int makeLegendIcon(int dataSet) override;
    TextBoxImpl2* getDataLabelBox(int dataSet, int item) override;
    std::string getDefaultImageMapTemplate() override;
    std::string getDefaultLabelTemplate() override;
    bool usesDataSetHotSpots(const std::string&) override { return true; }
    AreaOutline getItemOutline(int, int) override { return {}; }
    std::string expandItemTemplate(const std::string& templateText, int dataSet, int item, double value,
                                   int escapeMode) override;
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;
    bool reverseHotSpotOrder() override { return false; }

    // ---- operations the kinds use ----
    // x value of an item (explicit x data, the x range, or the index).
    double getXValue(int item) const;
    // The pixel position of values along one axis: offset + sign x the
    // axis's coordinate. Found once for a loop over many points.
    struct AxisMapping {
        Axis* axis;
        double offset, sign;
        LayerImpl* layer = nullptr;  // whose getExactXCoor / getExactYCoor(value, yAxis) this is
        Axis* yAxis = nullptr;
        bool isY = false;
        ExactCoorMap map{};
        bool mapped = false;
        bool askLayer = false;
        double at(double value) const
        {
            if (mapped) return offset + sign * map.at(value);
            if (askLayer) return isY ? layer->getExactYCoor(value, yAxis) : layer->getExactXCoor(value);
            return offset + sign * (axis ? axis->getExactCoor(value) : 0);
        }
        // at() of count values, kNoValue kept as it is; in and out must not
        // overlap.
        void atMany(const double* in, double* out, int count) const;
        // Takes the axis's arithmetic in once, for a loop over many values;
        // where it cannot (a synchronised axis), each value goes through the
        // layer's own position functions as a single value would.
        AxisMapping& forMany();
    };
    AxisMapping xMapping();
    AxisMapping yMapping(Axis* axis);
    // The axis when given, else the layer's, else the chart's primary y axis.
    Axis* resolveYAxis(Axis* axis) const;
    // The y axis the layer is drawn against.
    Axis* getMainYAxis() const;
    double getBaseLineCoor(Axis* axis);
    bool growsDownward(Axis* axis);
    int firstDataSetOfGroup(int g) const;
    int endOfGroup(int g) const;
    double sumValues(int from, int to, int item) const;
    int countZeroValues(int from, int to, int item) const;
    // Calls f(i) for the data sets i in [from, to) that may hold a value at
    // item, ascending; the others hold none there.
    template <class F>
    void forEachHolder(int from, int to, int item, F f) const
    {
        itemHolders().forEach(std::max(from, 0), std::min(to, dataSetCount()), item, f);
    }
    const ItemHolders& itemHolders() const;
    // A data set's values changed, or a data set was added.
    void dataSetsChanged() { holdersKnown_ = false; }
    // The chart's trim window, then NaN and infinities -> kNoValue; the
    // lowest and highest value when asked (foldMinMax over the result), and
    // the reach of each block of the result when asked.
    void setValues(std::vector<double>& target, const double* values, int count, double* lowest = nullptr,
                   double* highest = nullptr, BlockReach* blocks = nullptr) const;
    // The hot-spot outline the image map uses: the kind's outline, checked
    // and shrunk to a rectangle when it is thinner than 3 pixels.
    AreaOutline getHotSpotOutline(int dataSet, int item);
    // Draws one data label (availableHeight / availableWidth -1: no limit).
    void drawDataLabel(int dataSet, int item, double value, TextBoxImpl2* box, int x, int y, int alignment,
                       int availableHeight, int availableWidth);

    DataSetImpl* dataSetAt(int i) const
    {
        return i >= 0 && i < dataSetCount() ? dataSets_[static_cast<std::size_t>(i)].get() : nullptr;
    }
    int dataSetCount() const { return static_cast<int>(dataSets_.size()); }
    int dataGroupCount() const { return static_cast<int>(dataGroups_.size()); }
    const std::string& dataGroupName(int g) const { return dataGroups_[static_cast<std::size_t>(g)]; }
    int itemCount() const { return itemCount_; }
    int layerIndex() const { return layerIndex_; }
    XYChart* chart() const { return chart_; }
    DrawArea* drawArea() const { return drawArea_; }
    FormatSettings* formatSettings() const { return formatSettings_; }
    int dataCombineMethod() const { return dataCombineMethod_; }
    // Whether the data sets note how high and low each block of their
    // values reaches as they are copied (BlockReach).
    virtual bool keepsBlockReach() const { return false; }
    int legendMode() const { return legendMode_; }
    int lineWidth() const { return lineWidth_; }
    uint32_t borderColor() const { return borderColor_; }
    int raisedEffect() const { return raisedEffect_; }
    double baseLine() const { return baseLine_; }
    bool swapXY() const { return swapXY_; }
    int plotLeft() const { return plotLeft_; }
    int plotTop() const { return plotTop_; }
    int plotWidth() const { return plotWidth_; }
    int plotHeight() const { return plotHeight_; }
    int depthX() const { return depthX_; }
    int depthY() const { return depthY_; }
    Axis* yAxisSetting() const { return yAxis_; }
    TextBoxImpl2* dataLabelStyle() const { return dataLabelStyle_.get(); }
    TextBoxImpl2* aggregateLabelStyle() const { return aggregateLabelStyle_.get(); }
    // The chart's legend box when it has one (entries are only added then).
    LegendBox* chartLegend() const;
    // Palette entry 7 (kSameAsMainColor) of the drawing surface.
    void setMainColor(uint32_t color) const;

protected:
    // The label box of an item as stored: custom, the data set's style or
    // the layer's, without the default alignment getDataLabelBox gives and
    // also when its font is transparent.
    TextBoxImpl2* findLabelBox(int dataSet, int item);
    // Label boxes (style and custom) are bound to the drawing surface the
    // layer draws on.
    std::unique_ptr<TextBoxImpl2> makeLabelStyle() const;
    // Keeps the icon with its data set and registers a surface for the
    // mark-up "<*img=@@n*>"; returns n (-1 without a surface).
    int registerLegendIcon(int dataSet, std::unique_ptr<LayerIcon> icon);

    int layerIndex_ = 0;
    XYChart* chart_ = nullptr;
    DrawArea* drawArea_ = nullptr;
    FormatSettings* formatSettings_ = nullptr;
    int plotLeft_ = 0, plotTop_ = 0, plotWidth_ = 384, plotHeight_ = 252;
    bool swapXY_ = false;
    int depthX_ = 0, depthY_ = 0;
    int offsetX_ = 0, offsetY_ = 0;
    int gapX_ = 0, gapY_ = 0;
    // An offset still waiting for its automatic depth.
    static constexpr int kAutoOffset = -0x7FFFFFFF;
    int lineWidth_ = 1;
    uint32_t borderColor_ = 0xFFFF0001u;
    int raisedEffect_ = 0;
    int legendMode_ = kNormalLegend;
    int layerOrder_ = -1;
    Layer* alignedLayer_ = nullptr;
    int alignedDataSet_ = 0;
    double alignOffset_ = kNoValue;
    Axis* yAxis_ = nullptr;
    double baseLine_ = 0.0;
    int dataCombineMethod_ = kStack;
    std::vector<std::unique_ptr<DataSetImpl>> dataSets_;
    std::vector<std::string> dataGroups_;
    std::vector<ExtraField> extraFields_;
    SharedValues xData_;
    // Min and Max of xData_, found as it is set; a kind that rewrites
    // xData_ clears xDataRangeKnown_.
    double xDataRange_[2] = {};
    bool xDataRangeKnown_ = false;
    double xMin_ = kNoValue, xMax_ = kNoValue;
    int itemCount_ = 0;
    double grandTotal_ = kNoValue;
    std::map<std::pair<int, int>, std::unique_ptr<TextBoxImpl2>> customLabels_;
    std::unique_ptr<TextBoxImpl2> aggregateLabelStyle_;
    std::unique_ptr<TextBoxImpl2> dataLabelStyle_;
    std::string imageMapUrl_, imageMapQuery_, imageMapExtra_;
    ::qtz::ostrstream outputText_;

private:
    bool groupCountsForAxis(int g, Axis* axis) const;

    mutable ItemHolders holders_;
    mutable bool holdersKnown_ = false;

    // The stacked range of one axis, each pair of folds found in one pass
    // over the values, kept while the groups and their values stay.
    struct StackedRange {
        Axis* axis = nullptr;
        int itemCount = -1;
        std::vector<std::pair<int, int>> groups;
        std::vector<std::uint64_t> stamps;  // of the groups' data sets
        double folds[4] = {};
        bool known[4] = {};
    };
    StackedRange stackedRange_;
};

}  // namespace pv
