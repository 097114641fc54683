// The bar layer's settings, shapes, edge colours, alignment offsets, hot
// spots and legend keys. Drawing is in BarLayerDrawing.cpp.

#include "chartlib/layers/BarLayerImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BarIcons.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerIcon.h"
#include "chartlib/layers/LayerLegend.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

// Four x, y pairs forming the full square. makeBarIcon recognises the default by this array's
// address, so lookupBarShape has to return the array itself and not a copy.
const int kDefaultBarShape[8] = {-500, 0, 500, 0, 500, 1000, -500, 1000};

// The legend key of a bar data set as "<*img=@@n*>" mark-up shows it: the
// legend's key with the bar icon.
class BarLayerIcon : public LayerIcon {
public:
    BarLayerIcon(BarLayerImpl* layer, int dataSet) : LayerIcon(layer->dataSetAt(dataSet)), layer_(layer), index_(dataSet)
    {
    }
    void draw(DrawArea* surface, int x, int y) override
    {
        LegendBox* legend = layer_->chartLegend();
        if (legend == nullptr || surface == nullptr) return;
        // A fresh key is made for each drawing and freed here. It may be null, which leaves the
        // plain colour box.
        std::unique_ptr<Shape> shape(layer_->makeBarIcon(index_));
        legend->drawKey(surface, x, y, dataSet_->dataColor, 0, shape.get(), nullptr, kTransparent);
    }

private:
    BarLayerImpl* layer_;
    int index_;
};

int shapeKey(int dataGroup, int dataItem)
{
    // The group sits above the low 20 bits, which hold the item: group 2, item 5 is 0x00200005. An
    // item of -1 becomes 0xFFFFF, and -1 for both gives -1. The shift is unsigned because a
    // negative group would otherwise be shifted as a signed value.
    return static_cast<int>((static_cast<uint32_t>(dataGroup) << 20) | (static_cast<uint32_t>(dataItem) & 0xFFFFFu));
}

}  // namespace

// The marker lets prepareDataSets tell a border colour that was set from one left alone.
BarLayerImpl::BarLayerImpl() { borderColor_ = kShadedEdgeColor; }

BarLayerImpl::~BarLayerImpl() = default;

BarLayer* createBarLayer() { return new BarLayerImpl(); }

// ---- settings ----

void BarLayerImpl::setBarGap(double barGap, double subBarGap)
{
    barGap_ = barGap;
    if (subBarGap != kNoValue) subBarGap_ = subBarGap;
}

void BarLayerImpl::setBarWidth(int barWidth, int subBarWidth)
{
    barWidth_ = barWidth;
    // kNoValue switches computeLayout and getAlignOffset from the gap to the fixed width, until
    // setBarGap is called again.
    barGap_ = kNoValue;
    subBarWidth_ = subBarWidth;
    if (subBarWidth > 0) subBarGap_ = kNoValue;
}

void BarLayerImpl::setIconSize(int height, int width)
{
    iconHeight_ = height;
    iconWidth_ = width;
}

void BarLayerImpl::setOverlapRatio(double overlapRatio, bool firstOnTop)
{
    // An overlap is a negative gap. Ratio 0.5 with two sub-bars in 90 pixels gives a share of 1.5,
    // so each is 60 wide and they stand 30 apart.
    subBarGap_ = -overlapRatio;
    firstOnTop_ = firstOnTop;
}

void BarLayerImpl::setBarShape2(const int* shape, int count, int dataGroup, int dataItem)
{
    const int key = shapeKey(dataGroup, dataItem);
    if (shape == nullptr || count <= 0) {
        barShapes_.erase(key);
        return;
    }
    // Points are thousandths of the bar across and in depth; ten bars' worth
    // either way is more than a shape can use, and keeps the products with a
    // 3-D depth inside int.
    constexpr int kMaxShapeCoordinate = 10000;
    std::vector<int>& stored = barShapes_[key];
    stored.assign(shape, shape + count);
    for (int& v : stored) v = std::clamp(v, -kMaxShapeCoordinate, kMaxShapeCoordinate);
}

