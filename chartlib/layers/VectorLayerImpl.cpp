// The vector layer: arrows per item, their labels, hot spots, ranges and
// legend keys.

#include "chartlib/layers/VectorLayerImpl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "chartlib/chart/Alignment.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerIcon.h"
#include "chartlib/layers/LayerLegend.h"
#include "chartlib/layers/VectorShape.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/utility/ItemLoops.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace pv {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// Clamps before the cast, so a far-off position ends at the integer range instead of being
// undefined.
int roundVectorPixel(double v) { return static_cast<int>(std::clamp(std::floor(v + 0.5), -2147483647.0, 2147483647.0)); }

// The legend key of a data set: an arrow in its colours.
class VectorLayerIcon : public LayerIcon {
public:
    // The layer is held as a plain pointer, so it must outlive the icon.
    VectorLayerIcon(const VectorLayerImpl* layer, DataSetImpl* dataSet) : LayerIcon(dataSet), layer_(layer) {}
    void draw(DrawArea* surface, int x, int y) override
    {
        LegendBox* legend = layer_->chartLegend();
        if (!legend || !surface) return;
        // makeIcon hands over a new shape. It is needed for this one call of drawKey and freed
        // when draw returns.
        std::unique_ptr<VectorShape> icon(layer_->arrowStyle().makeIcon(
            dataSet_->lineWidth(), dataSet_->dataColor, dataSet_->edgeColor, dataSet_->shadowColor,
            dataSet_->shadowEdgeColor));
        legend->drawKey(surface, x, y, dataSet_->dataColor, 0, icon.get(), nullptr, kTransparent);
    }

private:
    const VectorLayerImpl* layer_;
};

}  // namespace

// ---- settings ----

void VectorLayerImpl::setVector(const double* lengths, int lengthCount, const double* directions,
                                int directionCount, int lengthScale)
{
    // Both arrays are emptied first, so a null pointer or a count of 0 removes the earlier values.
    // With kEndPoints an empty array has a meaning of its own: direction and length then read the
    // next data point.
    lengths_.clear();
    directions_.clear();
    // NaN is a missing value, as everywhere in the layers. The array maths'
    // copy streams past the caches into room left unset: ten million values
    // are read and written once.
    const auto copy = [](ItemVector& to, const double* from, int count) {
        if (!from || count <= 0) return;
        to.resize(static_cast<std::size_t>(count));
        loops::copyReplacingNaN(to.data(), from, to.size());
    };
    copy(lengths_, lengths, lengthCount);
    copy(directions_, directions, directionCount);
    lengthScale_ = lengthScale;
}

void VectorLayerImpl::setArrowHead2(const int* polygon, int count)
{
    // A null polygon is passed on with count 0, whatever count the caller gave.
    arrowStyle_.setHeadPolygon(polygon ? count : 0, polygon);
}

void VectorLayerImpl::setArrowStem(const int* polygon, int count)
{
    arrowStyle_.setStemPolygon(polygon ? count : 0, polygon);
}

void VectorLayerImpl::setVectorMargin(double startMargin, double endMargin)
{
    startMargin_ = startMargin;
    endMargin_ = endMargin == kNoValue ? startMargin : endMargin;
}

// ---- item values ----

double VectorLayerImpl::direction(int item) const
{
    // With no end points given, each arrow leads to the next data point, and this is that point's
    // y value. It is read from the first data set for the arrows of every data set.
    if (lengthScale_ == kEndPoints && directions_.empty()) {
        const DataSetImpl* first = dataSetAt(0);
        return first ? first->getValue(item + 1) : kNoValue;
    }
    return item >= 0 && item < static_cast<int>(directions_.size()) ? directions_[static_cast<std::size_t>(item)]
                                                                     : kNoValue;
}

double VectorLayerImpl::length(int item) const
{
    // The x counterpart of direction's fallback. The last item has no successor, so it gets no
    // arrow.
    if (lengthScale_ == kEndPoints && lengths_.empty()) return item + 1 < itemCount_ ? getXValue(item + 1) : kNoValue;
    return item >= 0 && item < static_cast<int>(lengths_.size()) ? lengths_[static_cast<std::size_t>(item)]
                                                                 : kNoValue;
}

