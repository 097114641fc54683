#include "chartlib/text/ExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pv {
namespace {

TEST(ExpressionEvaluator, PrecedenceSignsAndNumbers)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1-2-3", -4},          // left to right
        {"2^3*2", 16},          // "^" shares the precedence of "*"
        {"2*3^2", 36},
        {"2+3*2", 8},
        {"7%4*2", 6},           // so does "%"
        {"2*7%4", 2},
        {"-7.5%2", -1.5},       // fmod keeps the dividend's sign
        {"2^-1", 0.5},          // an operand may carry one sign
        {"-(2+3)*-2", 10},
        {"+4", 4},
        {"((1+2)*(3+4))", 21},
        {" 1.5e+2 - 5E-1 ", 149.5},  // the exponent's sign belongs to the number
        {"1.5 e+2", 1.5},       // "1.5 e+2" is one number text, read up to the blank
        {".5e-3", -2.5},        // not starting with a digit: "-" is an operator
        {"12abc+1", 13},        // reading stops at the first character that does not fit
        {"abc", 0},
        {"", 0},
        {"*5", 0},              // an empty operand is 0
        {"3+", 3},
        {"(1+2", 3},
        {"2)+5", 2},            // an unmatched ")" ends the expression
        {"10/4", 2.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(evaluateExpression(c.text), c.expected) << c.text;
}

TEST(ExpressionEvaluator, DivisionByZeroAndOverflow)
{
    EXPECT_EQ(evaluateExpression("5/0"), 1.79e308);
    EXPECT_EQ(evaluateExpression("-5/0"), -1.79e308);
    EXPECT_EQ(evaluateExpression("0/0"), 1);
    EXPECT_EQ(evaluateExpression("(1-1)/0"), 1);
    EXPECT_TRUE(std::isnan(evaluateExpression("5%0")));
    EXPECT_EQ(evaluateExpression("1e999"), HUGE_VAL);
    EXPECT_EQ(evaluateExpression("1e-999"), 0);
    EXPECT_EQ(evaluateExpression("0.000000001e-320"), 0);
}

TEST(ExpressionEvaluator, DeepNestingIsCutNotFollowed)
{
    const int limit = ExpressionEvaluator::kMaxDepth;
    const std::string ok = std::string(limit, '(') + "7" + std::string(limit, ')');
    EXPECT_EQ(evaluateExpression(ok), 7);
    const std::string deep = std::string(1 << 20, '(') + "7";
    EXPECT_EQ(evaluateExpression(deep), 0);
    EXPECT_EQ(evaluateExpression("1+" + std::string(limit + 1, '(') + "7"), 0);
}

}  // namespace
}  // namespace pv
