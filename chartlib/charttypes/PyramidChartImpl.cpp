/*
 * Stores the settings of a layered solid chart, manages its layers and produces the text for their
 * labels and legend entries. setData replaces the layers and then has updateTotal sum their
 * magnitudes, the total that {percent} is measured against. Templates go through
 * resolvePyramidField, which finds the layer by index and lets LayerFields supply each field,
 * passing unknown names to the chart. The facet functions settle how many sides a drawing gets and
 * whether the solid is seen flat.
 */
#include "chartlib/charttypes/PyramidChartImpl.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/LegendText.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

namespace {

// The legend entry of one layer: the legend's template expanded for it.
class PyramidLegend : public LegendText {
public:
    // Keeps an index instead of a layer pointer, so after another setData it looks up whichever
    // layer then has that index.
    PyramidLegend(PyramidChartImpl* chart, int index) : chart_(chart), index_(index) {}
    const char* getText(const char* tmpl, int escapeMode) override {
        // The text is held in a member so that the returned pointer outlives this call; the next
        // getText replaces it.
        text_ = chart_->resolvePyramidField(tmpl, index_, escapeMode);
        return text_.c_str();
    }

private:
    PyramidChartImpl* chart_;
    int index_;
    std::string text_;
};

class LayerFields : public TemplateFieldResolver {
public:
    LayerFields(PyramidChartImpl& chart, const PyramidLayerImpl& layer) : chart_(chart), layer_(layer) {}
    bool resolveField(TemplateExpander& e, const FormatSettings* fs, const char* name) override {
        const std::string_view n(name);
        if (n == "label" || n == "dataSetName") {
            e.appendEscaped(layer_.label);
        } else if (n == "value") {
            e.appendFormatted(fs, layer_.value);
        } else if (n == "percent") {
            // A total of 0 (nothing to draw) gives every layer 0 percent.
            const double percent = chart_.total == 0 ? 0 : layer_.value * 100 / chart_.total;
            if (e.getFormat().empty())
                e.appendEscaped(formatValue(fs, "2", percent));
            else
                e.appendFormatted(fs, percent);
        } else if (n == "index" || n == "dataSet") {
            e.appendFormatted(fs, layer_.index);
        } else {
            // The layer's index goes along, so the chart can answer for this layer.
            return chart_.lookupTemplateField(e, fs, -1, layer_.index, name);
        }
        return true;
    }

private:
    PyramidChartImpl& chart_;
    const PyramidLayerImpl& layer_;
};

}  // namespace

PyramidChart* createPyramidChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    auto* chart = new PyramidChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

PyramidChartImpl::PyramidChartImpl()
    : centerPrototype(getDrawAreaField()), leftPrototype(getDrawAreaField()), rightPrototype(getDrawAreaField()) {
    centerPrototype.setAlignment(5);
    leftPrototype.setAlignment(6);
    rightPrototype.setAlignment(4);
}

// The layers vector holds plain pointers, so its layers are deleted by hand. Clearing the detached
// ones here too frees every layer while the label prototypes, which are members, still exist.
PyramidChartImpl::~PyramidChartImpl() {
    scene.reset();
    for (PyramidLayerImpl* layer : layers) delete layer;
    layers.clear();
    detachedLayers.clear();
}

void PyramidChartImpl::setPyramidSize(int cx, int cy, int r, int h) {
    centerX = cx;
    centerY = cy;
    radius = r;
    height = h;
}

void PyramidChartImpl::setConeSize(int cx, int cy, int r, int h) {
    setPyramidSize(cx, cy, r, h);
    // Any count from -1 to 1 means a cone, for which facetCount gives 120 facets.
    setPyramidSides(0);
}

void PyramidChartImpl::setFunnelSize(int cx, int cy, int r, int h, double tr, double th) {
    setConeSize(cx, cy, r, h);
    tubeRadius = tr;
    tubeHeight = th;
}

void PyramidChartImpl::setData(const double* data, int count, const char* const* labels, int labelCount) {
    for (PyramidLayerImpl* layer : layers) {
        // The labels leave their prototypes first, so that no prototype still lists a label whose
        // layer is deleted below.
        centerPrototype.removeChild(layer->centerLabel.get());
        leftPrototype.removeChild(layer->leftLabel.get());
        rightPrototype.removeChild(layer->rightLabel.get());
        // A layer handed out may still be named by its caller, so it lives
        // on detached; one nobody was given is unreachable and goes now, or
        // repeated setData calls would keep every earlier set of layers.
        if (layer->handedOut) {
            layer->detach();
            detachedLayers.emplace_back(layer);
        } else {
            delete layer;
        }
    }
    // Drops just the pointers; each layer has by now been deleted or moved to detachedLayers.
    layers.clear();
    // Null data or a count of 0 or less leaves the chart without layers. Layers past labelCount
    // get a null label.
    if (data && count > 0) {
        layers.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            layers.push_back(new PyramidLayerImpl(this, i, data[i], labels && i < labelCount ? labels[i] : nullptr));
    }
    updateTotal();
}

// Values of 20, -30 and 50 total 100, as a layer's size follows its magnitude. The label layouts
// are reset because a new total can change any {percent} text.
void PyramidChartImpl::updateTotal() {
    total = 0;
    for (const PyramidLayerImpl* layer : layers)
        if (layer->isValid()) total += std::fabs(layer->value);
    centerPrototype.resetLayout();
    leftPrototype.resetLayout();
    rightPrototype.resetLayout();
}