void BarLayerImpl::setBarShape(int shape, int dataGroup, int dataItem)
{
    const std::vector<int32_t> outline = shapeOutline(shape);
    setBarShape2(outline.data(), static_cast<int>(outline.size()), dataGroup, dataItem);
}

std::pair<int, const int*> BarLayerImpl::lookupBarShape(int dataSet, int item) const
{
    const DataSetImpl* ds = dataSetAt(dataSet);
    const int g = dataCombineMethod_ == kSide || ds == nullptr ? dataSet : ds->group();
    // Runs from the most specific setting to the most general. Group 2, item 5 tries 0x00200005,
    // then item 5 of any group (0xFFF00005), group 2 with any item (0x002FFFFF), and last the
    // setting for everything. The points returned belong to barShapes_ or the default array.
    for (const int key : {shapeKey(g, item), static_cast<int>(static_cast<uint32_t>(item) | 0xFFF00000u),
                          shapeKey(g, 0xFFFFF), -1}) {
        if (auto it = barShapes_.find(key); it != barShapes_.end())
            return {static_cast<int>(it->second.size()), it->second.data()};
    }
    return {8, kDefaultBarShape};
}

// ---- data sets and colours ----

DataSet* BarLayerImpl::addDataSet(const double* data, int count, uint32_t colorvalue, const char* name)
{
    DataSet* ds = LayerImpl::addDataSet(data, count, colorvalue, name);
    if (DataSetImpl* impl = dataSetAt(dataSetCount() - 1)) impl->edgeColor = kShadedEdgeColor;
    return ds;
}

void BarLayerImpl::addItemDataSets(const double* data, int count, const uint32_t* colors, int colorsCount,
                                   const char* const* names, int namesCount)
{
    if (!data || count <= 0) return;
    // Each data set would be the whole array trimmed, with one item left:
    // the window is found once, and each data set stores its one value.
    const auto [kept, n] = layerchart::trimNumbers(chart_, data, count);
    // Items are renumbered to the kept window. If 5 values lose their first 2, offset is 2 and n
    // is 3: value 3 becomes item 1, while value 0 falls outside and is passed as -1.
    const long long offset = kept && n > 0 ? kept - data : 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t colour = colors && i < colorsCount ? colors[i] : kAutoColor;
        const char* name = names && i < namesCount ? names[i] : nullptr;
        addDataSet(nullptr, 0, colour, name);
        const long long item = i - offset;
        dataSetAt(dataSetCount() - 1)->setSingleValue(item >= 0 && item < n ? static_cast<int>(item) : -1, data[i], n);
    }
    itemCount_ = std::max(itemCount_, n);
    dataSetsChanged();
}

void BarLayerImpl::prepareDataSets()
{
    // Plain bars take the line colour as their edge; shaped bars a darker
    // shade of their fill.
    for (const auto& ds : dataSets_) {
        // Only edges still holding the marker are filled in, so a colour set on the data set
        // itself stays. Shaped bars without a border colour keep the marker for resolveEdgeColor.
        if (ds->edgeColor != kShadedEdgeColor) continue;
        if (borderColor_ != kShadedEdgeColor)
            ds->edgeColor = borderColor_;
        else if (barShapes_.empty())
            ds->edgeColor = kAutoColor;
    }
    // Comes after the loop, which tests for the marker, and before the base class call, which then
    // finds a real border colour.
    if (borderColor_ == kShadedEdgeColor) borderColor_ = kLineColor;
    LayerImpl::prepareDataSets();
}

// ---- alignment of other layers ----

double BarLayerImpl::xSpan() { return std::fabs(double(getXCoor(getMaxX() + 0.5)) - getXCoor(getMinX() - 0.5)); }

