/*
 * Turns a list of levels and a list of colours into thresholds with one colour per interval, then
 * finds a value's colour by binary search. The constructor does all the blending through
 * interpolateColor, so lookup only reads finished tables. colors_ has one entry more than
 * thresholds_: the first is for values below the scale, the last for those beyond it.
 */
#include "chartlib/chart/ColorScale.h"

#include "chartlib/draw/surface/ColorCodes.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

constexpr uint32_t kDerived = 0xFFFFFFFFu;
// Levels a continuous scale splits finely; more get one threshold each.
constexpr std::size_t kMaxBlendedLevels = 1024;
constexpr int kBlendSteps = 1023;

}  // namespace

uint32_t interpolateColor(const std::vector<uint32_t>& colors, double index)
{
    if (colors.empty()) return kTransparent;
    const double last = static_cast<double>(colors.size() - 1);
    // Written as a negation so that NaN also takes the first colour. Past both checks index is
    // below last, so entry i + 1 exists.
    if (!(index > 0)) return colors.front();
    if (index >= last) return colors.back();
    const double i = std::floor(index);
    const double f = index - i;
    uint32_t a = colors[static_cast<std::size_t>(i)], b = colors[static_cast<std::size_t>(i) + 1];
    if (f == 0) return a;
    // A code that is no colour (a brush, a palette entry, a metal colour) is
    // resolved where it is painted and has no channels to blend: the nearer
    // entry holds up to half-way.
    if (isSpecialColorCode(a) || isSpecialColorCode(b)) return f < 0.5 ? a : b;
    if (a == kTransparent) a = (b & 0x00FFFFFFu) | 0xFF000000u;
    if (b == kTransparent) b = (a & 0x00FFFFFFu) | 0xFF000000u;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double c1 = (a >> shift) & 0xFF, c2 = (b >> shift) & 0xFF;
        const auto c = static_cast<uint32_t>(std::floor((1 - f) * c1 + f * c2 + 0.5));
        out |= std::min(c, 255u) << shift;
    }
    return out;
}

ColorScale::ColorScale(const std::vector<double>& levels, const std::vector<uint32_t>& colors, bool isContinuous,
                       uint32_t overflowColor, uint32_t underflowColor)
    : levels_(levels)
{
    const std::vector<double> used = levels.empty() ? std::vector<double>{0} : levels;
    const std::size_t a = used.size();
    if (isContinuous && a >= 2 && a <= kMaxBlendedLevels) {
        const int intervals = static_cast<int>(a - 1);
        // Four intervals get 256 steps each, 1025 thresholds in all. Even 1023 intervals get 2, so
        // a blended scale has more thresholds than levels, which isContinuous() relies on.
        const int k = (intervals + kBlendSteps) / intervals;
        thresholds_.reserve(static_cast<std::size_t>(intervals * k + 1));
        for (std::size_t i = 0; i + 1 < a; ++i)
            for (int j = 0; j < k; ++j) thresholds_.push_back(used[i] + j * (used[i + 1] - used[i]) / k);
        thresholds_.push_back(used.back());
    } else {
        thresholds_ = used;
    }
    // A z equal to the last level falls in the last interval.
    double& top = thresholds_.back();
    top = top + top / 1e12;
    // Scaling leaves zero at zero, so a last level of 0 gets a tiny positive threshold instead.
    if (top == 0) top = 1e-300;

    const std::size_t n = thresholds_.size() - 1;
    const std::vector<uint32_t> list = colors.empty() ? std::vector<uint32_t>{kTransparent} : colors;
    colors_.resize(n + 2);
    colors_.front() = overflowColor == kDerived ? list.front() : overflowColor;
    colors_.back() = underflowColor == kDerived ? list.back() : underflowColor;
    const double span = static_cast<double>(list.size() - 1);
    // A single interval takes the middle of the list, as n - 1 would divide by zero. Five
    // intervals over 16 colours take indexes 0, 3.75, 7.5, 11.25 and 15.
    if (n == 1) {
        colors_[1] = interpolateColor(list, span / 2);
    } else {
        for (std::size_t i = 0; i < n; ++i) colors_[i + 1] = interpolateColor(list, i * span / (n - 1));
    }
}

uint32_t ColorScale::lookup(double z) const
{
    // The search would place NaN after every threshold and give it the last colour.
    if (std::isnan(z)) return kTransparent;
    const auto above = std::upper_bound(thresholds_.begin(), thresholds_.end(), z);
    // The index is the number of thresholds not above z: with 0, 10 and 20, z = 10 gives 2, the
    // interval from 10 to 20.
    return colors_[static_cast<std::size_t>(above - thresholds_.begin())];
}

}  // namespace pv
