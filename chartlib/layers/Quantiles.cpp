/*
 * Works out each quantile by formulas for the upper half of the distribution and mirrors the lower
 * half by symmetry. bandQuantile is the entry for bands: it turns a two-sided confidence into a
 * one-sided probability for inverseStudentT, which calls inverseNormalCdf in one branch of its
 * approximation. Nothing is stored between calls.
 */
#include "chartlib/layers/Quantiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv::qtz {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double inverseNormalCdf(double p)
{
    // Written as a negation so that NaN, which fails both comparisons, also gives 0.
    if (!(p >= 0 && p <= 1)) return 0;
    if (p < 0.5) return -inverseNormalCdf(1 - p);
    // The tail formula takes ln(1 - p): at p = 1 the quantile is infinite,
    // not the NaN that inf / inf would give.
    if (p == 1) return std::numeric_limits<double>::infinity();
    double q = p - 0.5;
    if (q <= 0.42) {
        double r = q * q;
        return q * (((-25.44106049637 * r + 41.39119773534) * r - 18.61500062529) * r + 2.50662823884) /
               ((((3.13082909833 * r - 21.06224101826) * r + 23.08336743743) * r - 8.47351093090) * r + 1);
    }
    double r = std::sqrt(-std::log(1 - p));
    return (((2.32121276858 * r + 4.85014127135) * r - 2.29796479134) * r - 2.78718931138) /
           ((1.63706781897 * r + 3.54388924762) * r + 1);
}

double inverseStudentT(double p, int n)
{
    if (!(p > 0 && p < 1) || n < 1) return -1;
    if (p < 0.5) return -inverseStudentT(1 - p, n);
    if (n == 1) return std::tan(kPi * (p - 0.5));
    // Hill's method works on the two-tailed probability of |T| > t.
    double P = 2 * (1 - p);
    if (n == 2) return std::sqrt(2 / (P * (2 - P)) - 2);
    double dn = n;
    double a = 1 / (dn - 0.5);
    double b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * kPi / 2) * dn;
    double y = std::pow(d * P, 2 / dn);
    if (y > a + 0.05) {
        double x = inverseNormalCdf(P * 0.5);
        y = x * x;
        if (n < 5) c += 0.3 * (dn - 4.5) * (x + 0.6);
        c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
        y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
        y = a * y * y;
        // For small y, two terms of the series for exp(y) - 1 avoid the digits lost in subtracting
        // 1 from a number close to it.
        y = y > 0.002 ? std::exp(y) - 1 : y + y * y / 2;
    } else {
        y = ((1 / (((dn + 6) / (dn * y) - 0.089 * d - 0.822) * (dn + 2) * 3) + 0.5 / (dn + 4)) * y - 1) *
                (dn + 1) / (dn + 2) +
            1 / y;
    }
    return std::sqrt(dn * y);
}

double bandQuantile(double confidence, int n)
{
    // NaN is replaced first because clamp would let it through.
    double c = std::clamp(std::isnan(confidence) ? 0.00001 : confidence, 0.00001, 0.99999);
    // A 0.95 band leaves 0.025 in each tail, so (0.95 + 1) * 0.5 = 0.975 is looked up.
    return inverseStudentT((c + 1) * 0.5, n);
}

}  // namespace pv::qtz
