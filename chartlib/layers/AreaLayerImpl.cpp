/*
 * Paints data sets as filled areas and, while painting, records the hot spots from which item
 * outlines are made later. Drawing takes one of two paths: areas standing separately on the base
 * line, or bands lying on the data sets below. In both, items are placed in blocks, thinned where
 * many share a pixel column, and handed to segment builders; each quad a builder returns for a
 * filled segment is split between the items at its ends. Edge lines and labels are drawn from the
 * points that were kept. Outlines depend on the records of the last drawing, so drawing has to
 * come first.
 */
#include "chartlib/layers/AreaLayerImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/chart/Axis.h"
#include "chartlib/layers/AreaColumnThinner.h"
#include "chartlib/layers/AreaStackRows.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

AreaLayer* createAreaLayer() { return new AreaLayerImpl(); }

namespace {

// A run of more points than this on one pixel column is crowded: a fill and
// an edge line through its first, lowest, highest and last points cover the
// column as they do through every point.
constexpr int kFewPoints = 6;

}  // namespace

void AreaLayerImpl::drawLayer()
{
    if (itemCount_ < 1 || drawArea_ == nullptr) return;
    // One empty list per data set, so that a second drawing does not add to the halves of the
    // first.
    hotSpots_.assign(dataSets_.size(), {});
    // A single data set has nothing to lie on and is painted separately, but percentages take the
    // stacked path even then.
    if (dataCombineMethod_ == kPercentage || (dataCombineMethod_ == kStack && dataSetCount() >= 2))
        paintStacked();
    else
        paintSeparately();
}

// The reference points into a vector that the next new record may reallocate, so it must be used
// at once and not kept across another call.
AreaHotSpot& AreaLayerImpl::hotSpotOf(int dataSet, int item)
{
    auto& records = hotSpots_[static_cast<size_t>(dataSet)];
    // Items are recorded in drawing order: the one asked for is one of the
    // last two, or new.
    for (size_t k = records.size(), seen = 0; k > 0 && seen < 2; --k, ++seen)
        if (records[k - 1].item == item) return records[k - 1].spot;
    records.push_back({item, {}});
    return records.back().spot;
}

// The segment's start item gets its right half and its end item its left half. The start item goes
// first, which keeps the records in drawing order, as the binary search in getItemOutline() needs.
// A previousItem of -1 means there is none, and items beyond the data set's own count get no
// record.
void AreaLayerImpl::recordHalves(int dataSet, int item, int previousItem, const AreaQuad& q)
{
    const int count = dataSetAt(dataSet)->count();
    if (previousItem >= 0 && previousItem < count)
        hotSpotOf(dataSet, previousItem).setRightHalf(q.px, q.py, q.pbase, q.x, q.y, q.base);
    if (item >= 0 && item < count) hotSpotOf(dataSet, item).setLeftHalf(q.px, q.py, q.pbase, q.x, q.y, q.base);
}

