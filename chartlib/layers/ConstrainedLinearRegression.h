#pragma once
// The least-squares straight line through a fixed point, the origin.

#include "chartlib/layers/Regression.h"
#include "chartlib/layers/RegressionSums.h"

namespace pv::qtz {

class ConstrainedLinearRegression : public Regression {
public:
    void setOrigin(double x0, double y0) override;
    void addPoint(double x, double y) override;
    double valueAt(double x) override;
    int degreesOfFreedom() override { return s_.n - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    double slope() const;
    // The residual variance, kNoValue with fewer than two points or no
    // spread in x.
    double variance() const;
    double x0_ = 0, y0_ = 0;
    RegressionSums s_;
};

}  // namespace pv::qtz
