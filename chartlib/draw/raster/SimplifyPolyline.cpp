#include "chartlib/draw/raster/SimplifyPolyline.h"

#include <cmath>
#include <vector>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Marks the points of a..b that the tolerance drops. The original walks the
// left half by recursion and the right half by a loop; an explicit stack keeps
// that order (left part finished before the right part) without deep recursion
// on long lines.
void reduce(const double* xs, double* ys, int from, int to, double tolSquared)
{
    struct Range {
        int a, b;
        int fallback;  // coincident start to use when a itself was dropped
    };
    std::vector<Range> pending{{from, to, -1}};
    while (!pending.empty()) {
        auto [a, b, fallback] = pending.back();
        pending.pop_back();
        if (b < a) continue;
        // The second of two coinciding neighbours is dropped; the part after it
        // then starts from the first one, which lies at the same place.
        if (ys[a] == kNoValue && fallback >= 0) a = fallback;
        const double dx = xs[a] - xs[b];
        const double dy = ys[b] - ys[a];
        if (dx != 0 || dy != 0) {
            const double c = ys[a] * xs[b] - ys[b] * xs[a];
            double best = 0;
            int bestIndex = -1;
            for (int i = a + 1; i < b; ++i) {
                if (ys[i] == kNoValue) continue;
                const double distance = std::fabs(c + dy * xs[i] + dx * ys[i]);
                if (distance > best) {
                    best = distance;
                    bestIndex = i;
                }
            }
            if (bestIndex >= 0 && best * best > tolSquared * (dx * dx + dy * dy)) {
                pending.push_back({bestIndex, b, -1});
                pending.push_back({a, bestIndex, -1});
            } else {
                for (int i = a + 1; i < b; ++i) ys[i] = kNoValue;
            }
            continue;
        }
        // a and b coincide (a closed outline): split at the middle index.
        if (b <= a + 1) {
            if (b == a + 1) ys[b] = kNoValue;
            continue;
        }
        // The part boundary must be a point that is there: an absent middle
        // gives way to the nearest present one, and with none between there
        // is nothing to reduce (splitting again at the same place never ends).
        int middle = a + (b - a) / 2;
        for (int d = 0; ys[middle] == kNoValue; ++d) {
            if (middle - d > a && ys[middle - d] != kNoValue) {
                middle -= d;
            } else if (middle + d < b && ys[middle + d] != kNoValue) {
                middle += d;
            } else if (middle - d <= a && middle + d >= b) {
                break;
            }
        }
        if (ys[middle] == kNoValue) continue;
        pending.push_back({middle, b, a});
        pending.push_back({a, middle, -1});
    }
}

}  // namespace

int simplifyPolyline(double* xs, double* ys, int first, int last, double tolerance)
{
    if (xs == nullptr || ys == nullptr || first < 0 || last < first) return first < 0 ? 0 : first;
    // Missing points at either end cannot anchor a chord: the reduction runs
    // between the first and the last point that are there.
    int from = first, to = last;
    while (from <= to && ys[from] == kNoValue) ++from;
    while (to >= from && ys[to] == kNoValue) --to;
    reduce(xs, ys, from, to, tolerance * tolerance);
    int next = first;
    for (int i = first; i <= last; ++i) {
        if (ys[i] == kNoValue) continue;
        xs[next] = xs[i];
        ys[next] = ys[i];
        ++next;
    }
    return next;
}

}  // namespace pv
