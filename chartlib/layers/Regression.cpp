/*
 * Turns a regression type number into a new model that the caller owns.
 */
#include "chartlib/layers/Regression.h"

#include "chartlib/layers/ConstrainedLinearRegression.h"
#include "chartlib/layers/LinearRegression.h"
#include "chartlib/layers/PolynomialRegression.h"

namespace pv::qtz {

std::unique_ptr<Regression> createRegression(int type)
{
    if (type == kConstrainedLinearRegression) return std::make_unique<ConstrainedLinearRegression>();
    if (type >= 2 && type <= 255) return std::make_unique<PolynomialRegression>(type);
    if (type == kExponentialRegression) return std::make_unique<ExpRegression>();
    if (type == kLogarithmicRegression) return std::make_unique<LogRegression>();
    // kLinearRegression has no test of its own: 1 falls through to here, as do unknown numbers
    // such as 256 or -3.
    return std::make_unique<LinearRegression>();
}

}  // namespace pv::qtz
