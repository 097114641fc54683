// The number half of formatValue. The rounding is the engine's own, not
// printf's: when floor(v + half a unit) reaches the next whole number the
// fraction becomes 0, and an almost-whole value snaps to the whole; only a
// fraction that stays is printed, with printf's digits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/FormatValue.h"

namespace pv {

namespace {

constexpr double kWholeAbove = 0.999999999999;  // a fraction above this rounds up
constexpr double kZeroBelow = 1e-12;             // a fraction below this is dropped

struct NumberStyle {
    char style = 0;  // 0 fixed, or one of e E g G p P
    int precision = -1;
    int thousands = 0;  // 0 = none
    int decimal = '.';
    int sign = '-';  // 0 = none
};

NumberStyle parseNumberFormat(const FormatSettings* settings, std::string_view f, bool neutral)
{
    NumberStyle s;
    std::size_t i = 0;
    if (i < f.size() && std::string_view("eEgGpP").find(f[i]) != std::string_view::npos) s.style = f[i++];
    if (i < f.size() && f[i] == '@') {
        ++i;
        if (settings && settings->getContext() >= 0) s.precision = std::min(settings->getContext(), kMaxFormatPrecision);
    } else if (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        s.precision = 0;
        for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i)
            s.precision = std::min(s.precision * 10 + (f[i] - '0'), kMaxFormatPrecision);
    }
    const int given[3] = {i < f.size() ? static_cast<unsigned char>(f[i]) : -1,
                          i + 1 < f.size() ? static_cast<unsigned char>(f[i + 1]) : -1,
                          i + 2 < f.size() ? static_cast<unsigned char>(f[i + 2]) : -1};
    if (given[0] >= 0)
        s.thousands = given[0] == '~' ? 0 : given[0];
    else if (!neutral && settings)
        s.thousands = settings->getThousandSeparator();
    if (given[1] >= 0)
        s.decimal = given[1] == '~' ? '.' : given[1];
    else if (!neutral && settings)
        s.decimal = settings->getDecimalPoint();
    if (given[2] >= 0)
        s.sign = given[2] == '~' ? 0 : given[2];
    else if (settings)
        s.sign = settings->getSignChar();
    if (neutral && s.style == 0 && s.precision < 0) {
        s.style = 'E';
        s.precision = 18;
    }
    return s;
}

// 10^k for the common exponents without a call to pow; the literals are
// the correctly rounded values that pow also gives.
double powerOf10(int k)
{
    static constexpr double kPositive[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr double kNegative[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                           1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                           1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
    if (k >= 0 && k <= 22) return kPositive[k];
    if (k < 0 && k >= -22) return kNegative[-k];
    return std::pow(10.0, k);
}

// v / 10^e without overflowing 10^e for subnormal values.
double scaleToMantissa(double v, int e)
{
    if (e < -300) return v * 1e300 / powerOf10(e + 300);
    return v / powerOf10(e);
}

// printf's "%.*f" (or "%f" for a negative precision), without the locale.
int fixedText(char* buffer, std::size_t size, double v, int precision)
{
    const auto r = std::to_chars(buffer, buffer + size - 1, v, std::chars_format::fixed, precision < 0 ? 6 : precision);
    *r.ptr = 0;
    return static_cast<int>(r.ptr - buffer);
}

void appendWholeNumber(std::string& out, double whole, int separator)
{
    char digits[400];
    int n;
    if (whole < 9007199254740992.0) {
        // Exact in 64 bits: skip printf on the common path.
        uint64_t w = static_cast<uint64_t>(whole);
        char reversed[24];
        int k = 0;
        do {
            reversed[k++] = static_cast<char>('0' + w % 10);
            w /= 10;
        } while (w);
        for (n = 0; n < k; ++n) digits[n] = reversed[k - 1 - n];
    } else {
        n = fixedText(digits, sizeof digits, whole, 0);
    }
    if (!separator) {
        out.append(digits, static_cast<std::size_t>(n));
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += static_cast<char>(separator);
        out += digits[i];
    }
}

}  // namespace

void appendNumberText(std::string& out, const FormatSettings* settings, std::string_view format, bool neutral,
                      double v)
{
    if (v == kNoValue) return;
    NumberStyle s = parseNumberFormat(settings, format, neutral);
    if (!std::isfinite(v)) {
        // printf's words, so that a bad value is visible rather than a number.
        if (std::isnan(v)) {
            out += "nan";
            return;
        }
        if (v < 0 && s.sign) out += static_cast<char>(s.sign);
        out += "inf";
        return;
    }

    bool negative = v < 0;
    v = std::fabs(v);
    // Only the styles need the decimal exponent.
    int e = v == 0 || s.style == 0 ? 0 : static_cast<int>(std::floor(std::log10(v)));
    int p = s.precision;
    char style = s.style;
    bool trim = false;
    bool plusSign = true;

    if (style == 'g' || style == 'G') {
        trim = true;
        const int n = p < 0 ? 4 : p;
        if (e >= n || e < -3) {
            style = style == 'g' ? 'e' : 'E';
            p = n - 1;
            plusSign = false;
        } else if (e >= 0) {
            p = n - e - 1;
        } else {
            p = std::max(p, 4);
        }
    }
    const bool exponent = style == 'e' || style == 'E';
    if (exponent) {
        v = scaleToMantissa(v, e);
        if (p < 0) p = 3;
    }
    if (style == 'p' || style == 'P') {
        trim = true;
        if (p < 0) p = 3;
        p = std::max(0, std::min(p, p - e));
    }

    double whole = std::floor(v);
    double f = v - whole;
    if (f > kWholeAbove) {
        whole += 1;
        f = 0;
    } else if (f < kZeroBelow) {
        f = 0;
    } else {
        double rounded;
        if (p >= 0) {
            rounded = std::floor(v + 0.5 * powerOf10(-p));
        } else if (f * 1e8 <= whole) {
            rounded = std::floor(v + 0.5);
            p = 0;
        } else {
            rounded = std::floor(v + 5e-7);
        }
        if (rounded != whole) {
            whole = rounded;
            f = 0;
        }
    }

    // The fraction's text first: printf may round it up to "1.0...", which
    // belongs to the whole part.
    char fraction[kMaxFormatPrecision + 16] = "";
    const bool showFraction = p > 0 ? (!trim || f > 0) : (p < 0 && f > 0);
    for (int pass = 0; pass < 2; ++pass) {
        if (exponent && whole == 10) {
            ++e;
            whole = 1;
            f /= 10;
        }
        if (!showFraction) break;
        fixedText(fraction, sizeof fraction, f, p);
        if (fraction[0] != '1') break;
        whole += 1;
        f = 0;
    }
    if (whole == 0 && f == 0) negative = false;

    const std::size_t start = out.size();
    if (negative && s.sign) out += static_cast<char>(s.sign);
    const std::size_t digitsStart = out.size();
    appendWholeNumber(out, whole, s.thousands);
    bool nonZero = whole != 0;
    if (showFraction) {
        std::string_view text(fraction + 1);  // ".ddd"
        if (trim || p < 0) {
            while (!text.empty() && text.back() == '0') text.remove_suffix(1);
            if (text == ".") text = {};
        }
        if (!text.empty()) {
            out += static_cast<char>(s.decimal);
            out.append(text.substr(1));
            nonZero = nonZero || text.find_first_of("123456789") != std::string_view::npos;
        }
    }
    if (negative && s.sign && !nonZero) out.erase(start, digitsStart - start);

    if (exponent) {
        out += style;
        if (plusSign && e >= 0) out += '+';
        char buffer[16];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, e);
        out.append(buffer, r.ptr);
    }
}

}  // namespace pv
