/*
 * Paints box-whisker items and settles their colours in one of two modes. Until setBoxColors is
 * called, the colours of data sets 0 and 1 serve as box and whisker colour for the whole layer.
 * After that call each item has its own box colour, the whisker colour is derived from it by
 * brightness, and the legend is built from the named items. prepareDataSets replaces the automatic
 * colours, and painting, legend entries and legend icons then read the result through boxColor and
 * whiskerColor. Legend icons are registered in getLegendIcon but not painted until resolveColors.
 */
#include "chartlib/layers/BoxWhiskerLayerImpl.h"

#include <cstdio>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/LegendText.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BoxWhiskerItemPainter.h"
#include "chartlib/layers/LayerIcon.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/text/TemplateExpander.h"

namespace pv {

namespace {

// The order follows the data set positions kBoxTopData to kMedianData, and the length must match
// the count that resolveLayerField passes.
const char* const kBoxWhiskerFields[] = {"top", "bottom", "max", "min", "med"};
// boxName returns a reference, so the empty result has to be an object that outlives the call.
const std::string kNoName;

// The legend entry of one item: its name for {label} and {dataSetName},
// the layer's fields of data set 0 at the item for the rest.
class ItemLegend : public LegendText {
public:
    // Keeps a plain pointer to the layer, so the layer must outlive the entry.
    ItemLegend(BoxWhiskerLayerImpl* layer, int item) : layer_(layer), item_(item) {}
    const char* getText(const char* tmpl, int escapeMode) override
    {
        TemplateExpander expander(tmpl ? tmpl : "", escapeMode);
        // Each call yields the next field name to fill in, and null ends the loop.
        while (const char* name = expander.setEscapeMode()) {
            const std::string field = name;
            if (field == "label" || field == "dataSetName")
                expander.appendEscaped(layer_->boxName(item_));
            else
                layer_->resolveLayerField(expander, field.c_str(), 0, item_, layer_->getValue(0, item_));
        }
        // The result is kept in a member because the caller gets a pointer into it, which the next
        // getText call on this entry invalidates.
        text_ = expander.expandTemplate(layer_->formatSettings());
        return text_.c_str();
    }

private:
    BoxWhiskerLayerImpl* layer_;
    int item_;
    std::string text_;
};

// The legend key of one item in its box colour.
class ColorBoxIcon : public LayerIcon {
public:
    // The base class is built on data set 0, so getLegendIcon checks that this data set exists
    // before it creates an icon.
    ColorBoxIcon(BoxWhiskerLayerImpl* layer, int item) : LayerIcon(layer->dataSetAt(0)), layer_(layer), item_(item) {}
    void draw(DrawArea* surface, int x, int y) override
    {
        LegendBox* legend = layer_->chartLegend();
        if (legend == nullptr || surface == nullptr) return;
        // The colour is looked up at drawing time, so a colour settled after the icon was created
        // is the one shown.
        legend->drawKey(surface, x, y, layer_->boxColor(item_), 0, nullptr, nullptr, kTransparent);
    }

private:
    BoxWhiskerLayerImpl* layer_;
    int item_;
};

}  // namespace

BoxWhiskerLayerImpl::BoxWhiskerLayerImpl() = default;
BoxWhiskerLayerImpl::~BoxWhiskerLayerImpl() = default;

BoxWhiskerLayer* createBoxWhiskerLayer() { return new BoxWhiskerLayerImpl(); }

void BoxWhiskerLayerImpl::setBoxColors(const uint32_t* colors, int colorCount, const char* const* names,
                                       int nameCount)
{
    boxColorsGiven_ = true;
    // A null pointer or a count of zero or less gives an empty range. The list is then empty and
    // prepareDataSets fills it with automatic colours.
    boxColors_.assign(colors, colors != nullptr && colorCount > 0 ? colors + colorCount : colors);
    boxNames_.clear();
    // A null name is stored as an empty one to keep the positions aligned with the items.
    // addLegendEntries skips empty names.
    for (int i = 0; names != nullptr && i < nameCount; ++i) boxNames_.emplace_back(names[i] ? names[i] : "");
}

void BoxWhiskerLayerImpl::setBoxColor(int item, uint32_t boxColor)
{
    // A negative item names no box.
    if (item < 0 || item >= itemCount_) return;
    // The list grows to the item count before the write. Setting item 3 of 5 in an empty list
    // leaves the other four automatic.
    if (static_cast<int>(boxColors_.size()) < itemCount_) boxColors_.resize(static_cast<size_t>(itemCount_), kAutoColor);
    boxColors_[static_cast<size_t>(item)] = boxColor;
}

uint32_t BoxWhiskerLayerImpl::boxColor(int item) const
{
    // An item without a colour, or with one still automatic, falls back to the colour of data set
    // 0.
    if (item >= 0 && item < static_cast<int>(boxColors_.size()) && boxColors_[static_cast<size_t>(item)] != kAutoColor)
        return boxColors_[static_cast<size_t>(item)];
    return dataSets_.empty() ? kTransparent : dataSets_.front()->dataColor;
}

uint32_t BoxWhiskerLayerImpl::whiskerColor(int item) const
{
    // With 0.5 as the initial brightness, the whisker is derived from the item's own box colour.
    // Without given box colours or without a draw area, data set 1 supplies it.
    if (boxColorsGiven_ && drawArea_ != nullptr) return drawArea_->adjustBrightness(boxColor(item), whiskerBrightness_);
    return dataSetCount() > 1 ? dataSets_[1]->dataColor : kTransparent;
}

const std::string& BoxWhiskerLayerImpl::boxName(int item) const
{
    return item >= 0 && item < static_cast<int>(boxNames_.size()) ? boxNames_[static_cast<size_t>(item)] : kNoName;
}

void BoxWhiskerLayerImpl::prepareDataSets()
{
    if (boxColorsGiven_) {
        // Items without a colour are added as automatic, and then each automatic entry takes the
        // next data colour in list order. With two colours given for four items, items 2 and 3
        // take the next two data colours.
        if (static_cast<int>(boxColors_.size()) < itemCount_) boxColors_.resize(static_cast<size_t>(itemCount_), kAutoColor);
        for (uint32_t& c : boxColors_)
            if (c == kAutoColor) c = layerchart::nextDataColor(chart_);
        // Colours set on the data sets themselves are kept. Of the automatic ones, data set 0
        // takes the first box's colour and the others get the marker that the painter replaces
        // with the item's whisker colour.
        for (size_t i = 0; i < dataSets_.size(); ++i) {
            uint32_t& c = dataSets_[i]->dataColor;
            if (c != kAutoColor) continue;
            if (i == 0)
                c = boxColors_.empty() ? kTransparent : boxColors_.front();
            else
                c = kWhiskerColorMarker;
        }
    } else if (dataSets_.size() >= 2) {
        uint32_t& first = dataSets_[0]->dataColor;
        if (first == kAutoColor) first = layerchart::nextDataColor(chart_);
        uint32_t& second = dataSets_[1]->dataColor;
        // The whisker defaults to a half colour of the box. Data sets from 2 on follow the whisker
        // colour, so an explicit colour on data set 1 also reaches the maximum, minimum and median
        // lines.
        if (second == kAutoColor) second = drawArea_ ? drawArea_->halfColor(first) : first;
        for (size_t i = 2; i < dataSets_.size(); ++i)
            if (dataSets_[i]->dataColor == kAutoColor) dataSets_[i]->dataColor = second;
    }
    LayerImpl::prepareDataSets();
}

// Builds the image tag of an item on the first request and returns the cached text afterwards, so
// an item registers one image however often it is asked for.
const char* BoxWhiskerLayerImpl::getLegendIcon(int item)
{
    if (!boxColorsGiven_) return LayerImpl::getLegendIcon(item);
    if (item < 0 || item >= itemCount_ || drawArea_ == nullptr || dataSetAt(0) == nullptr) return nullptr;
    if (static_cast<int>(iconTexts_.size()) < itemCount_) iconTexts_.resize(static_cast<size_t>(itemCount_));
    std::string& text = iconTexts_[static_cast<size_t>(item)];
    if (text.empty()) {
        auto icon = std::make_unique<ColorBoxIcon>(this, item);
        // The image is a 1 by 1 placeholder here. Registering it yields the index the tag refers
        // to: index 3 gives <*img=@@3*>.
        DrawArea* image = drawArea_->createSubArea(1, 1);
        const int index = drawArea_->registerImage(image);
        icon->setImage(image);
        // The icon has to stay alive in this list, because resolveColors renders it later.
        itemIcons_.push_back(std::move(icon));
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "<*img=@@%d*>", index);
        text = buffer;
    }
    return text.c_str();
}

