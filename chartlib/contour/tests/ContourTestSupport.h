#pragma once
// Helpers shared by the contour tests: path points as plain pairs, the
// tagged-line golden files the reference scripts write, and the comparison
// of a raster with reference values.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/contour/ContourPathBuilder.h"

namespace pv::testing {

// What a raster cell holds where nothing was drawn.
inline constexpr double kUntouched = -999;

using PathPoints = std::vector<std::pair<int, int>>;

inline PathPoints pointsOf(const ContourPath* p)
{
    PathPoints out;
    for (int i = 0; i < p->count(); ++i) out.emplace_back(p->at(i).x, p->at(i).y);
    return out;
}

// Calls back with each line's tag and the rest of the line, for a file of
// tests/golden/.
inline void forEachGoldenLine(const std::string& name,
                              const std::function<void(const std::string&, std::istringstream&)>& take)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/contour/tests/golden/" + name);
    EXPECT_TRUE(in) << name;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        take(tag, line);
    }
}

// The rest of a line as numbers, "nan" for samples the reference leaves out.
inline std::vector<double> goldenValues(std::istringstream& line)
{
    std::vector<double> out;
    for (std::string v; line >> v;) out.push_back(v == "nan" ? std::numeric_limits<double>::quiet_NaN() : std::stod(v));
    return out;
}

// Samples the reference leaves out must keep the untouched value; the
// others must match to 1e-9 relative.
inline void expectRasterMatches(const std::vector<double>& got, const std::vector<double>& want, double untouched)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::isnan(want[i]))
            EXPECT_EQ(got[i], untouched) << "sample " << i << " is outside";
        else
            EXPECT_NEAR(got[i], want[i], 1e-9 * (1 + std::fabs(want[i]))) << "sample " << i;
    }
}

}  // namespace pv::testing
