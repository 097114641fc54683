/*
 * Keeps one series of a layer and reports changes of its values to that layer. Both value setters
 * replace the stored run, first item and count, mark which cached folds still hold, take a new
 * stamp and only then call dataSetsChanged, so the layer finds a consistent set. Colour, symbol
 * and label setters leave the stamp alone.
 */
#include "chartlib/layers/DataSetImpl.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

// One atomic counter serves the whole process, so sets filled on different threads still get
// different stamps.
std::uint64_t newStamp()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

DataSetImpl::DataSetImpl(LayerImpl* layer)
    : layer_(layer), group_(layer->dataGroupCount() - 1), stamp_(newStamp()),
      labelStyle_(std::make_unique<TextBoxImpl2>(layer->drawArea()))
{
    labelStyle_->setFontSize(8);
    // Transparent text means labels are off; setDataLabelFormat tests for this colour.
    labelStyle_->setFontColor(kTransparent);
    labelStyle_->setAlignment(-1);
}

DataSetImpl::~DataSetImpl() = default;

void DataSetImpl::setData(const double* data, int count)
{
    // The range is found while the values are copied: the chart asks for
    // it anyway, and a long series is then read from memory once less. A
    // stacking layer's range comes from its stacks instead: the series' own
    // is left until something asks for it.
    const int method = layer_->dataCombineMethod();
    blocksKept_ = layer_->keepsBlockReach();
    BlockReach* blocks = blocksKept_ ? &blocks_ : nullptr;
    if (method == kStack || method == kPercentage) {
        layer_->setValues(values_, data, count, nullptr, nullptr, blocks);
        foldsKnown_ = 0;
    } else {
        layer_->setValues(values_, data, count, &folds_[0], &folds_[1], blocks);
        // Bits 0 and 1: the two folds just filled. The other bits drop, since they described the
        // old values.
        foldsKnown_ = 3;
    }
    firstItem_ = 0;
    // Taken from the stored values, as trimming can make their number differ from the argument.
    count_ = static_cast<int>(values_.size());
    stamp_ = newStamp();
    layer_->dataSetsChanged();
}

void DataSetImpl::setSingleValue(int item, double value, int count)
{
    count_ = std::max(count, 0);
    values_.clear();
    firstItem_ = 0;
    // Item 5 of 8 stores one value with firstItem_ 5: getValue(5) reads values_[0], getValue(4)
    // gives kNoValue.
    if (item >= 0 && item < count_) {
        values_.assign(1, std::isfinite(value) ? value : kNoValue);
        firstItem_ = item;
    }
    // blocks_ may still describe earlier values, so blockReach() must return null.
    blocksKept_ = false;
    foldsKnown_ = 0;
    stamp_ = newStamp();
    layer_->dataSetsChanged();
}

void DataSetImpl::setDataColor(uint32_t dataColor, uint32_t edgeColor, uint32_t shadowColor,
                               uint32_t shadowEdgeColor)
{
    this->dataColor = dataColor;
    this->edgeColor = edgeColor;
    this->shadowColor = shadowColor;
    this->shadowEdgeColor = shadowEdgeColor;
}

void DataSetImpl::setDataSymbol4(const int* polygon, int count, int size, uint32_t fillColor, uint32_t edgeColor)
{
    symbol_.setPolygon(count, polygon, size, fillColor, edgeColor);
}

void DataSetImpl::setDataSymbol(int symbol, int size, uint32_t fillColor, uint32_t edgeColor, int lineWidth)
{
    symbol_.setShape(symbol, size, fillColor, edgeColor, lineWidth);
}

void DataSetImpl::setDataLabelFormat(const char* formatString)
{
    labelStyle_->setText(formatString ? formatString : "");
    // A colour chosen earlier through setDataLabelStyle is kept.
    if (labelStyle_->getFontColor() == kTransparent) labelStyle_->setFontColor(kTextColor);
}

TextBox* DataSetImpl::setDataLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    labelStyle_->setFontStyle(font ? font : "");
    labelStyle_->setFontSize(fontSize, 0);
    labelStyle_->setFontColor(fontColor);
    labelStyle_->setFontAngle(fontAngle);
    return labelStyle_.get();
}

void DataSetImpl::setUseYAxis2(bool b)
{
    // False binds the chart's y axis itself, not the null that stands for the layer's axis.
    setUseYAxis(b ? layerchart::yAxis2(layer_->chart()) : layerchart::yAxis(layer_->chart()));
}

}  // namespace pv
