#include "chartlib/charttypes/PolarLayerImpl.h"

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarChartImpl.h"
#include "chartlib/charttypes/PolarLegend.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <algorithm>
#include <cmath>

namespace pv {

void PolarLayerImpl::copyValues(std::vector<double>& to, const double* from, int count)
{
    to.clear();
    if (!from || count <= 0) return;
    to.assign(from, from + count);
    for (double& v : to)
        if (std::isnan(v)) v = kNoValue;
}

namespace {

// A symbol side in pixels, held to what a surface can show.
int symbolSide(double size) { return clampPixel(std::floor(std::fabs(size) + 0.5)); }

// The largest symbol drawn, in pixels a side.
constexpr int kMaxSymbolSide = 1 << 20;

}  // namespace

PolarLayerImpl::PolarLayerImpl() : labelStyle_(makeLabelStyle()) {}

std::unique_ptr<TextBoxImpl2> PolarLayerImpl::makeLabelStyle() const
{
    auto style = std::make_unique<TextBoxImpl2>(drawArea_);
    style->setFontSize(8);
    style->setFontColor(kTransparent);
    style->setAlignment(2);
    return style;
}

PolarLayerImpl::~PolarLayerImpl() = default;

void PolarLayerImpl::attachToChart(int position, PolarChart* chart, DrawArea* drawArea,
                                   FormatSettings* formatSettings)
{
    position_ = position;
    chart_ = chart;
    formatSettings_ = formatSettings;
    if (drawArea != drawArea_) {
        // The label style lays its text out on the chart's surface; users
        // reach the layer only after it is attached, so nothing is lost.
        drawArea_ = drawArea;
        labelStyle_ = makeLabelStyle();
    }
}

// ---- settings ------------------------------------------------------------------

void PolarLayerImpl::setData(const double* data, int count, uint32_t color, const char* name)
{
    copyValues(data_, data, count);
    color_ = color;
    name_ = name ? name : "";
}

void PolarLayerImpl::setAngles(const double* data, int count) { copyValues(angles_, data, count); }

void PolarLayerImpl::setDataSymbol4(const int* polygon, int count, int size, uint32_t fillColor, uint32_t edgeColor)
{
    symbol_.setPolygon(polygon ? count : 0, polygon, size, fillColor, edgeColor);
}

void PolarLayerImpl::setDataSymbol(int symbol, int size, uint32_t fillColor, uint32_t edgeColor, int lineWidth)
{
    symbol_.setShape(symbol, size, fillColor, edgeColor, lineWidth);
}

void PolarLayerImpl::setSymbolScale(const double* data, int count, int scaleType)
{
    symbolScale_.clear();
    if (data && count > 0) symbolScale_.assign(data, data + count);
    symbolScaleType_ = scaleType;
}

void PolarLayerImpl::setDataLabelFormat(const char* formatString)
{
    labelStyle_->setText(formatString ? formatString : "");
    if (labelStyle_->getFontColor() == kTransparent) labelStyle_->setFontColor(kTextColor);
}

TextBox* PolarLayerImpl::setDataLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    labelStyle_->setFontStyle(font ? font : "", 0);
    labelStyle_->setFontSize(fontSize, 0);
    labelStyle_->setFontColor(fontColor);
    labelStyle_->setFontAngle(fontAngle, false);
    return labelStyle_.get();
}

TextBox* PolarLayerImpl::addCustomDataLabel(int i, const char* label, const char* font, double fontSize,
                                            uint32_t fontColor, double fontAngle)
{
    std::unique_ptr<TextBoxImpl2>& style = customLabels_[i];
    if (!style) {
        style = std::make_unique<TextBoxImpl2>(drawArea_);
        style->setFontSize(8);
    }
    style->setText(label ? label : "");
    style->setFontStyle(font ? font : "", 0);
    style->setFontSize(fontSize, 0);
    style->setFontColor(fontColor);
    style->setFontAngle(fontAngle, false);
    style->setAlignment(2);
    return style.get();
}

// ---- data ----------------------------------------------------------------------

int PolarLayerImpl::plottableCount() const
{
    const std::size_t n = angles_.empty() ? data_.size() : std::min(data_.size(), angles_.size());
    return static_cast<int>(n);
}

