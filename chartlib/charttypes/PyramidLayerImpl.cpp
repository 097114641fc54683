/*
 * Keeps the settings of one layer and resolves its border, join line and gap values against the
 * chart. The setters skip an argument that carries a keep-as-is marker, and the effective getters
 * read the chart's field as long as the layer's own is unset, so a later change to the chart still
 * reaches layers without their own value. The three label boxes are built on the chart's
 * prototypes and expand their text through a callback that receives the layer as its context.
 */
#include "chartlib/charttypes/PyramidLayerImpl.h"

#include <cmath>

#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// The context has to be the PyramidLayerImpl pointer the constructor passes as this; static_cast
// does not check it.
std::string expandLayerLabel(const char* tmpl, void* context) {
    auto* layer = static_cast<PyramidLayerImpl*>(context);
    return layer->chart->resolvePyramidField(tmpl, layer->index, 0);
}

}  // namespace

// A null label becomes an empty string, and the layer at index 2 starts with colour kDataColor +
// 2.
PyramidLayerImpl::PyramidLayerImpl(PyramidChartImpl* chart, int index, double value, const char* label)
    : chart(chart), index(index), value(value), label(label ? label : ""), layerGap(kNoValue),
      color(kDataColor + static_cast<uint32_t>(index)),
      centerLabel(std::make_unique<TextBoxTemplate>(chart->getDrawAreaField(), &chart->centerPrototype,
                                                    expandLayerLabel, this)),
      leftLabel(std::make_unique<TextBoxTemplate>(chart->getDrawAreaField(), &chart->leftPrototype, expandLayerLabel,
                                                  this)),
      rightLabel(std::make_unique<TextBoxTemplate>(chart->getDrawAreaField(), &chart->rightPrototype,
                                                   expandLayerLabel, this)) {}

PyramidLayerImpl::~PyramidLayerImpl() = default;

// The faces are forgotten, not deleted, because the scene owns them. Swapping with an empty vector
// also frees the storage, which clear() need not do.
void PyramidLayerImpl::detach() {
    std::vector<Face3D*>().swap(faces);
    startCap = endCap = nullptr;
    paths_.clear();
    for (TextBoxTemplate* box : {centerLabel.get(), leftLabel.get(), rightLabel.get()}) box->resetLayout();
}

TextBox* PyramidLayerImpl::setCenterLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(centerLabel.get(), t, font, size, color);
}

TextBox* PyramidLayerImpl::setRightLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(rightLabel.get(), t, font, size, color);
}

TextBox* PyramidLayerImpl::setLeftLabel(const char* t, const char* font, double size, uint32_t color) {
    return applyLabelSettings(leftLabel.get(), t, font, size, color);
}

// 0xFFFFFFFF and a negative width each leave their field alone, so this call can replace an own
// value but cannot return the layer to the chart's.
void PyramidLayerImpl::setJoinLine(uint32_t c, int width) {
    if (c != 0xFFFFFFFFu) joinLineColor = c;
    if (width >= 0) joinLineWidth = width;
}

void PyramidLayerImpl::setJoinLineGap(int gap, int margin, int text) {
    if (gap != kPyramidGapUnset) pyramidGap = gap;
    if (margin != kPyramidGapUnset) pyramidMargin = margin;
    if (text != kPyramidGapUnset) textGap = text;
}

// Unlike the other setters, this one can undo itself: kNoValue makes the layer follow the chart
// again. A gap of -3 is stored as 0.
void PyramidLayerImpl::setLayerGap(double gap) {
    if (gap == kNoValue)
        layerGap = kNoValue;
    else
        layerGap = gap > 0 ? gap : 0;
}

void PyramidLayerImpl::setLayerBorder(uint32_t c, int width) {
    if (c != 0xFFFFFFFFu) borderColor = c;
    if (width >= 0) borderWidth = width;
}

uint32_t PyramidLayerImpl::effectiveBorderColor() const {
    return borderColor == 0xFFFFFFFFu ? chart->borderColor : borderColor;
}
int PyramidLayerImpl::effectiveBorderWidth() const { return borderWidth == -1 ? chart->borderWidth : borderWidth; }
uint32_t PyramidLayerImpl::effectiveJoinLineColor() const {
    return joinLineColor == 0xFFFFFFFFu ? chart->joinLineColor : joinLineColor;
}
int PyramidLayerImpl::effectiveJoinLineWidth() const {
    return joinLineWidth < 0 ? chart->joinLineWidth : joinLineWidth;
}
// Only values below -9998 count as unset, so a negative gap such as -5 is a real setting and is
// used.
int PyramidLayerImpl::effectivePyramidGap() const { return pyramidGap < -9998 ? chart->pyramidGap : pyramidGap; }
int PyramidLayerImpl::effectivePyramidMargin() const {
    return pyramidMargin < -9998 ? chart->pyramidMargin : pyramidMargin;
}
int PyramidLayerImpl::effectiveTextGap() const { return textGap < -9998 ? chart->textGap : textGap; }
double PyramidLayerImpl::effectiveLayerGap() const { return layerGap == kNoValue ? chart->layerGap : layerGap; }

// An infinite value has no height on the axis either: it is left out like
// a missing one.
bool PyramidLayerImpl::isValid() const { return value != 0 && value != kNoValue && std::isfinite(value); }

}  // namespace pv
