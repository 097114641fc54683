#pragma once
// The least-squares polynomial of a given order, solved by a Householder
// QR decomposition of the Vandermonde matrix (no normal equations, which
// square its condition). With fewer points than the order needs, the
// degree drops to n - 1 and the higher coefficients are 0.
//
// The powers are taken of t, the x values mapped onto [-1, 1]: powers of
// raw x (pixels in the hundreds, chart times near 6e10) overflow long before
// order 255, and even where they do not, columns of such different sizes
// lose the fit. The coefficients of x itself are derived from those of t
// when asked for.

#include <vector>

#include "chartlib/layers/Regression.h"

namespace pv::qtz {

class PolynomialRegression : public Regression {
public:
    explicit PolynomialRegression(int order) : order_(order) {}
    void setOrigin(double, double) override {}
    void addPoint(double x, double y) override;
    double valueAt(double x) override;
    int degreesOfFreedom() override { return static_cast<int>(points_.size()) - order_ - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    struct Point {
        double x, y;
    };
    // Fits when needed; false when there is nothing to fit (one point or none).
    bool fit();
    double sse();
    // x mapped onto [-1, 1] over the range of the points.
    double scaled(double x) const { return (x - centre_) / halfRange_; }
    // v(t)' (T'T)^-1 v(t), the leverage of a new point at t.
    double leverage(double t);
    // The coefficients of powers of x, from those of t.
    void expandCoefficients();

    int order_;
    std::vector<Point> points_;
    double sy_ = 0, syy_ = 0;
    double centre_ = 0, halfRange_ = 1;
    std::vector<double> coeffs_;   // of powers of t; empty: not fitted
    std::vector<double> xCoeffs_;  // of powers of x; empty until asked for
    double sse_ = 0;
    bool sseKnown_ = false;
    int degree_ = 0;
    std::vector<double> r_;     // (degree+1)^2 upper triangle, row-major
    std::vector<double> rInv_;  // its inverse, empty until needed
};

}  // namespace pv::qtz
