/*
 * Gives XY layers their common data handling, positions and colour preparation. Numbers enter
 * through setValues, which applies the chart's trim window and turns what is not finite into
 * kNoValue, so later code tests for that one marker. plotLeft_ and plotWidth_ run along the x axis
 * even on a swapped chart, which lets one set of formulas serve both directions. attachToChart has
 * to come first, because the chart and surface it stores are used by the data, axis and colour
 * steps. setPlotRegion must come before positions are asked for, since these are counted from the
 * plot's edges.
 */
#include "chartlib/layers/LayerImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/VectorClones.h"
#include "chartlib/layers/BlockReach.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace pv {

namespace {

// Infinite values have no place on an axis either: missing, like NaN. (A
// select rather than a store under a test: it vectorises, on wider vectors
// where the processor has them.)
PV_VECTOR_CLONES
void missingUnlessFinite(double* values, int count)
{
    for (int k = 0; k < count; ++k) values[k] = std::isfinite(values[k]) ? values[k] : kNoValue;
}

// Whether copy holds what setValues makes of the n values: the same bits,
// with kNoValue for what is not finite. A chunk at a time, compared whole
// first.
bool holdsCopyOf(const std::vector<double>& copy, const double* values, int n)
{
    // An empty series is not treated as held, so setXData goes on to store its own empty copy and
    // range.
    if (n <= 0 || copy.size() != static_cast<std::size_t>(n)) return false;
    constexpr int kChunk = 4096;
    for (int b = 0; b < n; b += kChunk) {
        const int m = std::min(kChunk, n - b);
        const double* c = copy.data() + b;
        const double* v = values + b;
        // A NaN in the input makes this test fail for its chunk, as the copy has kNoValue there;
        // the loop below then accepts that place and still compares the others bit by bit.
        if (std::memcmp(c, v, static_cast<std::size_t>(m) * sizeof(double)) == 0) continue;
        for (int k = 0; k < m; ++k) {
            const bool same = std::memcmp(c + k, v + k, sizeof(double)) == 0;
            if (!same && !(c[k] == kNoValue && !std::isfinite(v[k]))) return false;
        }
    }
    return true;
}

}  // namespace

LayerImpl::LayerImpl()
{
    // drawArea_ is still null at this point. attachToChart makes both boxes again once it is given
    // a surface.
    aggregateLabelStyle_ = makeLabelStyle();
    dataLabelStyle_ = makeLabelStyle();
}

LayerImpl::~LayerImpl() = default;

std::unique_ptr<TextBoxImpl2> LayerImpl::makeLabelStyle() const
{
    auto box = std::make_unique<TextBoxImpl2>(drawArea_);
    box->setFontSize(8);
    box->setFontColor(kTransparent);
    box->setAlignment(-1);
    return box;
}

// ---- attaching and plot region ----

void LayerImpl::attachToChart(int layerIndex, XYChart* chart, DrawArea* drawArea, FormatSettings* formatSettings)
{
    layerIndex_ = layerIndex;
    chart_ = chart;
    formatSettings_ = formatSettings;
    if (drawArea != drawArea_) {
        // The label boxes lay their text out on the chart's surface; users
        // reach the layer only after it is attached, so nothing is lost.
        drawArea_ = drawArea;
        aggregateLabelStyle_ = makeLabelStyle();
        dataLabelStyle_ = makeLabelStyle();
    }
}

namespace {

// Depth of an automatic 3-D layer: a fortieth of the smaller plot side,
// larger fractions while that is below 4 pixels.
int automaticDepth(int width, int height)
{
    // For a plot of 384 by 252, m is 252 and 252 / 40 gives 6, which stands. With m of 100 the
    // three steps give 2, 3 and then 5. The lower limit of 1 keeps a depth on very small plots.
    const int m = std::min(width, height);
    int d = std::max(1, m / 40);
    if (d < 4) d = std::max(1, m / 30);
    if (d < 4) d = std::max(1, m / 20);
    return d;
}

// Depths and gaps far beyond any chart's size (16384 pixels) are held here,
// so that the 3-D drawing's products and the plot area's sums of them over
// the layers stay inside int. -1 (automatic) passes unchanged.
constexpr int kMaxDepth = 1 << 16;
int depthInRange(int d) { return std::clamp(d, -kMaxDepth, kMaxDepth); }

}  // namespace

