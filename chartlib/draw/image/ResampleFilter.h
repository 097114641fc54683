#pragma once
// The resampling kernels shared by every operation that resamples a picture,
// indexed by the filter code (0-13); each with its support radius.

namespace pv {

inline constexpr int kBoxFilter = 0;
inline constexpr int kLinearFilter = 1;
inline constexpr int kQuadraticFilter = 2;
inline constexpr int kBSplineFilter = 3;
inline constexpr int kHermiteFilter = 4;
inline constexpr int kCatromFilter = 5;
inline constexpr int kMitchellFilter = 6;
inline constexpr int kSincFilter = 7;
inline constexpr int kLanczosFilter = 8;
inline constexpr int kGaussianFilter = 9;
inline constexpr int kHanningFilter = 10;
inline constexpr int kHammingFilter = 11;
inline constexpr int kBlackmanFilter = 12;
inline constexpr int kBesselFilter = 13;

// Kernel value K(x) of a filter code; an unknown code acts as kBoxFilter.
double filterKernel(int filter, double x);
// Support radius of a filter code.
double filterRadius(int filter);

}  // namespace pv
