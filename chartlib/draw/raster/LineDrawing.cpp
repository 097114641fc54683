// Straight lines of any width: the plain (Bresenham) routine with a
// perpendicular run per step, and the anti-aliased distance-weighted routine.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/draw/raster/LineRoutine.h"
#include "chartlib/draw/raster/SegmentClip.h"

namespace pv {

namespace {

// Anti-aliased coverage is looked up in 16 steps.
constexpr int kLineCoverageLevels = 16;

// A line in its own frame: u is the major axis, v the minor one.
struct LineFrame {
    bool steep;
    double u1, v1, u2, v2;

    LineFrame(double x1, double y1, double x2, double y2)
        : steep(std::fabs(x2 - x1) < std::fabs(y2 - y1)),
          u1(steep ? y1 : x1),
          v1(steep ? x1 : y1),
          u2(steep ? y2 : x2),
          v2(steep ? x2 : y2)
    {
    }
    int pixelX(int64_t u, int64_t v) const { return static_cast<int>(steep ? v : u); }
    int pixelY(int64_t u, int64_t v) const { return static_cast<int>(steep ? u : v); }
    // +1 or -1: the minor direction on the right-hand side of travel from the
    // first point to the second (y points down on the screen).
    int rightSide() const
    {
        const int travel = u2 >= u1 ? 1 : -1;
        return steep ? -travel : travel;
    }
};

// Pixels of a perpendicular run of width w on either side of the centre pixel:
// the smaller half on the right-hand side of travel.
struct RunSplit {
    int minus;  // pixels toward smaller minor coordinates
    int plus;   // pixels toward larger minor coordinates

    RunSplit(int width, int rightSide)
    {
        const int right = (width - 1) / 2;
        const int left = width - 1 - right;
        minus = rightSide > 0 ? left : right;
        plus = rightSide > 0 ? right : left;
    }
};

// The columns (major coordinates) lo .. hi of a line's walk that can paint
// inside the clip; false when none can. Every pixel a line of this width
// paints lies within width / 2 + 2 of the ideal line across it, so the
// columns where the line passes the clip widened by more than that hold
// all of them: the walk skips the rest without changing a pixel.
bool clipColumns(const DrawAreaImpl& s, const LineFrame& f, double x1, double y1, double x2, double y2, int width,
                 int64_t& lo, int64_t& hi)
{
    const ClipRect c = s.getClipRect();
    if (c.right < c.left || c.bottom < c.top) return false;
    const double m = width + 3.0;
    // A segment inside the widened clip keeps its ends: most of a dense
    // line's short segments, which need no clipping arithmetic.
    const bool inside = std::min(x1, x2) >= c.left - m && std::max(x1, x2) <= c.right + m &&
                        std::min(y1, y2) >= c.top - m && std::max(y1, y2) <= c.bottom + m;
    if (!inside && !clipSegment(x1, y1, x2, y2, c.left - m, c.top - m, c.right + m, c.bottom + m)) return false;
    const double a = f.steep ? y1 : x1, b = f.steep ? y2 : x2;
    lo = std::max(static_cast<int64_t>(std::floor(std::min(a, b))) - 1, int64_t{f.steep ? c.top : c.left});
    hi = std::min(static_cast<int64_t>(std::ceil(std::max(a, b))) + 1, int64_t{f.steep ? c.bottom : c.right});
    return lo <= hi;
}

// A line in a dynamic colour takes the colour at each pixel it paints, as a
// fill does; the dashes among its colours count its steps (LineStep). A
// line costs per pixel only where its colour can change across its steps:
// a colour alike across a step, a gradient along the line's steps or a
// dash, is asked once a step, and a brush that gives colours as they are
// is asked once a step for the colours of the whole run across it.
class ColourAcross {
public:
    // run: the most pixels across one step.
    ColourAcross(DrawAreaImpl& s, uint32_t code, const LineFrame& f, int run)
        : surface_(s), frame_(f), code_(code), colour_(code)
    {
        // Codes below the metal colours are colours as they are.
        if (code < kMetalColor) return;
        brush_ = s.plainBrush(code);
        kind_ = !brush_ ? Kind::Pixel : brush_->alikeAcrossStep(f.steep) ? Kind::Step : Kind::Run;
        if (kind_ != Kind::Run) return;
        const ClipRect c = s.getClipRect();
        clipFrom_ = f.steep ? c.left : c.top;
        clipTo_ = f.steep ? c.right : c.bottom;
        majorFrom_ = f.steep ? c.top : c.left;
        majorTo_ = f.steep ? c.bottom : c.right;
        // The room for a run's colours, kept from line to line: a dense
        // line is a great many segments.
        static thread_local std::vector<uint32_t> room;
        const int64_t most = std::max<int64_t>(1, std::min<int64_t>(run, clipTo_ - clipFrom_ + 1));
        if (static_cast<int64_t>(room.size()) < most) room.resize(static_cast<size_t>(most));
        run_ = room.data();
    }

