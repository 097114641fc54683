#pragma once
// DataSetImpl: the data set the layers keep: values, name, colours, line
// width, data symbol, label style, axis binding and the cached legend icon.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/BlockReach.h"
#include "chartlib/layers/DataSymbol.h"
#include "chartlib/layers/LayerIcon.h"

namespace pv {

class LayerImpl;
class TextBoxImpl2;

class DataSetImpl : public DataSet {
public:
    // Joins the layer's last data group; the label style is bound to the
    // layer's drawing surface.
    explicit DataSetImpl(LayerImpl* layer);
    ~DataSetImpl() override;
    DataSetImpl(const DataSetImpl&) = delete;
    DataSetImpl& operator=(const DataSetImpl&) = delete;

    void setData(const double* data, int count) override;
    // count items of which only item `item` holds a value (kNoValue there
    // when value is no finite number, and nowhere when item is outside
    // 0 .. count - 1); the chart's trimming is not applied again. One value
    // is stored, whatever the count.
    void setSingleValue(int item, double value, int count);
    void setDataArray(const double* data, int count) override { setData(data, count); }
    void setDataName(const char* name) override { name_ = name ? name : ""; }
    void setDataColor(uint32_t dataColor, uint32_t edgeColor = 0xFFFFFFFFu, uint32_t shadowColor = 0xFFFFFFFFu,
                      uint32_t shadowEdgeColor = 0xFFFFFFFFu) override;
    void setDataSymbol4(const int* polygon, int count, int size = 11, uint32_t fillColor = 0xFFFFFFFFu,
                        uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setDataSymbol(int symbol, int size = 5, uint32_t fillColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu,
                       int lineWidth = 1) override;
    void setDataSymbol3(DrawArea* drawobj) override { symbol_.setDrawArea(drawobj); }
    void setDataSymbol2(const char* file) override { symbol_.setImageFile(file); }
    void setLineWidth(int w) override { lineWidth_ = w; }
    void setDataLabelFormat(const char* formatString) override;
    TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, uint32_t fontColor = 0,
                               double fontAngle = 0) override;
    void setUseYAxis2(bool b = true) override;
    void setUseYAxis(Axis* axis) override { yAxis_ = axis; }

    // Values: kNoValue outside the stored run (past the end, for a
    // negative item).
    double getValue(int item) const
    {
        const long long k = static_cast<long long>(item) - firstItem_;
        return k >= 0 && k < static_cast<long long>(values_.size()) ? values_[static_cast<std::size_t>(k)]
                                                                     : kNoValue;
    }
    // The number of items, stored or not.
    int count() const { return count_; }
    // The stored values: those of items firstItem() onward; every other
    // item has none. firstItem() is 0 unless setSingleValue made the data.
    const std::vector<double>& values() const { return values_; }
    int firstItem() const { return firstItem_; }
    // How high and low each block of the values reaches, where the layer
    // keeps that; null otherwise.
    const BlockReach* blockReach() const { return blocksKept_ ? &blocks_ : nullptr; }
    // Different for every setting of values in the process: what was found
    // from the values holds while the stamp stays.
    std::uint64_t stamp() const { return stamp_; }
    // A fold of the values (ValueFold, 0-3), kept until the values change:
    // a chart asks for the range of each series several times, and a long
    // series is read from memory at every pass. Min and Max come from one
    // pass together.
    double fold(int f) const;
    // Whether an item after the first value has none: stacked, such an
    // item stands at 0, which then bounds the range. Kept with the folds.
    bool missesAfterFirstValue() const;
    // The symbol's user image, else its built image; null when neither.
    DrawArea* getSymbolImage() const { return symbol_.getImage(); }

    LayerImpl* layer() const { return layer_; }
    int group() const { return group_; }
    const std::string& name() const { return name_; }
    Axis* yAxis() const { return yAxis_; }
    TextBoxImpl2* labelStyle() const { return labelStyle_.get(); }
    DataSymbol& symbol() { return symbol_; }
    std::string& legendIconText() { return legendIconText_; }
    LayerIcon* legendIcon() const { return legendIcon_.get(); }
    void setLegendIcon(std::unique_ptr<LayerIcon> icon) { legendIcon_ = std::move(icon); }

    // Colours and width; -1 until the layer's prepareDataSets fills them.
    uint32_t dataColor = 0xFFFFFFFFu;
    uint32_t shadowColor = 0xFFFFFFFFu;
    uint32_t edgeColor = 0xFFFFFFFFu;
    uint32_t shadowEdgeColor = 0xFFFFFFFFu;
    int lineWidth() const { return lineWidth_; }
    void resolveLineWidth(int layerWidth)
    {
        if (lineWidth_ == -1) lineWidth_ = layerWidth;
    }

private:
    LayerImpl* layer_;
    int group_;
    std::string name_;
    std::vector<double> values_;
    int firstItem_ = 0;
    int count_ = 0;
    BlockReach blocks_;
    bool blocksKept_ = false;
    std::uint64_t stamp_;
    mutable double folds_[4] = {};
    mutable unsigned foldsKnown_ = 0;  // bit f: folds_[f] is made; bit 4: missesAfterValue_
    mutable bool missesAfterValue_ = false;
    Axis* yAxis_ = nullptr;
    std::unique_ptr<TextBoxImpl2> labelStyle_;
    int lineWidth_ = -1;
    DataSymbol symbol_;
    std::string legendIconText_;
    std::unique_ptr<LayerIcon> legendIcon_;
};

}  // namespace pv
