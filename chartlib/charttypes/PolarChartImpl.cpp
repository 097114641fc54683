/*
 * Keeps the settings, axes and layers of a polar chart, scales and places them, and draws them in
 * order. Settings are only stored until layout, while adding a layer hands it the chart's drawing
 * surface and format settings at once. Layout comes first: it fits the radial axis to the layers'
 * values, then has the layers compute coordinates, which map through both axes. Drawing then
 * gathers the spoke angles, paints the grid, the layers and whatever lies on top. During layout,
 * neighbouring layers with equal angles share one table of sines and cosines.
 */
#include "chartlib/charttypes/PolarChartImpl.h"

#include "chartlib/chart/AngularAxisImpl.h"
#include "chartlib/chart/AxisFactory.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/charttypes/PolarAreaLayerImpl.h"
#include "chartlib/charttypes/PolarLineLayerImpl.h"
#include "chartlib/charttypes/PolarVectorLayerImpl.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/charttypes/ChartTypeMath.h"

#include <cstring>

#include <algorithm>
#include <cmath>
#include <new>

namespace pv {

namespace {

using charttypes::kPi;

}  // namespace

PolarChart* createPolarChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect)
{
    auto* chart = new (std::nothrow) PolarChartImpl();
    if (!chart) return nullptr;
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

PolarChartImpl::PolarChartImpl()
{
    // Either axis pointer may end up null. The mapping below then takes the angle as 0 degrees or
    // the distance as 0 pixels, and the other uses test the pointer first.
    angularAxis_ = static_cast<AngularAxisImpl*>(createAngularAxis(this, drawArea, &formatSettings));
    radialAxis_ = dynamic_cast<AxisImpl*>(createRadialAxis(this, drawArea, &formatSettings));
}

PolarChartImpl::~PolarChartImpl()
{
    // The chart owns its layers and axes; layers go by delete, axes through their own destroy().
    for (PolarLayer* layer : layers_) delete layer;
    if (angularAxis_) angularAxis_->destroy();
    if (radialAxis_) radialAxis_->destroy();
}

// ---- settings ------------------------------------------------------------------

void PolarChartImpl::setPlotArea(int x, int y, int r, uint32_t bgColor, uint32_t edgeColor, int edgeWidth)
{
    centerX_ = x;
    centerY_ = y;
    // A radius below 1 becomes 1. The second background colour is not touched, so an alternation
    // set earlier stays in force.
    radius_ = std::max(r, 1);
    bgColor1_ = bgColor;
    edgeColor_ = edgeColor;
    edgeWidth_ = edgeWidth;
}

// A second colour of 0xFFFFFFFF, or one equal to the first, makes drawBackground fill the whole
// area in the first colour, whatever altRings says.
void PolarChartImpl::setPlotAreaBg(uint32_t bgColor1, uint32_t bgColor2, bool altRings)
{
    bgColor1_ = bgColor1;
    bgColor2_ = bgColor2;
    altRings_ = altRings;
}

// A transparent colour or a width below 1 leaves out the spokes or the rings; the edge of the plot
// area has its own colour and width and is drawn regardless.
void PolarChartImpl::setGridColor(uint32_t rGridColor, int rGridWidth, uint32_t aGridColor, int aGridWidth)
{
    rGridColor_ = rGridColor;
    rGridWidth_ = rGridWidth;
    aGridColor_ = aGridColor;
    aGridWidth_ = aGridWidth;
}

void PolarChartImpl::setGridStyle(bool polygonGrid, bool gridOnTop)
{
    polygonGrid_ = polygonGrid;
    gridOnTop_ = gridOnTop;
}

// Both axes must turn together, or the radial axis would no longer lie along the start of the
// angular scale.
void PolarChartImpl::setStartAngle(double startAngle, bool clockwise)
{
    if (angularAxis_) {
        angularAxis_->setStartAngle(startAngle);
        angularAxis_->setCounterClockwise(!clockwise);
    }
    if (radialAxis_) radialAxis_->setAngle(startAngle);
}

AngularAxis* PolarChartImpl::angularAxis() { return angularAxis_; }
Axis* PolarChartImpl::radialAxis() { return radialAxis_; }

// ---- mapping -------------------------------------------------------------------

double PolarChartImpl::polarToX(double r, double a)
{
    // Angles run clockwise from straight up, hence sine for x and minus cosine for y, as y grows
    // downward. With the centre at (100, 100), 90 degrees and a distance of 50 pixels give (150,
    // 100).
    const double theta = (angularAxis_ ? angularAxis_->getExactAngle(a) : 0) * kPi / 180;
    const double d = radialAxis_ ? radialAxis_->getExactCoor(r) : 0;
    return centerX_ + std::sin(theta) * d;
}

double PolarChartImpl::polarToY(double r, double a)
{
    const double theta = (angularAxis_ ? angularAxis_->getExactAngle(a) : 0) * kPi / 180;
    const double d = radialAxis_ ? radialAxis_->getExactCoor(r) : 0;
    return centerY_ - std::cos(theta) * d;
}

PolarChartImpl::Direction PolarChartImpl::directionOf(double angle) const
{
    const double theta = (angularAxis_ ? angularAxis_->getExactAngle(angle) : 0) * kPi / 180;
    return {std::sin(theta), std::cos(theta)};
}

namespace {

// The first count angle values of a layer: its own, or 0, 1, 2 ... (null).
bool sameAngles(const double* a, const double* b, std::size_t count)
{
    // Compares bytes, not numbers: 0.0 and -0.0 differ, which costs only a missed sharing. Both
    // arrays must hold at least count values.
    return (a == nullptr) == (b == nullptr) && (!a || std::memcmp(a, b, count * sizeof(double)) == 0);
}

}  // namespace

// Returns a table of directions for the first count angles, or null when the caller must work them
// out itself. With three layers in a row on the same 1000 angles, the first call builds the table
// because the next layer matches, and the second and third reuse it. A single layer, or one whose
// successor differs, gets null unless the table already fits.
const std::vector<PolarChartImpl::Direction>* PolarChartImpl::directionsOf(const std::vector<double>& angles,
                                                                           std::size_t count)
{
    if (!sharingDirections_) return nullptr;
    const double* key = angles.empty() ? nullptr : angles.data();
    // The table of the layer before, made for the same angles.
    if (directionsMade_ && directions_.size() == count && sameAngles(key, directionKey_, count)) return &directions_;
    // The old table does not fit, so it is dropped before anything else; swapping with an empty
    // vector also gives back its memory, which clear() would keep.
    directionsMade_ = false;
    std::vector<Direction>().swap(directions_);
    // A table pays only when the next layer reads it too.
    const auto* next = dynamic_cast<const PolarLayerImpl*>(nextLayer_);
    if (!next || static_cast<std::size_t>(next->plottableCount()) != count ||
        !sameAngles(key, next->angles().empty() ? nullptr : next->angles().data(), count))
        return nullptr;
    directions_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double a = key ? key[i] : static_cast<double>(i);
        // A missing angle keeps the value-initialised entry, so the table's indexes still match
        // the items.
        if (a != kNoValue) directions_[i] = directionOf(a);
    }
    // Borrowed, not copied: the key points into a layer's own angles and must not outlive the
    // layout pass.
    directionKey_ = key;
    directionsMade_ = true;
    return &directions_;
}

