#include "app/ui/plot/VisibleSamples.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ui/plot/PlotTime.h"

namespace marvist {

namespace {

// Heights are told apart to half a pixel.
constexpr double kHeightSteps = 2;
// The heights of a plot area taller than this many steps are marked only
// this far up, and listed above.
constexpr int64_t kMostMarkedHeights = int64_t{1} << 16;

// The step of a position along an axis of `steps` per pixel; a value that is
// not a number (or the missing marker) stands for itself.
struct Quantizer {
  double lower, scale;
  double operator()(double v) const {
    if (!std::isfinite(v) || v == kNoValue) return v;
    return std::floor((v - lower) * scale);
  }
};

std::optional<Quantizer> QuantizerOf(std::optional<double> lower, std::optional<double> upper, int32_t pixels,
                                     double steps) {
  if (!lower || !upper || !(*upper > *lower) || pixels <= 0) return std::nullopt;
  const double scale = pixels * steps / (*upper - *lower);
  if (!std::isfinite(scale) || scale <= 0) return std::nullopt;
  return Quantizer{*lower, scale};
}

double ValueAt(const fw::Array<double>& values, int64_t k) { return k < values.Count() ? values[k] : kNoValue; }

}  // namespace

VisibleSamples::VisibleSamples(const fw::Array<double>& x, const std::vector<const fw::Array<double>*>& ys,
                               const std::optional<PlotScales>& scales) {
  const int64_t n = x.Count();
  const std::optional<Quantizer> column =
      scales ? QuantizerOf(scales->xLower, scales->xUpper, scales->width, 1) : std::nullopt;
  // Only an ascending grid has a window; anything else is handed whole.
  if (!column || n < 2 || !(x[n - 1] > x[0])) {
    indexes_.resize(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) indexes_[static_cast<size_t>(k)] = k;
    return;
  }
  // The last sample at or before each edge, and the one after the right edge.
  const int64_t first = std::max<int64_t>(0, binarySearch(x, scales->xLower));
  const int64_t last = std::min<int64_t>(n - 1, std::max<int64_t>(0, binarySearch(x, scales->xUpper) + 1));
  const std::optional<Quantizer> height = QuantizerOf(scales->yLower, scales->yUpper, scales->height, kHeightSteps);
  const auto level = [&](double v) { return height ? (*height)(v) : v; };
  // The heights each series has in the current column: a height inside the
  // plot area is marked with the column's number in a table of the area's
  // heights (a day drawn 600 pixels wide has 144 samples in a column), any
  // other one is listed.
  const int64_t steps =
      height ? std::min(kMostMarkedHeights, static_cast<int64_t>(scales->height) * static_cast<int64_t>(kHeightSteps))
             : 0;
  std::vector<std::vector<int64_t>> marked(ys.size(), std::vector<int64_t>(static_cast<size_t>(steps), -1));
  std::vector<std::vector<double>> seen(ys.size());
  double current = std::numeric_limits<double>::quiet_NaN();
  int64_t columnNumber = -1;
  for (int64_t k = first; k <= last; ++k) {
    const double c = (*column)(x[k]);
    bool keep = k == first || k == last || c != current || (k < last && (*column)(x[k + 1]) != c);
    if (c != current) {
      for (auto& heights : seen) heights.clear();
      current = c;
      ++columnNumber;
    }
    for (size_t s = 0; s < ys.size(); ++s) {
      const double h = level(ValueAt(*ys[s], k));
      std::vector<double>& heights = seen[s];
      // A gap is always kept; it is never found again, so it is not noted,
      // or a column of gaps would search an ever longer list.
      if (h != h) {
        keep = true;
      } else if (h >= 0 && h < static_cast<double>(steps)) {
        int64_t& mark = marked[s][static_cast<size_t>(h)];
        if (mark != columnNumber) {
          mark = columnNumber;
          keep = true;
        }
      } else if (std::find(heights.begin(), heights.end(), h) == heights.end()) {
        heights.push_back(h);
        keep = true;
      }
    }
    if (keep) indexes_.push_back(k);
  }
}
std::vector<double> VisibleSamples::Of(const fw::Array<double>& values) const {
  std::vector<double> chosen;
  chosen.reserve(indexes_.size());
  for (const int64_t k : indexes_) chosen.push_back(ValueAt(values, k));
  return chosen;
}

}  // namespace marvist
