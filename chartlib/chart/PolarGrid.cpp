#include "chartlib/chart/PolarGrid.h"

#include "chartlib/chart/ChartPi.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pv {

namespace {

// The engine's pi for screen angles of polar charts.

// The surface walks the whole outline of a round shape, even where it lies
// off the image: shapes that miss the image are not drawn at all, and of
// one larger than this radius (a plot area set far beyond the image) only
// the polygon of the part that can show is drawn.
constexpr double kLargeRadius = 4096;
// Arcs drawn as polygons stray from the true arc by at most this (pixels).
constexpr double kArcTolerance = 0.05;
constexpr int kMaxArcPoints = 20000;

double wrap360(double a)
{
    const double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360 : r;
}

// Where a shape centred at (cx, cy) can show: the clip rectangle widened by
// a margin (for edges and anti-aliasing), as seen from the centre.
struct Window {
    double left, top, right, bottom;
    bool centreInside;
    double nearest, farthest;  // distances from the centre
    // Compass angles over which the window lies, when the centre is
    // outside it (less than half a turn).
    double from = 0, span = 360;

    Window(DrawArea* surface, int cx, int cy, double margin)
    {
        const ClipRect clip = surface->getClipRect();
        left = clip.left - margin;
        top = clip.top - margin;
        right = clip.right + margin;
        bottom = clip.bottom + margin;
        centreInside = cx >= left && cx <= right && cy >= top && cy <= bottom;
        const double dx = std::max({left - cx, 0.0, cx - right}), dy = std::max({top - cy, 0.0, cy - bottom});
        nearest = std::hypot(dx, dy);
        const double corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        farthest = 0;
        for (const auto& c : corners) farthest = std::max(farthest, std::hypot(c[0] - cx, c[1] - cy));
        if (centreInside) return;
        const double toMiddle = compass((left + right) / 2 - cx, (top + bottom) / 2 - cy);
        double low = 0, high = 0;
        for (const auto& c : corners) {
            double d = wrap360(compass(c[0] - cx, c[1] - cy) - toMiddle);
            if (d > 180) d -= 360;
            low = std::min(low, d);
            high = std::max(high, d);
        }
        from = wrap360(toMiddle + low);
        span = high - low;
    }
    static double compass(double dx, double dy) { return wrap360(std::atan2(dx, -dy) * 180 / kChartPi); }
    // A shape between radii r1 and r2 misses the window altogether.
    bool misses(double r1, double r2) const { return r2 < nearest || r1 > farthest; }
};

// How near the centre a polygon through the spokes comes, as a share of
// its radius: the cosine of half the widest gap between spokes.
double innerShare(int count, const double* angles)
{
    double widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, wrap360(angles[i] - angles[(i + count - 1) % count]));
    if (count == 1) widest = 360;
    return widest >= 180 ? 0 : std::cos(widest / 2 * kChartPi / 180);
}

// The parts of the clockwise sweep from a1 over sweep degrees that lie over
// the window, as (start, end) compass angles.
std::vector<std::pair<double, double>> visibleSweep(const Window& w, double a1, double sweep)
{
    std::vector<std::pair<double, double>> out;
    const double s = wrap360(a1 - w.from);
    for (double base : {0.0, 360.0}) {
        const double lo = std::max(s, base), hi = std::min(s + sweep, base + w.span);
        if (lo < hi) out.push_back({w.from + lo - base, w.from + hi - base});
    }
    return out;
}

// Points of the arc of radius r from compass angle a to b (clockwise).
void appendArc(std::vector<double>& xs, std::vector<double>& ys, int cx, int cy, double r, double a, double b)
{
    const double step = 2 * std::sqrt(2 * kArcTolerance / r) * 180 / kChartPi;
    const int n = std::clamp(static_cast<int>(std::ceil((b - a) / step)), 1, kMaxArcPoints);
    for (int i = 0; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        xs.push_back(polarPointX(cx, r, t));
        ys.push_back(polarPointY(cy, r, t));
    }
}

// A band between r1 and r2 over the clockwise sweep, far larger than the
// surface: the polygons of its visible parts.
void fillLargeSector(DrawArea* surface, const Window& w, int cx, int cy, double r1, double r2, double a1,
                     double sweep, uint32_t edgeColor, uint32_t fillColor)
{
    for (const auto& [a, b] : visibleSweep(w, a1, sweep)) {
        std::vector<double> xs, ys;
        appendArc(xs, ys, cx, cy, r2, a, b);
        std::vector<double> ix, iy;
        appendArc(ix, iy, cx, cy, r1, a, b);
        xs.insert(xs.end(), ix.rbegin(), ix.rend());
        ys.insert(ys.end(), iy.rbegin(), iy.rend());
        surface->polygon(static_cast<int>(xs.size()), xs.data(), static_cast<int>(ys.size()), ys.data(), edgeColor,
                         fillColor);
    }
}

}  // namespace