    // Starts the step whose centre pixel is at (u, v) and whose pixels lie
    // at minor coordinates from .. to.
    void start(int64_t u, int64_t v, int64_t from, int64_t to)
    {
        if (kind_ == Kind::Fixed) return;
        const int x = frame_.pixelX(u, v), y = frame_.pixelY(u, v);
        step_ = {true, x, y};
        centre_ = v;
        if (kind_ != Kind::Run) {
            colour_ = colourAt(x, y);
            return;
        }
        // Only the pixels inside the clip are painted.
        const bool inside = u >= majorFrom_ && u <= majorTo_;
        runFrom_ = inside ? std::max(from, clipFrom_) : 0;
        runTo_ = inside ? std::min(to, clipTo_) : -1;
        if (runFrom_ <= runTo_)
            brush_->getColorsAcross(frame_.pixelX(u, runFrom_), frame_.pixelY(u, runFrom_), frame_.steep,
                                    static_cast<int>(runTo_ - runFrom_ + 1), step_, run_);
    }
    // The colours of the step's pixels from minor coordinate runFrom() to
    // runTo(), every pixel of it inside the clip, when the brush gave them
    // so; else null.
    const uint32_t* run() const { return kind_ == Kind::Run ? run_ : nullptr; }
    int64_t runFrom() const { return runFrom_; }
    int64_t runTo() const { return runTo_; }
    // One colour, colour(), for every pixel of the step.
    bool uniform() const { return kind_ == Kind::Fixed || kind_ == Kind::Step; }
    uint32_t colour() const { return colour_; }
    // The colour of the step's pixel at minor coordinate m.
    uint32_t at(int64_t u, int64_t m)
    {
        if (uniform() || (kind_ == Kind::Pixel && m == centre_)) return colour_;
        if (kind_ == Kind::Run && m >= runFrom_ && m <= runTo_) return run_[m - runFrom_];
        return colourAt(frame_.pixelX(u, m), frame_.pixelY(u, m));
    }

private:
    // Fixed: a colour as it is. Step: one colour a step from the brush.
    // Run: a brush of colours as they are, asked for a step's run. Pixel:
    // asked at each pixel, of the brush when it has one.
    enum class Kind { Fixed, Step, Run, Pixel };

    uint32_t colourAt(int x, int y)
    {
        return brush_ ? brush_->getColorAcross(x, y, step_) : surface_.resolveColorAcross(code_, x, y, step_);
    }

