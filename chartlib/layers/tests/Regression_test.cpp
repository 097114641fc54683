// Regression models against hand-checked statistics of a small data set
// and against numpy / scipy references (golden/regression_golden.py).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/Quantiles.h"
#include "chartlib/layers/Regression.h"

namespace pv::qtz {
namespace {

const std::vector<double> kX{1, 2, 3, 4, 5};
const std::vector<double> kY{2.0, 4.1, 5.9, 8.2, 9.9};

std::unique_ptr<Regression> fitted(int type, const std::vector<double>& x, const std::vector<double>& y)
{
    auto r = createRegression(type);
    for (size_t i = 0; i < x.size(); ++i) r->addPoint(x[i], y[i]);
    return r;
}

TEST(Regression, StraightLineStatistics)
{
    auto r = fitted(kLinearRegression, kX, kY);
    EXPECT_NEAR(r->coefficient(1), 1.99, 1e-12);
    EXPECT_NEAR(r->coefficient(0), 0.05, 1e-12);
    EXPECT_NEAR(r->correlation(), 0.999155, 1e-6);
    EXPECT_NEAR(r->stdError(), 0.149443, 1e-6);
    EXPECT_NEAR(r->predictionHalfWidth(5), 0.189033, 1e-6);
    // At the mean of x the confidence band is s / sqrt(n).
    EXPECT_NEAR(r->confidenceHalfWidth(3), 0.149443 / std::sqrt(5.0), 1e-6);
    EXPECT_EQ(r->degreesOfFreedom(), 3);
    EXPECT_NEAR(r->valueAt(10), 19.95, 1e-12);
    EXPECT_EQ(r->coefficient(2), kNoValue);
}

TEST(Regression, LineThroughTheOrigin)
{
    auto r = fitted(kConstrainedLinearRegression, kX, kY);
    EXPECT_NEAR(r->coefficient(1), 2.003636, 1e-6);
    EXPECT_NEAR(r->coefficient(0), 0, 1e-15);
    EXPECT_NEAR(r->stdError(), 0.131599, 1e-6);
    EXPECT_NEAR(r->correlation(), 0.999126, 1e-6);
    EXPECT_EQ(r->degreesOfFreedom(), 4);
    EXPECT_EQ(r->confidenceHalfWidth(0), 0);
    // A moved origin: the line passes through it.
    auto moved = createRegression(kConstrainedLinearRegression);
    moved->setOrigin(1, 3);
    for (size_t i = 0; i < kX.size(); ++i) moved->addPoint(kX[i], kY[i]);
    EXPECT_DOUBLE_EQ(moved->valueAt(1), 3);
}

TEST(Regression, ExactLinesAndTransformedModels)
{
    auto falling = fitted(kLinearRegression, {0, 1, 2}, {4, 2, 0});
    EXPECT_DOUBLE_EQ(falling->correlation(), -1);
    EXPECT_EQ(falling->stdError(), 0);
    // y = 3 exp(0.5 x) and y = 1 + 2 ln x are recovered in their own terms.
    auto e = createRegression(kExponentialRegression);
    auto l = createRegression(kLogarithmicRegression);
    for (double x : {0.5, 1.0, 2.0, 3.0}) {
        e->addPoint(x, 3 * std::exp(0.5 * x));
        l->addPoint(x, 1 + 2 * std::log(x));
    }
    EXPECT_NEAR(e->coefficient(1), 0.5, 1e-12);
    EXPECT_NEAR(e->coefficient(0), std::log(3.0), 1e-12);
    EXPECT_NEAR(e->valueAt(4), 3 * std::exp(2.0), 1e-9);
    EXPECT_NEAR(l->valueAt(5), 1 + 2 * std::log(5.0), 1e-12);
    // The first point fixed the side: no values on the other side.
    EXPECT_EQ(l->valueAt(-1), kNoValue);
    EXPECT_EQ(l->predictionHalfWidth(-1), kNoValue);
    auto below = createRegression(kExponentialRegression);
    below->setOrigin(0, 10);
    below->addPoint(0, 9);
    below->addPoint(1, 8);
    EXPECT_NEAR(below->valueAt(2), 6, 1e-12);
}

TEST(Regression, PointsAddedInBlocks)
{
    // The small data set with pairs that are not observations among them,
    // one leading, added in two blocks split at every place.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double x[] = {nan, 1, 2, kNoValue, 3, 4, inf, 5, 6};
    const double y[] = {1, 2.0, 4.1, 7, 5.9, 8.2, 3, 9.9, -inf};
    for (int split = 0; split <= 9; ++split) {
        SCOPED_TRACE(split);
        auto r = createRegression(kLinearRegression);
        r->addPoints(x, y, split);
        r->coefficient(1);  // a fit asked for between blocks
        r->addPoints(x + split, y + split, 9 - split);
        EXPECT_EQ(r->degreesOfFreedom(), 3);
        EXPECT_NEAR(r->coefficient(1), 1.99, 1e-12);
        EXPECT_NEAR(r->coefficient(0), 0.05, 1e-12);
        EXPECT_NEAR(r->correlation(), 0.999155, 1e-6);
        EXPECT_NEAR(r->stdError(), 0.149443, 1e-6);
    }
    // The transformed models fit their own terms in blocks too.
    const double ex[] = {0.5, 1.0, 2.0, 3.0};
    double ey[4], ly[4];
    for (int k = 0; k < 4; ++k) {
        ey[k] = 3 * std::exp(0.5 * ex[k]);
        ly[k] = 1 + 2 * std::log(ex[k]);
    }
    auto e = createRegression(kExponentialRegression);
    auto l = createRegression(kLogarithmicRegression);
    e->addPoints(ex, ey, 4);
    l->addPoints(ex, ly, 4);
    EXPECT_NEAR(e->coefficient(1), 0.5, 1e-12);
    EXPECT_NEAR(e->coefficient(0), std::log(3.0), 1e-12);
    EXPECT_NEAR(l->coefficient(1), 2, 1e-12);
    EXPECT_NEAR(l->coefficient(0), 1, 1e-12);
}

TEST(Regression, DegenerateData)
{
    for (int type : {kLinearRegression, kConstrainedLinearRegression, kExponentialRegression,
                     kLogarithmicRegression, 3}) {
        SCOPED_TRACE(type);
        auto none = createRegression(type);
        // No points: no line at all, and no NaN anywhere.
        EXPECT_EQ(none->coefficient(1), kNoValue);
        EXPECT_EQ(none->coefficient(0), kNoValue);
        for (double v : {none->valueAt(1), none->correlation(), none->stdError(),
                         none->confidenceHalfWidth(1), none->predictionHalfWidth(1)})
            EXPECT_FALSE(std::isnan(v));
        // NaN, infinity and the missing marker are not observations.
        auto bad = createRegression(type);
        double nan = std::numeric_limits<double>::quiet_NaN();
        bad->addPoint(nan, 1);
        bad->addPoint(1, nan);
        bad->addPoint(std::numeric_limits<double>::infinity(), 1);
        bad->addPoint(kNoValue, 2);
        EXPECT_EQ(bad->degreesOfFreedom(), none->degreesOfFreedom());
    }
    // One point, and all x equal: a vertical line through the common x.
    auto one = fitted(kLinearRegression, {2}, {5});
    EXPECT_EQ(one->coefficient(1), kNoValue);
    EXPECT_EQ(one->coefficient(0), 2);
    EXPECT_EQ(one->stdError(), 0);
    auto vertical = fitted(kLinearRegression, {4, 4, 4}, {1, 2, 3});
    EXPECT_EQ(vertical->coefficient(0), 4);
    EXPECT_EQ(vertical->valueAt(4), 4);
    EXPECT_EQ(vertical->valueAt(5), kNoValue);
    EXPECT_EQ(vertical->confidenceHalfWidth(4), kNoValue);
    // All y equal: a flat line, correlation 1, no error.
    auto flat = fitted(kLinearRegression, {1, 2, 3}, {7, 7, 7});
    EXPECT_EQ(flat->coefficient(1), 0);
    EXPECT_EQ(flat->correlation(), 1);
    EXPECT_EQ(flat->stdError(), 0);
    // A cubic asked of three points fits the parabola through them.
    auto capped = fitted(3, {0, 1, 2}, {1, 2, 5});
    EXPECT_NEAR(capped->coefficient(2), 1, 1e-12);
    EXPECT_NEAR(capped->coefficient(1), 0, 1e-12);
    EXPECT_NEAR(capped->coefficient(0), 1, 1e-12);
    EXPECT_EQ(capped->coefficient(3), 0);
    EXPECT_EQ(capped->degreesOfFreedom(), -1);
    EXPECT_EQ(capped->stdError(), 0);
    // Repeated x values leave a dependent column: finite coefficients that
    // still pass through the two distinct points' means.
    auto repeated = fitted(2, {1, 1, 2, 2}, {0, 2, 3, 5});
    EXPECT_NEAR(repeated->valueAt(1), 1, 1e-9);
    EXPECT_NEAR(repeated->valueAt(2), 4, 1e-9);
    EXPECT_TRUE(std::isfinite(repeated->predictionHalfWidth(1.5)));
    EXPECT_EQ(createRegression(300)->degreesOfFreedom(), -2);  // unknown types are linear
}

struct PolyCase {
    int order = 0;
    std::vector<double> x, y, coeff, leverage;
    double stdError = 0;
};

std::vector<double> numbersAfter(std::istringstream& line)
{
    std::vector<double> v;
    for (double d; line >> d;) v.push_back(d);
    return v;
}

void readGolden(std::vector<PolyCase>& polys, std::vector<std::vector<double>>& quantiles)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/layers/tests/golden/regression_golden.txt");
    ASSERT_TRUE(in) << "golden file missing";
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        if (tag == "poly") {
            polys.emplace_back();
            line >> polys.back().order;
        } else if (tag == "x") {
            polys.back().x = numbersAfter(line);
        } else if (tag == "y") {
            polys.back().y = numbersAfter(line);
        } else if (tag == "coeff") {
            polys.back().coeff = numbersAfter(line);
        } else if (tag == "stderr") {
            line >> polys.back().stdError;
        } else if (tag == "leverage") {
            polys.back().leverage = numbersAfter(line);
        } else if (tag == "t") {
            quantiles.push_back(numbersAfter(line));
        }
    }
}