void AreaLayerImpl::paintSeparately()
{
    const int n = dataSetCount();
    // The depth is divided evenly among the data sets: a depth of 12 with 3 sets gives 4 each. The
    // max() avoids a division by zero when there are none.
    int shareX = depthX_ / std::max(n, 1), shareY = depthY_ / std::max(n, 1);
    if (swapXY_) {
        shareX = -shareX;
        shareY = -shareY;
    }
    const int baseY = pixelOf(getBaseLineCoor(getMainYAxis()));
    Axis* xAxis = layerchart::xAxis(chart_);
    const bool reversed = xAxis && xAxis->isReversedRange();
    const AxisMapping xMap = xMapping().forMany();
    // The last data set is shifted furthest back and painted first, so that those in front cover
    // it: with shares of 4 the shifts are 8, 4 and 0.
    for (int i = n - 1; i >= 0; --i) {
        DataSetImpl* ds = dataSetAt(i);
        setMainColor(ds->dataColor);
        const int shiftX = i * shareX, shiftY = i * shareY;
        const int base = baseY - shiftY;
        const AxisMapping yMap = yMapping(ds->yAxis()).forMany();
        AreaSegmentBuilder builder(drawArea_, swapXY_, base, shareX, -shareY);
        Points points;
        bool afterGap = false;
        int previousItem = -1;
        // Paints the segment that ends at item r. advance() follows the drawing calls because it
        // makes this point the start of the next segment, and previousItem is updated only after
        // the halves are recorded. Clearing afterGap limits the gap colour to the one segment that
        // crosses the gap.
        const auto paint = [&](int r) {
            const int px = pixelOf(xMap.at(getXValue(r))) + shiftX, py = pixelOf(yMap.at(ds->getValue(r))) - shiftY;
            const uint32_t colour = afterGap ? gapColor_ : ds->dataColor;
            builder.drawRoof(px, py, colour, ds->edgeColor);
            builder.drawBaseFace(px, py, colour, ds->edgeColor);
            if (auto q = builder.fillSegment(px, py, base, colour, ds->edgeColor)) recordHalves(i, r, previousItem, *q);
            builder.advance(px, py, base);
            points.push_back({px, py, r, false});
            previousItem = r;
            afterGap = false;
        };
        // A transparent gap colour ends the area here and starts a new one. Resetting previousItem
        // then keeps the item before the gap from getting a half that reaches across it. With
        // another colour the builder goes on, and the next segment bridges the gap. A gap before
        // the first point has no point to mark.
        const auto gap = [&] {
            if (!points.empty()) points.back().gapAfter = true;
            if (gapColor_ == kTransparent) {
                builder.close(builder.lastBase(), ds->dataColor, ds->edgeColor);
                builder.drawEndEdges(ds->edgeColor);
                builder.restart();
                previousItem = -1;
            }
            afterGap = true;
        };
        // Placed a block at a time; of a crowd on one pixel column only the
        // items that shape it are painted.
        AreaStackRows rows(*this, xData_, xMap, yMap, false, reversed, base, i, 1);
        AreaColumnThinner thin(1, kFewPoints);
        // count is set in the body, where the last block is cut to the items left, and the loop
        // then steps by it.
        for (int from = 0, count; from < itemCount_; from += count) {
            count = std::min(rows.blockSize(), itemCount_ - from);
            rows.place(from, count);
            thin.add(rows.items(), rows.xs(), rows.gaps(), rows.rows(), rows.rowStride(), count, paint, gap);
        }
        // The thinner may still hold back items of the last column, so they must be painted before
        // the area is closed.
        thin.end(paint);
        builder.close(builder.lastBase(), afterGap ? gapColor_ : ds->dataColor, ds->edgeColor);
        builder.drawEndEdges(ds->edgeColor);
        if (points.empty()) continue;
        drawEdgeLines(points, ds->edgeColor, ds->lineWidth());
        drawAreaLabels(points, nullptr, i, [ds](int item) { return ds->getValue(item); }, base, false, shareX, shareY);
    }
}

