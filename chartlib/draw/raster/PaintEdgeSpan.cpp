// One anti-aliased span of a shape between two edge crossings: fringe pixels
// get 0.5 plus their centre's distance from the edge line (less the part
// beyond the opposite edge), the interior is one solid run.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/raster/EdgeSpan.h"

namespace pv {

namespace {

// Fringe coverage is cut to sixteenths.
constexpr int kCoverageLevels = 16;

// Fringe coverage (0 .. 1, anything else or NaN outside) to sixteenths:
// the truncation of coverage x 16 + 0.5 held within 0 .. 16 (NaN to 0).
int coverageLevel(double coverage)
{
    const double v = std::max(0.0, coverage * kCoverageLevels + 0.5);
    return static_cast<int>(std::min(v, double{kCoverageLevels}));
}

// Sixteen cells in four stores.
inline void fillSixteen(uint32_t* at, const uint32_t (&four)[4])
{
    for (int k = 0; k < 16; k += 4) std::memcpy(at + k, four, sizeof four);
}

// An opaque run, in blocks with the last one overlapping the ones before
// instead of a loop of single cells. Wide blocks keep the number of rounds
// the same from one row of a shape to the next, which the loop's exit
// branch can then foresee.
inline void fillRun(uint32_t* from, uint32_t* to, uint32_t colour)
{
    const std::ptrdiff_t n = to - from;
    const uint32_t four[4] = {colour, colour, colour, colour};
    if (n >= 16) {
        for (uint32_t* c = from; c + 16 < to; c += 16) fillSixteen(c, four);
        fillSixteen(to - 16, four);
    } else if (n >= 4) {
        for (uint32_t* c = from; c + 4 < to; c += 4) std::memcpy(c, four, sizeof four);
        std::memcpy(to - 4, four, sizeof four);
    } else {
        for (uint32_t* c = from; c < to; ++c) *c = colour;
    }
}

// Calls paint(pixel, coverage) for the pixels of both fringes of a planned
// span, each fringe from its innermost pixel outward. The fringes walk whole
// pixels, so they count in ints; their far bounds are held next to their
// first pixels, where they convert safely and stop the walk just the same.
template <class Paint>
void walkFringes(const EdgeSpanPlan& plan, Paint paint)
{
    const int lo = static_cast<int>(std::min(plan.lo, plan.first + 1));
    const int hi = static_cast<int>(std::max(plan.hi, plan.last - 1));
    double cL = plan.leftL;
    double cR = plan.leftR;
    for (int x = static_cast<int>(plan.first); cL > 0 && x >= lo; --x) {
        paint(x, cL - std::max(cR, 0.0));
        cL -= plan.kL;
        cR -= plan.kR;
    }
    cR = plan.rightR;
    cL = plan.rightL;
    for (int x = static_cast<int>(plan.last); cR > 0 && x <= hi; ++x) {
        paint(x, cR - std::max(cL, 0.0));
        cR -= plan.kR;
        cL -= plan.kL;
    }
}

}  // namespace

// A plain colour's span on row p inside the clip: the same pixels and
// coverage as the general painter. Over an opaque cell (nearly all of them)
// a coverage of none composites to the cell itself, so only other cells need
// the test that skips it.
void DrawAreaImpl::paintPlainSpan(int p, const EdgeSpanPlan& plan, uint32_t colour)
{
    uint32_t* const cells = row(p);
    const int left = clipLeft_, right = clipRight_;
    const int opaqueness = 255 - static_cast<int>(colour >> 24);
    const uint32_t rgb = colour & 0xFFFFFF;
    auto paint = [&](int x, double coverage) {
        if (x < left || x > right) return;
        const uint32_t cell = cells[x];
        // The colour over an opaque cell of that colour gives the cell back
        // at any coverage: crowded shapes mostly cover their own colour.
        if (cell == rgb) return;
        // Never negative: the division is a shift.
        const unsigned opacity = static_cast<unsigned>(coverageLevel(coverage) * opaqueness) / kCoverageLevels;
        const uint32_t painted = rgb | (255 - opacity) << 24;
        if ((cell >> 24) == 0)
            cells[x] = overOpaque(painted, cell);
        else if (opacity > 0 && CoverageRecords::isHandle(cell))
            DrawAreaImpl::pixel(x, p, painted);
        else if (opacity > 0)
            cells[x] = blendResolved(cell, painted);
    };
    walkFringes(plan, paint);
    if (!(plan.first + 1 <= plan.last - 1)) return;
    const int first = static_cast<int>(plan.first), last = static_cast<int>(plan.last);
    const int from = std::max(first + 1, left), to = std::min(last - 1, right);
    // An opaque run replaces its cells, as hline would.
    if (colour > 0xFFFFFF)
        DrawAreaImpl::hline(first + 1, last - 1, p, colour);
    else if (from <= to)
        fillRun(cells + from, cells + to + 1, colour);
}

void DrawAreaImpl::paintEdgeSpans(const PlannedEdgeSpan* spans, std::size_t count, uint32_t colour)
{
    const bool plain = antiAlias_ && colour < kTransparent;
    for (const PlannedEdgeSpan* s = spans; s != spans + count; ++s) {
        if (plain && s->row >= clipTop_ && s->row <= clipBottom_)
            paintPlainSpan(s->row, s->plan, colour);
        else
            paintEdgeSpan(s->row, s->plan, colour, false);
    }
}

void DrawAreaImpl::paintEdgeSpan(int p, const EdgeSpan& l, const EdgeSpan& r, uint32_t colour,
                                 bool inset, bool vertical)
{
    paintEdgeSpan(p, planEdgeSpan(l, r, inset, vertical ? clipTop_ : clipLeft_, vertical ? clipBottom_ : clipRight_),
                  colour, vertical);
}

void DrawAreaImpl::paintEdgeSpan(int p, const EdgeSpanPlan& plan, uint32_t colour, bool vertical)
{
    // No surface class paints pixels or runs differently: the calls below
    // are bound directly, which matters at one call per fringe pixel. A
    // plain colour on an anti-aliased surface is blended here, as blendPixel
    // would.
    const bool plain = antiAlias_ && colour < kTransparent;
    if (plain && !vertical && p >= clipTop_ && p <= clipBottom_) {
        paintPlainSpan(p, plan, colour);
        return;
    }
    const int opaqueness = 255 - static_cast<int>(colour >> 24);
    const int left = clipLeft_, right = clipRight_, top = clipTop_, bottom = clipBottom_;
    auto blend = [&](int at, double coverage) {
        const int x = vertical ? p : at, y = vertical ? at : p;
        if (!plain) {
            DrawAreaImpl::blendPixel(x, y, colour, coverage);
            return;
        }
        if (x < left || x > right || y < top || y > bottom) return;
        const int opacity = coverageLevel(coverage) * opaqueness / kCoverageLevels;
        if (opacity <= 0) return;
        const uint32_t painted = (colour & 0xFFFFFF) | static_cast<uint32_t>(255 - opacity) << 24;
        uint32_t& cell = row(y)[x];
        if (CoverageRecords::isHandle(cell))
            DrawAreaImpl::pixel(x, y, painted);
        else
            cell = blendResolved(cell, painted);
    };
    walkFringes(plan, blend);
    if (plan.first + 1 <= plan.last - 1) {
        const int from = static_cast<int>(plan.first) + 1, to = static_cast<int>(plan.last) - 1;
        if (vertical)
            DrawAreaImpl::vline(from, to, p, colour);
        else
            DrawAreaImpl::hline(from, to, p, colour);
    }
}

}  // namespace pv