TEST(Regression, PolynomialsMatchNumpy)
{
    std::vector<PolyCase> polys;
    std::vector<std::vector<double>> quantiles;
    readGolden(polys, quantiles);
    ASSERT_EQ(polys.size(), 8u);
    for (const PolyCase& c : polys) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << ", " << c.x.size() << " points");
        auto r = fitted(c.order, c.x, c.y);
        double scale = 0;
        for (double v : c.coeff) scale = std::max(scale, std::fabs(v));
        for (int i = 0; i <= c.order; ++i) EXPECT_NEAR(r->coefficient(i), c.coeff[i], 1e-9 * scale) << i;
        EXPECT_NEAR(r->stdError(), c.stdError, 1e-9 * c.stdError);
        for (size_t k = 0; k + 1 < c.leverage.size(); k += 2) {
            double x = c.leverage[k], h = c.leverage[k + 1];
            EXPECT_NEAR(r->confidenceHalfWidth(x), c.stdError * std::sqrt(h), 1e-9 * c.stdError * std::sqrt(h));
            EXPECT_NEAR(r->predictionHalfWidth(x), c.stdError * std::sqrt(h + 1),
                        1e-9 * c.stdError * std::sqrt(h + 1));
        }
    }
}

TEST(Quantiles, StudentTMatchesTables)
{
    // Published two-sided 95 % values as the approximation gives them.
    EXPECT_NEAR(inverseStudentT(0.975, 3), 3.182449, 1e-6);
    EXPECT_NEAR(inverseStudentT(0.975, 4), 2.776445, 1e-6);
    EXPECT_NEAR(inverseStudentT(0.975, 5), 2.570582, 1e-6);
    EXPECT_NEAR(inverseStudentT(0.975, 10), 2.228139, 1e-6);
    EXPECT_NEAR(inverseStudentT(0.025, 10), -2.228139, 1e-6);
    std::vector<PolyCase> polys;
    std::vector<std::vector<double>> quantiles;
    readGolden(polys, quantiles);
    ASSERT_FALSE(quantiles.empty());
    for (const auto& q : quantiles) {
        double p = q[0], ref = q[2];
        int n = static_cast<int>(q[1]);
        EXPECT_NEAR(inverseStudentT(p, n), ref, 2e-5 * ref) << "p " << p << " dof " << n;
    }
    for (double p : {0.0, 1.0, -0.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(inverseStudentT(p, 5), -1);
    EXPECT_EQ(inverseStudentT(0.9, 0), -1);
}

TEST(Quantiles, NormalQuantiles)
{
    EXPECT_NEAR(inverseNormalCdf(0.975), 1.959964, 1e-6);
    EXPECT_NEAR(inverseNormalCdf(0.5), 0, 1e-15);
    EXPECT_NEAR(inverseNormalCdf(0.001), -3.090232, 1e-5);
    EXPECT_EQ(inverseNormalCdf(1.5), 0);
    EXPECT_EQ(inverseNormalCdf(1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(inverseNormalCdf(0), -std::numeric_limits<double>::infinity());
}

TEST(Quantiles, BandQuantileKeepsBandsOnTheirSides)
{
    EXPECT_NEAR(bandQuantile(0.95, 1), 12.706205, 1e-5);
    EXPECT_NEAR(bandQuantile(0.95, 3), 3.182449, 1e-6);
    // Confidences of 1 and more are clamped below 1: a wide band, not -1.
    for (double c : {1.0, 95.0})
        EXPECT_GT(bandQuantile(c, 3), 50) << c;
    EXPECT_GT(bandQuantile(0, 3), 0);
}

}  // namespace
}  // namespace pv::qtz