    DrawAreaImpl& surface_;
    const LineFrame& frame_;
    uint32_t code_;
    ColorBrush* brush_ = nullptr;
    Kind kind_ = Kind::Fixed;
    LineStep step_;
    uint32_t colour_;
    int64_t centre_ = 0;
    int64_t clipFrom_ = 0, clipTo_ = -1, majorFrom_ = 0, majorTo_ = -1, runFrom_ = 0, runTo_ = -1;
    uint32_t* run_ = nullptr;
};

void drawPlainLine(DrawAreaImpl& s, double x1, double y1, double x2, double y2, uint32_t c,
                   int width)
{
    const LineFrame f(x1, y1, x2, y2);
    const auto u1 = static_cast<int64_t>(f.u1), v1 = static_cast<int64_t>(f.v1);
    const auto u2 = static_cast<int64_t>(f.u2), v2 = static_cast<int64_t>(f.v2);
    // The walk is defined from the end with the smaller major coordinate.
    const bool firstIsBase = u1 <= u2;
    const int64_t uBase = firstIsBase ? u1 : u2, vBase = firstIsBase ? v1 : v2;
    const int64_t du = std::abs(u2 - u1);
    const int64_t dv = std::abs(v2 - v1);
    const int64_t vStep = (firstIsBase ? v2 - v1 : v1 - v2) >= 0 ? 1 : -1;

    // End points off the surface move along the line to its border.
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    if (!clipSegment(cx1, cy1, cx2, cy2, 0, 0, s.getWidth() - 1, s.getHeight() - 1)) return;
    const double cu1 = f.steep ? cy1 : cx1;
    const double cu2 = f.steep ? cy2 : cx2;
    const auto uFrom = static_cast<int64_t>(roundHalfUp(cu1));
    const auto uTo = static_cast<int64_t>(roundHalfUp(cu2));

    int64_t lo, hi;
    if (!clipColumns(s, f, x1, y1, x2, y2, width, lo, hi)) return;
    const int64_t step = uTo >= uFrom ? 1 : -1;
    const int64_t first = step > 0 ? std::max(uFrom, lo) : std::min(uFrom, hi);
    const int64_t last = step > 0 ? std::min(uTo, hi) : std::max(uTo, lo);
    if (step > 0 ? first > last : first < last) return;

    const RunSplit split(width, f.rightSide());
    ColourAcross colours(s, c, f, width);
    for (int64_t u = first;; u += step) {
        // Bresenham's minor coordinate in closed form, as if walked from the base.
        const int64_t k = u - uBase;
        const int64_t v = du == 0 ? vBase : vBase + vStep * floorDiv(2 * dv * k + du, 2 * du);
        colours.start(u, v, v - split.minus, v + split.plus);
        for (int64_t m = v - split.minus; m <= v + split.plus; ++m)
            s.pixel(f.pixelX(u, m), f.pixelY(u, m), colours.at(u, m));
        if (u == last) break;
    }
}

// Transparency for a coverage given as a distance from the ideal line: 16
// steps, nothing at all from one pixel away on. The steps' transparencies
// for every colour transparency are made once, not per line: a crowded
// layer draws a great many lines of a few pixels each.
struct CoveredTransparency {
    using Steps = std::array<uint8_t, kLineCoverageLevels>;

    // The 16 steps' transparencies for colour transparency a.
    static const Steps& steps(int a)
    {
        static const auto table = [] {
            std::array<Steps, 256> all{};
            for (int t = 0; t < 256; ++t)
                for (int i = 0; i < kLineCoverageLevels; ++i) {
                    const double coverage = 1 - static_cast<double>(i) / kLineCoverageLevels;
                    all[static_cast<size_t>(t)][static_cast<size_t>(i)] =
                        static_cast<uint8_t>(255 - coverage * (255 - t));
                }
            return all;
        }();
        return table[static_cast<size_t>(a)];
    }
    static int of(const Steps& steps, double distance)
    {
        // The step is floor(16 |distance| + 0.5); that is never negative, so
        // the truncation below gives the floor.
        const double index = kLineCoverageLevels * std::fabs(distance) + 0.5;
        if (!(index < kLineCoverageLevels)) return 255;
        return steps[static_cast<size_t>(index)];
    }
    int operator()(double distance, int a) const { return of(steps(a), distance); }
};

// The transparency of a line's end pixel for the transparency t it would
// have inside the line: 16 sqrt(t), truncated.
int endTransparency(int t)
{
    static const auto table = [] {
        std::array<uint8_t, 256> ends{};
        for (int i = 0; i < 256; ++i)
            ends[static_cast<size_t>(i)] = static_cast<uint8_t>(std::min(255.0, 16 * std::sqrt(i)));
        return ends;
    }();
    return t >= 255 ? 255 : table[static_cast<size_t>(t)];
}

struct AAColumn {
    DrawAreaImpl& surface;
    const LineFrame& frame;
    uint32_t code;
    RunSplit split;
    int width;
    double k;
    CoveredTransparency covered;
    ColourAcross& colours;

