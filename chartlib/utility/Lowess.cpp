#include "chartlib/utility/Lowess.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pv {

namespace {

struct Neighbourhood {
    int left, right;
};

// Tricube weight of a distance r for the half-width h (inverseH = 1 / h).
inline double tricube(double r, double h1, double h9, double inverseH)
{
    const double q = r * inverseH;
    const double t = 1 - q * q * q;
    const double w = t * t * t;
    return r <= h1 ? 1.0 : (r <= h9 ? w : 0.0);
}

// Four running totals summed pairwise at the end: the additions of
// neighbouring points need not wait for one another.
struct Sum4 {
    double lane[4] = {};
    double value() const { return (lane[0] + lane[1]) + (lane[2] + lane[3]); }
};

// Fitted value at x[i] from the points around [left, right]; false when no
// point has weight. w is scratch of n doubles. The weighted line is the
// published one, its sums gathered in two passes: the weighted mean of x
// and y, then the spread and the co-spread about that mean.
bool fitPoint(const double* x, const double* y, int n, int i, Neighbourhood nb, const double* robustness,
              double* w, double& out)
{
    const double xs = x[i];
    const double range = x[n - 1] - x[0];
    const double h = std::max(xs - x[nb.left], x[nb.right] - xs);
    const double h9 = 0.999 * h, h1 = 0.001 * h;
    const double inverseH = h > 0 ? 1 / h : 0;

    // x ascends: the points to the right stop counting at the first one
    // farther than h9; those to the left of the neighbourhood weigh 0.
    const int end = static_cast<int>(
        std::upper_bound(x + std::max(i, nb.left), x + n, h9, [xs](double limit, double v) { return v - xs > limit; }) -
        x);

    Sum4 total, sumX, sumY;
    auto addPoint = [&](int j, int lane) {
        double weight = tricube(std::fabs(x[j] - xs), h1, h9, inverseH);
        if (robustness) weight *= robustness[j];
        w[j] = weight;
        total.lane[lane] += weight;
        sumX.lane[lane] += weight * x[j];
        sumY.lane[lane] += weight * y[j];
    };
    int j = nb.left;
    for (; j + 4 <= end; j += 4) {
        addPoint(j, 0);
        addPoint(j + 1, 1);
        addPoint(j + 2, 2);
        addPoint(j + 3, 3);
    }
    for (; j < end; ++j) addPoint(j, 0);
    const double weights = total.value();
    if (weights <= 0) return false;

    const double meanY = sumY.value() / weights;
    if (h > 0) {
        const double mean = sumX.value() / weights;
        Sum4 spread, coSpread;
        auto addSpread = [&](int k, int lane) {
            const double d = x[k] - mean;
            spread.lane[lane] += w[k] * d * d;
            coSpread.lane[lane] += w[k] * d * y[k];
        };
        for (j = nb.left; j + 4 <= end; j += 4) {
            addSpread(j, 0);
            addSpread(j + 1, 1);
            addSpread(j + 2, 2);
            addSpread(j + 3, 3);
        }
        for (; j < end; ++j) addSpread(j, 0);
        const double s = spread.value() / weights;
        const double c = coSpread.value() / weights;
        // A neighbourhood too narrow for a line falls back to the weighted mean.
        if (std::sqrt(s) > 0.001 * range) {
            out = meanY + (xs - mean) / s * c;
            return true;
        }
    }
    out = meanY;
    return true;
}

void robustnessWeights(const double* y, const double* fitted, int n, std::vector<double>& weights,
                       std::vector<double>& scratch)
{
    for (int i = 0; i < n; ++i) scratch[i] = std::fabs(y[i] - fitted[i]);
    const int m1 = n / 2;
    std::nth_element(scratch.begin(), scratch.begin() + m1, scratch.begin() + n);
    double sixMedians;
    if (n % 2 == 0) {
        // The two middle ranks m1 - 1 and m1: the lower one is the largest below m1.
        const double lower = *std::max_element(scratch.begin(), scratch.begin() + m1);
        sixMedians = 3 * (scratch[m1] + lower);
    } else {
        sixMedians = 6 * scratch[m1];
    }
    const double c9 = 0.999 * sixMedians, c1 = 0.001 * sixMedians;
    for (int i = 0; i < n; ++i) {
        const double r = std::fabs(y[i] - fitted[i]);
        if (r <= c1) {
            weights[i] = 1;
        } else if (r <= c9) {
            const double q = r / sixMedians;
            weights[i] = (1 - q * q) * (1 - q * q);
        } else {
            weights[i] = 0;
        }
    }
}

}  // namespace

void lowessFit(const double* x, const double* y, int n, double f, int iterations, double* fitted)
{
    if (n <= 0) return;
    if (n == 1) {
        fitted[0] = y[0];
        return;
    }
    const int ns = std::max(std::min(static_cast<int>(f * n + 0.0000001), n), 2);
    std::vector<double> w(static_cast<std::size_t>(n)), robustness(static_cast<std::size_t>(n)),
        scratch(static_cast<std::size_t>(n));

    for (int pass = 0; pass <= iterations; ++pass) {
        Neighbourhood nb{0, ns - 1};
        for (int i = 0; i < n; ++i) {
            // Slide the neighbourhood right while that brings it closer to x[i].
            while (nb.right < n - 1 && x[i] - x[nb.left] > x[nb.right + 1] - x[i]) ++nb.left, ++nb.right;
            double value;
            const double* rw = pass > 0 ? robustness.data() : nullptr;
            fitted[i] = fitPoint(x, y, n, i, nb, rw, w.data(), value) ? value : y[i];
        }
        if (pass == iterations) break;
        robustnessWeights(y, fitted, n, robustness, scratch);
    }
}

}  // namespace pv
