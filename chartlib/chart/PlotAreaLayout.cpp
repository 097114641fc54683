// The plot area's layout: places layers and axes on the plot rectangle,
// scales every axis once from the layers' data ranges, places axes at the
// origin and packs the plot area into a box.

#include "chartlib/chart/PlotAreaImpl.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/XYChartImpl.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace pv {

namespace {

// Start values of a range gathered from the layers; an empty range keeps them.
constexpr double kRangeStart = 1.69e308;
// Either start value gives an empty range a minimum above its maximum, which the code further down
// tests for to tell that a range holds no data.
constexpr double kExtraRangeStart = 1.7e308;

// A negative top marks a layer kind without values of its own, and applyDefaultExtensions then
// chooses by axis type.
struct Extensions {
    double top, bottom, zeroAffinity;
};

Extensions extensionsOfKind(int kind)
{
    switch (kind) {
        case kHintScatter:
        case kHintVector: return {0.05, 0.05, 0.25};
        case kHintHLOC: return {0.1, 0.1, 0};
        case kHintContour: return {0, 0, 0};
        default: return {-1, -1, -1};  // by axis type, below
    }
}

// 0 when the closed range holds it, else the end nearer to 0.
double valueNearestZero(double a, double b)
{
    double lo = std::min(a, b), hi = std::max(a, b);
    if (lo <= 0 && 0 <= hi) return 0;
    // A range of 5 to 20 gives 5, and one of -20 to -5 gives -5.
    return lo > 0 ? lo : hi;
}

// States 0, 6 and 7 count as having no scale of their own; scaleXAxes uses this to decide which x
// axis is scaled first.
bool hasOwnScale(int state)
{
    return state != 0 && state != 6 && state != 7;
}

// Pixel positions are rounded half up; values far off the plot (or not a
// number) are held to the int range so conversion stays defined.
int toPixel(double v)
{
    double r = roundHalfUp(v);
    // Only a NaN differs from itself. It has to leave here, because std::clamp would pass it on
    // and converting it to int is undefined.
    if (!(r == r)) return 0;
    return static_cast<int>(std::clamp(r, -2147483647.0, 2147483647.0));
}

}  // namespace

// Swapping exchanges the roles: with swapXY set, the horizontal axes are the y axes.
bool PlotAreaImpl::isYTypeAxis(Axis* a) const
{
    return a->isVertical() != swapXY;
}

// Positions are renewed on every call, but scaling happens just once, so a second layout on a
// changed rectangle keeps the limits found by the first. Scaling must come before the origin step,
// which converts axis values to pixels.
void PlotAreaImpl::layoutAxes()
{
    positionLayersAndAxes();
    if (!laidOut) {
        scaleAxes();
        laidOut = true;
    }
    placeAxesAtOrigin();
}

// Each layer is moved right and up by the summed depths of the layers before it: with left 50 and
// depths 10 and 5, the layers start at 50 and 60, and depthX ends at 15. The axis loop needs these
// final totals, so it comes second.
void PlotAreaImpl::positionLayersAndAxes()
{
    // The layers' depths add up; many deep layers are held to a total that
    // still leaves room for the plot's own coordinates.
    constexpr int64_t kMaxTotalDepth = int64_t{1} << 24;
    const auto deeper = [&](int total, int depth) {
        // The sum is made in 64 bits because two ints could overflow before the clamp limits them.
        return static_cast<int>(std::clamp<int64_t>(int64_t{total} + depth, -kMaxTotalDepth, kMaxTotalDepth));
    };
    depthX = depthY = 0;
    for (Layer* l : layers) {
        l->setPlotRegion(left + depthX, top - depthY, width, height, swapXY);
        depthX = deeper(depthX, l->getDepthX());
        depthY = deeper(depthY, l->getDepthY());
    }
    for (Axis* a : axes) {
        switch (a->getSide()) {
            case 2:
            case 4: a->setPosition(left, top + height, 0); break;
            // Sides 6 and 8 belong to the back of the stacked layers and are offset by the whole
            // depth; sides 2 and 4 stay at the front.
            case 6: a->setPosition(left + width + depthX, top + height - depthY, 0); break;
            case 8: a->setPosition(left + depthX, top - depthY, 0); break;
            default: break;
        }
        a->setLength(a->isVertical() ? height : width);
    }
}