int BarLayerImpl::getAlignOffset(int dataSet)
{
    const int d = dataCombineMethod_ == kSide ? dataSetCount() : dataGroupCount();
    if (itemCount_ == 0 || d < 2) return 0;
    // Counts pitches from the centre of the row: with 3 sub-bars, -1, 0 and 1. Spacing 100 and the
    // default gaps give b = 75, s = 22 and a pitch of 26, so the offsets are -26, 0 and 26. The
    // steps mirror computeLayout and layoutSubBars and must change with them, or other layers lose
    // their alignment with the bars.
    const double h = (2.0 * dataSet - d + 1) * 0.5;
    const double spacing = xSpan() / itemCount_;
    const auto pixel = [](double v) { return static_cast<int>(std::clamp(std::floor(v + 0.5), -1e9, 1e9)); };
    const auto atLeastOne = [](double v) { return v >= 1 ? std::min(v, 1e9) : 1.0; };
    if (barGap_ == kTouchBar) return pixel(spacing * h / d);
    const double b = barGap_ != kNoValue ? atLeastOne(std::trunc(spacing * (1 - barGap_))) : std::max(barWidth_, 1);
    if (subBarGap_ == kTouchBar) return pixel(b * h / d);
    double s = subBarWidth_;
    if (subBarGap_ != kNoValue) s = atLeastOne(std::trunc(b / ((d - 1) * subBarGap_ + d)));
    double pitch = s;
    if (subBarGap_ != 0) pitch += std::trunc((b - d * s) / (d - 1));
    return pixel(pitch * h);
}

// ---- hot spots ----

const BarItemRecord* BarLayerImpl::itemRecord(int dataSet, int item) const
{
    // An item that was not drawn has an empty record.
    static const BarItemRecord kNotDrawn;
    // Null means the index was outside the last drawing; an item that was in range but left out
    // gets the empty record instead.
    if (dataSet < 0 || dataSet >= static_cast<int>(recordedCounts_.size())) return nullptr;
    if (item < 0 || item >= recordedCounts_[static_cast<size_t>(dataSet)]) return nullptr;
    const auto byKey = [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; };
    if (!recordsSorted_) {
        // Stable, so records with equal keys stay in drawing order. upper_bound then lands just
        // past them, and the element before it is the one drawn last.
        std::stable_sort(itemRecords_.begin(), itemRecords_.end(), byKey);
        recordsSorted_ = true;
    }
    const KeyedRecord wanted{recordKey(dataSet, item), {}};
    const auto after = std::upper_bound(itemRecords_.begin(), itemRecords_.end(), wanted, byKey);
    if (after == itemRecords_.begin() || std::prev(after)->key != wanted.key) return &kNotDrawn;
    return &std::prev(after)->record;
}

AreaOutline BarLayerImpl::getItemOutline(int dataSet, int item)
{
    if (dataSet >= 0) {
        const BarItemRecord* r = itemRecord(dataSet, item);
        if (r == nullptr || r->bar == nullptr) return {};
        const BarOutline o = r->bar->outline(r->low, r->high, r->segment);
        return {o.count, const_cast<int*>(o.points)};
    }
    // The whole x position: the box around every data set's outline.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    bool found = false;
    forEachHolder(0, static_cast<int>(recordedCounts_.size()), item, [&](int i) {
        const BarItemRecord* r = itemRecord(i, item);
        if (r == nullptr || r->bar == nullptr) return;
        const BarOutline o = r->bar->outline(r->low, r->high, r->segment);
        // Points are x, y pairs, so a stray last coordinate is ignored.
        for (int k = 0; k + 1 < o.count; k += 2) {
            minX = std::min(minX, o.points[k]);
            maxX = std::max(maxX, o.points[k]);
            minY = std::min(minY, o.points[k + 1]);
            maxY = std::max(maxY, o.points[k + 1]);
            found = true;
        }
    });
    if (!found) return {};
    // Four integers are the box's two opposite corners. They sit in the paint context's buffer, so
    // the caller doesn't own them.
    int* out = paint_.pointBuffer(4);
    out[0] = minX;
    out[1] = minY;
    out[2] = maxX;
    out[3] = maxY;
    return {4, out};
}