// Thins the items first and then paints from the kept points in several passes: depth, fronts,
// edge lines, labels. The lists in points stay parallel: index p is the same item in each, because
// keep() appends to all of them and gap() marks all of them.
void AreaLayerImpl::paintStacked()
{
    const int n = dataSetCount();
    const bool percentage = dataCombineMethod_ == kPercentage;
    const int baseY = pixelOf(getBaseLineCoor(getMainYAxis()));
    // The first data set's axis serves the whole stack, since the bands add up on one scale.
    Axis* axis = resolveYAxis(dataSetAt(0)->yAxis());
    Axis* xAxis = layerchart::xAxis(chart_);
    const bool reversed = xAxis && xAxis->isReversedRange();
    const AxisMapping xMap = xMapping().forMany();
    const AxisMapping yMap = yMapping(axis).forMany();

    // Items are placed a block at a time and a crowd on one pixel column is
    // thinned at once: a series far denser than the pixels never has all
    // its points held. The items that stay are placed again.
    std::vector<Points> points(static_cast<size_t>(n));
    AreaStackRows stacks(*this, xData_, xMap, yMap, percentage, reversed, baseY);
    // A second placer, because keep() runs while the thinner is still reading the block held by
    // the first.
    AreaStackRows again(*this, xData_, xMap, yMap, percentage, reversed, baseY);
    const auto keep = [&](int r) {
        // place() counts in drawing order, so on a reversed axis the item number is turned round:
        // of 10 items, item 7 is at position 2.
        again.place(reversed ? itemCount_ - 1 - r : r, 1);
        for (int d = 0; d < n; ++d)
            points[static_cast<size_t>(d)].push_back({again.x(0), again.rows(0)[d * again.rowStride()], r, false});
    };
    // The lists have equal lengths, so testing the first one is enough before back() is used on
    // each.
    const auto gap = [&] {
        if (!points.front().empty())
            for (Points& list : points) list.back().gapAfter = true;
    };
    // All bands are thinned together: a position that one band needs is kept for all.
    AreaColumnThinner thin(n, kFewPoints);
    for (int from = 0, count; from < itemCount_; from += count) {
        count = std::min(stacks.blockSize(), itemCount_ - from);
        stacks.place(from, count);
        thin.add(stacks.items(), stacks.xs(), stacks.gaps(), stacks.rows(), stacks.rowStride(), count, keep, gap);
    }
    thin.end(keep);
    // With nothing but gaps there is no point to draw, and the back() calls below would have no
    // element to return.
    if (points.front().empty()) return;
    const size_t count = points.front().size();
    // The lower edge of a band is the top of the band below at the same index; the lowest band
    // rests on the base line.
    const auto belowY = [&](int d, size_t p) { return d == 0 ? baseY : points[static_cast<size_t>(d - 1)][p].y; };
    const bool gapBreaks = gapColor_ == kTransparent;

    // 3-D roofs and base faces, every data set side by side point by point.
    const int dx = swapXY_ ? -depthX_ : depthX_, dy = swapXY_ ? -depthY_ : depthY_;
    if (depthX_ != 0 || depthY_ != 0) {
        // Each data set needs its own builder, because the loop visits all of them at one point
        // before going on to the next.
        std::vector<AreaSegmentBuilder> builders;
        for (int d = 0; d < n; ++d)
            builders.emplace_back(drawArea_, swapXY_, d == 0 ? baseY : AreaSegmentBuilder::kNoBase, dx, -dy);
        for (size_t p = 0; p < count; ++p) {
            for (int d = 0; d < n; ++d) {
                DataSetImpl* ds = dataSetAt(d);
                const Point& pt = points[static_cast<size_t>(d)][p];
                AreaSegmentBuilder& b = builders[static_cast<size_t>(d)];
                setMainColor(ds->dataColor);
                uint32_t colour = ds->dataColor;
                if (p > 0 && points[static_cast<size_t>(d)][p - 1].gapAfter) {
                    colour = gapColor_;
                    if (gapBreaks) {
                        // The old piece is closed at the point before the gap, hence p - 1 for its
                        // lower edge.
                        b.close(belowY(d, p - 1), colour, ds->edgeColor);
                        b.restart();
                    }
                }
                // A band with no value at either end of a segment lies flat on
                // the band below it there: its roof would only repaint that
                // band's roof in its own colour.
                const bool bare = p > 0 && ds->getValue(pt.item) == kNoValue &&
                                  ds->getValue(points[static_cast<size_t>(d)][p - 1].item) == kNoValue;
                if (!bare) b.drawRoof(pt.x, pt.y, colour, ds->edgeColor);
                b.drawBaseFace(pt.x, pt.y, colour, ds->edgeColor);
                // Also done when the roof was skipped, so that the next segment starts from this
                // point.
                b.advance(pt.x, pt.y, belowY(d, p));
            }
        }
        for (int d = 0; d < n; ++d) {
            DataSetImpl* ds = dataSetAt(d);
            const bool marked = points[static_cast<size_t>(d)].back().gapAfter;
            builders[static_cast<size_t>(d)].close(belowY(d, count - 1), marked ? gapColor_ : ds->dataColor,
                                                   ds->edgeColor);
        }
    }

    // The fronts come after the roofs and base faces of all data sets, so that no depth face is
    // painted over a front.
    for (int d = 0; d < n; ++d) {
        DataSetImpl* ds = dataSetAt(d);
        setMainColor(ds->dataColor);
        AreaSegmentBuilder b(drawArea_, swapXY_, baseY, dx, -dy);
        const Points& list = points[static_cast<size_t>(d)];
        int previousItem = -1;
        for (size_t p = 0; p < count; ++p) {
            uint32_t colour = ds->dataColor;
            if (p > 0 && list[p - 1].gapAfter) {
                colour = gapColor_;
                if (gapBreaks) {
                    b.drawEndEdges(ds->edgeColor);
                    b.restart();
                    previousItem = -1;
                }
            }
            const Point& pt = list[p];
            // fillSegment() runs in the initialiser, so the band is painted even where the data
            // set is shorter than the layer; only the hot spot is left out there.
            if (auto q = b.fillSegment(pt.x, pt.y, belowY(d, p), colour, ds->edgeColor); q && pt.item < ds->count())
                recordHalves(d, pt.item, previousItem < ds->count() ? previousItem : -1, *q);
            b.advance(pt.x, pt.y, belowY(d, p));
            previousItem = pt.item;
        }
        b.drawEndEdges(ds->edgeColor);
    }

    // Edge lines wait until all bands are filled, or the band above would paint over the line on
    // their shared edge.
    for (int d = 0; d < n; ++d) {
        DataSetImpl* ds = dataSetAt(d);
        setMainColor(ds->dataColor);
        drawEdgeLines(points[static_cast<size_t>(d)], ds->edgeColor, ds->lineWidth());
    }
    for (int d = 0; d < n; ++d) {
        DataSetImpl* ds = dataSetAt(d);
        drawAreaLabels(points[static_cast<size_t>(d)], d > 0 ? &points[static_cast<size_t>(d - 1)] : nullptr, d,
                       [ds](int item) { return ds->getValue(item); }, baseY, true, 0, 0);
    }
    // Stack totals above the top data set (sums of absolute values for
    // percentages, not the percentages).
    drawAreaLabels(points.back(), nullptr, -1,
                   [this, n](int item) {
                       // The sum starts as kNoValue, so an item without any value gets no total.
                       // Values 3, none and -2 give 1 when stacked and 5 for percentages.
                       double sum = kNoValue;
                       for (int d = 0; d < n; ++d) {
                           double v = getValue(d, item);
                           if (v == kNoValue) continue;
                           if (dataCombineMethod_ == kPercentage) v = std::fabs(v);
                           sum = sum == kNoValue ? v : sum + v;
                       }
                       return sum;
                   },
                   baseY, false, dx, dy);
}