void LayerImpl::setPlotRegion(int x, int y, int width, int height, bool swapXY)
{
    swapXY_ = swapXY;
    if (swapXY) {
        plotLeft_ = y;
        plotTop_ = x;
        plotWidth_ = height;
        plotHeight_ = width;
    } else {
        plotLeft_ = x;
        plotTop_ = y;
        plotWidth_ = width;
        plotHeight_ = height;
    }
    // The x depth is settled first because an automatic y depth copies it, and the offsets come
    // last because they add the gap to a settled depth. A resolved depth is no longer -1, so a
    // later change of region leaves it as it is.
    if (depthX_ == -1) depthX_ = depthInRange(automaticDepth(plotWidth_, plotHeight_));
    if (depthY_ == -1) depthY_ = depthX_;
    // An automatic depth keeps its gap: the offset is the resolved depth plus it.
    if (offsetX_ == kAutoOffset) offsetX_ = depthX_ + gapX_;
    // An automatic depth of 6 with a gap of 10 gives an offset of 16.
    if (offsetY_ == kAutoOffset) offsetY_ = depthY_ + gapY_;
}

void LayerImpl::set3DOffsets(int depthX, int depthY, int gapX, int gapY)
{
    if (swapXY_) {
        std::swap(depthX, depthY);
        std::swap(gapX, gapY);
    }
    depthX_ = depthInRange(depthX);
    depthY_ = depthInRange(depthY);
    gapX_ = depthInRange(gapX);
    gapY_ = depthInRange(gapY);
    // With a fixed depth the offset is final here; with an automatic one it waits for
    // setPlotRegion, which knows the plot size. The wait needs its own marker because a depth plus
    // a gap can itself come to -1, as 4 and -5 do. The limits on both keep a real sum far away
    // from that marker.
    offsetX_ = depthX_ == -1 ? kAutoOffset : depthX_ + gapX_;
    offsetY_ = depthY_ == -1 ? kAutoOffset : depthY_ + gapY_;
}

// ---- settings ----

void LayerImpl::setBorderColor(uint32_t colorvalue, int raisedEffect)
{
    borderColor_ = colorvalue;
    raisedEffect_ = raisedEffect;
}

void LayerImpl::setLegendOrder(int dataSetOrder, int layerOrder)
{
    legendMode_ = dataSetOrder;
    layerOrder_ = layerOrder;
}

void LayerImpl::moveFront(Layer* layer) { layerchart::moveFront(chart_, this, layer); }
void LayerImpl::moveBack(Layer* layer) { layerchart::moveBack(chart_, this, layer); }

void LayerImpl::setUseYAxis2(bool b)
{
    setUseYAxis(b ? layerchart::yAxis2(chart_) : layerchart::yAxis(chart_));
}

void LayerImpl::alignLayer(Layer* layer, int dataSet)
{
    alignedLayer_ = layer;
    alignedDataSet_ = dataSet;
}

// ---- data arrival ----

DataSet* LayerImpl::addDataSet(const double* data, int count, uint32_t colorvalue, const char* name)
{
    // A layer without groups first gets one with an empty name, so that no data set is added while
    // there is no group.
    if (dataGroups_.empty()) addDataGroup("");
    dataSets_.push_back(std::make_unique<DataSetImpl>(this));
    // This pointer, which is also the one returned, stays good as dataSets_ grows: the vector
    // moves the owning pointers and not the data sets. The layer keeps the ownership.
    DataSetImpl* ds = dataSets_.back().get();
    ds->setData(data, count);
    ds->setDataColor(colorvalue, kAutoColor, kAutoColor, kAutoColor);
    ds->setDataName(name);
    itemCount_ = std::max(itemCount_, ds->count());
    dataSetsChanged();
    return ds;
}

