// Filtered reading of the pixel store at a fractional point.
#include <cmath>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/ResampleFilter.h"

namespace pv {

namespace {

// Windows larger than this are not sampled (a caller's absurd scale).
constexpr double kMaxWindowCells = 1 << 22;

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

}  // namespace

uint32_t DrawAreaImpl::samplePixel(double x, double y, int filter, double sx, double sy)
{
    // A scale of zero or less (or not a number) has no window.
    if (!(sx > 0) || !(sy > 0)) return kTransparent;
    const double radius = filterRadius(filter);
    const double fx0 = std::ceil(x - radius * sx), fx1 = std::floor(x + radius * sx);
    const double fy0 = std::ceil(y - radius * sy), fy1 = std::floor(y + radius * sy);
    if (!(fx0 < width_) || !(fy0 < height_) || !(fx1 >= 0) || !(fy1 >= 0)) return kTransparent;
    // An empty window weighs nothing; checking it first keeps the other side's
    // bounds (however far out) from reaching the int conversions below.
    if (!(fx1 >= fx0) || !(fy1 >= fy0)) return kTransparent;
    if ((fx1 - fx0 + 1) * (fy1 - fy0 + 1) > kMaxWindowCells) return kTransparent;
    const int x0 = static_cast<int>(fx0), x1 = static_cast<int>(fx1);
    const int y0 = static_cast<int>(fy0), y1 = static_cast<int>(fy1);

    if (x0 >= 0 && y0 >= 0 && x1 < width_ && y1 < height_) {
        const uint32_t first = row(y0)[x0];
        bool uniform = true;
        for (int j = y0; j <= y1 && uniform; ++j)
            for (int i = x0; i <= x1; ++i)
                if (row(j)[i] != first) {
                    uniform = false;
                    break;
                }
        if (uniform) return first;
    }

    std::vector<double> wy(static_cast<std::size_t>(y1 - y0 + 1));
    for (int j = y0; j <= y1; ++j) wy[j - y0] = filterKernel(filter, (y - j) / sy);
    Sums sums;
    for (int j = y0; j <= y1; ++j) {
        const bool rowInside = j >= 0 && j < height_;
        for (int i = x0; i <= x1; ++i) {
            double w = filterKernel(filter, (x - i) / sx) * wy[j - y0];
            uint32_t m = rowInside && i >= 0 && i < width_ ? row(j)[i] : kTransparent;
            sums.add(m, w);
        }
    }
    if (sums.weight == 0) return kTransparent;
    double t = sums.transparency / sums.weight;
    if (!(t < 254.5) || sums.opacity == 0) return kTransparent;
    return roundedByte(t) << 24 | roundedByte(sums.r / sums.opacity) << 16
        | roundedByte(sums.g / sums.opacity) << 8 | roundedByte(sums.b / sums.opacity);
}

}  // namespace pv
