#include "chartlib/draw/image/ImageResampler.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/image/ResampleFilter.h"

#include <algorithm>
#include <cmath>

namespace pv {

ResampledColor ResampledColor::of(uint32_t c) {
    return {double(c >> 24), double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF)};
}

uint32_t ResampledColor::toColor() const {
    auto byte = [](double v) {
        double r = std::floor(v + 0.5);
        return uint32_t(r < 0 ? 0 : (r > 255 ? 255 : r));
    };
    uint32_t t = byte(transparency);
    // A full transparency byte would turn the value into a special code.
    if (t == 255)
        return kTransparent;
    return t << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

namespace {

// A window bound held to [lo, hi] while still a double, so that a vast
// support never reaches the int conversion; not a number gives `none`.
int heldIndex(double v, int lo, int hi, int none) {
    return std::isnan(v) ? none : int(std::clamp(v, double(lo), double(hi)));
}

}  // namespace

Resampler::Resampler(int destinationSize, int sourceSize, int filter, double blur,
                     int firstDestination, int endDestination)
    : firstDestination_(firstDestination) {
    // A blur that is no number blurs nothing, rather than every window; an
    // infinite one spans the whole source.
    if (std::isnan(blur)) blur = 1;
    double scale = double(destinationSize) / sourceSize;
    double fx = scale < 1 ? blur / scale : blur;
    double support = fx * filterRadius(filter);
    windows_.resize(size_t(std::max(endDestination - firstDestination, 0)));
    firstSource_ = sourceSize;
    lastSource_ = -1;
    for (int d = firstDestination; d < endDestination; ++d) {
        Window& w = windows_[size_t(d - firstDestination)];
        double centre = d / scale;
        w.first = heldIndex(std::ceil(centre - support), 0, sourceSize, sourceSize);
        w.last = heldIndex(std::floor(centre + support), -1, sourceSize - 1, -1);
        for (int i = w.first; i <= w.last; ++i)
            w.weights.push_back(filterKernel(filter, (centre - i) / fx));
        if (w.first <= w.last) {
            firstSource_ = std::min(firstSource_, w.first);
            lastSource_ = std::max(lastSource_, w.last);
        }
    }
}

void Resampler::accumulate(ResampledColor& sum, const ResampledColor& c, double weight) {
    sum.transparency += weight * c.transparency;
    sum.red += weight * c.red;
    sum.green += weight * c.green;
    sum.blue += weight * c.blue;
}

// A window whose weights cancel out gives full transparency: nothing is painted.
ResampledColor Resampler::divide(const ResampledColor& sum, double weightSum) {
    if (weightSum == 0)
        return {255, 0, 0, 0};
    return {sum.transparency / weightSum, sum.red / weightSum, sum.green / weightSum,
            sum.blue / weightSum};
}

ResampledColor Resampler::combine(const Window& w, const std::vector<ResampledColor>& values) const {
    const ResampledColor& first = values[size_t(w.first)];
    bool uniform = true;
    ResampledColor sum;
    double weightSum = 0;
    for (int i = w.first; i <= w.last; ++i) {
        const ResampledColor& c = values[size_t(i)];
        uniform = uniform && c == first;
        accumulate(sum, c, w.weights[size_t(i - w.first)]);
        weightSum += w.weights[size_t(i - w.first)];
    }
    return uniform ? first : divide(sum, weightSum);
}

}  // namespace pv