// ---- legend ----

void BarLayerImpl::addDataSetLegend(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (legend == nullptr || ds == nullptr) return;
    legend->addLegendEntry(getLegendOrder(dataSet), new LayerLegend(this, dataSet), ds->dataColor, 0,
                           makeBarIcon(dataSet));
}

void BarLayerImpl::addUnnamedLegendEntry(int dataSet)
{
    // Hidden: it only gives the legend the key style the icon is drawn with.
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (legend == nullptr || ds == nullptr) return;
    legend->addLegendEntry(kHiddenLegendOrder, nullptr, ds->dataColor, 0, makeBarIcon(dataSet));
}

int BarLayerImpl::makeLegendIcon(int dataSet)
{
    if (dataSetAt(dataSet) == nullptr) return -1;
    return registerLegendIcon(dataSet, std::make_unique<BarLayerIcon>(this, dataSet));
}

Shape* BarLayerImpl::makeBarIcon(int dataSet)
{
    DataSetImpl* ds = dataSetAt(dataSet);
    if (ds == nullptr || drawArea_ == nullptr) return nullptr;
    setMainColor(ds->dataColor);
    // Items before the stored values have none.
    int item = ds->firstItem();
    while (item < ds->count() - 1 && ds->getValue(item) == kNoValue) ++item;
    // The shape follows the first item that has a value, or the last item if none has.
    const auto [count, shape] = lookupBarShape(dataSet, item);
    const bool flat = depthX_ == 0 && depthY_ == 0;
    // Without depth only a cylinder gets a key of its own, so the default square and other
    // polygons return null below.
    const bool cylinder = flat && (count == 0 || (count <= 5 && shape[0] == 0));
    if (iconWidth_ == 0 || iconHeight_ == 0 || (flat && !cylinder)) return nullptr;
    // A single given size serves both ways: setIconSize(20) makes a 20 by 20 key. With neither
    // given, the legend's key size is used, or 10 where it has none.
    int width = iconWidth_ > 0 ? iconWidth_ : iconHeight_;
    int height = iconHeight_;
    if (iconHeight_ < 1) {
        height = iconWidth_;
        if (height <= 0) {
            LegendBox* legend = chartLegend();
            const int kh = legend ? legend->getKeyHeight() : 0;
            const int kw = legend ? legend->getKeyWidth() : 0;
            height = kh < 1 ? 10 : kh;
            width = kw < 1 ? 10 : kw;
            // Polygon keys are square, from the smaller side plus one: 12 by 8 becomes 9 by 9.
            if (!barShapes_.empty() && !cylinder) width = height = std::min(width, height) + 1;
        }
    }
    paint_.drawArea = drawArea_;
    paint_.raisedEffect = raisedEffect_;
    // The depth isn't swapped here as it is in drawBars, which sets its own values again before
    // drawing.
    paint_.depthX = depthX_;
    paint_.depthY = depthY_;
    // The key keeps a pointer to paint_, so it must not outlive the layer.
    if (cylinder) return new BarIcon2DCircle(&paint_, swapXY_, width, height, ds->dataColor, ds->edgeColor);
    uint32_t edge = paint_.resolveEdgeColor(ds->edgeColor, ds->dataColor, 0.75);
    // Negating as unsigned gives the magnitude even for the smallest int, which has no positive
    // counterpart.
    const uint32_t magnitude =
        raisedEffect_ < 0 ? 0u - static_cast<uint32_t>(raisedEffect_) : static_cast<uint32_t>(raisedEffect_);
    if (edge == kTransparent && (magnitude & 0x1000u) && shape == kDefaultBarShape)
        edge = drawArea_->adjustBrightness(ds->dataColor, 0.75);
    // The key copies the points, so later shape changes don't reach it.
    return new PolygonShape(count, shape, width, height, ds->dataColor, edge);
}

// ---- label boxes ----


}  // namespace pv