VectorLayerImpl::Mappings VectorLayerImpl::mappingsFor(const DataSetImpl* dataSet)
{
    // Building the mappings once per data set lets the drawing loops reuse them for each item. The
    // two-step computeArrow builds them anew for a single query.
    return {xMapping().forMany(), yMapping(dataSet ? dataSet->yAxis() : nullptr).forMany()};
}

bool VectorLayerImpl::computeArrow(int dataSet, int item, Arrow& arrow)
{
    const DataSetImpl* ds = dataSetAt(dataSet);
    return ds && computeArrow(dataSet, item, arrow, mappingsFor(ds));
}

bool VectorLayerImpl::computeArrow(int dataSet, int item, Arrow& arrow, const Mappings& mappings)
{
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!ds) return false;
    const double y = ds->getValue(item), x = getXValue(item);
    double dir = direction(item), len = length(item);
    // An arrow needs all four values. A false result means there is nothing to draw, label or
    // outline for the item.
    if (y == kNoValue || x == kNoValue || dir == kNoValue || len == kNoValue) return false;
    const auto xCoor = [&](double v) { return pixelOf(mappings.x.at(v)); };
    const auto yCoor = [&](double v) { return pixelOf(mappings.y.at(v)); };
    int py = yCoor(y), px = xCoor(x);
    double pixels;
    switch (lengthScale_) {
    case kEndPoints: {
        // In double: far-off end points reach the integer range's ends.
        const double dx = double(xCoor(len)) - px, dy = double(py) - yCoor(dir);
        pixels = std::sqrt(dx * dx + dy * dy);
        // Directions are measured on the screen, after any swap.
        dir = swapXY_ ? directionAngle(-dy, -dx) : directionAngle(dx, dy);
        break;
    }
    // The length is mapped from the item's own position, not scaled by a fixed factor, so it also
    // holds on an axis that is not linear. The sign is dropped later, so a reversed axis does not
    // turn the arrow.
    case kXAxisScale: pixels = double(xCoor(x + len)) - px; break;
    case kYAxisScale: pixels = double(yCoor(y + len)) - py; break;
    default: pixels = len; break;
    }
    // A negative length points the other way: direction 90 with length -20 is drawn as 270 with
    // length 20. End points are exempt, since there len is an x value.
    if (lengthScale_ != kEndPoints && len < 0) dir = std::fmod(dir + 180, 360);
    // The margins shorten the arrow. When they use it up, or the result is NaN, the negated test
    // below rejects the item.
    const double drawn = std::fabs(pixels) - startMargin_ - endMargin_;
    // An infinite length or direction has no arrow.
    if (!(drawn > 0) || !std::isfinite(drawn) || !std::isfinite(dir)) return false;
    // The mappings work on unswapped axes, so the start point is swapped after them and before the
    // shift along the screen direction.
    if (swapXY_) std::swap(px, py);
    // o is how far the tail moves from the data point along the arrow. For 40 drawn pixels and no
    // margins it is 0 for alignment 2, -20 for 5 and -40 for 8.
    double o = startMargin_;
    if (arrowAlignment_ == 8) o = startMargin_ - drawn;
    else if (arrowAlignment_ == 5) o = startMargin_ - drawn / 2;
    if (o != 0) {
        px = roundVectorPixel(px + std::sin(dir * kDegree) * o);
        // Directions count clockwise from up, so x takes the sine and y the negated cosine.
        py = roundVectorPixel(py - std::cos(dir * kDegree) * o);
    }
    arrow = {px, py, dir, drawn};
    return true;
}

// ---- ranges ----

double VectorLayerImpl::reduceXValues(ValueFold f)
{
    double r = LayerImpl::reduceXValues(f);
    // In this mode the lengths are x values of arrow tips, so they widen the range to take in the
    // tips as well as the tails.
    if (lengthScale_ == kEndPoints)
        for (double v : lengths_) r = foldValue(f, r, v);
    return r;
}