// Joins neighbouring points, leaving out the stretch over a transparent gap. The join state is
// cleared first so that the line does not connect to one drawn earlier.
void AreaLayerImpl::drawEdgeLines(const Points& points, uint32_t edge, int width)
{
    SwapXYDrawer drawer(drawArea_, swapXY_);
    drawer.clearLineJoinState();
    for (size_t k = 1; k < points.size(); ++k) {
        const Point& a = points[k - 1];
        if (a.gapAfter && gapColor_ == kTransparent) continue;
        drawer.joinedLine(a.x, a.y, points[k].x, points[k].y, edge, width);
    }
}

// Places one label per point that has a value and a label box. The lower edge comes from the list
// below at the same index, or from baseY when there is no such list. Points are in unswapped
// coordinates until sx and sy are formed.
void AreaLayerImpl::drawAreaLabels(const Points& points, const Points* below, int dataSet,
                                   const std::function<double(int)>& valueOf, int baseY, bool stacked, int dx, int dy)
{
    const int plotEnd = plotLeft_ + plotWidth_;
    for (size_t k = 0; k < points.size(); ++k) {
        const Point& pt = points[k];
        const double value = valueOf(pt.item);
        if (value == kNoValue) continue;
        TextBoxImpl2* box = getDataLabelBox(dataSet, pt.item);
        if (box == nullptr) continue;
        const int reference = below && k < below->size() ? (*below)[k].y : baseY;
        int availableHeight = -1, availableWidth = -1;
        if (stacked) {
            const int thickness = std::abs(pt.y - reference);
            if (thickness < minLabelSize_) continue;
            // With a minimum of 10, a band 7 pixels thick gets no label. With a negative minimum
            // none is skipped here; the 7 is passed on as the room available across the band.
            if (minLabelSize_ < 0) (swapXY_ ? availableWidth : availableHeight) = thickness;
        }
        // Keypad codes name the point of the label that sits on the data point: 2 puts the label
        // above it, 8 below, 4 to its right and 6 to its left. Separate areas get the label
        // outside, away from the base line; bands take the opposite code, which puts it inside.
        int alignment = swapXY_ ? (pt.y >= baseY ? 4 : 6) : (pt.y <= baseY ? 2 : 8);
        if (stacked) alignment = 10 - alignment;  // 2<->8, 4<->6
        int y = pt.y;
        if (stacked && box->getAlignment() == 5) {
            // A centred label sits midway through the band: a top at 40 and a lower edge at 100
            // give 70.
            y = (pt.y + reference) / 2;
            alignment = 5;
        }
        // Labels at the plot's ends turn inward.
        if (pt.x <= plotLeft_) {
            // At the start of the x range the label is held by its left side (2 becomes 1) or,
            // with swapped axes, by its top (4 becomes 7), so that it extends into the plot. The
            // other end mirrors this.
            if (!swapXY_ && (alignment == 2 || alignment == 5 || alignment == 8)) alignment -= 1;
            if (swapXY_ && alignment >= 4 && alignment <= 6) alignment += 3;
        } else if (pt.x >= plotEnd) {
            if (!swapXY_ && (alignment == 2 || alignment == 5 || alignment == 8)) alignment += 1;
            if (swapXY_ && alignment >= 4 && alignment <= 6) alignment -= 3;
        }
        int sx = swapXY_ ? y : pt.x, sy = swapXY_ ? pt.x : y;
        if (!stacked) {
            // Onto the back edge of the roof.
            if (!swapXY_ && pt.y <= baseY) {
                sx += dx;
                sy -= dy;
            } else if (swapXY_ && pt.y >= baseY) {
                // The callers have already negated dx and dy for swapped axes, so subtracting here
                // shifts the label the same way on screen as the branch above.
                sx -= dx;
                sy += dy;
            }
        }
        drawDataLabel(dataSet, pt.item, value, box, sx, sy, alignment, availableHeight, availableWidth);
    }
}