void LayerImpl::setValues(std::vector<double>& target, const double* values, int count, double* lowest,
                          double* highest, BlockReach* blocks) const
{
    const auto [first, n] = layerchart::trimNumbers(chart_, values, count);
    // std::less orders pointers into unrelated arrays, which the built-in comparison does not
    // promise. The test below finds input lying inside target itself, which the clear further down
    // would end before it is read.
    const std::less<const double*> before;
    if (n > 0 && !before(first, target.data()) && before(first, target.data() + target.size())) {
        // The target's own values, set again: copied out first.
        const std::vector<double> own(first, first + n);
        setValues(target, own.data(), n, lowest, highest, blocks);
        return;
    }
    target.clear();
    reserveLarge(target, static_cast<std::size_t>(n));
    if (blocks) {
        blocks->highs.clear();
        blocks->lows.clear();
    }
    // An empty series reports these starting values as its lowest and highest.
    double low = foldNeutral(ValueFold::Min), high = foldNeutral(ValueFold::Max);
    // A chunk at a time, so that a long series is read from memory once:
    // copied, checked and folded while the chunk is in the cache. The fold
    // of a series is that of its blocks in order, as of its chunks.
    constexpr int kChunk = 4096;
    // Block borders have to fall on chunk borders. Otherwise a block cut by a chunk's end would
    // add two entries to highs and lows, and the entries after it would no longer match their
    // blocks.
    static_assert(kChunk % BlockReach::kItems == 0);
    // With blocks wanted, each step folds one block and adds one entry, the last possibly for a
    // shorter block. Without them a whole chunk is folded at once.
    const int fold = blocks ? BlockReach::kItems : kChunk;
    for (int b = 0; b < n; b += kChunk) {
        const int m = std::min(kChunk, n - b);
        target.insert(target.end(), first + b, first + b + m);
        // Taken after the insert, since a vector that grows may move its values.
        double* chunk = target.data() + b;
        missingUnlessFinite(chunk, m);
        if (!lowest && !highest && !blocks) continue;
        for (int at = 0; at < m; at += fold) {
            double blockLow, blockHigh;
            foldMinMax(chunk + at, static_cast<std::size_t>(std::min(fold, m - at)), blockLow, blockHigh);
            if (blocks) blocks->highs.push_back(blockHigh), blocks->lows.push_back(blockLow);
            low = foldValue(ValueFold::Min, low, blockLow);
            high = foldValue(ValueFold::Max, high, blockHigh);
        }
    }
    if (lowest) *lowest = low;
    if (highest) *highest = high;
}

void LayerImpl::addExtraField2(const double* numbers, int count)
{
    ExtraField field;
    setValues(field.values, numbers, count);
    extraFields_.push_back(std::move(field));
}

void LayerImpl::addExtraField(const char* const* texts, int count)
{
    ExtraField field;
    field.isText = true;
    const auto [first, n] = layerchart::trimTexts(chart_, texts, count);
    field.texts.reserve(static_cast<std::size_t>(n));
    // The texts are copied, so the caller's array is not needed afterwards, and a null entry
    // becomes an empty text.
    for (int i = 0; i < n; ++i) field.texts.emplace_back(first[i] ? first[i] : "");
    extraFields_.push_back(std::move(field));
}

// A range and explicit x data exclude each other: this drops the explicit values, and setXData in
// turn clears the range.
void LayerImpl::setXData2(double minValue, double maxValue)
{
    xMin_ = minValue;
    xMax_ = maxValue;
    xData_.clear();
    xDataRangeKnown_ = false;
}

