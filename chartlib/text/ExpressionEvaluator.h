#pragma once
// ExpressionEvaluator: the arithmetic of computed template fields on doubles.
//   expression := term { ("+" | "-") term }
//   term       := signed { ("*" | "/" | "^" | "%") signed }   (one precedence, left to right)
//   signed     := ["+" | "-"] primary
//   primary    := number | "(" expression ")" | nothing (0)
// x / 0 gives 1 for x = 0 and +-1.79e308 otherwise; "%" is fmod, "^" pow.
// Unreadable numbers count as 0. Parentheses nest at most kMaxDepth deep;
// deeper input evaluates to 0 rather than exhausting the stack.

#include <string_view>

namespace pv {

class ExpressionEvaluator {
public:
    static constexpr int kMaxDepth = 200;
    static constexpr double kDivideByZero = 1.79e308;

    explicit ExpressionEvaluator(std::string_view text) : text_(text) {}
    double evaluate();

private:
    void next();
    double expression();
    double term();
    double signedPrimary();

    std::string_view text_;
    std::size_t pos_ = 0;
    // The current token: a number when op_ is 'n', else the operator
    // character, 0 at the end.
    char op_ = 0;
    double number_ = 0;
    int depth_ = 0;
    bool tooDeep_ = false;
};

double evaluateExpression(std::string_view text);

}  // namespace pv
