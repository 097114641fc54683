#pragma once
// Quantiles of the normal and Student t distributions, as the trend bands
// need them: fast closed approximations, good to about six digits.

namespace pv::qtz {

// The standard normal quantile (rational approximation of Beasley and
// Springer). p outside [0, 1] gives 0; p = 0 and p = 1 give -inf and +inf.
double inverseNormalCdf(double p);

// t with P(T <= t) = p for n degrees of freedom (Hill's approximation).
// -1 when p <= 0, p >= 1 or n < 1.
double inverseStudentT(double p, int n);

// The quantile that scales a band of the given confidence (0.95 for a 95 %
// band) with n degrees of freedom. The confidence is first clamped into
// [0.00001, 0.99999], so that a confidence of 1 or more still gives a
// positive quantile and the band keeps its sides.
double bandQuantile(double confidence, int n);

}  // namespace pv::qtz
