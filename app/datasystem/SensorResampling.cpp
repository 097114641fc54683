/*
 * Assigns samples to grid times in one pass, then turns the sums of each grid time into text.
 * AverageOntoGrid splits the samples into separate arrays, plans on the times and feeds the values
 * through Means.
 */
#include "app/datasystem/SensorResampling.h"

#include <cmath>

#include "app/datasystem/DecimalText.h"

namespace SensorResampling {

// With grid times 0 and 60 and samples at 10, 29, 30 and 45, gridOf becomes 0, 0, kNone, 1 and
// reached is 2. The sample at 30 closes the first window and is also too early for the second.
// Both lists need ascending times, because neither index goes back.
Plan PlanOntoGrid(const double* gridSeconds, size_t gridCount, const double* sampleSeconds, size_t sampleCount,
                  const std::function<void()>& step) {
  Plan plan;
  plan.gridOf.assign(sampleCount, Plan::kNone);
  size_t k = 0;
  for (size_t j = 0; j < gridCount; ++j) {
    const double gridTime = gridSeconds[j];
    int32_t count = 0;
    bool closed = false;
    while (k < sampleCount && !closed) {
      step();
      const double distance = sampleSeconds[k] - gridTime;
      if (std::fabs(distance) < kWindowSeconds) {
        plan.gridOf[k] = static_cast<int32_t>(j);
        ++count;
        ++k;
      } else if (distance < 0) {
        ++k;  // before this window and every later one
      } else {
        closed = true;
      }
    }
    // A window closed without samples still counts as reached, which keeps the gap's place in the
    // series.
    if (closed || count > 0) ++plan.reached;
    if (!closed) break;
  }
  return plan;
}

std::string MeanText(double sum, int32_t count) {
  // Without the test an empty window would divide 0 by 0.
  return count == 0 ? std::string() : marvist::DecimalText::FourDecimals(sum / count);
}

std::vector<std::string> AverageOntoGrid(const std::vector<double>& gridSeconds,
                                         const std::vector<Sample>& samples, double offset,
                                         const std::function<void()>& step) {
  std::vector<double> seconds, values;
  for (const Sample& sample : samples) {
    seconds.push_back(sample.seconds);
    values.push_back(sample.value);
  }
  const Plan plan = PlanOntoGrid(gridSeconds.data(), gridSeconds.size(), seconds.data(), seconds.size(), step);
  std::vector<std::string> texts;
  Array<double> sums;
  Array<int32_t> numbers;
  Means(plan, values.data(), offset, sums, numbers, [&texts](double sum, int32_t count) {
    texts.push_back(MeanText(sum, count));
  });
  return texts;
}

}  // namespace SensorResampling
