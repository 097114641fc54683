#include "chartlib/charttypes/PolarOutline.h"

#include <climits>

namespace pv::polaroutline {

namespace {

// The surface counts corners in an int: an outline of more has no polygon.
bool countable(std::size_t corners) { return corners <= static_cast<std::size_t>(INT_MAX); }

constexpr uint32_t kNoEdge = 0xFF000000u;

}  // namespace

void fillThinned(DrawArea* surface, const std::vector<DensePolyline::Point>& outline, uint32_t fill)
{
    if (!countable(outline.size())) return;
    std::vector<double> x, y;
    x.reserve(outline.size());
    y.reserve(outline.size());
    for (const DensePolyline::Point& p : outline) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    const int n = static_cast<int>(x.size());
    surface->polygon(n, x.data(), n, y.data(), kNoEdge, fill);
}

void drawWhole(DrawArea* surface, const std::vector<double>& x, const std::vector<double>& y, uint32_t border,
               uint32_t fill)
{
    if (x.empty() || !countable(x.size())) return;
    const int n = static_cast<int>(x.size());
    surface->polygon(n, x.data(), n, y.data(), border, fill);
}

}  // namespace pv::polaroutline
