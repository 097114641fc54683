#pragma once
// A 100 x 100 grid of a smooth, tilted wave, as the surface tests draw it.

#include <cmath>
#include <vector>

namespace pv::testing {

struct SurfaceTestGrid {
    std::vector<double> x, y, z;
    SurfaceTestGrid()
    {
        for (int i = 0; i < 100; ++i) x.push_back(i * 0.1 - 5);
        y = x;
        for (double b : y)
            for (double a : x) z.push_back(std::sin(a) * std::cos(b * 0.7) * 3 + a * 0.2);
    }
};

}  // namespace pv::testing
