// Mapping a block of values at once must give, to the bit, what mapping
// each value alone gives: line paths and the pixels drawn from them would
// otherwise depend on how a series is split into blocks.

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/ExactCoorMap.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

std::uint64_t bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

TEST(ExactCoorMap, PlaceManyMatchesSingleValuesToTheBit)
{
    // Values whose steps round in many ways, missing values, zeros.
    std::vector<double> in = {0.0, -0.0, kNoValue, 1e15 / 7, -3.3};
    for (int k = 1; k < 300; ++k) in.push_back(k % 37 == 0 ? kNoValue : k * 0.4142135623730951 - 7);
    for (bool log : {false, true})
        for (bool reversed : {false, true})
            for (bool indented : {false, true}) {
                ExactCoorMap map;
                if (log)
                    map.mapping.setLog(0.5, 120);
                else
                    map.mapping.setLinear(-7.1, 123.4);
                map.reversed = reversed;
                map.indented = indented;
                map.span = 13;
                map.length = 587.3;
                map.margin = 3.7;
                std::vector<double> out(in.size());
                map.placeMany(in.data(), out.data(), static_cast<int>(in.size()), 411.5, -1);
                for (std::size_t k = 0; k < in.size(); ++k) {
                    const double expected = in[k] == kNoValue ? kNoValue : 411.5 - map.at(in[k]);
                    EXPECT_EQ(bits(out[k]), bits(expected))
                        << "value " << in[k] << (log ? ", log" : "") << (reversed ? ", reversed" : "")
                        << (indented ? ", indented" : "");
                }
            }
}

}  // namespace
}  // namespace pv
