// Drawing of the bar layer: where the bars of each x position stand, how the
// data sets of a sub-bar become its segments, and the labels.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "chartlib/chart/Axis.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/BarLayerImpl.h"
#include "chartlib/layers/DenseSlot.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

// Pixel widths are kept far below the integer range whatever the settings.
constexpr double kMaxPixels = 1 << 24;

// trunc(v), at least 1 (NaN and infinities included).
int truncAtLeastOne(double v)
{
    // NaN fails every comparison, so the negated test sends it to 1 with the small and negative
    // values. Positive infinity passes and is cut to kMaxPixels, so the cast stays within int.
    if (!(v >= 1)) return 1;
    return static_cast<int>(std::min(std::trunc(v), kMaxPixels));
}

}  // namespace

Axis* BarLayerImpl::axisOf(int dataSet) const
{
    const DataSetImpl* ds = dataSetAt(dataSet);
    return resolveYAxis(ds ? ds->yAxis() : nullptr);
}

BarLayerImpl::Layout BarLayerImpl::computeLayout()
{
    Layout l;
    const int n = std::max(itemCount_, 1);
    // A gap of kNoValue means setBarWidth fixed the width. Otherwise a span of 400 pixels with 4
    // items and gap 0.25 gives 0.75 * 400 / 4 = 75.
    if (barGap_ != kNoValue) {
        const double span = xSpan();
        l.barWidth = truncAtLeastOne((1 - barGap_) * span / n);
        // With kTouchBar, 4 items on 400 pixels get width 100, equal to 400 / 4, and join. A gap
        // of -0.5 gives 150, which overlaps without joining; 800 items give width 1 against 400 /
        // 800 = 0 and don't join either.
        l.joined = barGap_ < 0 && l.barWidth == static_cast<int>(std::min(span, kMaxPixels)) / n;
    } else {
        l.barWidth = std::clamp(barWidth_, 1, static_cast<int>(kMaxPixels));
    }
    l.subBars = dataCombineMethod_ == kSide ? dataSetCount() : dataGroupCount();
    layoutSubBars(l, l.barWidth);
    return l;
}

void BarLayerImpl::layoutSubBars(Layout& l, int width) const
{
    const int d = std::max(l.subBars, 1);
    l.subBarWidth = std::clamp(subBarWidth_, 1, static_cast<int>(kMaxPixels));
    l.subJoined = false;
    if (subBarGap_ != kNoValue) {
        // For width 75, 3 sub-bars and gap 0.2 the share is 2 * 0.2 + 3 = 3.4, so a sub-bar is 22
        // wide and the step below becomes (75 - 66) / 2, truncated to 4.
        const double share = (d - 1) * subBarGap_ + d;
        // Sub-bars overlapping by d / (d - 1) or more would divide by zero or
        // less: they then lie on one another.
        l.subBarWidth = share > 0 ? truncAtLeastOne(width / share) : width;
        l.subJoined = subBarGap_ < 0 && l.subBarWidth == width / d;
    }
    l.subBarStep = 0;
    // The step is the space between sub-bars, negative where they overlap. A gap of exactly 0
    // keeps step 0, so pixels lost to rounding stay at the sides of the slot.
    if (l.subBars >= 2 && subBarGap_ != 0)
        l.subBarStep = static_cast<int>((width - int64_t{l.subBars} * l.subBarWidth) / (l.subBars - 1));
}

