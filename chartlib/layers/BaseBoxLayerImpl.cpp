#include "chartlib/layers/BaseBoxLayerImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/DenseSlot.h"
#include "chartlib/layers/DenseSlotRuns.h"
#include "chartlib/layers/IndexRuns.h"
#include "chartlib/layers/RowCover.h"
#include "chartlib/layers/RunReach.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

// Items whose x value is their index, a stretch on one position at a time.
// With the data sets' blocks the stretch is bounded by them, and the cover
// reads it only where the kept items leave rows open. Otherwise its reach
// is found in pieces small enough to stay in the cache while their first
// holders are looked for, and the bounds of smaller pieces go to the cover.
template <class Draw>
void drawIndexRuns(const IndexRuns& runs, RunReach& reach, bool byBlocks, RowCover& cover, int count,
                   DenseSlot& slot, Draw& draw)
{
    constexpr int kPiece = 4096;
    std::vector<double> bounds(2 * (kPiece / RunReach::kPiece));
    double *highs = bounds.data(), *lows = highs + kPiece / RunReach::kPiece;
    for (int item = 0; item < count;) {
        const int position = runs.at(item);
        const int end = runs.end(item, position, count);
        cover.forgetPieces();
        if (byBlocks) {
            reach.find(item, end);
            slot.addRun(position, item, end - 1, end - item, reach.highest, reach.high, reach.lowest, reach.low, draw);
            slot.finish(draw);
            item = end;
            continue;
        }
        for (int from = item; from < end;) {
            const int to = end - from > kPiece ? from + kPiece : end;
            reach.find(from, to, highs, lows);
            // Only a crowded position is ever covered.
            if (end - item > DenseSlot::kFewItems) cover.notePieces(from, to, highs, lows);
            slot.addRun(position, from, to - 1, to - from, reach.highest, reach.high, reach.lowest, reach.low, draw);
            from = to;
        }
        slot.finish(draw);
        item = end;
    }
}

}  // namespace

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
    std::vector<const double*> values;
    std::vector<int> lengths;
    for (int i = 0; i < sets; ++i) {
        const std::vector<double>& v = dataSetAt(i)->values();
        values.push_back(v.data());
        lengths.push_back(static_cast<int>(std::min<size_t>(v.size(), static_cast<size_t>(itemCount_))));
    }
    // Items crowded on one pixel: those reaching highest and lowest, the
    // last, and those filling the rows the three leave open between them
    // (without data labels, which stay with the three). Nothing more of an
    // item is needed until it is chosen to be drawn, so a stretch of items
    // on one position goes to the slot whole.
    RowCover rowCover(values, lengths, xData_.empty() ? nullptr : xData_.data(), static_cast<int>(xData_.size()),
                      yMap, swapXY_ ? drawArea_->getWidth() : drawArea_->getHeight());
    auto draw = [&](int r, int px) {
        if (getXValue(r) == kNoValue) return;
        for (int i = 0; i < sets; ++i) values_[static_cast<size_t>(i)] = getValue(i, r);
        item.x = px;
        bounds.reset();
        paintItem(r, item);
        if (!rowCover.added(r)) drawItemLabel(r, item.x, bounds);
    };
    DenseSlot slot(&rowCover);
    // Without x data or an x range an item's x value is its index: the
    // stretches are then known from a few positions, and only the data sets
    // are read through.
    const bool indexed = xData_.empty() && (xMin_ == kNoValue || xMax_ == kNoValue);
    if (const IndexRuns runs(xMap); indexed && runs.follows(itemCount_)) {
        std::vector<const BlockReach*> blocks;
        for (int i = 0; i < sets; ++i) blocks.push_back(dataSetAt(i)->blockReach());
        RunReach reach(std::move(values), std::move(lengths), std::move(blocks));
        drawIndexRuns(runs, reach, reach.boundedByBlocks(), rowCover, itemCount_, slot, draw);
        return;
    }
    // Otherwise reach and positions are found a block at a time, one tight
    // pass per data set.
    constexpr int kBlock = 2048;
    const RunReach items(std::move(values), std::move(lengths));
    std::vector<double> buffer(4 * kBlock);
    double *xs = buffer.data(), *pxs = xs + kBlock, *highs = pxs + kBlock, *lows = highs + kBlock;
    for (int start = 0; start < itemCount_; start += kBlock) {
        const int m = std::min(kBlock, itemCount_ - start);
        bool everyX = true;
        for (int k = 0; k < m; ++k) {
            xs[k] = indexed ? start + k : getXValue(start + k);
            everyX = everyX && xs[k] != kNoValue;
        }
        items.itemReach(start, m, highs, lows);
        xMap.atMany(xs, pxs, m);
        if (!everyX) {
            for (int k = 0; k < m; ++k)
                if (xs[k] != kNoValue) slot.add(start + k, pixelOf(pxs[k]), highs[k], lows[k], draw);
            continue;
        }
        addSlotRuns(slot, start, m, pxs, highs, lows, draw);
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