double VectorLayerImpl::reduceYValues(Axis* axis, ValueFold f)
{
    // One data set stacks on nothing: its range is its values' own, which
    // it keeps once folded instead of stacking each item per question, and
    // 0 where an item after its first value has none, as stacked.
    const DataSetImpl* only = dataSetCount() == 1 && dataCombineMethod() == kStack ? dataSetAt(0) : nullptr;
    double r = foldNeutral(f);
    if (!only) {
        r = LayerImpl::reduceYValues(axis, f);
    } else if (resolveYAxis(only->yAxis()) == resolveYAxis(axis)) {
        // The fold is taken when the data set belongs to the axis asked about. For another axis r
        // stays neutral and adds nothing to the range.
        r = foldValue(f, r, only->fold(static_cast<int>(f)));
        // A zero matters when it lies outside the folded range. For 5, missing, 8 the minimum
        // drops from 5 to 0 while the maximum stays 8. A data set without values remains neutral.
        const bool zeroWidens = (f == ValueFold::Min && r > 0) || (f == ValueFold::Max && r < 0);
        if (zeroWidens && r != foldNeutral(f) && only->missesAfterFirstValue()) r = 0;
    }
    const DataSetImpl* first = dataSetAt(0);
    // Tip y values count towards the first data set's axis and no other.
    if (lengthScale_ == kEndPoints && first && resolveYAxis(first->yAxis()) == resolveYAxis(axis))
        for (double v : directions_) r = foldValue(f, r, v);
    return r;
}

// ---- drawing ----

void VectorLayerImpl::prepareDataSets()
{
    for (int i = 0; i < dataSetCount(); ++i) {
        DataSetImpl* ds = dataSetAt(i);
        // The data colour is settled first because the edge and shadow colours left on automatic
        // copy it in the loop below.
        if (ds->dataColor == kAutoColor) ds->dataColor = layerchart::nextDataColor(chart_);
        for (uint32_t* c : {&ds->edgeColor, &ds->shadowColor, &ds->shadowEdgeColor})
            if (*c == kAutoColor) *c = ds->dataColor;
    }
    LayerImpl::prepareDataSets();
}

void VectorLayerImpl::drawLayer()
{
    if (!drawArea_) return;
    for (int d = 0; d < dataSetCount(); ++d) {
        const DataSetImpl* ds = dataSetAt(d);
        setMainColor(ds->dataColor);
        VectorPainter painter(drawArea_, arrowStyle_, ds->lineWidth(), ds->dataColor, ds->edgeColor,
                              ds->shadowColor, ds->shadowEdgeColor, ds->count());
        const Mappings mappings = mappingsFor(ds);
        const auto arrowAt = [&](long item, Arrow& arrow) {
            return computeArrow(d, static_cast<int>(item), arrow, mappings);
        };
        // A true result means the data set needs no further drawing, so its item loop is skipped.
        // Otherwise the loop below still stops as soon as the painter reports saturation.
        if (painter.saturateFromSample(ds->count(), arrowAt)) continue;
        Arrow a;
        for (int i = 0; i < ds->count() && !painter.saturated(); ++i)
            if (arrowAt(i, a)) painter.draw(a.x, a.y, a.direction, a.length);
    }
    // Labels wait until the arrows of all data sets are drawn, so no arrow covers a label.
    drawLabels();
}