void BarLayerImpl::drawBars()
{
    const int n = itemCount_;
    // Bars and records are dropped together, because a record carries a pointer to its bar.
    bars_.clear();
    itemRecords_.clear();
    recordsSorted_ = true;
    // Filled before the early return, so after an empty drawing itemRecord still knows which items
    // exist and reports them as not drawn.
    recordedCounts_.resize(static_cast<size_t>(dataSetCount()));
    for (int i = 0; i < dataSetCount(); ++i) recordedCounts_[static_cast<size_t>(i)] = dataSetAt(i)->count();
    if (n < 1 || drawArea_ == nullptr) return;
    paint_.drawArea = drawArea_;
    paint_.raisedEffect = raisedEffect_;
    // The bars take the depth in screen directions.
    paint_.depthX = swapXY_ ? depthY_ : depthX_;
    paint_.depthY = swapXY_ ? depthX_ : depthY_;

    Layout l = computeLayout();
    const int W = l.barWidth, d = l.subBars;
    Axis* xAxis = layerchart::xAxis(chart_);
    const bool reversed = xAxis && xAxis->isReversedRange();
    const int plotEnd = plotLeft_ + plotWidth_;
    // Item i (in drawing order) on pixel c.
    auto drawItem = [&](int i, int c) {
        const int r = reversed ? n - 1 - i : i;
        int t = c - W / 2;
        int f = t + W - 1;
        if (l.joined) {
            // Joined bars reach the midpoints between neighbouring positions,
            // and the plot's edge when it is near.
            if (swapXY_) std::swap(t, f);
            // p is the neighbour on the t side and q, its mirror about r, the one on the f side. A
            // neighbour without an x value leaves that side at half a bar's width.
            const int p = reversed ? r + 1 : r - 1;
            if (p < 0 || p >= n) {
                const int e = swapXY_ ? plotEnd : plotLeft_;
                if ((swapXY_ ? e - t : t - e) < W / 5) t = e;
            } else if (const double xp = getXValue(p); xp != kNoValue) {
                // Positions 100 and 200 meet at pixel 150, which ends one bar and starts the next.
                t = (getXCoor(xp) + c) / 2;
            }
            const int q = 2 * r - p;
            if (q < 0 || q >= n) {
                const int e = swapXY_ ? plotLeft_ : plotEnd;
                if ((swapXY_ ? f - e : e - f) < W / 5) f = e;
            } else if (const double xq = getXValue(q); xq != kNoValue) {
                f = (getXCoor(xq) + c) / 2;
            }
            if (f < t) std::swap(t, f);
        }
        const int V = f - t + 1;
        // Joined slots vary by a pixel from midpoint to midpoint; their
        // sub-bars fill the slot up to the border pixel it shares with the
        // next one, so touching bars leave no hairline between them.
        if (l.joined) layoutSubBars(l, std::max(V - 1, 1));
        const int S = l.subBarWidth, G = l.subBarStep;
        int left = t;
        if (d >= 1 && !l.subJoined) left = t + static_cast<int>((V - int64_t{d - 1} * G - int64_t{d} * S) / 2);
        // Sub-bars painted later cover earlier ones. Upright bars go in index order, except that
        // overlapping ones with firstOnTop_ run backwards so that sub-bar 0 is painted last;
        // swapXY_ turns either order around.
        const bool inIndexOrder = swapXY_ == (firstOnTop_ && subBarGap_ < 0 && !l.subJoined);
        for (int j = 0; j < d; ++j) {
            const int k = inIndexOrder ? j : d - 1 - j;
            const int first = dataCombineMethod_ == kSide ? k : firstDataSetOfGroup(k);
            const int end = dataCombineMethod_ == kSide ? k + 1 : endOfGroup(k);
            if (first >= dataSetCount()) continue;
            int offset, width;
            if (l.subJoined) {
                // Offsets come from the whole slot, so rounding never adds up. V = 100 with d = 3
                // gives offsets 0, 33 and 66, each 34 wide: a sub-bar shares its last pixel with
                // the next, and the last one ends at the slot's end.
                offset = k * V / d;
                width = k == d - 1 ? V - offset : (k + 1) * V / d - offset + 1;
            } else {
                offset = k * (G + S);
                width = S;
            }
            switch (dataCombineMethod_) {
            case kStack:
            // Side by side, the range holds a single data set, which is drawn as a stack of one.
            case kSide: drawStackedGroup(first, end, r, left + offset, width); break;
            case kPercentage: drawPercentageGroup(first, end, r, left + offset, width); break;
            default: drawOverlaidGroup(first, end, r, left + offset, width); break;
            }
        }
    };
    const std::function<void(int, int)> drawPositioned = [&](int i, int c) {
        if (getXValue(reversed ? n - 1 - i : i) != kNoValue) drawItem(i, c);
    };
    if (!l.joined) {
        DenseSlot slot;
        slotItems(slot, reversed, drawPositioned);
        slot.finish(drawPositioned);
        return;
    }
    // Joined bars differ in their slots item by item: they draw every one.
    const AxisMapping xMap = xMapping().forMany();
    for (int i = 0; i < n; ++i) {
        const double x = getXValue(reversed ? n - 1 - i : i);
        if (x != kNoValue) drawItem(i, pixelOf(xMap.at(x)));
    }
}

