#include "chartlib/layers/BaseBoxLayerImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chartlib/layers/DenseSlot.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

BaseBoxLayerImpl::BaseBoxLayerImpl() = default;

BoxItemHalves BaseBoxLayerImpl::itemHalves()
{
    const double span = std::fabs(double(getXCoor(getMaxX() + 0.5)) - getXCoor(getMinX() - 0.5));
    return boxItemHalves(dataGap_, dataWidth_, static_cast<int>(std::min(span, 1e9)), itemCount_);
}

void BaseBoxLayerImpl::drawLayer()
{
    const int sets = dataSetCount();
    if (itemCount_ < 1 || sets < 2 || drawArea_ == nullptr) return;
    halves_ = itemHalves();
    values_.resize(static_cast<size_t>(sets));
    dataColors_.resize(static_cast<size_t>(sets));
    edgeColors_.resize(static_cast<size_t>(sets));
    for (int i = 0; i < sets; ++i) {
        dataColors_[static_cast<size_t>(i)] = dataSetAt(i)->dataColor;
        edgeColors_[static_cast<size_t>(i)] = dataSetAt(i)->edgeColor;
    }
    Axis* axis = resolveYAxis(dataSetAt(0)->yAxis());
    BoxItemBounds bounds(drawArea_, swapXY_);
    BoxItem item;
    item.bounds = &bounds;
    item.halves = halves_;
    item.lineWidth = lineWidth_;
    item.raisedEffect = raisedEffect_;
    item.dataSetCount = sets;
    item.values = values_.data();
    item.dataColors = dataColors_.data();
    item.edgeColors = edgeColors_.data();
    const AxisMapping xMap = xMapping().forMany(), yMap = yMapping(axis).forMany();
    item.y = [&yMap](double v) { return pixelOf(yMap.at(v)); };
    auto draw = [&](int r, int px) {
        if (getXValue(r) == kNoValue) return;
        for (int i = 0; i < sets; ++i) values_[static_cast<size_t>(i)] = getValue(i, r);
        item.x = px;
        bounds.reset();
        paintItem(r, item);
        drawItemLabel(r, item.x, bounds);
    };
    // Items crowded on one pixel: those reaching highest and lowest and the last.
    DenseSlot slot;
    for (int r = 0; r < itemCount_; ++r) {
        const double x = getXValue(r);
        if (x == kNoValue) continue;
        double high = -kNoValue, low = kNoValue;
        for (int i = 0; i < sets; ++i) {
            const double v = dataSetAt(i)->getValue(r);
            if (v == kNoValue) continue;
            high = std::max(high, v);
            low = std::min(low, v);
        }
        slot.add(r, pixelOf(xMap.at(x)), high, low, draw);
    }
    slot.finish(draw);
}

void BaseBoxLayerImpl::drawItemLabel(int index, int px, const BoxItemBounds& bounds)
{
    TextBoxImpl2* box = getDataLabelBox(0, index);
    if (box == nullptr || bounds.isEmpty()) return;
    int x = swapXY_ ? static_cast<int>((int64_t{bounds.minX} + bounds.maxX) / 2) : px;
    int y = swapXY_ ? px : static_cast<int>((int64_t{bounds.minY} + bounds.maxY) / 2);
    // The label stands at the edge of the item its alignment points away from.
    const int alignment = box->getAlignment();
    if (alignment >= 1 && alignment <= 3) y = bounds.minY;
    if (alignment >= 7 && alignment <= 9) y = bounds.maxY;
    if (alignment == 4) x = bounds.minX;
    if (alignment == 6) x = bounds.maxX;
    for (int i = 0; i < dataSetCount(); ++i) {
        const double v = getValue(i, index);
        if (v == kNoValue) continue;
        drawDataLabel(i, index, v, box, x, y, alignment, -1, -1);
        return;
    }
}

AreaOutline BaseBoxLayerImpl::getItemOutline(int, int item)
{
    const double x = getXValue(item);
    if (x == kNoValue || dataSetCount() == 0) return {};
    double hi = -kNoValue, lo = kNoValue;
    for (int i = 0; i < dataSetCount(); ++i) {
        const double v = getValue(i, item);
        if (v == kNoValue) continue;
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    if (hi == -kNoValue) return {};
    Axis* axis = resolveYAxis(dataSetAt(0)->yAxis());
    halves_ = itemHalves();
    const BoxItemRect r = boxItemOutline(getXCoor(x), halves_, plotLeft_, plotWidth_, pixelOf(getExactYCoor(hi, axis)),
                                         pixelOf(getExactYCoor(lo, axis)), minImageMapSize_);
    outline_[0] = r.left;
    outline_[1] = r.top;
    outline_[2] = r.right;
    outline_[3] = r.bottom;
    return swapXY_ ? swapXYCoords(4, outline_) : AreaOutline{4, outline_};
}

bool BaseBoxLayerImpl::resolveBoxField(TemplateExpander& expander, const char* field, int item,
                                       const char* const* names, int nameCount)
{
    if (field == nullptr) return false;
    for (int i = 0; i < nameCount; ++i) {
        if (std::strcmp(field, names[i]) != 0) continue;
        expander.appendFormatted(formatSettings_, getValue(i, item));
        return true;
    }
    return false;
}

}  // namespace pv
