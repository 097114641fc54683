#pragma once
// The least-squares polynomial of a given order, solved by a Householder
// QR decomposition of the Vandermonde matrix (no normal equations, which
// square its condition). With fewer points than the order needs, the
// degree drops to n - 1 and the higher coefficients are 0.

#include <vector>

#include "chartlib/layers/Regression.h"

namespace pv::qtz {

class PolynomialRegression : public Regression {
public:
    explicit PolynomialRegression(int order) : order_(order) {}
    void setOrigin(double, double) override {}
    void addPoint(double x, double y) override;
    double valueAt(double x) override;
    int degreesOfFreedom() override { return static_cast<int>(xs_.size()) - order_ - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    // Fits when needed; false when there is nothing to fit (one point or none).
    bool fit();
    double sse();
    // v(x)' (X'X)^-1 v(x), the leverage of a new point at x.
    double leverage(double x);

    int order_;
    std::vector<double> xs_, ys_;
    double sy_ = 0, syy_ = 0;
    std::vector<double> coeffs_;  // empty: not fitted
    double sse_ = 0;
    bool sseKnown_ = false;
    int degree_ = 0;
    std::vector<double> r_;     // (degree+1)^2 upper triangle, row-major
    std::vector<double> rInv_;  // its inverse, empty until needed
};

}  // namespace pv::qtz