// The scatter hint is kept from the y axes and the HLOC hint from the x axes, so those axes fall
// back to other defaults.
void PlotAreaImpl::applyDefaultExtensions()
{
    int k = layerKindHint;
    int xKind = k == kHintHLOC ? 0 : k;
    int yKind = k == kHintScatter ? 0 : k;
    // An origin mode gives the affected axes the vector kind's extensions, a share of 0.05 at both
    // ends. Contour hints are exempt, and an HLOC y axis keeps its own 0.1.
    if (k != kHintContour) {
        if (yKind != kHintHLOC && (originMode & 1)) yKind = kHintVector;
        if (originMode & 2) xKind = kHintVector;
    }
    for (Axis* a : axes) {
        bool yType = isYTypeAxis(a);
        Extensions e = extensionsOfKind(yType ? yKind : xKind);
        if (e.top < 0) e = yType ? Extensions{0.1, 0.1, 0.8} : Extensions{0, 0, 0};
        a->setAutoScaleDefaults(e.top, e.bottom, e.zeroAffinity);
    }
}

// The first layer that treats the axis as a percentage axis decides alone: its range replaces
// whatever earlier layers contributed, and later layers are not asked. With no layers the range
// comes back empty, as start down to -start.
void PlotAreaImpl::gatherYRange(Axis* a, double start, double& ymin, double& ymax, bool& percentage)
{
    ymin = start;
    ymax = -start;
    percentage = false;
    for (Layer* l : layers) {
        if (l->isPercentageAxis(a)) {
            ymin = l->getMinY(a);
            ymax = l->getMaxY(a);
            percentage = true;
            return;
        }
        ymin = std::min(ymin, l->getMinY(a));
        ymax = std::max(ymax, l->getMaxY(a));
    }
}

namespace {

// Fills in only what is still unset: an axis with a scale state other than 0 keeps its scale, and
// a label format that is not empty stays.
void applyPercentageAxisDefaults(Axis* a)
{
    if (a->getScaleState() == 0) a->setAutoScale(0, 0, 0);
    auto format = a->getFirstFormat();
    if (!format || format->empty()) a->setLabelFormat("{value}%");
}

}  // namespace

// Ranges are gathered first, then made symmetric, then handed to the axes. The primary x axis must
// be finished before scaleExtraAxes, which copies its limits and indent.
void PlotAreaImpl::scaleAxes()
{
    applyDefaultExtensions();

    double xmin = kRangeStart, xmax = -kRangeStart;
    bool allIndexed = true;
    for (Layer* l : layers) {
        xmin = std::min(xmin, l->getMinX());
        xmax = std::max(xmax, l->getMaxX());
        allIndexed = allIndexed && l->hasNoXData();
    }
    double ymin, ymax, y2min, y2max;
    bool yPercent, y2Percent;
    gatherYRange(axis(kYAxisIndex), kRangeStart, ymin, ymax, yPercent);
    gatherYRange(axis(kYAxis2Index), kRangeStart, y2min, y2max, y2Percent);

    // Symmetry acts on the x and y ranges, not the second y range; the
    // IfNeeded forms only when a range has values on both sides of 0.
    int sym = symmetryMode;
    if (sym & (kXYAxisSymmetric | kXYAxisSymmetricIfNeeded)) {
        // The bound is the largest magnitude in both ranges. For x 1 to 3 and y -5 to 2 it is 5:
        // the always form makes both -5 to 5, while the IfNeeded form changes y and leaves x
        // alone. An empty range loses every comparison here, so its start values do not reach m
        // when the other range has data.
        double m = std::max(std::fabs(std::max(xmax, ymax)), std::fabs(std::min(xmin, ymin)));
        bool always = sym & kXYAxisSymmetric;
        // The order test comes first because an empty range, start to -start, also has a negative
        // product and would pass for one that straddles 0.
        if (ymin <= ymax && (always || ymin * ymax < 0)) ymin = -m, ymax = m;
        if (xmin <= xmax && (always || xmin * xmax < 0)) xmin = -m, xmax = m;
    }
    if ((sym & (kXAxisSymmetric | kXAxisSymmetricIfNeeded)) && xmin <= xmax &&
        ((sym & kXAxisSymmetric) || xmin * xmax < 0)) {
        double m = std::max(std::fabs(xmin), std::fabs(xmax));
        xmin = -m, xmax = m;
    }
    if ((sym & (kYAxisSymmetric | kYAxisSymmetricIfNeeded)) && ymin <= ymax &&
        ((sym & kYAxisSymmetric) || ymin * ymax < 0)) {
        double m = std::max(std::fabs(ymin), std::fabs(ymax));
        ymin = -m, ymax = m;
    }

    scaleXAxes(allIndexed, xmin, xmax);

    Axis* y = axis(kYAxisIndex);
    if (yPercent) applyPercentageAxisDefaults(y);
    y->setHasData(ymax >= ymin);
    autoScaleAxis(y, true, ymin, ymax);

    Axis* y2 = axis(kYAxis2Index);
    if (y2Percent) applyPercentageAxisDefaults(y2);
    y2->setHasData(y2max >= y2min);
    autoScaleAxis(y2, true, y2min, y2max);

    scaleExtraAxes(xmin, xmax);
    for (Axis* a : axes) a->autoScaleSynced();
}