TextBox* PyramidChartImpl::setCenterLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(&centerPrototype, t, font, size, color);
}

TextBox* PyramidChartImpl::setRightLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(&rightPrototype, t, font, size, color);
}

TextBox* PyramidChartImpl::setLeftLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(&leftPrototype, t, font, size, color);
}

// kPyramidGapUnset lies far below -9999 and so leaves a gap alone, while a small negative such as
// -5 is stored.
void PyramidChartImpl::setJoinLineGap(int gap, int margin, int text) {
    if (gap > -9999) pyramidGap = gap;
    if (margin > -9999) pyramidMargin = margin;
    if (text > -9999) textGap = text;
}

void PyramidChartImpl::setViewAngle(double e, double r, double t) {
    if (e != kNoValue) elevation = e;
    if (r != kNoValue) rotation = r;
    if (t != kNoValue) twist = t;
}

// Whichever of setGradientShading and setLighting is called last decides the shading mode. A
// negative argument keeps the earlier number but the mode still changes.
void PyramidChartImpl::setGradientShading(double start, double end) {
    shadingMode = 1;
    if (start >= 0) startBrightness = start;
    if (end >= 0) endBrightness = end;
}

void PyramidChartImpl::setLighting(double a, double d, double s, double n) {
    shadingMode = 2;
    if (a >= 0) ambient = a;
    if (d >= 0) diffuse = d;
    if (s >= 0) specular = s;
    if (n >= 0) shininess = n;
}

// The colour 0xFFFFFFFF and a negative width each leave their setting; a width of 0 is stored.
void PyramidChartImpl::setJoinLine(uint32_t color, int width) {
    if (color != 0xFFFFFFFFu) joinLineColor = color;
    if (width >= 0) joinLineWidth = width;
}

// Unlike setViewAngle, kNoValue does not keep the old setting here: it gives 0, as do negative
// values and NaN.
void PyramidChartImpl::setLayerGap(double gap) { layerGap = gap > 0 && gap != kNoValue ? gap : 0; }

void PyramidChartImpl::setLayerBorder(uint32_t color, int width) {
    if (color != 0xFFFFFFFFu) borderColor = color;
    if (width >= 0) borderWidth = width;
}

PyramidLayer* PyramidChartImpl::getLayer(int layerNo) {
    if (layerNo < 0 || layerNo >= static_cast<int>(layers.size())) return nullptr;
    PyramidLayerImpl* layer = layers[static_cast<size_t>(layerNo)];
    // Tells setData to keep this layer alive when it is replaced, since the caller now holds a
    // pointer to it.
    layer->handedOut = true;
    return layer;
}

int PyramidChartImpl::facetCount() const {
    if (sides >= -1 && sides <= 1) return 120;
    // -6 gives 6 facets. INT32_MIN has no positive counterpart in an int, so it is caught before
    // the negation.
    if (sides < -1) return sides == INT32_MIN ? 1024 : std::min(-sides, 1024);
    return std::min(sides, 1024);
}

int PyramidChartImpl::thinnedFacetCount(int n, int validLayers) {
    // Dividing the limit avoids the overflow that n * validLayers could reach. For 120 facets and
    // 5000 layers, 262144 / 5000 = 52 is the new count.
    if (validLayers < 1 || n <= kMaxSideFaces / validLayers) return n;
    // With 100000 layers the quotient is 2, so 120 facets become 8 and a 4-sided pyramid keeps its
    // 4. The floor therefore wins over kMaxSideFaces for very long series.
    return std::max(kMaxSideFaces / validLayers, std::min(n, 8));
}

bool PyramidChartImpl::isFlatView() const {
    if (std::fmod(elevation, 180) != 0) return false;
    // Below 2 sides the rotation is not looked at, so the elevation alone decides.
    if (sides < 2) return true;
    // Past 360 facets no rotation step is a whole number of degrees: such a
    // solid is never seen flat.
    const int n = facetCount();
    if (n > 360) return false;
    // With 4 sides the step is 90 degrees: rotations of 0, 90 and -180 count as flat, 45 does not.
    return std::fmod(rotation, 360 / n) == 0;
}

std::string PyramidChartImpl::resolvePyramidField(const char* tmpl, int index, int escapeMode) {
    // An index without a layer returns the template unexpanded, which covers a legend entry that
    // outlasts its layer after a shorter setData.
    if (index < 0 || index >= static_cast<int>(layers.size())) return tmpl ? tmpl : "";
    LayerFields fields(*this, *layers[static_cast<size_t>(index)]);
    return expandTemplateFields(tmpl ? tmpl : "", escapeMode, fields, &formatSettings);
}

void PyramidChartImpl::addLegendEntries() {
    if (!legend) return;
    for (const PyramidLayerImpl* layer : layers) {
        // Layers without a value or a label get no entry, but the others keep their own index, so
        // the numbers passed below can have gaps: layers 0 and 2 give 10000 and 30000.
        if (layer->value == kNoValue || layer->label.empty()) continue;
        legend->addDrawAreaEntry(10000 * (layer->index + 1), new PyramidLegend(this, layer->index), layer->color, 0,
                                 nullptr);
    }
}

}  // namespace pv