void BoxWhiskerLayerImpl::resolveColors()
{
    LayerImpl::resolveColors();
    // The item keys are painted once the box colours and key size are known.
    for (const auto& icon : itemIcons_) icon->render();
}

void BoxWhiskerLayerImpl::paintItem(int index, const BoxItem& item)
{
    paintBoxWhiskerItem(item, boxColor(index), whiskerColor(index));
}

void BoxWhiskerLayerImpl::addLegendEntries()
{
    if (!boxColorsGiven_) {
        LayerImpl::addLegendEntries();
        return;
    }
    LegendBox* legend = chartLegend();
    if (legend == nullptr) return;
    // The loop runs over the colours, not the names, so names given without colours have entries
    // only once prepareDataSets has filled the list. With names A, empty and C, items 0 and 2 get
    // entries.
    for (int i = 0; i < static_cast<int>(boxColors_.size()); ++i)
        if (!boxName(i).empty())
            legend->addDrawAreaEntry(getLegendOrder(i), new ItemLegend(this, i), boxColor(i), 0, nullptr);
}

bool BoxWhiskerLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                            double value)
{
    // The five box fields are tried first, and any other name goes on to the general layer fields.
    return resolveBoxField(expander, field, item, kBoxWhiskerFields, 5) ||
           LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
}

}  // namespace pv
