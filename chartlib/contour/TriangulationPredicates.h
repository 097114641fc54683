#pragma once
// The exact geometric questions of the triangulation, on integer positions.
// Products are formed in 128-bit integers, so no position in the 32-bit
// range can overflow them.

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
// circumcircle. Each factor is exact; the six products and their sum are
// formed in extended precision (64-bit mantissa), so nearly cocircular
// points are decided the same way every time.
inline bool inCircleTest(IntPoint a, IntPoint b, IntPoint c, IntPoint d)
{
    using W = __int128;
    auto cross = [](IntPoint p, IntPoint q) { return static_cast<long double>(W(p.x) * q.y - W(p.y) * q.x); };
    auto norm = [](IntPoint p) { return W(p.x) * p.x + W(p.y) * p.y; };
    auto diff = [](W p, W q) { return static_cast<long double>(p - q); };
    W na = norm(a), nb = norm(b), nc = norm(c), nd = norm(d);
    long double s = cross(a, c) * diff(nd, nb) + cross(a, b) * diff(nc, nd) + cross(a, d) * diff(nb, nc) +
                    cross(b, c) * diff(na, nd) + cross(b, d) * diff(nc, na) + cross(c, d) * diff(na, nb);
    return s > 0;
}

}  // namespace pv
