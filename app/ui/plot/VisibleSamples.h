#pragma once
// Which samples of a chart layer can show in a plot area whose scales are
// fixed: those inside the x range, with one beyond each end so that the
// lines run on to the border; and of those, within each pixel column, the
// first and the last, and every sample that puts some series of the layer
// at a height (to half a pixel) where that series has no sample in the
// column yet. The others would only draw a symbol again where one is drawn,
// and a line within the column's band. A day of 1 Hz samples drawn 600
// pixels wide would otherwise lay 144 symbols on every pixel column, and a
// view zoomed to 1 % would still hand the chart the 99 % that lies outside.
//
// The layer's series share its x values, so one set of samples serves them
// all. Without fixed scales (the first layout, which scales the axes over all
// the data) every sample is kept.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/Array.h"

namespace marvist {

// The chart's missing-value marker: a series shorter than its layer's x
// values gets it past its end.
inline constexpr double kNoValue = 1.7e308;

struct PlotScales {
  double xLower, xUpper;        // chart times at the plot area's left and right edge
  int32_t width;                // the plot area's pixels
  std::optional<double> yLower, yUpper;  // the y range, when it is fixed
  int32_t height;
};

class VisibleSamples {
 public:
  // Chooses the samples of the x values x and the series ys (index for index
  // with x); with no scales every sample.
  VisibleSamples(const fw::Array<double>& x, const std::vector<const fw::Array<double>*>& ys,
                 const std::optional<PlotScales>& scales);

  // The chosen samples of the x values, or of one series (kNoValue past its end).
  std::vector<double> Of(const fw::Array<double>& values) const;
  size_t Count() const { return indexes_.size(); }

 private:
  std::vector<int64_t> indexes_;
};

}  // namespace marvist
