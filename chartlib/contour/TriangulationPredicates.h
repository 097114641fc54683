#pragma once
// The exact geometric questions of the triangulation, on integer positions.
// Every answer is exact for any positions in the 32-bit range: the merge of
// the triangulation relies on its answers agreeing with one another, and a
// rounded answer let it make an edge twice.

#include <cstdint>

namespace pv {

struct IntPoint {
    int32_t x, y;
};

// 1 when a, b, c turn counter-clockwise (y pointing up), -1 clockwise,
// 0 collinear.
inline int orientationTest(IntPoint a, IntPoint b, IntPoint c)
{
    using W = __int128;
    W s = W(a.x) * (W(b.y) - c.y) + W(b.x) * (W(c.y) - a.y) + W(c.x) * (W(a.y) - b.y);
    return s > 0 ? 1 : (s < 0 ? -1 : 0);
}

// For a, b, c counter-clockwise: true when d lies strictly inside their
// circumcircle. Each cross product and each difference of squared lengths
// is within 2^63, so each of the six products is within 2^126; their sum,
// which may not fit 128 bits, is kept as 128 bits and a count of wraps.
inline bool inCircleTest(IntPoint a, IntPoint b, IntPoint c, IntPoint d)
{
    using W = __int128;
    auto cross = [](IntPoint p, IntPoint q) { return W(p.x) * q.y - W(p.y) * q.x; };
    auto norm = [](IntPoint p) { return W(p.x) * p.x + W(p.y) * p.y; };
    W na = norm(a), nb = norm(b), nc = norm(c), nd = norm(d);
    const W terms[] = {cross(a, c) * (nd - nb), cross(a, b) * (nc - nd), cross(a, d) * (nb - nc),
                       cross(b, c) * (na - nd), cross(b, d) * (nc - na), cross(c, d) * (na - nb)};
    W sum = 0;
    int wraps = 0;
    for (W t : terms)
        if (__builtin_add_overflow(sum, t, &sum)) wraps += t > 0 ? 1 : -1;
    // A net wrap outweighs any 128-bit remainder.
    return wraps != 0 ? wraps > 0 : sum > 0;
}

}  // namespace pv