// Positive and negative values pile up separately from the base: 3, -2 and 4 end at 3, -2 and 7. A
// segment keeps its own value for the label but the coordinate of the running sum.
void BarLayerImpl::drawStackedGroup(int first, int end, int item, int left, int width)
{
    double positive = 0, negative = 0;
    std::vector<Segment> segments;
    forEachHolder(first, end, item, [&](int i) {
        const double v = getValue(i, item);
        if (v == kNoValue) return;
        double& sum = v < 0 ? negative : positive;
        sum += v;
        segments.push_back({v, getExactYCoor(sum, axisOf(i)), i});
    });
    if (segments.empty()) return;
    Bar* bar = buildBar(first, item, left, width, segments);
    if (bar == nullptr) return;
    // A stack of zeros still gets its total, while one with only negative values gets just the
    // negative label.
    if (positive > 0 || negative == 0)
        drawAggregateLabel(bar, first, item, getExactYCoor(positive, axisOf(first)), positive);
    if (negative < 0) drawAggregateLabel(bar, first, item, getExactYCoor(negative, axisOf(first)), negative);
}

void BarLayerImpl::drawPercentageGroup(int first, int end, int item, int left, int width)
{
    double total = sumValues(first, end, item);
    // A negative total marks the all-zero case and holds the count of zeros: three zeros give -3,
    // and the segments end at 33.3, 66.7 and 100 percent. With a positive total of 4, values 1 and
    // 3 end at 25 and 100.
    if (total <= 0) total = -countZeroValues(first, end, item);
    double acc = 0;
    int k = 0;
    Axis* axis = axisOf(first);
    std::vector<Segment> segments;
    forEachHolder(first, end, item, [&](int i) {
        const double v = getValue(i, item);
        if (v == kNoValue) return;
        double p = 100;
        if (total < 0) {
            p = ++k * 100 / -total;  // all zero: equal shares
        } else if (total > 0) {
            acc += std::fabs(v);
            p = acc / total * 100;
        }
        segments.push_back({v, getExactYCoor(p, axis), i});
    });
    if (segments.empty()) return;
    if (Bar* bar = buildBar(first, item, left, width, segments))
        drawAggregateLabel(bar, first, item, getExactYCoor(100, axis), acc);
}

void BarLayerImpl::drawOverlaidGroup(int first, int end, int item, int left, int width)
{
    double maxValue = 0, minValue = 0;
    int maxSet = -1, minSet = -1;
    std::vector<Segment> segments;
    forEachHolder(first, end, item, [&](int i) {
        const double v = getValue(i, item);
        if (v == kNoValue) return;
        // Zero counts as a maximum, and among equal maxima the later data set wins. When all
        // values are negative maxSet stays -1 and no upper label is drawn.
        if (v >= maxValue) {
            maxValue = v;
            maxSet = i;
        } else if (v < minValue) {
            minValue = v;
            minSet = i;
        }
        segments.push_back({v, getExactYCoor(v, axisOf(i)), i});
    });
    if (segments.empty()) return;
    // Shortest first: each longer value adds only the part beyond the others.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const Segment& a, const Segment& b) { return std::fabs(a.value) < std::fabs(b.value); });
    Bar* bar = buildBar(first, item, left, width, segments);
    if (bar == nullptr) return;
    if (maxSet >= 0) drawAggregateLabel(bar, first, item, getExactYCoor(maxValue, axisOf(maxSet)), maxValue);
    if (minSet >= 0) drawAggregateLabel(bar, first, item, getExactYCoor(minValue, axisOf(minSet)), minValue);
}

void BarLayerImpl::drawAggregateLabel(Bar* bar, int first, int item, double coordinate, double value)
{
    const int g = dataSetAt(first)->group();
    setMainColor(dataSetAt(first)->dataColor);
    // Side by side with one group, every data set is its own stack.
    const int boxSet = dataCombineMethod_ == kSide && dataGroupCount() == 1 ? -2 - first : -2 - g;
    // Aggregate labels use numbers from -2 down, clear of the data set indices: group 0 is -2 and
    // group 1 is -3.
    TextBoxImpl2* box = getDataLabelBox(boxSet, item);
    if (box == nullptr) return;
    const BarLabelAnchor a = bar->aggregatePosition(coordinate);
    drawDataLabel(-2 - g, item, value, box, a.x, a.y, a.alignment, -1, -1);
}

