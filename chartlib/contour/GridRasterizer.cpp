#include "chartlib/contour/GridRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Position of a missing neighbour of a cubic run.
constexpr int64_t kNoPosition = -2147483647;

// Positions are widened to 64 bits so that p + step - 1 cannot overflow.
// Integer division truncates towards zero, as the sample ranges need.
int64_t ceilDiv(int64_t p, int64_t step) { return (p + step - 1) / step; }

// The sample range [k0, k1) of a run from p0 to p1 over count samples.
std::pair<int64_t, int64_t> runRange(int64_t p0, int64_t p1, int count, int step)
{
    return {std::max<int64_t>(0, ceilDiv(p0, step)), std::min<int64_t>(count, ceilDiv(p1, step))};
}

void interpolateRun(int64_t p0, int64_t p1, double va, double vb, double* out, int64_t offset, int64_t stride,
                    int count, int step)
{
    if (p0 == p1 || p1 <= 0) return;
    double slope = (vb - va) / static_cast<double>(p1 - p0);
    auto [k0, k1] = runRange(p0, p1, count, step);
    for (int64_t k = k0; k < k1; ++k) out[offset + k * stride] = va + static_cast<double>(k * step - p0) * slope;
}

// One piece of the smooth curve from (p0, va) to (p1, vb); the neighbours
// before and after give its end slopes, weighted towards the nearer side.
void cubicRun(int64_t pPrev, int64_t p0, int64_t p1, int64_t pNext, double vPrev, double va, double vb,
              double vNext, double* out, int64_t offset, int64_t stride, int count, int step)
{
    if (p0 == p1 || p1 <= 0) return;
    double h = static_cast<double>(p1 - p0), delta = vb - va;
    bool hasStart = vPrev != kNoValue && p0 != pPrev;
    bool hasEnd = vNext != kNoValue && pNext != p1;
    double s0 = 0, s1 = 0;
    if (hasStart) {
        double d = static_cast<double>(p0 - pPrev);
        double w = std::fabs(h) / (std::fabs(d) + std::fabs(h));
        s0 = ((1 - w) * delta / h + w * (va - vPrev) / d) * h;
    }
    if (hasEnd) {
        double d = static_cast<double>(pNext - p1);
        double w = std::fabs(h) / (std::fabs(d) + std::fabs(h));
        s1 = ((1 - w) * delta / h + w * (vNext - vb) / d) * h;
    }
    double a, b, c;
    if (!hasStart && !hasEnd) {
        a = 0, b = 0, c = delta;
    } else if (!hasStart) {
        a = (s1 - delta) / 2, b = 0, c = s1 - 3 * a;
    } else if (!hasEnd) {
        a = (s0 - delta) / 2, b = -3 * a, c = s0;
    } else {
        a = s0 + s1 - 2 * delta, b = 3 * delta - 2 * s0 - s1, c = s0;
    }
    auto [k0, k1] = runRange(p0, p1, count, step);
    for (int64_t k = k0; k < k1; ++k) {
        double t = static_cast<double>(k * step - p0) / h;
        out[offset + k * stride] = ((a * t + b) * t + c) * t + va;
    }
}

void reverseInts(int32_t* v, int n) { std::reverse(v, v + n); }

// Shared state of one rasterizing pass.
struct Raster {
    int xCount, yCount;
    const int32_t* x;
    const int32_t* y;
    const double* z;
    double* out;
    int width, rows, step;
    int64_t xMax, yMax;
    int col0, col1;

    const double* row(int r) const { return z + static_cast<size_t>(r) * xCount; }

    // The sample at a grid end that no run reaches, when it falls on one.
    void endSample(double* buffer, int64_t p, double v) const
    {
        int64_t k = (p + step / 2) / step;
        if (k >= 0 && k < width) buffer[k] = v;
    }

    void rasterRow(int r, double* buffer, bool smooth) const
    {
        const double* zr = row(r);
        int i = 0;
        if (x[0] <= xMax) {
            for (;;) {
                if (i >= xCount - 1) break;
                if (smooth) {
                    bool prev = i >= 1, next = i + 2 < xCount;
                    cubicRun(prev ? x[i - 1] : kNoPosition, x[i], x[i + 1], next ? x[i + 2] : kNoPosition,
                             prev ? zr[i - 1] : kNoValue, zr[i], zr[i + 1], next ? zr[i + 2] : kNoValue, buffer, 0,
                             1, width, step);
                } else {
                    interpolateRun(x[i], x[i + 1], zr[i], zr[i + 1], buffer, 0, 1, width, step);
                }
                ++i;
                if (x[i] > xMax) break;
            }
        }
        if (xCount < 2 || (x[i] <= xMax && x[i] % step == 0)) endSample(buffer, x[i], zr[i]);
    }

    // Runs down every covered column from the upper row position yU to the
    // lower yL; the smooth variant also takes the rows beyond each end.
    void verticalRuns(int upper, int lower, const double* bufU, const double* bufL, const double* bufAbove,
                      const double* bufBelow) const
    {
        int64_t yU = y[upper], yL = y[lower];
        for (int c = col0; c <= col1; ++c) {
            if (smoothRows) {
                cubicRun(bufAbove ? y[upper + 1] : kNoPosition, yU, yL, bufBelow ? y[lower - 1] : kNoPosition,
                         bufAbove ? bufAbove[c] : kNoValue, bufU[c], bufL[c], bufBelow ? bufBelow[c] : kNoValue,
                         out, c, width, rows, step);
            } else {
                interpolateRun(yU, yL, bufU[c], bufL[c], out, c, width, rows, step);
            }
            if (yL >= 0 && yL % step == 0 && yL / step < rows) out[(yL / step) * width + c] = bufL[c];
        }
    }