    // Plain: the line's code is a colour as it is. Its own copy of the walk
    // asks no colours, and so costs what a plain line did before any.
    template <bool Plain>
    void paint(int64_t u, int64_t v, double t, bool lineEnd)
    {
        if constexpr (!Plain) {
            colours.start(u, v, v - split.minus - 1, v + split.plus + 1);
            if (!colours.uniform()) {
                paintVaried(u, v, t, lineEnd);
                return;
            }
        }
        const uint32_t colour = Plain ? code : colours.colour();
        const int a = static_cast<int>(colour >> 24);
        // A wholly transparent step, a dash's gap, leaves every pixel as it is.
        if (!Plain && a >= 255) return;
        eachPixel(v, t, [&](int64_t m, bool whole, double distance) __attribute__((always_inline)) {
            // What pixel() does with this plain colour, without its checks
            // again: a line of a million short segments runs this for each.
            const int x = frame.pixelX(u, m), y = frame.pixelY(u, m);
            if (!surface.insideClip(x, y)) return;
            int transparency = whole ? a : covered(distance, a);
            if (lineEnd) transparency = endTransparency(transparency);
            if (transparency >= 255) return;
            uint32_t& cell = surface.row(y)[x];
            // Any coverage of a colour over an opaque cell of that colour
            // gives the cell back: a crowded layer's lines mostly cross
            // their own colour.
            if (cell != (colour & 0xFFFFFF)) blend(x, y, cell, colour, transparency);
        });
    }

    // A step whose colour changes across it: each pixel's colour, and the
    // transparency for it, where the pixel can change. Out of line:
    // inlined, it made the walk of every line slower.
    [[gnu::noinline]] void paintVaried(int64_t u, int64_t v, double t, bool lineEnd)
    {
        if (const uint32_t* run = colours.run()) {
            // The run's cells in the store, without the clip asked again.
            const int64_t from = colours.runFrom(), to = colours.runTo();
            const ptrdiff_t stride = surface.rowStride();
            uint32_t* const cells = surface.row(0) + u * (frame.steep ? stride : 1);
            const ptrdiff_t across = frame.steep ? 1 : stride;
            eachPixel(v, t, [&](int64_t m, bool whole, double distance) __attribute__((always_inline)) {
                if (m >= from && m <= to) shade(u, m, cells[m * across], run[m - from], whole, distance, lineEnd);
            });
            return;
        }
        eachPixel(v, t, [&](int64_t m, bool whole, double distance) __attribute__((always_inline)) {
            const int x = frame.pixelX(u, m), y = frame.pixelY(u, m);
            if (surface.insideClip(x, y)) shade(u, m, surface.row(y)[x], colours.at(u, m), whole, distance, lineEnd);
        });
    }

    // Paints the pixel at minor coordinate m, cell, in its own colour.
    // Forced inline: left to itself, the compiler stopped inlining it once
    // eachPixel was, and each pixel became a call.
    [[gnu::always_inline]] void shade(int64_t u, int64_t m, uint32_t& cell, uint32_t colour, bool whole,
                                      double distance, bool lineEnd)
    {
        if (cell == (colour & 0xFFFFFF)) return;
        const int a = static_cast<int>(colour >> 24);
        int transparency = whole ? a : covered(distance, a);
        if (lineEnd) transparency = endTransparency(transparency);
        if (transparency < 255) blend(frame.pixelX(u, m), frame.pixelY(u, m), cell, colour, transparency);
    }