void LayerImpl::setXData(const double* data, int count)
{
    xMin_ = kNoValue;
    xMax_ = kNoValue;
    xDataRangeKnown_ = true;
    // Reading a copy that another layer holds costs a fraction of writing
    // a new one (and its memory).
    const auto [first, n] = layerchart::trimNumbers(chart_, data, count);
    for (Layer* layer : layerchart::layers(chart_)) {
        const auto* other = dynamic_cast<const LayerImpl*>(layer);
        // Only a copy whose range is still known will do, because the range is taken over together
        // with the values. A kind that has rewritten its x data is passed over this way.
        if (!other || other == this || !other->xDataRangeKnown_ || !holdsCopyOf(other->xData_, first, n)) continue;
        xData_.share(other->xData_);
        std::copy(other->xDataRange_, other->xDataRange_ + 2, xDataRange_);
        return;
    }
    std::vector<double> values;
    // setValues applies the trim window itself, so it gets the caller's data and count; first and
    // n have already been through it.
    setValues(values, data, count, &xDataRange_[0], &xDataRange_[1]);
    xData_ = std::move(values);
}

double LayerImpl::getXValue(int item) const
{
    if (!xData_.empty())
        return item >= 0 && item < static_cast<int>(xData_.size()) ? xData_[static_cast<std::size_t>(item)] : kNoValue;
    if (xMin_ != kNoValue && xMax_ != kNoValue) {
        // A single item has no spacing to spread over: it sits at the lower end.
        if (itemCount_ <= 1) return xMin_;
        // Items are spread evenly with both ends included. A range of 0 to 100 over 5 items puts
        // item 2 at 0 + 100 * 2 / 4 = 50. The return above for a single item also keeps the
        // divisor from being 0.
        return xMin_ + (xMax_ - xMin_) * item / (itemCount_ - 1);
    }
    return item;
}

double LayerImpl::getValue(int dataSet, int item)
{
    const DataSetImpl* ds = dataSetAt(dataSet);
    return ds ? ds->getValue(item) : kNoValue;
}

// ---- axes and coordinates ----

Axis* LayerImpl::resolveYAxis(Axis* axis) const
{
    if (axis) return axis;
    if (yAxis_) return yAxis_;
    return layerchart::yAxis(chart_);
}

Axis* LayerImpl::getMainYAxis() const
{
    if (dataSets_.empty()) return layerchart::yAxis(chart_);
    // Stacked data sets go by the first one's axis. For the other methods a single data set on the
    // chart's primary axis is enough to choose that axis, and the first data set decides only when
    // none uses it.
    if (dataCombineMethod_ == kStack) return resolveYAxis(dataSets_.front()->yAxis());
    Axis* primary = layerchart::yAxis(chart_);
    for (const auto& ds : dataSets_)
        if (resolveYAxis(ds->yAxis()) == primary) return primary;
    return resolveYAxis(dataSets_.front()->yAxis());
}

int LayerImpl::getYCoor(double value, bool axis)
{
    return getYCoor2(value, axis ? layerchart::yAxis(chart_) : layerchart::yAxis2(chart_));
}

LayerImpl::AxisMapping LayerImpl::xMapping()
{
    double a = 0;
    if (alignedLayer_) {
        // The aligned layer is asked once and the answer kept, as kNoValue marks an offset not yet
        // fetched.
        if (alignOffset_ == kNoValue) alignOffset_ = alignedLayer_->getAlignOffset(alignedDataSet_);
        a = alignOffset_;
    }
    // Upright, with the plot's left edge at 50, an axis coordinate of 20 lands on pixel 70.
    // Swapped, with the bottom edge at 300, the same coordinate lands on 280.
    Axis* axis = layerchart::xAxis(chart_);
    // Swapped, x counts from the bottom of the plot upward.
    return swapXY_ ? AxisMapping{axis, a + (plotLeft_ + plotWidth_), -1, this}
                   : AxisMapping{axis, a + plotLeft_, 1, this};
}