// The x axis that has its own scale is finished first, so that the other one, if in state 0, can
// copy its limits. If neither has one, the first x axis leads.
void PlotAreaImpl::scaleXAxes(bool allIndexed, double xmin, double xmax)
{
    Axis* x = axis(kXAxisIndex);
    Axis* x2 = axis(kXAxis2Index);
    // An indent of -1 means unset; an axis without one takes it from the other, and two set values
    // are left alone.
    if (x->getIndent() == -1 && x2->getIndent() != -1) x->setIndent(x2->getIndent() == 1);
    if (x2->getIndent() == -1 && x->getIndent() != -1) x2->setIndent(x->getIndent() == 1);

    // The states are read once, before the scale setters below, so every later branch goes by what
    // the axes were on entry.
    int m0 = x->getScaleState(), m1 = x2->getScaleState();
    x->setHasData(m0 != 0);
    x2->setHasData(m1 != 0);

    // An index range (from labels) widens to include the axis' own limits.
    for (auto [state, a] : {std::pair{m0, x}, std::pair{m1, x2}}) {
        if (state != 2) continue;
        // Both limits enter both comparisons, so a reversed axis works too. Data 0 to 4 with axis
        // limits -0.5 and 4.5 give -0.5 to 4.5. Only this method's copies widen; the caller passes
        // the original range to the extra axes.
        xmin = std::min({xmin, a->getMinValue(), a->getMaxValue()});
        xmax = std::max({xmax, a->getMinValue(), a->getMaxValue()});
    }
    if (m0 == 2) x->setFixedScale(xmin, xmax);
    if (m1 == 2) x2->setFixedScale(xmin, xmax);

    if (!hasOwnScale(m1)) {
        if (m0 == 0 && allIndexed) x->setFixedScale(xmin, xmax);
        autoScaleAxis(x, false, xmin, xmax);
        // Without a scale of its own the second x axis shows the x axis'
        // limits exactly.
        if (m1 == 0) x2->setLinearScale(x->getMinValue(), x->getMaxValue(), kNoValue, 0);
        autoScaleAxis(x2, false, xmin, xmax);
        return;
    }
    // Both axes have scales of their own, so neither copies the other; they just share the data
    // range.
    if (hasOwnScale(m0)) {
        autoScaleAxis(x, false, xmin, xmax);
        autoScaleAxis(x2, false, xmin, xmax);
        return;
    }
    autoScaleAxis(x2, false, xmin, xmax);
    if (m0 == 0) x->setLinearScale(x2->getMinValue(), x2->getMaxValue(), kNoValue, 0);
    autoScaleAxis(x, false, xmin, xmax);
}

// Relies on the primary x axis being scaled already. An extra x axis in state 0 shows the same
// limits, while an extra y axis gathers its own range from the layers.
void PlotAreaImpl::scaleExtraAxes(double xmin, double xmax)
{
    Axis* x = axis(kXAxisIndex);
    for (int i = kStandardAxisCount; i < axisCount(); ++i) {
        Axis* a = axis(i);
        if (isYTypeAxis(a)) {
            double lo, hi;
            bool percentage;
            gatherYRange(a, kExtraRangeStart, lo, hi, percentage);
            if (percentage) applyPercentageAxisDefaults(a);
            autoScaleAxis(a, true, lo, hi);
            continue;
        }
        if (a->getScaleState() == 0) a->setLinearScale(x->getMinValue(), x->getMaxValue(), kNoValue, 0);
        if (x->getIndent() != -1 && a->getIndent() == -1) a->setIndent(x->getIndent() == 1);
        autoScaleAxis(a, false, xmin, xmax);
    }
}

void PlotAreaImpl::autoScaleAxis(Axis* a, bool yKind, double minValue, double maxValue)
{
    int state = a->getScaleState();
    if ((state == 0 || state == 1) && a->isLogScale()) {
        // A logarithmic range never touches 0: the smaller side is dropped,
        // and the open end comes 4 decades from the other end, or nearer to
        // 0 when the data hold a smaller value of that sign.
        if (minValue < 0 && 0 < maxValue) {
            // For -3 to 50 the negative side goes, the minimum becomes 50 / 10000 = 0.005, and a
            // layer whose smallest positive value is 0.002 lowers it to that. For -50 to 3 the
            // maximum becomes -0.005 instead.
            if (-minValue <= maxValue)
                minValue = 0;
            else
                maxValue = 0;
        }
        if (minValue == 0) {
            minValue = maxValue / 10000;
            for (Layer* l : layers) {
                double v = yKind ? l->getMinPositiveY(a) : l->getMinPositiveX();
                if (v < minValue) minValue = v;
            }
        } else if (maxValue == 0) {
            maxValue = minValue / 10000;
            for (Layer* l : layers) {
                double v = yKind ? l->getMaxNegativeY(a) : l->getMaxNegativeX();
                if (v > maxValue) maxValue = v;
            }
        }
    }
    a->autoScale(minValue, maxValue);
}

