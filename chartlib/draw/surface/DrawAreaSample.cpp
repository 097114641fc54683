// Filtered reading of the pixel store at a fractional point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/ResampleFilter.h"

namespace pv {

namespace {

// Windows up to this many cells are summed cell by cell, in window order,
// as long as most of their cells lie on the canvas.
constexpr double kDirectWindowCells = 1 << 22;
// A window whose cells off the canvas outnumber those on it is summed cell
// by cell only up to this size: past it, its cells on the canvas are summed
// one by one and the transparent rest by its weight, so that the cost of a
// sample is bounded by the canvas rather than by the blur.
constexpr double kSmallWindowCells = 1 << 12;
// Stretches of an axis outside the canvas longer than this are summed in
// groups of equal length, each weighed at its middle: only a window millions
// of pixels wide gets there, and each of its cells weighs too little for the
// grouping to move a result by a colour step.
constexpr double kExactAxisRun = 1 << 24;
// Groups of the quick estimate of an axis's weight that decides whether the
// canvas can show anything through a window, and how far that estimate is
// trusted: a few per cent, where the coarsest grouping errs far less.
constexpr double kEstimateGroups = 128;
constexpr double kEstimateMargin = 0.05;

struct Sums {
    double transparency = 0, weight = 0, opacity = 0, r = 0, g = 0, b = 0;
    void add(uint32_t m, double w)
    {
        double t = static_cast<double>(m >> 24);
        transparency += w * t;
        weight += w;
        double v = w * (255 - t);
        r += v * static_cast<double>(m >> 16 & 0xFF);
        g += v * static_cast<double>(m >> 8 & 0xFF);
        b += v * static_cast<double>(m & 0xFF);
        opacity += v;
    }
};

uint32_t roundedByte(double v)
{
    double f = std::floor(v + 0.5);
    if (!(f > 0)) return 0;
    return f >= 255 ? 255 : static_cast<uint32_t>(f);
}

// Sum of K((c - i) / s) for the whole numbers i from first to last, in at
// most `groups` groups of equal length each weighed at its middle.
double groupedKernelSum(int filter, double c, double s, double first, double last, double groups)
{
    if (!(last >= first)) return 0;
    const double n = last - first + 1;
    double sum = 0;
    if (n <= groups) {
        for (double i = first; i <= last; ++i) sum += filterKernel(filter, (c - i) / s);
        return sum;
    }
    const double group = std::ceil(n / groups);
    for (double i = first; i <= last; i += group) {
        const double count = std::min(group, last - i + 1);
        sum += count * filterKernel(filter, (c - (i + (count - 1) / 2)) / s);
    }
    return sum;
}

// Sum of K((c - i) / s) for the whole numbers i from first to last.
double kernelSum(int filter, double c, double s, double first, double last)
{
    return groupedKernelSum(filter, c, s, first, last, kExactAxisRun);
}

}  // namespace

uint32_t DrawAreaImpl::samplePixel(double x, double y, int filter, double sx, double sy)
{
    // A scale of zero or less (or not a number) has no window.
    if (!(sx > 0) || !(sy > 0)) return kTransparent;
    const double radius = filterRadius(filter);
    const double fx0 = std::ceil(x - radius * sx), fx1 = std::floor(x + radius * sx);
    const double fy0 = std::ceil(y - radius * sy), fy1 = std::floor(y + radius * sy);
    // The cells kept (the canvas, but for a visible part); the rest are clear.
    const double left = storeLeft_, top = storeTop_;
    const double right = left + storeWidth_ - 1, bottom = top + storeHeight_ - 1;
    if (!(fx0 <= right) || !(fy0 <= bottom) || !(fx1 >= left) || !(fy1 >= top)) return kTransparent;
    // An empty window weighs nothing; checking it first keeps the other side's
    // bounds (however far out) from reaching the int conversions below.
    if (!(fx1 >= fx0) || !(fy1 >= fy0)) return kTransparent;
    // A window wider than doubles count in whole numbers (only extreme scales
    // make one) leaves the canvas no weight worth a shade: it all reads as
    // the transparent outside.
    constexpr double kExactDoubles = 9007199254740992.0;
    if (fx1 - fx0 > kExactDoubles || fy1 - fy0 > kExactDoubles) return kTransparent;

    // The part of the window on the cells kept; the rest reads as transparent.
    const int cx0 = static_cast<int>(std::max(fx0, left)), cx1 = static_cast<int>(std::min(fx1, right));
    const int cy0 = static_cast<int>(std::max(fy0, top)), cy1 = static_cast<int>(std::min(fy1, bottom));
    const bool inside = cx0 == fx0 && cx1 == fx1 && cy0 == fy0 && cy1 == fy1;
    if (inside) {
        const uint32_t first = row(cy0)[cx0];
        bool uniform = true;
        for (int j = cy0; j <= cy1 && uniform; ++j) {
            const uint32_t* cells = row(j);
            for (int i = cx0; i <= cx1; ++i)
                if (cells[i] != first) {
                    uniform = false;
                    break;
                }
        }
        if (uniform) return first;
    }

    Sums sums;
    const double windowCells = (fx1 - fx0 + 1) * (fy1 - fy0 + 1);
    const double canvasCells = (cx1 - cx0 + 1.0) * (cy1 - cy0 + 1.0);
    if (windowCells <= kDirectWindowCells && (windowCells <= 2 * canvasCells || windowCells <= kSmallWindowCells)) {
        const int x0 = static_cast<int>(fx0), x1 = static_cast<int>(fx1);
        const int y0 = static_cast<int>(fy0), y1 = static_cast<int>(fy1);
        std::vector<double> wy(static_cast<std::size_t>(y1 - y0 + 1));
        for (int j = y0; j <= y1; ++j) wy[j - y0] = filterKernel(filter, (y - j) / sy);
        for (int j = y0; j <= y1; ++j) {
            const bool rowInside = j >= top && j <= bottom;
            for (int i = x0; i <= x1; ++i) {
                double w = filterKernel(filter, (x - i) / sx) * wy[j - y0];
                uint32_t m = rowInside && i >= left && i <= right ? row(j)[i] : kTransparent;
                sums.add(m, w);
            }
        }
    } else {
        // A large window: its cells on the canvas one by one, the transparent
        // rest by the weight it leaves over (row and column weights multiply).
        std::vector<double> wx(static_cast<std::size_t>(cx1 - cx0 + 1)), wy(static_cast<std::size_t>(cy1 - cy0 + 1));
        double insideX = 0, insideY = 0, reachX = 0, reachY = 0;
        for (int i = cx0; i <= cx1; ++i) {
            insideX += wx[i - cx0] = filterKernel(filter, (x - i) / sx);
            reachX += std::fabs(wx[i - cx0]);
        }
        for (int j = cy0; j <= cy1; ++j) {
            insideY += wy[j - cy0] = filterKernel(filter, (y - j) / sy);
            reachY += std::fabs(wy[j - cy0]);
        }
        // What the canvas can show through the window: its cells move the
        // transparency by at most 255 x reachX x reachY / total weight. When
        // that cannot pull it below 254.5 the sample is clear, found without
        // visiting the cells or counting a vast window exactly.
        const double estimateX = insideX + groupedKernelSum(filter, x, sx, fx0, cx0 - 1.0, kEstimateGroups) +
                                 groupedKernelSum(filter, x, sx, cx1 + 1.0, fx1, kEstimateGroups);
        const double estimateY = insideY + groupedKernelSum(filter, y, sy, fy0, cy0 - 1.0, kEstimateGroups) +
                                 groupedKernelSum(filter, y, sy, cy1 + 1.0, fy1, kEstimateGroups);
        const double estimate = estimateX * estimateY;
        if (estimate > 0 && 510 * reachX * reachY <= (1 - kEstimateMargin) * estimate) return kTransparent;
        for (int j = cy0; j <= cy1; ++j) {
            const uint32_t* cells = row(j);
            for (int i = cx0; i <= cx1; ++i) sums.add(cells[i], wx[i - cx0] * wy[j - cy0]);
        }
        const double totalX = insideX + kernelSum(filter, x, sx, fx0, cx0 - 1.0) + kernelSum(filter, x, sx, cx1 + 1.0, fx1);
        const double totalY = insideY + kernelSum(filter, y, sy, fy0, cy0 - 1.0) + kernelSum(filter, y, sy, cy1 + 1.0, fy1);
        const double outside = totalX * totalY - insideX * insideY;
        if (outside != 0) sums.add(kTransparent, outside);
    }
    if (sums.weight == 0) return kTransparent;
    double t = sums.transparency / sums.weight;
    if (!(t < 254.5) || sums.opacity == 0) return kTransparent;
    return roundedByte(t) << 24 | roundedByte(sums.r / sums.opacity) << 16
        | roundedByte(sums.g / sums.opacity) << 8 | roundedByte(sums.b / sums.opacity);
}

}  // namespace pv