    // Calls put(m, whole, distance) for each pixel of the column whose
    // centre is at minor coordinate v: whole, the pixel takes the colour's
    // own transparency, else the coverage at that distance from the line.
    // Forced inline, put with it: out of line, each pixel was a call.
    template <typename Put>
    [[gnu::always_inline]] void eachPixel(int64_t v, double t, Put put) const
    {
        const int64_t top = v - split.minus, bottom = v + split.plus;
        if (width == 1) {
            put(v, false, t);
        } else {
            const bool g = t * k >= 0;
            put(top, !g, t);
            for (int64_t m = top + 1; m < bottom; ++m) put(m, true, 0.0);
            put(bottom, g, t);
        }
        put(top - 1, false, k + t);
        put(bottom + 1, false, k - t);
    }

    // Paints colour at the given transparency over cell, the cell at (x, y).
    void blend(int x, int y, uint32_t& cell, uint32_t colour, int transparency)
    {
        const uint32_t painted = (colour & 0xFFFFFF) | static_cast<uint32_t>(transparency) << 24;
        if (CoverageRecords::isHandle(cell))
            surface.pixel(x, y, painted);
        else
            cell = blendResolved(cell, painted);
    }

    // True when every cell the column could paint holds the plain colour
    // already (or lies outside the clip): paint would leave them all as
    // they are, so its coverage need not be worked out. Crowded lines
    // mostly run over their own colour.
    bool unchanged(int64_t u, int64_t v) const
    {
        if (code >= kMetalColor) return false;
        const uint32_t rgb = code & 0xFFFFFF;
        const auto differs = [&](int64_t m) {
            const int x = frame.pixelX(u, m), y = frame.pixelY(u, m);
            return surface.insideClip(x, y) && surface.row(y)[x] != rgb;
        };
        // The centre cell first: where the line is not crowded it differs,
        // and the look ends there.
        if (differs(v)) return false;
        for (int64_t m = v - split.minus - 1; m <= v + split.plus + 1; ++m)
            if (differs(m)) return false;
        return true;
    }
};

// A one-pixel line in a plain colour, the common case: its column's centre
// cell and the neighbour on either side, addressed in the pixel store
// directly. The walk's columns lie inside the clip already (clipColumns),
// so a cell needs only its minor coordinate tested.
struct ThinColumn {
    DrawAreaImpl& surface;
    const LineFrame& frame;
    uint32_t rgb;
    const CoveredTransparency::Steps& steps;
    uint32_t* store;
    ptrdiff_t majorStride, minorStride;
    int64_t vMin, vMax;  // the clip's minor coordinates

    ThinColumn(DrawAreaImpl& s, const LineFrame& f, uint32_t colour)
        : surface(s),
          frame(f),
          rgb(colour & 0xFFFFFF),
          steps(CoveredTransparency::steps(static_cast<int>(colour >> 24))),
          store(s.row(0)),
          majorStride(f.steep ? s.rowStride() : 1),
          minorStride(f.steep ? 1 : s.rowStride())
    {
        const ClipRect c = s.getClipRect();
        vMin = f.steep ? c.left : c.top;
        vMax = f.steep ? c.right : c.bottom;
    }

    // Paints the column at (u, v); slope() gives the centre's signed
    // distance from the ideal line and the line's k. A cell holding the
    // colour already stays as any coverage of it would leave it, and where
    // all three do (a crowded layer's lines mostly cross their own colour)
    // the distance is not worked out at all.
    template <typename Slope>
    void paint(int64_t u, int64_t v, Slope slope, bool lineEnd)
    {
        const ptrdiff_t i = u * majorStride + v * minorStride;
        bool centre, before, after;
        if (v > vMin && v < vMax) {
            centre = store[i] != rgb;
            before = store[i - minorStride] != rgb;
            after = store[i + minorStride] != rgb;
        } else {
            centre = v >= vMin && v <= vMax && store[i] != rgb;
            before = v - 1 >= vMin && v - 1 <= vMax && store[i - minorStride] != rgb;
            after = v + 1 >= vMin && v + 1 <= vMax && store[i + minorStride] != rgb;
        }
        if (!(centre || before || after)) return;
        const auto [t, k] = slope();
        if (centre) put(u, v, store[i], CoveredTransparency::of(steps, t), lineEnd);
        if (before) put(u, v - 1, store[i - minorStride], CoveredTransparency::of(steps, k + t), lineEnd);
        if (after) put(u, v + 1, store[i + minorStride], CoveredTransparency::of(steps, k - t), lineEnd);
    }

