#pragma once
// Ticks from 1e12 on, a step of 1.1 times the spacing of the doubles there
// apart: where k × step lies halfway between two doubles above 1e12, the
// tick is the double nearest 1e12 + k × step taken exactly, not the one that
// rounding the product first and then the sum gives (...0.002 for tick 15).
// The values were worked out in exact rational arithmetic.

#include <cstddef>

namespace pv::test {

inline constexpr double kTieOrigin = 1e12;
inline constexpr double kTieStep = 0.00013427734375;
// 1e12 + 110 doubles: tick 100 lies just above it and rounds onto it, and
// tick 99 rounds onto the end less 1e-4.
inline constexpr double kTieEnd = 1e12 + 0.0134;

struct TieTick {
    std::size_t k;
    double value;
};

// Ticks 15, 35 and 75 are the ties below kTieEnd; their neighbours are not.
inline constexpr TieTick kTieTicks[] = {
    {14, 1000000000000.0018}, {15, 1000000000000.0021}, {16, 1000000000000.0022},
    {34, 1000000000000.0045}, {35, 1000000000000.0048}, {36, 1000000000000.0049},
    {74, 1000000000000.0099}, {75, 1000000000000.0101}, {76, 1000000000000.0103},
};

}  // namespace pv::test