// The directions are the reverse of xMapping's: upright, y counts up from the bottom edge;
// swapped, it counts rightward from plotTop_, which then holds the region's left side. The axis as
// passed is kept beside the resolved one, because getExactYCoor is to receive the caller's own
// argument.
LayerImpl::AxisMapping LayerImpl::yMapping(Axis* axis)
{
    Axis* resolved = resolveYAxis(axis);
    return swapXY_ ? AxisMapping{resolved, static_cast<double>(plotTop_), 1, this, axis, true}
                   : AxisMapping{resolved, static_cast<double>(plotTop_ + plotHeight_), -1, this, axis, true};
}

// A mapping on which this was not called has both flags false and asks the axis directly. That
// matters for getExactXCoor and getExactYCoor, which are built on at(): with askLayer set there,
// they would call themselves without end.
LayerImpl::AxisMapping& LayerImpl::AxisMapping::forMany()
{
    auto* impl = dynamic_cast<AxisImpl*>(axis);
    mapped = impl && impl->exactCoorMap(map);
    askLayer = !mapped && layer;
    return *this;
}

// Wider vectors where the processor has them: a dense series maps millions
// of values here.
PV_VECTOR_CLONES
void LayerImpl::AxisMapping::atMany(const double* in, double* out, int count) const
{
    if (!mapped) {
        for (int k = 0; k < count; ++k) out[k] = in[k] == kNoValue ? kNoValue : at(in[k]);
        return;
    }
    map.placeMany(in, out, count, offset, sign);
}

double LayerImpl::getExactXCoor(double value) { return xMapping().at(value); }

double LayerImpl::getExactYCoor(double value, Axis* axis) { return yMapping(axis).at(value); }

double LayerImpl::getBaseLineCoor(Axis* axis)
{
    const double b = getExactYCoor(baseLine_, axis);
    // A base line outside the axis range is held at the nearer edge of the plot, and growsDownward
    // tests for exactly these two edges.
    return std::clamp(b, static_cast<double>(plotTop_), static_cast<double>(plotTop_ + plotHeight_));
}

bool LayerImpl::growsDownward(Axis* axis)
{
    axis = resolveYAxis(axis);
    const double b = getBaseLineCoor(axis);
    if (b <= plotTop_) return true;
    if (b >= plotTop_ + plotHeight_) return false;
    // Downward means towards larger pixel coordinates, and r is the answer for values above the
    // base line. On an upright, normal axis r is false: with a base line of 0, one value of 5
    // returns false at once, while a lone -3 leads to true. Values that are all missing or equal
    // to the base line give r.
    const bool r = ((axis && axis->isReversedRange()) != swapXY_);
    bool differs = false;
    for (const auto& ds : dataSets_) {
        if (resolveYAxis(ds->yAxis()) != axis) continue;
        for (double v : ds->values()) {
            if (v == kNoValue) continue;
            if (v > baseLine_) return r;
            if (v != baseLine_) differs = true;
        }
    }
    return differs ? !r : r;
}

uint32_t LayerImpl::xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor)
{
    return layerchart::addZoneSplit(chart_, this, layerchart::xAxis(chart_), threshold, belowColor, aboveColor);
}

uint32_t LayerImpl::yZoneColor2(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* yAxis)
{
    return layerchart::addZoneSplit(chart_, this, resolveYAxis(yAxis), threshold, belowColor, aboveColor);
}

uint32_t LayerImpl::yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, bool yAxis)
{
    return yZoneColor2(threshold, belowColor, aboveColor,
                       yAxis ? layerchart::yAxis(chart_) : layerchart::yAxis2(chart_));
}

// ---- groups and sums ----

int LayerImpl::firstDataSetOfGroup(int g) const
{
    if (g == -1) return 0;
    for (int i = 0; i < dataSetCount(); ++i)
        if (dataSets_[static_cast<std::size_t>(i)]->group() == g) return i;
    return dataSetCount();
}

