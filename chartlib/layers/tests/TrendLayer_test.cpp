// The trend layer's statistics and band settings without a chart: the fit
// on data coordinates, rebuilt from the current data at every query, and
// the template fields that read it.

#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/TrendLayerImpl.h"

namespace pv {
namespace {

const std::vector<double> kX = {1, 2, 3, 4, 5};
const std::vector<double> kY = {2.0, 4.1, 5.9, 8.2, 9.9};

// Reference values computed by hand (least squares on the five points).
TEST(TrendLayerStatistics, LinearAndOriginFitsOfTheReferenceData)
{
    TrendLayerImpl layer;
    layer.addDataSet(kY.data(), 5);
    layer.setXData(kX.data(), 5);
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
    layer.addDataSet(kY.data(), 5);
    EXPECT_NEAR(layer.getSlope(), 1.99, 1e-12);  // x values 0..4 by index
    EXPECT_NEAR(layer.getIntercept(), 2.04, 1e-12);
    layer.setXData(kX.data(), 5);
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

TEST(TrendLayerFields, StatisticsFieldsUseTheFieldFormat)
{
    TrendLayerImpl layer;
    layer.addDataSet(kY.data(), 5);
    layer.setXData(kX.data(), 5);
    EXPECT_EQ(layer.expandItemTemplate("{slope|3} {intercept|2} {coeff1|1}", 0, 0, 0, 0), "1.990 0.05 2.0");
    layer.setRegressionType(2);
    // numpy.polyfit gives -0.0214286 for the square term.
    EXPECT_EQ(layer.expandItemTemplate("{coeff2|4}", 0, 0, 0, 0), "-0.0214");
    EXPECT_EQ(layer.expandItemTemplate("{dataSet}", 0, 0, 0, 0), "0");  // the base's fields still answer
}

TEST(TrendLayerHotSpot, OnlyTheWholeLayerAndOnlyWithAWidth)
{
    TrendLayerImpl layer;
    layer.addDataSet(kY.data(), 5);
    EXPECT_EQ(layer.getItemOutline(0, 0).count, 0);   // per data set: none
    EXPECT_EQ(layer.getItemOutline(-1, 1).count, 0);  // only item 0
    layer.setImageMapWidth(0);
    EXPECT_EQ(layer.getItemOutline(-1, 0).count, 0);
}

}  // namespace
}  // namespace pv