double PolarLayerImpl::dataAt(int i) const
{
    return i >= 0 && static_cast<std::size_t>(i) < data_.size() ? data_[static_cast<std::size_t>(i)] : kNoValue;
}

double PolarLayerImpl::angleAt(int i) const
{
    if (angles_.empty()) return i;
    return i >= 0 && static_cast<std::size_t>(i) < angles_.size() ? angles_[static_cast<std::size_t>(i)] : kNoValue;
}

namespace {

// The data folded by step from start in four interleaved lanes (one long
// chain of dependent comparisons would make the scan wait on each), the
// lanes then joined by join.
template <typename Step, typename Join>
double scanLanes(const std::vector<double>& values, double start, Step step, Join join)
{
    double lane[4] = {start, start, start, start};
    const double* v = values.data();
    const std::size_t n = values.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) lane[k] = step(lane[k], v[i + static_cast<std::size_t>(k)]);
    for (; i < n; ++i) lane[0] = step(lane[0], v[i]);
    return join(join(lane[0], lane[1]), join(lane[2], lane[3]));
}

}  // namespace

double PolarLayerImpl::getMaxAbsValue()
{
    return scanLanes(
        data_, 0, [](double m, double v) { return std::max(m, v == kNoValue ? 0.0 : std::fabs(v)); },
        [](double a, double b) { return std::max(a, b); });
}

double PolarLayerImpl::getMinAbsValue()
{
    // A missing value's size is above the start, so it never counts.
    return scanLanes(
        data_, 1e304, [](double m, double v) { return std::min(m, std::fabs(v)); },
        [](double a, double b) { return std::min(a, b); });
}

// ---- layout --------------------------------------------------------------------

// Only a legend the user asked for takes entries: asking the chart's
// getLegend would make one.
LegendBox* PolarLayerImpl::chartLegend() const
{
    auto* base = dynamic_cast<BaseChartImpl*>(chart_);
    return base ? base->legend : nullptr;
}

void PolarLayerImpl::addLegendEntry()
{
    if (borderColor_ == 0xFFFFFFFFu && drawArea_) borderColor_ = drawArea_->halfColor(color_);
    symbol_.prepareImage(drawArea_);
    LegendBox* legend = chartLegend();
    if (!legend || name_.empty()) return;
    legend->addDrawAreaEntry(getLegendOrder(), new PolarLegend(*this), color_, lineWidth_, symbol_.getImage());
}

void PolarLayerImpl::noteItem(std::size_t k, int i)
{
    // The first missing item: the items so far were 0, 1, 2 ...
    if (items_.empty())
        for (std::size_t j = 0; j < k; ++j) items_.push_back(static_cast<int>(j));
    items_.push_back(i);
}

void PolarLayerImpl::computeCoordinates()
{
    symbol_.resolveColors(drawArea_, color_, borderColor_);
    points_.clear();
    items_.clear();
    if (!chart_) return;
    const int n = plottableCount();
    points_.reserve(static_cast<std::size_t>(n));
    const double* radii = data_.data();
    const double* angles = angles_.empty() ? nullptr : angles_.data();
    auto* own = dynamic_cast<PolarChartImpl*>(chart_);
    if (!own) {
        for (int i = 0; i < n; ++i) {
            const double r = radii[i], a = angles ? angles[i] : i;
            if (r == kNoValue || a == kNoValue) continue;
            if (!items_.empty() || static_cast<std::size_t>(i) != points_.size()) noteItem(points_.size(), i);
            points_.push_back({chart_->polarToX(r, a), chart_->polarToY(r, a)});
        }
        return;
    }
    // The engine's own chart gives the directions of all angles at once
    // when layers next to each other share them, or each one as it comes;
    // each point is then its distance along its direction, as polarToX and
    // polarToY place it.
    const std::vector<PolarChartImpl::Direction>* directions =
        own->directionsOf(angles_, static_cast<std::size_t>(n));
    Axis* radial = own->radialAxis();
    const double cx = own->getCenterX(), cy = own->getCenterY();
    for (int i = 0; i < n; ++i) {
        const double r = radii[i];
        if (r == kNoValue || (angles && angles[i] == kNoValue)) continue;
        const double d = radial ? radial->getExactCoor(r) : 0;
        const PolarChartImpl::Direction u =
            directions ? (*directions)[static_cast<std::size_t>(i)] : own->directionOf(angles ? angles[i] : i);
        if (!items_.empty() || static_cast<std::size_t>(i) != points_.size()) noteItem(points_.size(), i);
        points_.push_back({cx + u.sine * d, cy - u.cosine * d});
    }
}

