#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pv {

// One colour being resampled: its four bytes as doubles, filtered
// independently (colour is not weighted by opacity here).
struct ResampledColor {
    double transparency = 0, red = 0, green = 0, blue = 0;

    static ResampledColor of(uint32_t c);
    bool operator==(const ResampledColor&) const = default;
    // Rounded and clamped; full transparency gives kTransparent.
    uint32_t toColor() const;
};

// Contributor lists of one axis of the separable resampler: for each
// destination index, the source indexes that contribute and their weights,
// computed once.
class Resampler {
public:
    struct Window {
        int first = 0, last = -1;  // inclusive source range; empty when first > last
        std::vector<double> weights;
    };

    Resampler(int destinationSize, int sourceSize, int filter, double blur, int firstDestination,
              int endDestination);

    const Window& window(int destination) const { return windows_[size_t(destination - firstDestination_)]; }
    int firstSource() const { return firstSource_; }
    int lastSource() const { return lastSource_; }

    // Filters the colours read(i) over a window; exact when they are all equal.
    template <typename Read>
    ResampledColor filter(const Window& w, Read read) const {
        uint32_t firstColor = read(w.first);
        bool uniform = true;
        ResampledColor sum;
        double weightSum = 0;
        for (int i = w.first; i <= w.last; ++i) {
            uint32_t c = read(i);
            uniform = uniform && c == firstColor;
            accumulate(sum, ResampledColor::of(c), w.weights[size_t(i - w.first)]);
            weightSum += w.weights[size_t(i - w.first)];
        }
        return uniform ? ResampledColor::of(firstColor) : divide(sum, weightSum);
    }

    // Combines already filtered values over a window, exact when equal.
    ResampledColor combine(const Window& w, const std::vector<ResampledColor>& values) const;

private:
    static void accumulate(ResampledColor& sum, const ResampledColor& c, double weight);
    static ResampledColor divide(const ResampledColor& sum, double weightSum);

    int firstDestination_;
    int firstSource_ = 0, lastSource_ = -1;
    std::vector<Window> windows_;
};

}  // namespace pv
