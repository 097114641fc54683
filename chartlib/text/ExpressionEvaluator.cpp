/*
 * Evaluates an arithmetic text in one left-to-right pass by recursive descent. evaluate() loads
 * the first token; expression(), term() and signedPrimary() then act on the current token in op_
 * and number_ and call next() once they have used it, so the token after their part is waiting
 * when they return. Parentheses lead from signedPrimary() back into expression(), with depth_
 * counting the nesting. Malformed input raises no error but still yields a value.
 */
#include "chartlib/text/ExpressionEvaluator.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace pv {

namespace {

bool isOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '^' || c == '(' || c == ')'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, an optional fraction and an optional exponent; whatever follows
// is ignored, and text that does not begin so reads as 0.
double readNumber(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && isDigit(t[i])) ++i;
    const std::size_t wholeDigits = i;
    std::size_t fraction = i;
    if (i < t.size() && t[i] == '.') {
        fraction = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
    }
    // Without a digit on either side of the point there is no number: "." and "abc" stop here,
    // "5." and ".5" go on.
    if (wholeDigits == 0 && i == fraction) return 0;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negative = j < t.size() && t[j] == '-';
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && isDigit(t[j])) {
            // Held at 100000, far past the range of a double, so that a long run of exponent
            // digits cannot overflow.
            for (; j < t.size() && isDigit(t[j]); ++j) exponent = std::min(exponent * 10 + (t[j] - '0'), 100000L);
            if (negative) exponent = -exponent;
            i = j;
        }
    }
    double v = 0;
    // The prefix is plain decimal, so from_chars cannot take "inf", "nan" or
    // hexadecimal from it, and unlike strtod it ignores the C locale.
    if (std::from_chars(t.data(), t.data() + i, v, std::chars_format::general).ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as 0, as strtod would.
        std::size_t first = t.find_first_not_of("0.", 0);
        // The place of the first nonzero digit plus the exponent tells the two cases apart:
        // "1e400" gives 1 + 400, so infinity; "0.001e-400" gives -2 - 400, so 0.
        long magnitude;
        if (first < wholeDigits)
            magnitude = static_cast<long>(wholeDigits - first);
        else
            magnitude = -static_cast<long>(first - fraction);
        v = magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    }
    return v;
}

}  // namespace

void ExpressionEvaluator::next()
{
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) {
        op_ = 0;
        return;
    }
    if (isOperator(text_[pos_])) {
        op_ = text_[pos_++];
        return;
    }
    const std::size_t start = pos_;
    // Only a token that starts with a digit may hold a sign after "e": "2e-3" is one number, while
    // "x-3" splits at the minus.
    const bool numeric = isDigit(text_[start]);
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        const bool exponentSign =
            numeric && (c == '+' || c == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E');
        if (isOperator(c) && !exponentSign) break;
        ++pos_;
    }
    std::size_t end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    number_ = readNumber(text_.substr(start, end - start));
    op_ = 'n';
}

double ExpressionEvaluator::evaluate()
{
    pos_ = 0;
    depth_ = 0;
    tooDeep_ = false;
    next();
    const double v = expression();
    return tooDeep_ ? 0 : v;
}

double ExpressionEvaluator::expression()
{
    double v = term();
    while (!tooDeep_ && (op_ == '+' || op_ == '-')) {
        const char op = op_;
        next();
        const double rhs = term();
        v = op == '+' ? v + rhs : v - rhs;
    }
    return v;
}

double ExpressionEvaluator::term()
{
    double v = signedPrimary();
    // All four operators share this loop, so "2*3^2" is (2*3)^2 = 36 and "2^3^2" is 8^2 = 64.
    while (!tooDeep_ && (op_ == '*' || op_ == '/' || op_ == '^' || op_ == '%')) {
        const char op = op_;
        next();
        const double rhs = signedPrimary();
        switch (op) {
        case '*': v *= rhs; break;
        case '^': v = std::pow(v, rhs); break;
        case '%': v = std::fmod(v, rhs); break;
        default:
            if (rhs != 0)
                v /= rhs;
            else if (v == 0)
                v = 1;
            else if (v > 0)
                v = kDivideByZero;
            else if (v < 0)
                v = -kDivideByZero;
        }
    }
    return v;
}

double ExpressionEvaluator::signedPrimary()
{
    double sign = 1;
    if (op_ == '+' || op_ == '-') {
        sign = op_ == '-' ? -1 : 1;
        next();
    }
    if (op_ == 'n') {
        const double v = number_;
        next();
        return sign * v;
    }
    // The token stays unread for the caller, so the ")" of "()" still closes its group, which
    // counts as 0.
    if (op_ != '(') return 0;
    if (++depth_ > kMaxDepth) {
        // The flag stops the loops in expression() and term(), so the recursion unwinds at once
        // and evaluate() discards the partial value.
        tooDeep_ = true;
        return 0;
    }
    next();
    const double v = expression();
    --depth_;
    // A missing ")" is tolerated: "(1+2" gives 3.
    if (op_ == ')') next();
    return sign * v;
}

double evaluateExpression(std::string_view text) { return ExpressionEvaluator(text).evaluate(); }

}  // namespace pv
