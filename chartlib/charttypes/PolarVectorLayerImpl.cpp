/*
 * Draws one arrow per item of a polar layer. For each plottable item drawShape calls computeArrow,
 * which takes the raw direction and length, turns them into screen degrees and pixels as
 * lengthScale_ says, then applies the margins and the alignment; an item without a usable arrow is
 * skipped. The template fields dir and len show the raw values, before any of that conversion. The
 * legend icon is made from the same arrow style and colours as the plotted arrows.
 */
#include "chartlib/charttypes/PolarVectorLayerImpl.h"

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/Shape.h"
#include "chartlib/layers/VectorPainter.h"
#include "chartlib/layers/VectorShape.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLegend.h"
#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/charttypes/ChartTypeMath.h"

#include <climits>
#include <cmath>
#include <string_view>

namespace pv {

namespace {

using charttypes::kPi;
// Arrows longer than this reach far beyond any image: drawing them shorter
// changes nothing that shows and keeps the arithmetic in range.
constexpr double kMaxArrowLength = 1e7;

double valueAt(const std::vector<double>& values, long long i)
{
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : kNoValue;
}

}  // namespace

void PolarVectorLayerImpl::setVector(const double* lengths, int lengthCount, const double* directions,
                                     int directionCount, int lengthScale)
{
    copyValues(lengths_, lengths, lengthCount);
    copyValues(directions_, directions, directionCount);
    lengthScale_ = lengthScale;
}

void PolarVectorLayerImpl::setVectorMargin(double startMargin, double endMargin)
{
    startMargin_ = startMargin;
    // Resolved here, so that computeArrow can subtract the end margin without testing for
    // kNoValue.
    endMargin_ = endMargin == kNoValue ? startMargin : endMargin;
}

// In the end-point mode without directions and lengths each arrow runs to
// the next item's point.
double PolarVectorLayerImpl::rawDirection(int item) const
{
    if (lengthScale_ == kPolarEndPoints && directions_.empty()) {
        // Widened before the addition, since item + 1 would overflow an int at INT_MAX.
        const long long next = 0LL + item + 1;
        // Beyond the angles given, the next item's number serves as its angle: with no angles set,
        // item 2 yields 3.
        return next >= 0 && static_cast<std::size_t>(next) < angles().size() ? valueAt(angles(), next)
                                                                               : static_cast<double>(next);
    }
    return valueAt(directions_, item);
}

double PolarVectorLayerImpl::rawLength(int item) const
{
    if (lengthScale_ == kPolarEndPoints && lengths_.empty()) return item < INT_MAX ? dataAt(item + 1) : kNoValue;
    return valueAt(lengths_, item);
}

// When this returns false arrow is left as it was, so the caller must not read it.
bool PolarVectorLayerImpl::computeArrow(int item, Arrow& arrow)
{
    PolarChart* c = chart();
    if (!c) return false;
    const double a = angleAt(item), r = dataAt(item);
    double dir = rawDirection(item);
    const double len = rawLength(item);
    if (a == kNoValue || r == kNoValue || dir == kNoValue || len == kNoValue) return false;
    int x0 = c->getXCoor(r, a), y0 = c->getYCoor(r, a);
    double pixels;
    if (lengthScale_ == kPolarEndPoints) {
        // Here len is the radial and dir the angular value of the end point; both are replaced by
        // what is measured on screen. Pixel y grows downwards, hence y0 - y1 for the upward part.
        const double x1 = c->getXCoor(len, dir), y1 = c->getYCoor(len, dir);
        pixels = std::hypot(x1 - x0, y0 - y1);
        dir = directionAngle(x1 - x0, y0 - y1);
    } else {
        // A negative length turns the arrow round, and its sign is dropped below: -20 at 90
        // degrees becomes 20 at 270.
        if (len < 0) dir = std::fmod(dir + 180, 360.0);
        if (lengthScale_ == kPolarPixelLength) pixels = len;
        else pixels = std::hypot(c->polarToX(r + len, a) - x0, c->polarToY(r + len, a) - y0);
    }
    // The margins shorten the arrow: 30 pixels with margins of 5 and 10 leave 15. If they use it
    // all up, there is no arrow.
    const double length = std::fabs(pixels) - startMargin_ - endMargin_;
    // An infinite direction (or one not a number) points nowhere: no arrow.
    if (!(length > 0) || !std::isfinite(dir)) return false;
    const double shown = std::min(length, kMaxArrowLength);
    // The tail's offset from the point, along the direction. With a start margin of 4, no end
    // margin and 20 pixels shown, alignment 5 gives -6, 8 gives -16 and any other code 4.
    const double w = arrowAlignment_ == 5 ? startMargin_ - shown / 2
                     : arrowAlignment_ == 8 ? startMargin_ - shown
                                            : startMargin_;
    if (w != 0) {
        // Direction 0 is up, so x moves by the sine and y by minus the cosine, each rounded to a
        // whole pixel: an offset of -6 at 90 degrees moves the tail 6 pixels left.
        x0 = clampPixel(x0 + std::floor(std::sin(dir * kPi / 180) * w + 0.5));
        y0 = clampPixel(y0 - std::floor(std::cos(dir * kPi / 180) * w + 0.5));
    }
    arrow = {x0, y0, dir, shown};
    return true;
}

void PolarVectorLayerImpl::drawShape()
{
    const int n = plottableCount();
    VectorPainter painter(drawArea(), arrowStyle_, lineWidth(), color(), borderColor(), color(), borderColor(), n);
    // Items go in ascending order, and the rest are not even computed once the painter reports
    // itself saturated.
    for (int i = 0; i < n && !painter.saturated(); ++i) {
        Arrow arrow;
        if (computeArrow(i, arrow)) painter.draw(arrow.x, arrow.y, arrow.direction, arrow.length);
    }
}

bool PolarVectorLayerImpl::resolvePolarLayerField(TemplateExpander& expander, const char* field, int item)
{
    const std::string_view f(field);
    if (f == "dir") {
        appendNumber(expander, rawDirection(item));
        return true;
    }
    if (f == "len") {
        appendNumber(expander, rawLength(item));
        return true;
    }
    return PolarLayerImpl::resolvePolarLayerField(expander, field, item);
}

std::string PolarVectorLayerImpl::getDefaultImageMapTemplate()
{
    if (lengthScale_ == kPolarEndPoints) return "({x},{value})->({len},{dir})";
    return "x={x}&label={label}&name={name}&value={value}&dir={dir}&len={len}";
}

// The arrow icon for a key, and the border in the layer colour itself.
void PolarVectorLayerImpl::addLegendEntry()
{
    // This changes the layer itself, even if no entry is added below, so arrows drawn afterwards
    // take the new border too.
    if (borderColor() == 0xFFFFFFFFu) setBorderColor(color());
    symbol().prepareImage(drawArea());
    LegendBox* legend = chartLegend();
    if (!legend || name().empty()) return;
    legend->addLegendEntry(getLegendOrder(), new PolarLegend(*this), color(), 0,
                           arrowStyle_.makeIcon(lineWidth(), color(), borderColor(), color(), borderColor()));
}

}  // namespace pv
