// Flood fills: the region 4-connected to a start cell, taken before any cell
// changes and found row segment by row segment.

#include <cstdint>
#include <functional>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

namespace {

// A stretch of cells on row y, with both x1 and x2 included.
struct Segment {
    int y, x1, x2;
};

// Collects the cells inside clip that belong(cell) accepts and that are
// 4-connected to (x, y), as row segments in scanline order.
std::vector<Segment> floodRegion(DrawAreaImpl& s, int x, int y,
                                 const std::function<bool(uint32_t)>& belongs)
{
    // The clip's edges are inclusive, hence the + 1 in both sizes. The start cell must lie inside
    // it, which both callers check first, because seen is indexed relative to its corner.
    const ClipRect clip = s.getClipRect();
    const int width = clip.right - clip.left + 1;
    std::vector<uint8_t> seen(static_cast<std::size_t>(width) * (clip.bottom - clip.top + 1), 0);
    auto visited = [&](int cx, int cy) -> uint8_t& {
        return seen[static_cast<std::size_t>(cy - clip.top) * width + (cx - clip.left)];
    };
    std::vector<Segment> region;
    // An explicit stack replaces recursion, so a large region cannot exhaust the call stack. The
    // newest seed is handled first.
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        auto [px, py] = pending.back();
        pending.pop_back();
        const uint32_t* cells = s.row(py);
        // A seed may have been swallowed by another segment since it was pushed, so it is tested
        // again.
        if (visited(px, py) || !belongs(cells[px])) continue;
        int x1 = px, x2 = px;
        while (x1 > clip.left && !visited(x1 - 1, py) && belongs(cells[x1 - 1])) --x1;
        while (x2 < clip.right && !visited(x2 + 1, py) && belongs(cells[x2 + 1])) ++x2;
        // Marking the whole segment keeps any cell from landing in two segments, which fill2 needs
        // in order to blend each cell once.
        for (int cx = x1; cx <= x2; ++cx) visited(cx, py) = 1;
        region.push_back({py, x1, x2});
        for (int ny : {py - 1, py + 1}) {
            if (ny < clip.top || ny > clip.bottom) continue;
            const uint32_t* next = s.row(ny);
            // If cells 3..5 and 7..9 of the neighbouring row qualify, 3 and 7 are pushed. A run
            // that starts left of x1 is seeded at x1 and widened when popped.
            for (int cx = x1; cx <= x2; ++cx) {
                // One seed per run of candidate cells on the neighbouring row.
                if (!visited(cx, ny) && belongs(next[cx]) &&
                    (cx == x1 || visited(cx - 1, ny) || !belongs(next[cx - 1])))
                    pending.emplace_back(cx, ny);
            }
        }
    }
    return region;
}

}  // namespace

// Replaces the connected cells that equal the start cell. A dynamic colour is resolved cell by
// cell and written without blending.
void DrawAreaImpl::fill(int x, int y, uint32_t color)
{
    if (!insideClip(x, y)) return;
    const uint32_t c = getARGBColor(color);
    const uint32_t start = row(y)[x];
    if (c == kTransparent || start == c) return;
    const auto region = floodRegion(*this, x, y, [start](uint32_t cell) { return cell == start; });
    for (const Segment& s : region) {
        uint32_t* cells = row(s.y);
        for (int cx = s.x1; cx <= s.x2; ++cx)
            cells[cx] = isDynamicCode(c) ? resolveColorAt(c, cx, s.y) : c;
    }
}

// Spreads over any colour until it meets the border colour or cells already holding the fill
// colour, then blends the fill over what is there.
void DrawAreaImpl::fill2(int x, int y, uint32_t color, uint32_t borderColor)
{
    if (!insideClip(x, y)) return;
    const uint32_t c = getARGBColor(color);
    const uint32_t border = getARGBColor(borderColor);
    const uint32_t start = row(y)[x];
    if (c == kTransparent || start == c || start == border) return;
    // The region is complete before the first blend, so blended results cannot influence which
    // cells belong.
    const auto region = floodRegion(
        *this, x, y, [c, border](uint32_t cell) { return cell != c && cell != border; });
    for (const Segment& s : region) {
        uint32_t* cells = row(s.y);
        for (int cx = s.x1; cx <= s.x2; ++cx) cells[cx] = blendAt(cells[cx], c, cx, s.y);
    }
}

}  // namespace pv
