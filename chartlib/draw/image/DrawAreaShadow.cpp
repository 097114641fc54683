// Drop shadow of the drawing surface: a blurred copy of the picture's
// opacity painted in the shadow colour behind it.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/draw/image/ResampleFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pv {

namespace {

// Separable Gaussian blur of a byte buffer, rows then columns, with weights
// in units of 1/10000 and edge bytes repeated past the ends. Each line is
// read into a copy padded with its edge bytes, so that every output is one
// straight run of weights; a line of one value keeps it, as its weighted
// mean is exactly that value. A line made of few runs of equal bytes (a
// picture's clear margins and opaque body) is summed run by run from running
// totals of the weights, so that a blur far wider than the picture costs in
// proportion to the canvas, not to the canvas times the blur.
void blurAlpha(std::vector<uint8_t>& alpha, int w, int h, int radius) {
    std::vector<int64_t> weights;
    double s = radius / 2.0;
    int64_t weightSum = 0;
    for (int i = -radius; i <= radius; ++i) {
        weights.push_back(int64_t(std::floor(std::exp(-double(i) * i / (2 * s * s)) * 10000 + 0.5)));
        weightSum += weights.back();
    }
    const size_t span = weights.size();
    // upTo[i] is the sum of the first i weights.
    std::vector<int64_t> upTo(span + 1, 0);
    for (size_t i = 0; i < span; ++i)
        upTo[i + 1] = upTo[i] + weights[i];
    auto pass = [&](int count, int length, auto at) {
        std::vector<uint8_t> line(static_cast<size_t>(length) + 2 * static_cast<size_t>(radius));
        std::vector<size_t> runStarts;
        for (int n = 0; n < count; ++n) {
            const uint8_t first = at(n, 0);
            bool uniform = true;
            for (int k = 0; k < length; ++k) {
                line[size_t(radius + k)] = at(n, k);
                uniform = uniform && line[size_t(radius + k)] == first;
            }
            if (uniform)
                continue;
            std::fill_n(line.begin(), radius, first);
            std::fill_n(line.begin() + radius + length, radius, line[size_t(radius + length - 1)]);
            runStarts.clear();
            for (size_t i = 0; i < line.size() && runStarts.size() < span / 2; ++i)
                if (i == 0 || line[i] != line[i - 1])
                    runStarts.push_back(i);
            if (runStarts.size() < span / 2) {
                runStarts.push_back(line.size());
                size_t r = 0;
                for (int k = 0; k < length; ++k) {
                    const size_t lo = size_t(k), hi = lo + span;  // the window is [lo, hi)
                    while (runStarts[r + 1] <= lo)
                        ++r;
                    int64_t sum = 0;
                    for (size_t q = r; runStarts[q] < hi; ++q) {
                        const size_t from = std::max(runStarts[q], lo), to = std::min(runStarts[q + 1], hi);
                        sum += (upTo[to - lo] - upTo[from - lo]) * line[runStarts[q]];
                    }
                    at(n, k) = uint8_t(sum / weightSum);
                }
                continue;
            }
            for (int k = 0; k < length; ++k) {
                const uint8_t* window = &line[size_t(k)];
                int64_t sum = 0;
                for (size_t i = 0; i < span; ++i)
                    sum += weights[i] * window[i];
                at(n, k) = uint8_t(sum / weightSum);
            }
        }
    };
    pass(h, w, [&](int y, int x) -> uint8_t& { return alpha[size_t(y) * size_t(w) + size_t(x)]; });
    pass(w, h, [&](int x, int y) -> uint8_t& { return alpha[size_t(y) * size_t(w) + size_t(x)]; });
}

// The colour with its transparency raised by b; a full result is kTransparent.
uint32_t fadeColor(uint32_t b, uint32_t colour) {
    uint32_t t = colour >> 24;
    uint32_t faded = 255 - (255 - t) * (255 - b) / 255;
    if (faded == 255)
        return kTransparent;
    return (colour & 0xFFFFFF) | faded << 24;
}

}  // namespace

void DrawAreaImpl::dropShadow(uint32_t shadow, int dx, int dy, int radius, uint32_t exterior) {
    // The shadow grows the image on every side; a growth beyond any real
    // picture is left out rather than allocated.
    // The grown canvas is never smaller than the blurred copy (picture plus
    // d on each side), so its bound covers both; once it holds, every size
    // below fits in int.
    const int64_t d64 = std::max(radius, 0);
    const int64_t left64 = std::max<int64_t>(d64 - dx, 0), top64 = std::max<int64_t>(d64 - dy, 0);
    const int64_t right64 = std::max<int64_t>(dx + d64, 0), bottom64 = std::max<int64_t>(dy + d64, 0);
    if (!fitsCanvas(width_ + left64 + right64, height_ + top64 + bottom64))
        return;
    if (svg_) svg_->dropShadow(shadow, dx, dy, radius, exterior);
    const int d = int(d64);
    const int left = int(left64), top = int(top64), right = int(right64), bottom = int(bottom64);
    int aw = width_ + 2 * d, ah = height_ + 2 * d;
    std::vector<uint8_t> alpha(size_t(aw) * size_t(ah), 255);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            alpha[size_t(y + d) * size_t(aw) + size_t(x + d)] = uint8_t(row(y)[x] >> 24);
    if (d > 0)
        blurAlpha(alpha, aw, ah, d);

    canvasStep(width_ + left + right, height_ + top + bottom, kTransparent);
    move(-left, top, kTransparent, kLinearFilter, 1);

    uint32_t shadowColor = resolveColorAt(shadow, -left, -top);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint32_t& cell = row(y)[x];
            if (isOpaque(cell))
                continue;
            int px = x - left, py = y - top;
            uint32_t colour = resolveColorAt(exterior, px, py);
            int ax = px - dx + d, ay = py - dy + d;
            if (ax >= 0 && ax < aw && ay >= 0 && ay < ah) {
                uint32_t b = alpha[size_t(ay) * size_t(aw) + size_t(ax)];
                if (b != 255)
                    colour = blendAt(colour, fadeColor(b, shadowColor), px, py);
            }
            cell = blendAt(colour, cell, px, py);
        }
    }
}

}  // namespace pv