void PlotAreaImpl::placeAxesAtOrigin()
{
    if (originMode == 0) return;
    // From here on h and v mean horizontal and vertical on screen, whichever data role the axes
    // have.
    Axis* h = axis(swapXY ? kYAxisIndex : kXAxisIndex);
    Axis* v = axis(swapXY ? kXAxisIndex : kYAxisIndex);
    Axis* otherV = axis(swapXY ? kXAxis2Index : kYAxis2Index);
    Axis* otherH = axis(swapXY ? kYAxis2Index : kXAxis2Index);
    double vo = valueNearestZero(v->getMaxValue(), v->getMinValue());
    double ho = valueNearestZero(h->getMaxValue(), h->getMinValue());
    // The horizontal axis is placed by a value on the vertical axis' scale, and the other way
    // round. When a range does not hold 0, the axis lands at the end nearest to it.
    int py = toPixel(swapXY ? exactXCoor(vo) : exactYCoor(vo, v));
    int px = toPixel(swapXY ? exactYCoor(ho, h) : exactXCoor(ho));
    bool moveH = originMode & (swapXY ? kYAxisAtOrigin : kXAxisAtOrigin);
    bool moveV = originMode & (swapXY ? kXAxisAtOrigin : kYAxisAtOrigin);
    int bottom = top + height, right = left + width;

    if (moveH) {
        h->setSide(py == top ? 8 : 2);
        h->setPosition(left, py, 0);
        if (py != top && py != bottom) {
            bool vLeft = v->getSide() == 4;
            // Crossing positions matter only for an axis inside the plot. The first is where the
            // vertical axis stands, at px if it moves too, else at its edge; the second is the
            // opposite edge, if an axis is active there.
            int c = !v->isActive() ? kNoCrossing : moveV ? px : vLeft ? left : right;
            int f = otherV->isActive() ? (vLeft ? right : left) : kNoCrossing;
            h->setCrossingPositions(c, f);
        }
    }
    if (moveV) {
        v->setSide(px == right ? 6 : 4);
        v->setPosition(px, bottom, 0);
        if (px != left && px != right) {
            bool hBottom = h->getSide() == 2;
            int c = !h->isActive() ? kNoCrossing : moveH ? py : hBottom ? bottom : top;
            int f = otherH->isActive() ? (hBottom ? top : bottom) : kNoCrossing;
            v->setCrossingPositions(c, f);
        }
    }
}

// The first layout gives the axes scales and the plot its total depth, both needed before
// thicknesses are read; the last one moves everything to the new rectangle. A direction whose box
// ends are not in ascending order keeps its old position and size.
void PlotAreaImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight)
{
    layoutAxes();
    // Grows a box that is too small by the excess, shared between the two
    // sides in proportion to their axes' thickness.
    auto grow = [](int& first, int& second, int thickFirst, int thickSecond, int depth, int minSize) {
        // For a box 0 to 100, thicknesses 40 and 20, no depth and a minimum of 70, the excess is
        // 30. The first side takes 30 * 40 / 60 = 20, so the box becomes -20 to 110 and the plot
        // runs from 20 with width 70.
        int64_t excess = int64_t(thickFirst) + thickSecond + std::abs(int64_t(depth)) + std::max(minSize, 1) -
                         (int64_t(second) - first);
        if (excess <= 0) return;
        int64_t sum = int64_t(thickFirst) + thickSecond;
        // Without any thickness there is no proportion to divide by, so the excess is halved.
        int64_t shift = sum == 0 ? excess / 2 : excess * thickFirst / sum;
        first = static_cast<int>(first - shift);
        second = static_cast<int>(second + (excess - shift));
    };
    if (leftX < rightX) {
        int l = axisOnSide(4)->getThickness(), r = axisOnSide(6)->getThickness();
        grow(leftX, rightX, l, r, depthX, minWidth);
        // Positive depth extends to the right and negative depth to the left, so each takes its
        // room on that side.
        left = leftX + l + std::max(-depthX, 0);
        width = std::max(rightX - std::max(depthX, 0) - left - r, 1);
    }
    if (topY < bottomY) {
        int t = axisOnSide(8)->getThickness(), b = axisOnSide(2)->getThickness();
        grow(topY, bottomY, t, b, depthY, minHeight);
        // Depth runs upwards on screen, so here it is positive depth that takes room at the start
        // of the box.
        top = topY + t + std::max(depthY, 0);
        height = std::max(bottomY - std::max(-depthY, 0) - top - b, 1);
    }
    layoutAxes();
}

}  // namespace pv
