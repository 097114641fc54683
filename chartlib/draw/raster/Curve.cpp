// The band between two sampled curves (area layers, inter-line fills,
// confidence bands), painted position by position as anti-aliased spans.

#include <algorithm>
#include <cmath>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/raster/EdgeSpan.h"
#include "chartlib/draw/raster/LineObj.h"

namespace pv {

namespace {

bool missing(double v)
{
    return v == kNoValue;
}

// Slope of a curve at a local maximum is flat; otherwise the smaller step.
double peakFlatSlope(double p, double c, double n)
{
    // A missing neighbour is replaced by c, and the result is then 0 whatever the other neighbour
    // holds, so a curve is flat next to a gap.
    if (missing(p)) p = c;
    if (missing(n)) n = c;
    if (c >= p && c >= n) return 0;
    // The step is taken on the side of the lower neighbour: p = 1, c = 4, n = 5 gives 3, and p =
    // 5, c = 4, n = 1 gives -3.
    return p <= n ? c - p : n - c;
}

// Mirror image of peakFlatSlope: flat at a local minimum, otherwise the step on the side of the
// higher neighbour.
double valleyFlatSlope(double p, double c, double n)
{
    if (missing(p)) p = c;
    if (missing(n)) n = c;
    if (c <= p && c <= n) return 0;
    return p >= n ? c - p : n - c;
}

double minOfThreeValues(double a, double b, double c)
{
    // b must be present; the neighbours alone are tested for kNoValue.
    double m = b;
    if (!missing(a)) m = std::min(m, a);
    if (!missing(c)) m = std::min(m, c);
    return m;
}

double maxOfThreeValues(double a, double b, double c)
{
    double m = b;
    if (!missing(a)) m = std::max(m, a);
    if (!missing(c)) m = std::max(m, c);
    return m;
}

struct Sample {
    double a, b;
    bool gap;
};

// One curve's crossing of a position: its value moved to the band's frame.
EdgeSpan curveSpan(double prev, double current, double next, double slope, double offset)
{
    // A slope of 0.75 gives a cosine of 0.8. The extent takes in both neighbours' values, so a
    // steep step can spread its partial coverage along the whole jump.
    return {current + offset, 1 / std::sqrt(1 + slope * slope),
            minOfThreeValues(prev, current, next) + offset,
            maxOfThreeValues(prev, current, next) + offset};
}

}  // namespace

// Reads all samples first, because a position needs the sample before and after it, then paints at
// most one span per position inside the clip.
void DrawAreaImpl::curve(bool swapXY, LineObj* sourceA, LineObj* sourceB, uint32_t color1,
                         uint32_t color2, uint32_t gapColor1, uint32_t gapColor2, int start,
                         int offset, int count, int extent)
{
    if (svg_) svg_->curve(swapXY, sourceA, sourceB, color1, color2, gapColor1, gapColor2, start, offset, count, extent);
    if (count < 1 || sourceA == nullptr || sourceB == nullptr) return;
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        double a = sourceA->value(i);
        double b = sourceB->value(i);
        // Values that are not numbers cannot be placed: read as missing.
        if (!std::isfinite(a)) a = kNoValue;
        if (!std::isfinite(b)) b = kNoValue;
        samples.push_back({a, b, sourceA->inGap() || sourceB->inGap()});
    }
    // Sentinel neighbour for the last sample, which reads index k + 1.
    samples.push_back({kNoValue, kNoValue, false});

    const ClipRect clip = getClipRect();
    const int clipStart = swapXY ? clip.top : clip.left;
    const int clipEnd = swapXY ? clip.bottom : clip.right;
    // Sample 0 serves as a neighbour and is not painted itself. The position is 64-bit because
    // start + k may exceed int; once past the clip test it fits the cast below.
    for (int k = 1; k < count; ++k) {
        const int64_t position = int64_t{start} + k;
        if (position < clipStart || position > clipEnd) continue;
        const Sample& s = samples[static_cast<std::size_t>(k)];
        if (missing(s.a) || missing(s.b)) continue;
        const bool aFirst = s.a <= s.b;
        const uint32_t colour =
            getARGBColor(aFirst ? (s.gap ? gapColor1 : color1) : (s.gap ? gapColor2 : color2));
        if (colour == kTransparent) continue;
        const Sample& p = samples[static_cast<std::size_t>(k - 1)];
        const Sample& n = samples[static_cast<std::size_t>(k + 1)];
        // The curve with the smaller value is flattened at its maxima and the other at its minima,
        // which is where each bulges into the band.
        double slopeA = aFirst ? peakFlatSlope(p.a, s.a, n.a) : valleyFlatSlope(p.a, s.a, n.a);
        double slopeB = aFirst ? valleyFlatSlope(p.b, s.b, n.b) : peakFlatSlope(p.b, s.b, n.b);
        double a = s.a, b = s.b;
        auto clampToExtent = [extent](double& v, double& slope) {
            if (v >= 1 && v <= extent - 1) return;
            // With extent 100, a value of -20 moves to 0.5, while 0.7 keeps its value but loses
            // its slope.
            v = std::min(std::max(v, 0.5), extent - 0.5);
            slope = 0;
        };
        clampToExtent(a, slopeA);
        clampToExtent(b, slopeB);
        // Equal values leave no band, which also covers two curves clamped to the same border.
        if (a == b) continue;
        const EdgeSpan spanA = curveSpan(p.a, a, n.a, slopeA, offset);
        const EdgeSpan spanB = curveSpan(p.b, b, n.b, slopeB, offset);
        paintEdgeSpan(static_cast<int>(position), a < b ? spanA : spanB, a < b ? spanB : spanA,
                      colour, false, !swapXY);
    }
}

}  // namespace pv
