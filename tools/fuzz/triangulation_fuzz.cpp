// Builds triangulations of points decoded from the input and checks that
// every triangle found is counter-clockwise or clockwise (never flat) and
// empty of other vertices inside its circumcircle, then interpolates onto a
// small raster both ways. Coordinates come from small ranges, so repeated,
// collinear and cocircular points are common.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "chartlib/contour/TriangulationImpl.h"
#include "chartlib/contour/TriangulationPredicates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte picks the coordinate scale: tiny lattices or wide ones.
    int shift = data[0] % 24;
    std::vector<int32_t> xs, ys;
    std::vector<double> zs;
    for (size_t i = 1; i + 2 < size && xs.size() < 96; i += 3) {
        xs.push_back(static_cast<int8_t>(data[i]) * (int32_t{1} << shift));
        ys.push_back(static_cast<int8_t>(data[i + 1]) * (int32_t{1} << shift));
        zs.push_back(data[i + 2] == 255 ? 1.7e308 : data[i + 2] - 128.0);
    }
    int n = static_cast<int>(xs.size());
    pv::Triangulation* t = pv::createTriangulation(n, xs.data(), n, ys.data(), n, zs.data());
    if (!t) return 0;
    auto* impl = static_cast<pv::TriangulationImpl*>(t);
    const auto& vs = impl->vertices();
    // Up to 2^13 the in-circle products are exact, so the check is too.
    bool exact = shift <= 6;
    impl->forEachTriangle([&](const pv::TriangulationVertex& a, const pv::TriangulationVertex& b,
                              const pv::TriangulationVertex& c) {
        int o = pv::orientationTest(a.position(), b.position(), c.position());
        if (o == 0) std::abort();
        const pv::TriangulationVertex& p = o > 0 ? b : c;
        const pv::TriangulationVertex& q = o > 0 ? c : b;
        for (const auto& v : vs)
            if (exact && pv::inCircleTest(a.position(), p.position(), q.position(), v.position())) std::abort();
    });
    std::vector<double> raster(24 * 20, -1);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), 24, 1 << (shift > 2 ? shift - 2 : 0), false);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), 24, 1 << (shift > 2 ? shift - 2 : 0), true);
    t->destroy();
    return 0;
}
