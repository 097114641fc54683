#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/datasystem/LargeBlockAllocator.h"

// Averages one pH-sensor series onto the CTD time grid in a single forward
// pass: a grid time T takes the mean of the samples that lie strictly within
// 30 s of it, and is closed by the first sample at or after T + 30 s, which is
// then looked at again for the next grid time. Means are written "#.0000"
// (0.5 gives ".5000"). A value that is no number (NaN) is left out of its grid
// time's mean, and a grid time with no number to take, because no sample
// lies in its window or its samples hold none, gets the empty text: a gap, not
// a made-up value. The series keeps its entry, so it stays on the grid.
//
// Samples are taken in the order given and the scan index never moves back, so
// a series costs at most grid + samples steps. When the samples run out, the
// grid time whose window holds the last samples still gets their mean (they
// would otherwise be lost) and the series ends there.
//
// Which sample goes to which grid time depends on the times alone, and a
// sensor's four series share theirs: the pass is planned once (PlanOntoGrid)
// and each series' means are then taken by the plan (Means).
//
// The arrays of a pass come from large blocks, which the next sensor's pass
// takes again: memory fresh from the system costs far more than the pass.
namespace SensorResampling {

template <class T>
using Array = std::vector<T, marvist::LargeBlockAllocator<T>>;

constexpr double kWindowSeconds = 30;

struct Sample {
  double seconds;  // the sample's time, framework seconds
  double value;
};

// The outcome of the pass over the times.
struct Plan {
  static constexpr int32_t kNone = -1;
  // Per sample: the grid time it counts for, or kNone.
  Array<int32_t> gridOf;
  // How many grid times the pass reached, from the first on.
  size_t reached = 0;
};

// step runs once per step of the pass (abort test and yield); what it raises
// ends the pass.
Plan PlanOntoGrid(const double* gridSeconds, size_t gridCount, const double* sampleSeconds, size_t sampleCount,
                  const std::function<void()>& step);

// Calls mean(double sum, int32_t count) once per grid time of the plan, in
// grid order, with the sum and count of the numbers among the values of the
// samples it takes (of those the plan was made for); offset is subtracted from
// every value taken into a sum. MeanText writes the mean. `sums` and
// `numbers` are room for the sums and counts, which a sensor's series pass on
// to each other.
template <class Mean>
void Means(const Plan& plan, const double* values, double offset, Array<double>& sums, Array<int32_t>& numbers,
           Mean mean);

// Both in one: one text per grid time reached.
std::vector<std::string> AverageOntoGrid(const std::vector<double>& gridSeconds,
                                         const std::vector<Sample>& samples, double offset,
                                         const std::function<void()>& step);

// The mean of count numbers as it is written: the empty text without one.
std::string MeanText(double sum, int32_t count);

template <class Mean>
void Means(const Plan& plan, const double* values, double offset, Array<double>& sums, Array<int32_t>& numbers,
           Mean mean) {
  // Each grid time's values are added in sample order, as the pass takes them.
  sums.assign(plan.reached, 0.0);
  numbers.assign(plan.reached, 0);
  for (size_t k = 0; k < plan.gridOf.size(); ++k) {
    if (plan.gridOf[k] == Plan::kNone || std::isnan(values[k])) continue;
    const auto j = static_cast<size_t>(plan.gridOf[k]);
    sums[j] += values[k] - offset;
    ++numbers[j];
  }
  for (size_t j = 0; j < sums.size(); ++j) mean(sums[j], numbers[j]);
}

}  // namespace SensorResampling