    void put(int64_t u, int64_t m, uint32_t& cell, int transparency, bool lineEnd)
    {
        if (lineEnd) transparency = endTransparency(transparency);
        if (transparency >= 255) return;
        const uint32_t painted = rgb | static_cast<uint32_t>(transparency) << 24;
        if (CoverageRecords::isHandle(cell))
            surface.pixel(frame.pixelX(u, m), frame.pixelY(u, m), painted);
        else
            cell = blendResolved(cell, painted);
    }
};

void drawAALine(DrawAreaImpl& s, double x1, double y1, double x2, double y2, uint32_t c, int width)
{
    const LineFrame f(x1, y1, x2, y2);
    const bool firstIsLeft = f.u1 <= f.u2;
    const double uL = firstIsLeft ? f.u1 : f.u2, vL = firstIsLeft ? f.v1 : f.v2;
    const double vR = firstIsLeft ? f.v2 : f.v1;
    double dx = std::fabs(f.u2 - f.u1);
    const double dy = std::fabs(f.v2 - f.v1);
    if (dx == 0 && dy == 0) dx = 1;
    const double sy = vR > vL ? 1 : -1;

    // A segment inside the clip (nearly every one) stays as it is, and its
    // walk, from one rounded end to the other, lies inside the clip too.
    const ClipRect clip = s.getClipRect();
    const bool inClip = std::min(x1, x2) >= clip.left && std::max(x1, x2) <= clip.right &&
                        std::min(y1, y2) >= clip.top && std::max(y1, y2) <= clip.bottom;
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    const double right = s.getWidth() - 1, bottom = s.getHeight() - 1;
    const bool inside = inClip || (x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 <= right && x2 <= right &&
                                   y1 <= bottom && y2 <= bottom);
    if (!inside && !clipSegment(cx1, cy1, cx2, cy2, 0, 0, right, bottom)) return;
    const double su = f.steep ? cy1 : cx1, sv = f.steep ? cx1 : cy1;
    const double eu = f.steep ? cy2 : cx2;
    // Every segment of a dense line rounds its ends: without a floor().
    auto X = roundHalfUpTo<int64_t>(su);
    auto Y = roundHalfUpTo<int64_t>(sv);
    const auto lastX = roundHalfUpTo<int64_t>(eu);
    double d =
        2 * (dy + (vL - static_cast<double>(Y)) * sy * dx + (static_cast<double>(X) - uL) * dy) -
        dx;

    // The walk runs from X toward lastX; columns off the window paint nothing.
    int64_t skipTo = X, stopAt = lastX;
    if (!inClip) {
        int64_t lo, hi;
        if (!clipColumns(s, f, x1, y1, x2, y2, width, lo, hi)) return;
        if (firstIsLeft ? lastX < lo || X > hi : lastX > hi || X < lo) return;
        skipTo = firstIsLeft ? lo : hi;
        stopAt = firstIsLeft ? hi : lo;
    }

    const int64_t iy = static_cast<int64_t>(sy);
    auto step = [&] {
        if (firstIsLeft) {
            if (d < 0) {
                d += 2 * dy;
            } else {
                Y += iy;
                d += 2 * (dy - dx);
            }
            ++X;
        } else {
            if (2 * dy > d - 2 * (dy - dx)) {
                Y -= iy;
                d -= 2 * (dy - dx);
            } else {
                d -= 2 * dy;
            }
            --X;
        }
    };
    // The first column painted is the line's end unless the walk skipped to it.
    bool lineEnd = true;
    if (firstIsLeft ? X < skipTo : X > skipTo) {
        lineEnd = false;
        // With whole end points d is a whole number and each step is exact.
        // Once d lies in [2 dy - 2 dx, 2 dy) it stays there, and Y at a
        // column is the one row whose d lies there: Bresenham's rounding.
        const double ends[] = {f.u1, f.v1, f.u2, f.v2};
        const bool whole = std::all_of(std::begin(ends), std::end(ends), [](double v) {
            return v == std::floor(v) && std::fabs(v) <= 2 * kSafeCoordinate;
        });
        if (whole && d >= 2 * (dy - dx) && d < 2 * dy) {
            const auto idx = static_cast<int64_t>(dx), idy = static_cast<int64_t>(dy);
            X = skipTo;
            Y = static_cast<int64_t>(vL) +
                iy * floorDiv(2 * idy * (X - static_cast<int64_t>(uL)) + idx, 2 * idx);
            d = 2 * (dy + (vL - static_cast<double>(Y)) * sy * dx + (static_cast<double>(X) - uL) * dy) - dx;
        } else {
            while (X != skipTo) step();
        }
    }

    // The line's length waits for the first column that paints: a crowded
    // line's columns mostly hold its colour already.
    double length = 0, k = 0;
    bool sloped = false;
    const auto slope = [&] {
        if (!sloped) {
            length = std::sqrt(dx * dx + dy * dy);
            k = dx * sy / length;
            sloped = true;
        }
        return std::pair{(d + dx - 2 * dy) / (2 * length), k};
    };
    const auto walk = [&](auto paint) {
        for (;;) {
            paint(lineEnd || X == lastX);
            if (X == lastX || X == stopAt || (firstIsLeft ? X > lastX : X < lastX)) break;
            step();
            lineEnd = false;
        }
    };
    if (width == 1 && c < kMetalColor) {
        ThinColumn column(s, f, c);
        walk([&](bool end) { column.paint(X, Y, slope, end); });
        return;
    }
    slope();
    // The colours stand apart from the column: built inside it, the whole
    // column was cleared first for every line, a dense line's main cost.
    ColourAcross colours(s, c, f, width + 2);
    AAColumn column{s, f, c, RunSplit(width, f.rightSide()), width, k, {}, colours};
    const bool plain = c < kMetalColor;
    walk([&](bool end) {
        if (!plain)
            column.paint<false>(X, Y, slope().first, end);
        else if (!column.unchanged(X, Y))
            column.paint<true>(X, Y, slope().first, end);
    });
}

}  // namespace

void DrawAreaImpl::drawLineCore(double x1, double y1, double x2, double y2, uint32_t colour,
                                int width)
{
    // Plain colours are themselves; a line of a million short segments asks
    // this and the range below for each.
    const uint32_t c = colour < kMetalColor ? colour : getARGBColor(colour);
    if (c == kTransparent || width < 1) return;
    width = std::min(width, std::max(width_, height_));
    if (lineOffCanvas(x1, y1, x2, y2)) return;
    if (!inSafeRange(x1, y1, x2, y2) && !clipToSafeRange(x1, y1, x2, y2, width_, height_)) return;
    if (lineAntiAliased(antiAlias_, x1, y1, x2, y2)) {
        drawAALine(*this, x1, y1, x2, y2, c, width);
        return;
    }
    drawPlainLine(*this, roundHalfUp(x1), roundHalfUp(y1), roundHalfUp(x2), roundHalfUp(y2), c,
                  width);
}

void DrawAreaImpl::line(double x1, double y1, double x2, double y2, uint32_t colour, int width)
{
    if (svg_) vectorLine(x1, y1, x2, y2, colour, width);
    drawLineCore(x1, y1, x2, y2, colour, width);
}

}  // namespace pv