void VectorLayerImpl::drawLabels()
{
    for (int d = 0; d < dataSetCount(); ++d) {
        const DataSetImpl* ds = dataSetAt(d);
        // Without custom labels every item has the same label box, and
        // without one there is nothing to visit each item for.
        if (customLabels_.empty() && ds->count() > 0 && !getDataLabelBox(d, 0)) continue;
        const Mappings mappings = mappingsFor(ds);
        for (int i = 0; i < ds->count(); ++i) {
            TextBoxImpl2* box = getDataLabelBox(d, i);
            Arrow a;
            if (!box || !computeArrow(d, i, a, mappings)) continue;
            // fmod keeps the sign of its input, so a direction of -90 stays -90 and is lifted to
            // 270 here. The comparisons below rely on the range from 0 up to 360.
            double b = std::fmod(a.direction, 360);
            if (b < 0) b += 360;
            int x = a.x, y = a.y, placement;
            if (lengthScale_ != kEndPoints) {
                // The label stays at the arrow's start point. Arrows pointing into the upper half,
                // from 270 through 0 to 90, take placement 8 and the others 2.
                placement = b >= 270 || b <= 90 ? 8 : 2;
            } else {
                // The label sits at the arrow's middle, beside it.
                x = roundVectorPixel(x + std::sin(a.direction * kDegree) * a.length / 2);
                y = roundVectorPixel(y - std::cos(a.direction * kDegree) * a.length / 2);
                const int alignment = box->getAlignment();
                if (alignment == 5) {
                    placement = 5;
                } else {
                    // Opposite arrows lie along the same line, so half a turn is enough to choose
                    // the side: 210 folds to 30 and takes placement 4, as 30 does. Around 90 the
                    // steps are finer: 60 gives 7, 87 gives 8, 90 gives 2 and 100 gives 1.
                    const double v = std::fmod(b, 180);
                    placement = v <= 30 || v >= 150 ? 4 : v <= 85 ? 7 : v < 90 ? 8 : v < 95 ? 2 : 1;
                    // A box aligned to 8 or to the right asks for the other side of the arrow,
                    // which is the placement turned by half a turn.
                    if (alignment == 8 || isRightAlignment(alignment)) placement = rotateAlignment180(placement);
                }
            }
            drawDataLabel(d, i, ds->getValue(i), box, x, y, placement, -1, -1);
        }
    }
}

AreaOutline VectorLayerImpl::getItemOutline(int dataSet, int item)
{
    Arrow a;
    if (!computeArrow(dataSet, item, a)) return {};
    arrowStyle_.getOutline(outlineScratch_, a.x, a.y, a.length, a.direction);
    // Eight ints are the four corners of the outline as x and y pairs. They are kept in a member,
    // which the next query overwrites.
    return {8, outlineScratch_};
}

// ---- templates ----

std::string VectorLayerImpl::getDefaultImageMapTemplate()
{
    return "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}";
}

std::string VectorLayerImpl::getDefaultLabelTemplate()
{
    // With end points, len and dir hold the tip's x and y, so the label reads as a pair of points.
    return lengthScale_ == kEndPoints ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
}

bool VectorLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                        double value)
{
    const std::string_view name = field ? field : "";
    // A negative item stands for no single arrow, so dir and len are left to the base layer then.
    if (item >= 0 && (name == "dir" || name == "len")) {
        expander.appendFormatted(formatSettings_, name == "dir" ? direction(item) : length(item));
        return true;
    }
    return LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
}

// ---- legend ----

Shape* VectorLayerImpl::makeArrowIcon(int dataSet) const
{
    // The data set is used without a null check, so callers must test it first, as both legend
    // methods below do.
    const DataSetImpl* ds = dataSetAt(dataSet);
    return arrowStyle_.makeIcon(ds->lineWidth(), ds->dataColor, ds->edgeColor, ds->shadowColor,
                                ds->shadowEdgeColor);
}

void VectorLayerImpl::addDataSetLegend(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    legend->addLegendEntry(getLegendOrder(dataSet), new LayerLegend(this, dataSet), ds->dataColor, 0,
                           makeArrowIcon(dataSet));
}

void VectorLayerImpl::addUnnamedLegendEntry(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    legend->addLegendEntry(kHiddenLegendOrder, nullptr, ds->dataColor, 0, makeArrowIcon(dataSet));
}

int VectorLayerImpl::makeLegendIcon(int dataSet)
{
    // The icon is handed over as a unique_ptr, so registerLegendIcon takes ownership of it.
    return registerLegendIcon(dataSet, std::make_unique<VectorLayerIcon>(this, dataSetAt(dataSet)));
}

VectorLayer* createVectorLayer() { return new VectorLayerImpl(); }

}  // namespace pv