// ---- painting ------------------------------------------------------------------

bool PolarLayerImpl::denserThanRim(std::size_t points) const
{
    constexpr double kPi = 3.14159265358979;
    return chart_ && static_cast<double>(points) > 4 * kPi * chart_->getRadius();
}

void PolarLayerImpl::symbolSize(int item, int& w, int& h)
{
    if (item >= 0 && static_cast<std::size_t>(item) < symbolScale_.size()) {
        const double s = symbolScale_[static_cast<std::size_t>(item)];
        double size = s;
        if (symbolScaleType_ == kPolarRadialScale) {
            Axis* radial = chart_ ? chart_->radialAxis() : nullptr;
            const double r = dataAt(item);
            size = radial ? radial->getExactCoor(r + s / 2) - radial->getExactCoor(r - s / 2) : 0;
        } else if (symbolScaleType_ == kPolarAngularScale) {
            AngularAxis* angular = chart_ ? chart_->angularAxis() : nullptr;
            const double a = angleAt(item);
            // The two angles lie on the circle: at the start angle one edge
            // is near 0 and the other near 360, so the arc between them is
            // the difference brought into a half turn either way, not the
            // whole turn less the symbol.
            size = angular ? std::remainder(angular->getExactAngle(a + s / 2) - angular->getExactAngle(a - s / 2), 360.0)
                           : 0;
        }
        w = h = symbolSide(size);
        return;
    }
    DrawArea* image = symbol_.getImage();
    w = image ? image->getWidth() : 0;
    h = image ? image->getHeight() : 0;
}

TextBoxImpl2* PolarLayerImpl::labelStyleOf(int item)
{
    const auto custom = customLabels_.find(item);
    TextBoxImpl2* style = custom != customLabels_.end() ? custom->second.get() : labelStyle_.get();
    return style->getFontColor() == kTransparent ? nullptr : style;
}

void PolarLayerImpl::drawLabel(TextBoxImpl2& style, int item, int x, int y)
{
    TextBoxImpl2 label(style);
    const char* own = style.getText();
    const std::string tmpl = own && *own ? std::string(own) : getDefaultLabelTemplate();
    label.setText(expandTemplate(tmpl, item, TemplateExpander::kNoEscape).c_str());
    const int sx = style.getXSetting(), sy = style.getYSetting();
    label.setPos(clampPixel(0.0 + (sx == kUnsetInt ? 0 : sx) + x), clampPixel(0.0 + (sy == kUnsetInt ? 0 : sy) + y));
    label.paint(drawArea_);
}

void PolarLayerImpl::paint()
{
    if (!drawArea_ || plottableCount() == 0) return;
    drawArea_->setColorTable(&color_, 1, static_cast<int>(kSameAsMainColor & 0xFFFF));
    drawShape();
    // Nothing to put at the points: no symbol, no size of its own, no label.
    const bool labels = labelStyle_->getFontColor() != kTransparent || !customLabels_.empty();
    if (!labels && symbolScale_.empty() && !symbol_.getImage()) return;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const int item = itemOf(k);
        const int x = roundPixel(points_[k].x), y = roundPixel(points_[k].y);
        int w, h;
        symbolSize(item, w, h);
        // A symbol this large covers any image from wherever it can show;
        // held to it, its corners and the label beside it stay in range.
        w = std::min(w, kMaxSymbolSide);
        h = std::min(h, kMaxSymbolSide);
        if (w > 0 && h > 0) symbol_.draw(drawArea_, x, y, w, h);
        TextBoxImpl2* style = labelStyleOf(item);
        if (!style) continue;
        // The label clears the symbol on the side its alignment puts it.
        const int a = style->getAlignment();
        int ax = x, ay = y;
        if (a >= 1 && a <= 3) ay -= h / 2;
        else if (a >= 7 && a <= 9) ay += h / 2;
        else if (a == 4) ax += w / 2;
        else if (a == 6) ax -= w / 2;
        drawLabel(*style, item, ax, ay);
    }
}

}  // namespace pv