int LayerImpl::endOfGroup(int g) const
{
    if (g == -1) return dataSetCount();
    for (int i = dataSetCount() - 1; i >= 0; --i)
        if (dataSets_[static_cast<std::size_t>(i)]->group() == g) return i + 1;
    return dataSetCount();
}

const ItemHolders& LayerImpl::itemHolders() const
{
    // Built on the first request after dataSetsChanged, so adding many data sets in a row costs
    // one build. The cached members are mutable because const methods come through here.
    if (!holdersKnown_) {
        holders_.build(dataSets_, itemCount_);
        holdersKnown_ = true;
    }
    return holders_;
}

double LayerImpl::sumValues(int from, int to, int item) const
{
    double sum = 0;
    forEachHolder(from, to, item, [&](int i) {
        const double v = dataSets_[static_cast<std::size_t>(i)]->getValue(item);
        // Percentages are shares of a total of sizes, so -30 and 70 add up to 100 there and to 40
        // otherwise. Missing values add nothing, and an item with no values at all sums to 0
        // rather than kNoValue.
        if (v != kNoValue) sum += dataCombineMethod_ == kPercentage ? std::fabs(v) : v;
    });
    return sum;
}

// Tells how many values are 0 when there are no others, and gives -1 as soon as one differs.
// Values 0, missing, 0 give 2; values 0, 5, 0 give -1; no values give 0.
int LayerImpl::countZeroValues(int from, int to, int item) const
{
    int zeros = 0;
    forEachHolder(from, to, item, [&](int i) {
        const double v = dataSets_[static_cast<std::size_t>(i)]->getValue(item);
        // The callback cannot stop the walk, so once the result is -1 the remaining data sets are
        // passed over here.
        if (v == kNoValue || zeros < 0) return;
        zeros = v != 0 ? -1 : zeros + 1;
    });
    return zeros;
}

// ---- colours ----

void LayerImpl::setMainColor(uint32_t color) const
{
    if (drawArea_) drawArea_->setColorTable(&color, 1, static_cast<int>(kSameAsMainColor & 0xFFFF));
}

void LayerImpl::prepareDataSets()
{
    for (const auto& ds : dataSets_) {
        // The order matters: the data colour is settled before it becomes the main colour and
        // before its shadow is derived, and the edge colour before the edge's shadow. Automatic
        // colours are replaced in place, while colours set by the user stay.
        if (ds->dataColor == kAutoColor) ds->dataColor = layerchart::nextDataColor(chart_);
        setMainColor(ds->dataColor);
        if (ds->edgeColor == kAutoColor) ds->edgeColor = borderColor_;
        if (drawArea_) {
            if (ds->shadowColor == kAutoColor) ds->shadowColor = drawArea_->halfColor(ds->dataColor);
            if (ds->shadowEdgeColor == kAutoColor) ds->shadowEdgeColor = drawArea_->halfColor(ds->edgeColor);
        }
        ds->resolveLineWidth(lineWidth_);
        ds->symbol().prepareImage(drawArea_);
    }
    // Entries are added after the loop, when the colours, line widths and symbol images of the
    // data sets are ready.
    if (legendMode_ != kNoLegend && chartLegend()) addLegendEntries();
}

void LayerImpl::resolveColors()
{
    for (const auto& ds : dataSets_) {
        // The surface has one entry for the main colour, and prepareDataSets leaves the last data
        // set's colour in it. Each data set therefore puts its own back before its symbol colours
        // are resolved and its icon is painted.
        setMainColor(ds->dataColor);
        ds->symbol().resolveColors(drawArea_, ds->dataColor, ds->edgeColor);
        if (LayerIcon* icon = ds->legendIcon()) icon->render();
    }
}

LegendBox* LayerImpl::chartLegend() const { return layerchart::legend(chart_); }

}  // namespace pv