int PolarChartImpl::getXCoor(double r, double a) { return roundPixel(polarToX(r, a)); }
int PolarChartImpl::getYCoor(double r, double a) { return roundPixel(polarToY(r, a)); }

// ---- layers --------------------------------------------------------------------

template <typename Kind>
Kind* PolarChartImpl::addPolarLayer(Kind* layer, const double* data, int count, uint32_t color, const char* name)
{
    if (!layer) return nullptr;
    // Taken only after the null check, so a failed allocation uses up no data colour.
    if (color == 0xFFFFFFFFu) color = nextDataColor();
    layer->setData(data, count, color, name);
    // The index is the size before the push, so it equals the layer's place in layers_, the same
    // number resolveLayerField finds by searching.
    layer->attachToChart(static_cast<int>(layers_.size()), this, drawArea, &formatSettings);
    layers_.push_back(layer);
    return layer;
}

PolarAreaLayer* PolarChartImpl::addAreaLayer(const double* data, int count, uint32_t color, const char* name)
{
    return addPolarLayer(new (std::nothrow) PolarAreaLayerImpl(), data, count, color, name);
}

PolarLineLayer* PolarChartImpl::addLineLayer(const double* data, int count, uint32_t color, const char* name)
{
    return addPolarLayer(new (std::nothrow) PolarLineLayerImpl(), data, count, color, name);
}