double polarPointX(int cx, double r, double angle) { return cx + std::sin(angle * kChartPi / 180) * r; }
double polarPointY(int cy, double r, double angle) { return cy - std::cos(angle * kChartPi / 180) * r; }

void drawPolarGridCircle(DrawArea* drawArea, int cx, int cy, int r, int count, const double* angles, uint32_t color,
                         int width)
{
    if (!drawArea || color == kTransparent || width <= 0) return;
    if (count > 0 && angles) {
        const Window w(drawArea, cx, cy, width + 2.0);
        const double outer = std::fabs(r);
        if (w.misses(outer * innerShare(count, angles), outer)) return;
        double x = polarPointX(cx, r, angles[count - 1]), y = polarPointY(cy, r, angles[count - 1]);
        for (int i = 0; i < count; ++i) {
            const double nx = polarPointX(cx, r, angles[i]), ny = polarPointY(cy, r, angles[i]);
            drawArea->line(x, y, nx, ny, color, width);
            x = nx;
            y = ny;
        }
        return;
    }
    // A wide circle is a ring centred on the radius.
    const long long inner = 0LL + r - width / 2, outer = inner + width - 1;
    const double a = static_cast<double>(std::llabs(inner)), b = static_cast<double>(std::llabs(outer));
    const Window w(drawArea, cx, cy, width + 2.0);
    if (w.misses(std::min(a, b), std::max(a, b))) return;
    if (std::max(a, b) > kLargeRadius) {
        if (!w.centreInside) {
            for (const auto& [a, b] : visibleSweep(w, 0, 360)) {
                std::vector<double> xs, ys;
                appendArc(xs, ys, cx, cy, std::fabs(r), a, b);
                for (std::size_t i = 0; i + 1 < xs.size(); ++i)
                    drawArea->line(xs[i], ys[i], xs[i + 1], ys[i + 1], color, width);
            }
            return;
        }
    }
    if (width == 1) {
        drawArea->circle(cx, cy, r, r, color, kTransparent);
    } else if (inner >= -2000000000LL && outer <= 2000000000LL) {
        drawArea->ring(cx, cy, static_cast<int>(inner), static_cast<int>(inner), static_cast<int>(outer),
                       static_cast<int>(outer), color, color);
    }
}

void fillPolarGridBand(DrawArea* drawArea, int cx, int cy, int r1, int r2, int count, const double* angles,
                       uint32_t color)
{
    if (!drawArea || color == kTransparent) return;
    if (count <= 0 || !angles) {
        fillPolarSector(drawArea, cx, cy, r1, r2, 0, 360, color, color);
        return;
    }
    const double lo = std::fabs(std::min(std::fabs(0.0 + r1), std::fabs(0.0 + r2)));
    const double hi = std::max(std::fabs(0.0 + r1), std::fabs(0.0 + r2));
    if (Window(drawArea, cx, cy, 2).misses(lo * innerShare(count, angles), hi)) return;
    double previous = angles[count - 1];
    for (int i = 0; i < count; ++i) {
        const double a = angles[i];
        const double x[4] = {polarPointX(cx, r1, previous), polarPointX(cx, r2, previous), polarPointX(cx, r2, a),
                             polarPointX(cx, r1, a)};
        const double y[4] = {polarPointY(cy, r1, previous), polarPointY(cy, r2, previous), polarPointY(cy, r2, a),
                             polarPointY(cy, r1, a)};
        drawArea->polygon(4, x, 4, y, color, color);
        previous = a;
    }
}

void fillPolarSector(DrawArea* drawArea, int cx, int cy, int r1, int r2, double a1, double a2, uint32_t edgeColor,
                     uint32_t fillColor)
{
    if (!drawArea) return;
    const bool ring = a1 == 0 && a2 == 360;
    const double lo = static_cast<double>(std::min(std::llabs(r1), std::llabs(r2)));
    const double hi = static_cast<double>(std::max(std::llabs(r1), std::llabs(r2)));
    const Window w(drawArea, cx, cy, 2);
    if (w.misses(lo, hi)) return;
    if (hi > kLargeRadius) {
        // Beyond the window a band shows nothing: it is cut to the window's
        // distances, which leaves a shape of the image's size when the
        // centre is on it.
        const double inner = std::max(lo, w.nearest - 1), outer = std::min(hi, w.farthest + 1);
        if (!w.centreInside) {
            const double sweep = ring ? 360 : wrap360(a2 - a1);
            fillLargeSector(drawArea, w, cx, cy, inner, outer, ring ? 0 : a1, sweep, edgeColor, fillColor);
            return;
        }
        r1 = static_cast<int>(lo == 0 ? 0 : inner);
        r2 = static_cast<int>(outer);
    }
    if (ring) drawArea->ring(cx, cy, r1, r1, r2, r2, edgeColor, fillColor);
    else drawArea->ringSector(cx, cy, r1, r1, r2, r2, a1, a2, edgeColor, fillColor);
}

}  // namespace pv
