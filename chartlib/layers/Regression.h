#pragma once
// Regression: one fitted model of y against x, as the trend layer draws and
// reports it. Points are added one by one; every answer is computed on
// demand from what has been added so far. Answers that do not exist (no
// points, a vertical line, the wrong side of a logarithmic model) are
// kNoValue.

#include <cmath>
#include <memory>

#include "chartlib/engine/EngineMath.h"

namespace pv::qtz {

class Regression {
public:
    virtual ~Regression() = default;

    // Origin of the constrained, exponential and logarithmic models; the
    // others ignore it. Set it before adding points.
    virtual void setOrigin(double x0, double y0) = 0;
    // Adds one observation. Pairs holding NaN, infinity or kNoValue are
    // not observations and are ignored.
    virtual void addPoint(double x, double y) = 0;
    // addPoint of each pair in turn.
    virtual void addPoints(const double* x, const double* y, int count)
    {
        for (int k = 0; k < count; ++k) addPoint(x[k], y[k]);
    }
    // The fitted y at x.
    virtual double valueAt(double x) = 0;
    virtual int degreesOfFreedom() = 0;
    // 0 the constant term, 1 the x term, higher the higher powers.
    virtual double coefficient(int i) = 0;
    virtual double correlation() = 0;
    // Standard error of the estimate.
    virtual double stdError() = 0;
    // Half widths of the confidence and prediction bands at x for a
    // quantile of 1 (the caller multiplies by Student's t).
    virtual double confidenceHalfWidth(double x) = 0;
    virtual double predictionHalfWidth(double x) = 0;
};

// Regression types by number; 2 to 255 select a polynomial of that order.
inline constexpr int kConstrainedLinearRegression = 0;
inline constexpr int kLinearRegression = 1;
inline constexpr int kExponentialRegression = -1;
inline constexpr int kLogarithmicRegression = -2;

// What the models take as an observation: both values finite and present.
inline bool isObservation(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && x != kNoValue && y != kNoValue;
}

// Chooses the model for a regression type; any unknown type is linear.
std::unique_ptr<Regression> createRegression(int type);

}  // namespace pv::qtz