PolarSplineLineLayer* PolarChartImpl::addSplineLineLayer(const double* data, int count, uint32_t color,
                                                         const char* name)
{
    return addPolarLayer(new (std::nothrow) PolarSplineLineLayerImpl(), data, count, color, name);
}

PolarSplineAreaLayer* PolarChartImpl::addSplineAreaLayer(const double* data, int count, uint32_t color,
                                                         const char* name)
{
    return addPolarLayer(new (std::nothrow) PolarSplineAreaLayerImpl(), data, count, color, name);
}

PolarVectorLayer* PolarChartImpl::addVectorLayer(const double* rdata, int rcount, const double* adata, int acount,
                                                 const double* lengths, int lengthCount, const double* directions,
                                                 int directionCount, int lengthScale, uint32_t color,
                                                 const char* name)
{
    PolarVectorLayerImpl* layer = addPolarLayer(new (std::nothrow) PolarVectorLayerImpl(), rdata, rcount, color, name);
    if (!layer) return nullptr;
    // Without angles the layer keeps none, and item i stands at angle value i.
    if (adata && acount > 0) layer->setAngles(adata, acount);
    layer->setVector(lengths, lengthCount, directions, directionCount, lengthScale);
    return layer;
}

bool PolarChartImpl::resolveLayerField(TemplateExpander& expander, const FormatSettings* settings, PolarLayer* layer,
                                       int item, const char* field)
{
    const auto found = std::find(layers_.begin(), layers_.end(), layer);
    const int position = static_cast<int>(found - layers_.begin());
    return lookupTemplateField(expander, settings, position, item, field);
}

// ---- chart protocol ------------------------------------------------------------

void PolarChartImpl::addLegendEntries()
{
    for (PolarLayer* layer : layers_) layer->addLegendEntry();
}

void PolarChartImpl::layoutChart()
{
    if (radialAxis_) {
        radialAxis_->setPosition(centerX_, centerY_, 0);
        radialAxis_->setSide(5);
        radialAxis_->setLength(radius_);
        // Starts as an empty range, lowest above highest. Layers spanning 3 to 8 and 5 to 12 give
        // 3 to 12.
        double lowest = 1e304, highest = 0;
        for (PolarLayer* layer : layers_) {
            lowest = std::min(lowest, layer->getMinAbsValue());
            highest = std::max(highest, layer->getMaxAbsValue());
        }
        // Without data the range is empty and the axis keeps its scale.
        if (lowest <= highest) radialAxis_->autoScale(lowest, highest);
    }
    // The axis must be scaled by now, since coordinates go through it. directionsOf shares tables
    // only while this flag is set, and looks ahead through nextLayer_.
    sharingDirections_ = true;
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        nextLayer_ = k + 1 < layers_.size() ? layers_[k + 1] : nullptr;
        layers_[k]->computeCoordinates();
    }
    nextLayer_ = nullptr;
    sharingDirections_ = false;
    // Clears the borrowed key and frees the table, so that angles changed after layout cannot meet
    // a stale entry.
    directionKey_ = nullptr;
    directionsMade_ = false;
    std::vector<Direction>().swap(directions_);
}

void PolarChartImpl::drawChart()
{
    // The spokes must be ready before the grid is drawn: wedge backgrounds and the radial grid
    // both read them. They are kept only for the length of this call.
    spokes_.clear();
    if (angularAxis_) {
        const std::vector<double>& values = angularAxis_->getFilteredLabelValues(false, false);
        spokes_.reserve(values.size());
        for (double v : values) spokes_.push_back(angularAxis_->getExactAngle(v));
    }
    drawPolarGrid();
    // Later layers paint over earlier ones, and all lie between the two halves of the grid.
    for (PolarLayer* layer : layers_) layer->paint();
    drawPolarGridOnTop();
    spokes_.clear();
    spokes_.shrink_to_fit();
}

const char* PolarChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                          int offsetX, int offsetY)
{
    if (layers_.empty()) return nullptr;
    // A single layer's text is passed on without a copy; several are joined in textOut, where the
    // next such call overwrites them.
    if (layers_.size() == 1) return layers_.front()->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    textOut.reset();
    for (PolarLayer* layer : layers_) {
        const char* map = layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
        if (map) textOut.write(map, std::strlen(map));
    }
    // No layers gives null, but a buffer that cannot be terminated or holds nothing gives an empty
    // string.
    if (!textOut.terminate() || !textOut.data()) return "";
    return reinterpret_cast<const char*>(textOut.data());
}

}  // namespace pv
