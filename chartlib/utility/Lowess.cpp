#include "chartlib/utility/Lowess.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pv {

namespace {

struct Neighbourhood {
    int left, right;
};

// Fitted value at x[i] from the points around [left, right]; false when no
// point has weight. w is scratch of n doubles. The weighted line is the
// published one, its sums gathered in two passes: the weighted mean of x
// and y with the weights, then the spread and the co-spread about that mean.
bool fitPoint(const double* x, const double* y, int n, int i, Neighbourhood nb, const double* robustness,
              double* w, double& out)
{
    const double xs = x[i];
    const double range = x[n - 1] - x[0];
    const double h = std::max(xs - x[nb.left], x[nb.right] - xs);
    const double h9 = 0.999 * h, h1 = 0.001 * h;
    const double inverseH = 1 / h;

    double total = 0, sumX = 0, sumY = 0;
    int j = nb.left;
    for (; j < n; ++j) {
        const double r = std::fabs(x[j] - xs);
        double weight = 0;
        if (r <= h9) {
            if (r <= h1) {
                weight = 1;
            } else {
                const double q = r * inverseH;
                const double t = 1 - q * q * q;
                weight = t * t * t;
            }
            if (robustness) weight *= robustness[j];
        } else if (x[j] > xs) {
            break;
        }
        w[j] = weight;
        total += weight;
        sumX += weight * x[j];
        sumY += weight * y[j];
    }
    const int last = j - 1;
    if (total <= 0) return false;

    const double meanY = sumY / total;
    if (h > 0) {
        const double mean = sumX / total;
        double spread = 0, coSpread = 0;
        for (j = nb.left; j <= last; ++j) {
            const double d = x[j] - mean;
            spread += w[j] * d * d;
            coSpread += w[j] * d * y[j];
        }
        spread /= total;
        // A neighbourhood too narrow for a line falls back to the weighted mean.
        if (std::sqrt(spread) > 0.001 * range) {
            out = meanY + (xs - mean) / spread * (coSpread / total);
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
