#include "tools/rastergallery/ImageAgreement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace gallery {

namespace {

// Channel values on white, row after row, three per pixel, into out.
void onWhite(const Rgba& image, std::vector<double>& out)
{
    out.clear();
    for (std::size_t i = 0; i + 3 < image.bytes.size(); i += 4) {
        const double alpha = image.bytes[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) out.push_back((image.bytes[i + c] / 255.0) * alpha + (1 - alpha));
    }
}

std::vector<double> onWhite(const Rgba& image)
{
    std::vector<double> out;
    onWhite(image, out);
    return out;
}

// The summed-area table of each channel, (w + 1) x (h + 1) entries of three.
void summedArea(const std::vector<double>& in, int w, int h, std::vector<double>& sums)
{
    const std::size_t W = static_cast<std::size_t>(w) + 1;
    sums.assign(W * (static_cast<std::size_t>(h) + 1) * 3, 0.0);
    auto at = [&](int x, int y, int c) -> double& { return sums[(static_cast<std::size_t>(y) * W + x) * 3 + c]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                at(x + 1, y + 1, c) = in[(static_cast<std::size_t>(y) * w + x) * 3 + c] + at(x, y + 1, c) +
                                      at(x + 1, y, c) - at(x, y, c);
}

// The mean of each channel over the box of radius r around each pixel,
// through a summed-area table (the box cut at the picture's edges).
std::vector<double> boxBlur(const std::vector<double>& in, int w, int h, int r)
{
    const std::size_t W = static_cast<std::size_t>(w) + 1;
    std::vector<double> sums;
    summedArea(in, w, h, sums);
    auto at = [&](int x, int y, int c) { return sums[(static_cast<std::size_t>(y) * W + x) * 3 + c]; };
    std::vector<double> out(in.size());
    for (int y = 0; y < h; ++y) {
        const int y0 = std::max(y - r, 0), y1 = std::min(y + r + 1, h);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(x - r, 0), x1 = std::min(x + r + 1, w);
            const double n = static_cast<double>(x1 - x0) * (y1 - y0);
            for (int c = 0; c < 3; ++c)
                out[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    (at(x1, y1, c) - at(x0, y1, c) - at(x1, y0, c) + at(x0, y0, c)) / n;
        }
    }
    return out;
}

}  // namespace

bool runQuiet(const std::string& command) { return std::system(("( " + command + " ) >/dev/null 2>&1").c_str()) == 0; }

Agreement compareRenderings(const Rgba& raster, const Rgba& rendered)
{
    Agreement a;
    const int w = raster.width, h = raster.height;
    if (w < 1 || h < 1 || rendered.width != w || rendered.height != h) return a;
    a.comparable = true;
    const std::vector<double> p = boxBlur(onWhite(raster), w, h, kAgreementBlur);
    const std::vector<double> q = boxBlur(onWhite(rendered), w, h, kAgreementBlur);
    double total = 0;
    for (int ty = 0; ty < h; ty += kAgreementTile) {
        for (int tx = 0; tx < w; tx += kAgreementTile) {
            double tile = 0;
            const int x1 = std::min(tx + kAgreementTile, w), y1 = std::min(ty + kAgreementTile, h);
            for (int y = ty; y < y1; ++y)
                for (int x = tx; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                        tile += (p[i] - q[i]) * (p[i] - q[i]);
                    }
            total += tile;
            const double tileRmse = std::sqrt(tile / (3.0 * (x1 - tx) * (y1 - ty)));
            if (tileRmse > a.worstTile) {
                a.worstTile = tileRmse;
                a.worstX = tx;
                a.worstY = ty;
            }
        }
    }
    a.blurred = std::sqrt(total / (3.0 * w * h));
    return a;
}

Coverage compareCoverage(const Rgba& raster, const Rgba& rendered, const Box& region)
{
    Coverage c;
    const int w = raster.width, h = raster.height;
    if (w < 1 || h < 1 || rendered.width != w || rendered.height != h) return c;
    c.comparable = true;
    // Kept from call to call: a comparison run over hundreds of pictures
    // then allocates its tables once.
    struct Tables {
        std::vector<double> values, sums;
        std::vector<int> painted;
    };
    thread_local Tables tablesP, tablesQ;
    const auto at = [w](int x, int y, int channel) { return (static_cast<std::size_t>(y) * w + x) * 3 + channel; };
    // Painted beyond level (of 255) off white.
    const auto paintedBeyond = [&](const std::vector<double>& image, int x, int y, int level) {
        for (int channel = 0; channel < 3; ++channel)
            if ((1 - image[at(x, y, channel)]) * 255 > level) return true;
        return false;
    };
    const std::size_t W = static_cast<std::size_t>(w) + 1;
    for (auto [image, tables] : {std::pair{&raster, &tablesP}, std::pair{&rendered, &tablesQ}}) {
        onWhite(*image, tables->values);
        summedArea(tables->values, w, h, tables->sums);
        // Painted pixels, summed the same way; the other rendering's are
        // those painted at least nearly, to be set beside the raster's
        // painted squares.
        const int level = image == &raster ? kPaintedLevel : kPaintedLevel - kRoundingLevels;
        std::vector<int>& sums = tables->painted;
        sums.assign(W * (static_cast<std::size_t>(h) + 1), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sums[(y + 1) * W + x + 1] = paintedBeyond(tables->values, x, y, level) + sums[(y + 1) * W + x] +
                                            sums[y * W + x + 1] - sums[y * W + x];
    }
    const std::vector<double>& q = tablesQ.values;
    const int r = kCoverageReach, around = (2 * r + 1) * (2 * r + 1);
    // Over the square reaching r around (x, y), which lies inside the
    // picture: its painted pixels, and a channel's mean.
    const auto paintedAround = [&](const Tables& tables, int x, int y) {
        const auto sum = [&](int u, int v) { return tables.painted[v * W + u]; };
        return sum(x + r + 1, y + r + 1) - sum(x - r, y + r + 1) - sum(x + r + 1, y - r) + sum(x - r, y - r);
    };
    const auto mean = [&](const Tables& tables, int x, int y, int channel) {
        const auto sum = [&](int u, int v) { return tables.sums[(v * W + u) * 3 + channel]; };
        return (sum(x + r + 1, y + r + 1) - sum(x - r, y + r + 1) - sum(x + r + 1, y - r) + sum(x - r, y - r)) /
               around;
    };
    // The raster's square against the other rendering's square where that
    // one is painted throughout and closest in colour, at most a pixel
    // away: edges inside the paint (between colours, a pattern's cells)
    // may lie a pixel apart too.
    const auto colourApart = [&](int x, int y) {
        double closest = std::numeric_limits<double>::infinity();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (paintedAround(tablesQ, x + dx, y + dy) != around) continue;
                double worst = 0;
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst, std::abs(mean(tablesP, x, y, channel) -
                                                     mean(tablesQ, x + dx, y + dy, channel)));
                closest = std::min(closest, worst);
            }
        return closest * 255 > kCoverageColour;
    };
    // Sample points keep their squares, and those a pixel beside, inside the picture.
    const int x0 = std::max(region.left, r + 1), x1 = std::min(region.right, w - r - 1);
    const int y0 = std::max(region.top, r + 1), y1 = std::min(region.bottom, h - r - 1);
    for (int y = y0; y < y1; y += kCoverageStep) {
        for (int x = x0; x < x1; x += kCoverageStep) {
            const int inRaster = paintedAround(tablesP, x, y);
            if (inRaster != 0 && inRaster != around) continue;
            ++c.sampled;
            const bool paint = inRaster == around;
            c.painted += paint;
            // The other rendering's centre may lie within a rounding of the
            // painted level on the raster's side of it.
            const bool alike = paint ? paintedBeyond(q, x, y, kPaintedLevel - kRoundingLevels)
                                     : !paintedBeyond(q, x, y, kPaintedLevel + kRoundingLevels);
            if (alike && !(paint && colourApart(x, y))) continue;
            if (c.disagreeing++ == 0) {
                c.firstX = x;
                c.firstY = y;
            }
        }
    }
    return c;
}

}  // namespace gallery
