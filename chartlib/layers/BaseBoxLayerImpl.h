#pragma once
// BaseBoxLayerImpl: the common body of the box layers. Sizes the items,
// walks them in item order handing each to the kind's item painter, places
// one data label per item at the edge of what was drawn, and gives one
// hot-spot rectangle per item.

#include <vector>

#include "chartlib/layers/BaseBoxLayer.h"
#include "chartlib/layers/BoxItem.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

class BaseBoxLayerImpl : public virtual BaseBoxLayer, public LayerImpl {
public:
    BaseBoxLayerImpl();

    // ---- BaseBoxLayer ----
    void setDataGap(double gap) override { dataGap_ = gap; }
    void setDataWidth(int width) override
    {
        dataGap_ = kNoValue;
        dataWidth_ = width;
    }
    void setMinImageMapSize(int size) override { minImageMapSize_ = size; }

    // ---- Layer ----
    void drawLayer() override;

    // A crowded layer bounds its stretches of items by blocks.
    bool keepsBlockReach() const override { return true; }

    // ---- LayerProtocol ----
    bool usesDataSetHotSpots(const std::string&) override { return false; }
    AreaOutline getItemOutline(int dataSet, int item) override;

    // The pixels left and right of an item's centre line.
    BoxItemHalves itemHalves();

protected:
    // Draws item at pixel position item.x with the item's pen.
    virtual void paintItem(int index, const BoxItem& item) = 0;
    // Fields named after the data sets by position ("high", "low" ...): the
    // value of that data set at the item.
    bool resolveBoxField(TemplateExpander& expander, const char* field, int item, const char* const* names,
                         int nameCount);

    double dataGap_ = 0;
    int dataWidth_ = 1;
    int minImageMapSize_ = 5;
    int outline_[4] = {};
    BoxItemHalves halves_;

private:
    void drawItemLabel(int index, int px, const BoxItemBounds& bounds);

    std::vector<double> values_;
    std::vector<uint32_t> dataColors_, edgeColors_;
};

}  // namespace pv
