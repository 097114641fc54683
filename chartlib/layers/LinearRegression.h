#pragma once
// The least-squares straight line, and the two models that fit it on
// transformed coordinates: logarithmic (y against ln|x - origin|) and
// exponential (ln|y - origin| against x).

#include "chartlib/layers/Regression.h"
#include "chartlib/layers/RegressionSums.h"

namespace pv::qtz {

class LinearRegression : public Regression {
public:
    void setOrigin(double, double) override {}
    void addPoint(double x, double y) override;
    // The same sums as addPoint one pair at a time, in the same order.
    void addPoints(const double* x, const double* y, int count) override;
    double valueAt(double x) override;
    int degreesOfFreedom() override { return s_.n - 2; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

    // kNoValue when all x are equal (a vertical line).
    double slope();
    // For a vertical line the common x; kNoValue without points.
    double intercept();

protected:
    // Adds a pair already checked and transformed.
    void addSums(double x, double y);
    double bandRadicand(double x, double extra);

private:
    // The sums run over the deviations from the first point (x0, y0): the
    // same fit in exact arithmetic, but chart times near 6e10 a few seconds
    // apart would otherwise lose every digit that tells them apart.
    double x0_ = 0, y0_ = 0;
    RegressionSums s_;
    bool cached_ = false;
    double slope_ = 0, intercept_ = 0;
};

class LogRegression : public LinearRegression {
public:
    void setOrigin(double x0, double) override { origin_ = x0; }
    void addPoint(double x, double y) override;
    // Point by point: each is transformed before it reaches the sums.
    void addPoints(const double* x, const double* y, int count) override { Regression::addPoints(x, y, count); }
    double valueAt(double x) override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    // ln|x - origin| when x lies on the model's side, else kNoValue.
    double transformed(double x) const;
    double origin_ = 0;
    int side_ = 0;
};

class ExpRegression : public LinearRegression {
public:
    void setOrigin(double, double y0) override { origin_ = y0; }
    void addPoint(double x, double y) override;
    // Point by point: each is transformed before it reaches the sums.
    void addPoints(const double* x, const double* y, int count) override { Regression::addPoints(x, y, count); }
    double valueAt(double x) override;

private:
    double origin_ = 0;
    int side_ = 0;
};

}  // namespace pv::qtz