Bar* BarLayerImpl::buildBar(int first, int item, int left, int width, const std::vector<Segment>& segments)
{
    Bar* bar = newBar(left, left + width - 1, first, item);
    if (bar == nullptr) return nullptr;
    for (const Segment& s : segments) {
        DataSetImpl* ds = dataSetAt(s.dataSet);
        setMainColor(ds->dataColor);
        const BarItemRecord record = bar->addSegment(s.coordinate, ds->dataColor, ds->edgeColor);
        if (item < recordedCounts_[static_cast<size_t>(s.dataSet)]) {
            const long long key = recordKey(s.dataSet, item);
            // Bars are built position by position, so two data sets append (0, 0), (1, 0), (0, 1);
            // the third key is below the second and marks the list for sorting.
            if (!itemRecords_.empty() && itemRecords_.back().key >= key) recordsSorted_ = false;
            itemRecords_.push_back({key, record});
        }
    }
    setMainColor(dataSetAt(first)->dataColor);
    const bool touch = barGap_ == kTouchBar || (dataCombineMethod_ == kSide && subBarGap_ == kTouchBar);
    bar->draw(touch);

    // low and high bound what the segments cover so far, so each starts where the last on its side
    // ended. With the base at 300, ends at 250, 200 and 330 start from 300, 250 and 300.
    double low = getBaseLineCoor(getMainYAxis()), high = low;
    for (const Segment& s : segments) {
        DataSetImpl* ds = dataSetAt(s.dataSet);
        setMainColor(ds->dataColor);
        const double start = low >= s.coordinate ? low : high;
        low = std::min(low, s.coordinate);
        high = std::max(high, s.coordinate);
        TextBoxImpl2* box = findLabelBox(s.dataSet, item);
        if (box->getFontColor() == kTransparent) continue;
        const double length = std::fabs(std::trunc(s.coordinate) - std::trunc(start));
        if (length < minLabelSize_) continue;
        // A negative minimum never rejects a segment; instead its length along the bar goes to
        // drawDataLabel as the limit. -1 stands for no limit.
        const int limit = minLabelSize_ >= 0 ? -1 : static_cast<int>(std::min(length, kMaxPixels));
        const BarLabelAnchor a = bar->labelPosition(box->getAlignment(), start, s.coordinate);
        drawDataLabel(s.dataSet, item, s.value, box, a.x, a.y, a.alignment, swapXY_ ? -1 : limit,
                      swapXY_ ? limit : -1);
    }
    return bar;
}

Bar* BarLayerImpl::newBar(int left, int right, int dataSet, int item)
{
    const int x0 = plotLeft_, x1 = plotLeft_ + plotWidth_;
    // left and right may come in either order, so both must lie beyond the same edge before the
    // bar is skipped. Callers must expect null.
    if ((left < x0 && right < x0) || (left > x1 && right > x1)) return nullptr;
    left = std::clamp(left, x0, x1);
    right = std::clamp(right, x0, x1);
    const auto [count, shape] = lookupBarShape(dataSet, item);
    Axis* axis;
    // The axis fixes the base line and the direction of growth, so all segments of one bar share
    // them even if their data sets have different axes.
    if (dataCombineMethod_ == kSide)
        axis = axisOf(dataSet);
    else if (dataCombineMethod_ == kStack && dataGroupCount() > 1)
        axis = axisOf(firstDataSetOfGroup(dataSetAt(dataSet)->group()));
    else
        axis = getMainYAxis();
    const double base = getBaseLineCoor(axis);
    const bool down = growsDownward(axis);
    if (swapXY_)
        bars_.push_back(std::make_unique<HBar>(&paint_, count, shape, left, right, base, down));
    else
        bars_.push_back(std::make_unique<VBar>(&paint_, count, shape, left, right, base, down));
    // The bar lives on the heap, so the pointer survives growth of bars_ and ends with the next
    // drawBars.
    return bars_.back().get();
}

}  // namespace pv
