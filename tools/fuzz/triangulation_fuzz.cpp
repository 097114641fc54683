// Builds triangulations of points decoded from the input and checks that
// every triangle found is counter-clockwise or clockwise (never flat) and
// empty of other vertices inside its circumcircle, and that the triangles
// cover the convex hull of the points exactly; then interpolates onto a
// small raster both ways. Coordinates take few distinct values, so
// repeated, collinear and cocircular points are common.
//
// The first byte picks a power of two (its remainder by 24) and the layout
// (its quotient by 24): scattered points as x, y, z bytes, scaled by that
// power; a lattice of up to 12 x 12 nodes with some removed; or rows of
// points of unequal length, offset and spacing. The lattice and the rows lie
// in a frame read after the layout's counts: an origin anywhere in the
// 32-bit range and a spacing of up to 16 bits a side, times the power of
// two, so that their positions have as many digits as a chart's.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "chartlib/contour/TriangulationImpl.h"
#include "chartlib/contour/TriangulationPredicates.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

constexpr size_t kMaxPoints = 160;

struct Points {
    std::vector<int32_t> x, y;
    std::vector<double> z;
    void add(int32_t px, int32_t py, uint8_t pz)
    {
        if (x.size() >= kMaxPoints) return;
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz == 255 ? 1.7e308 : pz - 128.0);
    }
};

// x, y, z bytes, the coordinates signed; a last incomplete point is left.
void scattered(const uint8_t* data, size_t size, int shift, Points& p)
{
    const int32_t scale = int32_t{1} << shift;
    for (size_t i = 0; i + 2 < size; i += 3)
        p.add(static_cast<int8_t>(data[i]) * scale, static_cast<int8_t>(data[i + 1]) * scale, data[i + 2]);
}

// Where a lattice position (i, j) lies; a position past the 32-bit range is
// held at its limit.
class Frame {
public:
    Frame(FuzzBytes& in, int shift)
    {
        for (int64_t* origin : {&ox_, &oy_}) *origin = int64_t{static_cast<int8_t>(in.byte())} * (int64_t{1} << 24);
        for (int64_t* spacing : {&sx_, &sy_}) {
            const int64_t high = in.byte(), low = in.byte();
            *spacing = (high << 8 | low) * (int64_t{1} << shift);
        }
    }
    int32_t x(int i) const { return held(ox_ + i * sx_); }
    int32_t y(int j) const { return held(oy_ + j * sy_); }

private:
    static int32_t held(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
    int64_t ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1;
};

// Columns and rows, the frame, then one byte per node: an even byte removes
// it, an odd one keeps it with that z.
void lattice(FuzzBytes& in, int shift, Points& p)
{
    const int columns = 1 + in.byte() % 12, rows = 1 + in.byte() % 12;
    const Frame frame(in, shift);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (const uint8_t b = in.byte(); b & 1) p.add(frame.x(c), frame.y(r), b);
}

// The frame, then per row: its y, its first x, its count and its spacing,
// then a z byte per point.
void rows(FuzzBytes& in, int shift, Points& p)
{
    const Frame frame(in, shift);
    while (!in.done()) {
        const int y = static_cast<int8_t>(in.byte()), first = static_cast<int8_t>(in.byte());
        const int count = 1 + in.byte() % 16, gap = 1 + in.byte() % 4;
        for (int i = 0; i < count; ++i) p.add(frame.x(first + i * gap), frame.y(y), in.byte());
    }
}

using W = __int128;

W cross(pv::IntPoint o, pv::IntPoint a, pv::IntPoint b)
{
    return (W(a.x) - o.x) * (W(b.y) - o.y) - (W(a.y) - o.y) * (W(b.x) - o.x);
}

// Twice the area of the convex hull (monotone chain).
W hullArea2(std::vector<pv::IntPoint> p)
{
    std::sort(p.begin(), p.end(), [](pv::IntPoint a, pv::IntPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<pv::IntPoint> h;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = h.size();
        for (pv::IntPoint q : p) {
            while (h.size() >= start + 2 && cross(h[h.size() - 2], h.back(), q) <= 0) h.pop_back();
            h.push_back(q);
        }
        h.pop_back();
        std::reverse(p.begin(), p.end());
    }
    W area = 0;
    for (size_t i = 0; i < h.size(); ++i) area += cross({0, 0}, h[i], h[(i + 1) % h.size()]);
    return area;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int shift = data[0] % 24, layout = data[0] / 24 % 3;
    FuzzBytes in(data + 1, size - 1);
    Points p;
    if (layout == 0)
        scattered(data + 1, size - 1, shift, p);
    else if (layout == 1)
        lattice(in, shift, p);
    else
        rows(in, shift, p);

    const int n = static_cast<int>(p.x.size());
    pv::Triangulation* t = pv::createTriangulation(n, p.x.data(), n, p.y.data(), n, p.z.data());
    if (!t) return 0;
    auto* impl = static_cast<pv::TriangulationImpl*>(t);
    const auto& vs = impl->vertices();
    W area = 0;
    impl->forEachTriangle([&](const pv::TriangulationVertex& a, const pv::TriangulationVertex& b,
                              const pv::TriangulationVertex& c) {
        int o = pv::orientationTest(a.position(), b.position(), c.position());
        if (o == 0) std::abort();
        const pv::TriangulationVertex& q = o > 0 ? b : c;
        const pv::TriangulationVertex& r = o > 0 ? c : b;
        area += cross(a.position(), q.position(), r.position());
        for (const auto& v : vs)
            if (pv::inCircleTest(a.position(), q.position(), r.position(), v.position())) std::abort();
    });
    std::vector<pv::IntPoint> positions;
    for (const auto& v : vs) positions.push_back(v.position());
    if (positions.size() >= 3 && area != hullArea2(positions)) std::abort();

    std::vector<double> raster(24 * 20, -1);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), 24, 1 << (shift > 2 ? shift - 2 : 0), false);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), 24, 1 << (shift > 2 ? shift - 2 : 0), true);
    t->destroy();
    return 0;
}
