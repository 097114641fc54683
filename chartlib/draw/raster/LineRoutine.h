#pragma once
// Which of the two line routines draws a line: the anti-aliased walk from
// its own end points, or the plain walk from its end points rounded to whole
// pixels. The vector output draws each line as its routine does.

#include <cmath>

namespace pv {

// The plain walk draws a line when anti-aliasing is off, and a diagonal
// between whole points, which it draws exactly, always.
inline bool lineAntiAliased(bool antiAlias, double x1, double y1, double x2, double y2)
{
    const bool wholeDiagonal = std::fabs(y2 - y1) == std::fabs(x2 - x1) && x1 == std::floor(x1) &&
                               x2 == std::floor(x2) && y1 == std::floor(y1);
    return antiAlias && !wholeDiagonal;
}

}  // namespace pv
