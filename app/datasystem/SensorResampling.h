#pragma once

#include <functional>
#include <string>
#include <vector>

// Averages one pH-sensor series onto the CTD time grid in a single forward
// pass: a grid time T takes the mean of the samples that lie strictly within
// 30 s of it, and is closed by the first sample at or after T + 30 s, which is
// then looked at again for the next grid time. Grid times with no sample get
// "0"; means are written "#.0000" (0.5 gives ".5000").
//
// Samples are taken in the order given and the scan index never moves back, so
// a series costs at most grid + samples steps. When the samples run out, the
// grid time whose window holds the last samples still gets their mean (they
// would otherwise be lost) and the series ends there.
namespace SensorResampling {

constexpr double kWindowSeconds = 30;

struct Sample {
  double seconds;  // the sample's time, framework seconds
  double value;
};

// One text per grid time reached, in grid order. offset is subtracted from
// every value taken into a mean. step runs once per step of the pass (abort
// test and yield); what it raises ends the pass.
std::vector<std::string> AverageOntoGrid(const std::vector<double>& gridSeconds,
                                         const std::vector<Sample>& samples, double offset,
                                         const std::function<void()>& step);

}  // namespace SensorResampling
