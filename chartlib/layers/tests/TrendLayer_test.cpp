// The trend layer's statistics and band settings without a chart: the fit
// on data coordinates, rebuilt from the current data at every query, and
// the template fields that read it.

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/tests/LayerTestSupport.h"
#include "chartlib/layers/TrendLayerImpl.h"

namespace pv {
namespace {

using testing::kTrendX;
using testing::kTrendY;

// Reference values computed by hand (least squares on the five points).
TEST(TrendLayerStatistics, LinearAndOriginFitsOfTheReferenceData)
{
    TrendLayerImpl layer;
    layer.addDataSet(kTrendY.data(), 5);
    layer.setXData(kTrendX.data(), 5);
    EXPECT_NEAR(layer.getSlope(), 1.99, 1e-12);
    EXPECT_NEAR(layer.getIntercept(), 0.05, 1e-12);
    EXPECT_NEAR(layer.getCorrelation(), 0.999155, 5e-7);
    EXPECT_NEAR(layer.getStdError(), 0.149443, 5e-7);
    EXPECT_EQ(layer.getCoefficient(2), kNoValue);

    layer.setRegressionType(0);  // through the origin
    EXPECT_NEAR(layer.getSlope(), 2.003636, 5e-7);
    EXPECT_NEAR(layer.getIntercept(), 0, 1e-12);
    EXPECT_NEAR(layer.getStdError(), 0.131599, 5e-7);
    EXPECT_NEAR(layer.getCorrelation(), 0.999126, 5e-7);

    layer.setRegressionType(300);  // outside every range: a straight line
    EXPECT_NEAR(layer.getSlope(), 1.99, 1e-12);
}

TEST(TrendLayerStatistics, FollowTheDataAddedAfterAnEarlierQuery)
{
    TrendLayerImpl layer;
    EXPECT_EQ(layer.getSlope(), kNoValue);
    EXPECT_EQ(layer.getIntercept(), kNoValue);  // no points: no line, not 0/0
    layer.addDataSet(kTrendY.data(), 5);
    EXPECT_NEAR(layer.getSlope(), 1.99, 1e-12);  // x values 0..4 by index
    EXPECT_NEAR(layer.getIntercept(), 2.04, 1e-12);
    layer.setXData(kTrendX.data(), 5);
    EXPECT_NEAR(layer.getIntercept(), 0.05, 1e-12);
}

TEST(TrendLayerStatistics, PolynomialDegreeIsCappedByThePoints)
{
    TrendLayerImpl layer;
    const std::vector<double> y = {1, 2, 5};  // x = 0, 1, 2: y = x^2 + 1
    layer.addDataSet(y.data(), 3);
    layer.setRegressionType(3);
    EXPECT_NEAR(layer.getCoefficient(0), 1, 1e-12);
    EXPECT_NEAR(layer.getCoefficient(1), 0, 1e-12);
    EXPECT_NEAR(layer.getCoefficient(2), 1, 1e-12);
    EXPECT_EQ(layer.getCoefficient(3), 0);
    EXPECT_EQ(layer.getCoefficient(4), kNoValue);
}

TEST(TrendLayerStatistics, MissingAndNaNPointsAreSkipped)
{
    TrendLayerImpl layer;
    const std::vector<double> y = {2.0, kNoValue, 4.1, std::nan(""), 5.9, 8.2, 9.9};
    const std::vector<double> x = {1, 7, 2, 8, 3, 4, 5};
    layer.addDataSet(y.data(), 7);
    layer.setXData(x.data(), 7);
    EXPECT_NEAR(layer.getSlope(), 1.99, 1e-12);
}

// Series on the workbench's own x values: chart times near 6.3e10, seconds
// to days apart. golden/trend_golden.py fits them exactly in fractions.
struct ExactFit {
    int step = 0;
    std::vector<double> x, y;
    double slope = 0, intercept = 0, corr = 0, stdError = 0;
};

std::vector<ExactFit> exactFits()
{
    std::vector<ExactFit> fits;
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/layers/tests/golden/trend_golden.txt");
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        std::vector<double> values;
        for (double v; line >> v;) values.push_back(v);
        if (tag == "case") {
            fits.emplace_back();
            fits.back().step = static_cast<int>(values.at(0));
        }
        else if (tag == "x") fits.back().x = values;
        else if (tag == "y") fits.back().y = values;
        else if (tag == "slope") fits.back().slope = values.at(0);
        else if (tag == "intercept") fits.back().intercept = values.at(0);
        else if (tag == "corr") fits.back().corr = values.at(0);
        else if (tag == "stderr") fits.back().stdError = values.at(0);
    }
    return fits;
}

TEST(TrendLayerStatistics, ChartTimeSeriesMatchAnExactFit)
{
    const std::vector<ExactFit> fits = exactFits();
    ASSERT_EQ(fits.size(), 3u);
    for (const ExactFit& f : fits) {
        SCOPED_TRACE(::testing::Message() << f.step << " s steps");
        TrendLayerImpl layer;
        layer.addDataSet(f.y.data(), static_cast<int>(f.y.size()));
        layer.setXData(f.x.data(), static_cast<int>(f.x.size()));
        const auto near = [](double got, double want) { EXPECT_NEAR(got, want, 1e-9 * std::fabs(want)); };
        near(layer.getSlope(), f.slope);
        near(layer.getIntercept(), f.intercept);
        near(layer.getCorrelation(), f.corr);
        near(layer.getStdError(), f.stdError);
        // The template fields read the same fit.
        const std::string fields =
            layer.expandItemTemplate("{slope|E12} {intercept|E12} {corr|E12} {stderr|E12}", 0, 0, 0, 0);
        std::istringstream read(fields);
        double slope = 0, intercept = 0, corr = 0, stdError = 0;
        read >> slope >> intercept >> corr >> stdError;
        near(slope, f.slope);
        near(intercept, f.intercept);
        near(corr, f.corr);
        near(stdError, f.stdError);
    }
}

TEST(TrendLayerFields, StatisticsFieldsUseTheFieldFormat)
{
    TrendLayerImpl layer;
    layer.addDataSet(kTrendY.data(), 5);
    layer.setXData(kTrendX.data(), 5);
    EXPECT_EQ(layer.expandItemTemplate("{slope|3} {intercept|2} {coeff1|1}", 0, 0, 0, 0), "1.990 0.05 2.0");
    layer.setRegressionType(2);
    // numpy.polyfit gives -0.0214286 for the square term.
    EXPECT_EQ(layer.expandItemTemplate("{coeff2|4}", 0, 0, 0, 0), "-0.0214");
    EXPECT_EQ(layer.expandItemTemplate("{dataSet}", 0, 0, 0, 0), "0");  // the base's fields still answer
}

TEST(TrendLayerHotSpot, OnlyTheWholeLayerAndOnlyWithAWidth)
{
    TrendLayerImpl layer;
    layer.addDataSet(kTrendY.data(), 5);
    EXPECT_EQ(layer.getItemOutline(0, 0).count, 0);   // per data set: none
    EXPECT_EQ(layer.getItemOutline(-1, 1).count, 0);  // only item 0
    layer.setImageMapWidth(0);
    EXPECT_EQ(layer.getItemOutline(-1, 0).count, 0);
}

}  // namespace
}  // namespace pv
