#include "app/datasystem/SensorResampling.h"

#include <cmath>

#include "framework/core/Format.h"

namespace SensorResampling {

namespace {

std::string MeanText(double sum, int count) {
  return count == 0 ? std::string("0") : fw::Format(sum / count, "#.0000");
}

}  // namespace

std::vector<std::string> AverageOntoGrid(const std::vector<double>& gridSeconds,
                                         const std::vector<Sample>& samples, double offset,
                                         const std::function<void()>& step) {
  std::vector<std::string> texts;
  std::size_t k = 0;
  for (const double gridTime : gridSeconds) {
    double sum = 0;
    int count = 0;
    bool closed = false;
    while (k < samples.size() && !closed) {
      step();
      const double distance = samples[k].seconds - gridTime;
      if (std::fabs(distance) < kWindowSeconds) {
        sum += samples[k].value - offset;
        ++count;
        ++k;
      } else if (distance < 0) {
        ++k;  // before this window and every later one
      } else {
        texts.push_back(MeanText(sum, count));
        closed = true;
      }
    }
    if (!closed) {
      if (count > 0) texts.push_back(MeanText(sum, count));
      break;
    }
  }
  return texts;
}

}  // namespace SensorResampling
