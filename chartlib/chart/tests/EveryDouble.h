#pragma once
// Every double from lo to hi, in order: the values a range far from zero
// holds (from 1e15 on they are 0.125 apart), and so the ticks of a step finer
// than their spacing, counted without the code under test.

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace pv::test {

inline std::vector<double> everyDouble(double lo, double hi, std::size_t limit = 100000)
{
    std::vector<double> all;
    for (double v = lo; v <= hi && all.size() < limit; v = std::nextafter(v, std::numeric_limits<double>::infinity()))
        all.push_back(v);
    return all;
}

}  // namespace pv::test