// A negative dataSet asks for the union of the item's records in all data sets. An item without a
// record leaves the middle cut unset, which gives an empty outline.
AreaOutline AreaLayerImpl::getItemOutline(int dataSet, int item)
{
    // The records of one data set are sorted by item one way or the other.
    const auto find = [item](const std::vector<ItemHotSpot>& records) -> const AreaHotSpot* {
        if (records.empty()) return nullptr;
        // Comparing the two ends tells the direction: a reversed axis records the items from last
        // to first.
        const bool ascending = records.front().item <= records.back().item;
        const auto at = std::lower_bound(records.begin(), records.end(), item,
                                         [ascending](const ItemHotSpot& r, int i) { return ascending ? r.item < i : r.item > i; });
        // lower_bound() gives the first record not before the item, which is a neighbour if the
        // item was thinned out or is a gap, so the number is compared too.
        return at != records.end() && at->item == item ? &at->spot : nullptr;
    };
    AreaHotSpot record;
    if (dataSet >= 0) {
        if (dataSet >= static_cast<int>(hotSpots_.size())) return {};
        if (const AreaHotSpot* found = find(hotSpots_[static_cast<size_t>(dataSet)])) record = *found;
    } else {
        for (const auto& records : hotSpots_)
            if (const AreaHotSpot* found = find(records)) record.merge(*found);
    }
    // The polygon is written into a member that the next call overwrites, so a caller must use the
    // outline before asking for another.
    const AreaOutline o = record.toPolygon(polygon_);
    return swapXY_ ? swapXYCoords(o.count, o.values) : o;
}

}  // namespace pv