    void copyRow(int r, const double* buffer) const
    {
        int64_t j = (static_cast<int64_t>(y[r]) + step / 2) / step;
        if (j < 0 || j >= rows) return;
        for (int c = col0; c <= col1; ++c) out[j * width + c] = buffer[c];
    }

    // The first row to interpolate: the last one below the raster when the
    // grid reaches below it, else the first.
    int startRow() const
    {
        if (y[0] <= yMax) return 0;
        int t = 0;
        while (t < yCount && y[t] > yMax) ++t;
        return y[t] == yMax ? t : t - 1;
    }

    bool smoothRows = false;
};

// Validates the shapes, orders the grid and fills the pass state; false
// when nothing can be written.
bool prepare(Raster& r, int xCount, int32_t* x, int yCount, int32_t* y, int zCount, double* z, int outCount,
             double* raster, int outWidth, int step, bool smooth)
{
    if (!isCompleteGrid(xCount, yCount, zCount) || !x || !y || !z || !raster || outWidth <= 0 || step <= 0 ||
        outCount < outWidth)
        return false;
    normalizeGridOrder(xCount, x, yCount, y, z);
    r = Raster{xCount, yCount, x, y, z, raster, outWidth, outCount / outWidth, step, 0, 0, 0, 0};
    r.xMax = static_cast<int64_t>(step) * (outWidth - 1);
    r.yMax = static_cast<int64_t>(step) * (r.rows - 1);
    int64_t lastX = x[xCount - 1];
    if (xCount < 2 && !smooth) {
        r.col0 = r.col1 = static_cast<int>(std::clamp<int64_t>((x[0] + step / 2) / step, 0, outWidth - 1));
    } else {
        r.col0 = static_cast<int>(std::max<int64_t>(0, ceilDiv(x[0], step)));
        r.col1 = static_cast<int>(std::min<int64_t>(outWidth - 1, lastX / step));
    }
    // The grid misses the raster.
    if (y[0] < 0 || y[yCount - 1] > r.yMax || x[0] > r.xMax || lastX < 0) return false;
    return true;
}

}  // namespace

bool isCompleteGrid(int xCount, int yCount, int zCount)
{
    return xCount > 0 && yCount > 0 && zCount > 0 &&
           static_cast<int64_t>(xCount) * static_cast<int64_t>(yCount) <= static_cast<int64_t>(zCount);
}

void normalizeGridOrder(int xCount, int32_t* x, int yCount, int32_t* y, double* z)
{
    bool xDown = x[xCount - 1] < x[0];
    bool yUp = y[0] < y[yCount - 1];
    size_t cells = static_cast<size_t>(xCount) * yCount;
    // Only the grid's own values move: values past the grid stay in place.
    if (xDown && yUp) {
        reverseInts(x, xCount);
        reverseInts(y, yCount);
        std::reverse(z, z + cells);
    } else if (xDown) {
        reverseInts(x, xCount);
        for (int r = 0; r < yCount; ++r)
            std::reverse(z + static_cast<size_t>(r) * xCount, z + (r + 1) * static_cast<size_t>(xCount));
    } else if (yUp) {
        reverseInts(y, yCount);
        for (int r = 0; r < yCount / 2; ++r)
            std::swap_ranges(z + static_cast<size_t>(r) * xCount, z + (r + 1) * static_cast<size_t>(xCount),
                             z + static_cast<size_t>(yCount - 1 - r) * xCount);
    }
}

void rasterizeGridLinear(int xCount, int32_t* x, int yCount, int32_t* y, int zCount, double* z, int outCount,
                         double* raster, int outWidth, int step)
{
    Raster r{};
    if (!prepare(r, xCount, x, yCount, y, zCount, z, outCount, raster, outWidth, step, false)) return;
    std::vector<double> lower(outWidth), upper(outWidth);
    int t = r.startRow();
    r.rasterRow(t, lower.data(), false);
    if (y[t] >= 0) {
        for (int v = t + 1; v < yCount; ++v) {
            r.rasterRow(v, upper.data(), false);
            r.verticalRuns(v, t, upper.data(), lower.data(), nullptr, nullptr);
            std::swap(lower, upper);
            t = v;
            if (y[t] < 0) break;
        }
    }
    if (yCount < 2 || (y[t] >= 0 && y[t] % step == 0)) r.copyRow(t, lower.data());
}

void rasterizeGridSmooth(int xCount, int32_t* x, int yCount, int32_t* y, int zCount, double* z, int outCount,
                         double* raster, int outWidth, int step)
{
    Raster r{};
    if (!prepare(r, xCount, x, yCount, y, zCount, z, outCount, raster, outWidth, step, true)) return;
    r.smoothRows = true;
    // A window of four rows: below (t - 1), lower (t), upper (t + 1), above (t + 2).
    std::vector<double> below(outWidth), lower(outWidth), upper(outWidth), above(outWidth);
    int t = r.startRow();
    if (t >= 1) r.rasterRow(t - 1, below.data(), true);
    r.rasterRow(t, lower.data(), true);
    if (t + 1 < yCount) r.rasterRow(t + 1, upper.data(), true);
    if (y[t] >= 0) {
        for (int v = t + 2; v <= yCount; ++v) {
            if (v < yCount) r.rasterRow(v, above.data(), true);
            r.verticalRuns(t + 1, t, upper.data(), lower.data(), v < yCount ? above.data() : nullptr,
                           t >= 1 ? below.data() : nullptr);
            std::swap(below, lower);  // below <- lower
            std::swap(lower, upper);  // lower <- upper
            std::swap(upper, above);  // upper <- above
            ++t;
            if (y[t] < 0) break;
        }
    }
    if (yCount < 2 || (y[t] >= 0 && y[t] % step == 0)) r.copyRow(t, lower.data());
}

}  // namespace pv
