#include "chartlib/svg/SvgNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pv {

namespace {

constexpr int kExponentDigits = 3;
constexpr int kMaxPrecision = 20;
// Coordinates whose thousandths fit in six digits print exactly: the fast
// path writes them without the C library.
constexpr long long kExactThousandths = 1000000;

int writeZero(char* buffer)
{
    buffer[0] = '0';
    buffer[1] = 0;
    return 1;
}

// "1e+06" becomes "1e+006".
int padExponent(char* buffer, int length)
{
    char* e = std::strchr(buffer, 'e');
    if (!e)
        return length;
    char* digits = e + 2;  // past the sign
    int have = static_cast<int>(buffer + length - digits);
    if (have >= kExponentDigits)
        return length;
    int pad = kExponentDigits - have;
    std::memmove(digits + pad, digits, static_cast<std::size_t>(have) + 1);
    std::memset(digits, '0', static_cast<std::size_t>(pad));
    return length + pad;
}

// m / 1000 with trailing zeros and point dropped, for |m| below a million.
int writeThousandths(char* buffer, long long m)
{
    char* p = buffer;
    if (m < 0) {
        *p++ = '-';
        m = -m;
    }
    long long whole = m / 1000;
    int frac = static_cast<int>(m % 1000);
    char digits[8];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole);
    while (n)
        *p++ = digits[--n];
    if (frac) {
        *p++ = '.';
        *p++ = static_cast<char>('0' + frac / 100);
        frac %= 100;
        if (frac) {
            *p++ = static_cast<char>('0' + frac / 10);
            if (frac % 10)
                *p++ = static_cast<char>('0' + frac % 10);
        }
    }
    *p = 0;
    return static_cast<int>(p - buffer);
}

}  // namespace

int formatSvgGeneral(char* buffer, double x, int precision)
{
    if (!std::isfinite(x))
        return writeZero(buffer);
    precision = std::clamp(precision, 1, kMaxPrecision);
    int length = std::snprintf(buffer, kSvgNumberBufferSize, "%.*g", precision, x);
    return padExponent(buffer, length);
}

int formatSvgCoordinate(char* buffer, double x)
{
    if (!std::isfinite(x))
        return writeZero(buffer);
    const double scaled = std::floor(x * std::floor(1000.0 + 0.5) + 0.5);
    // Beyond the range of doubles with thousandths the value stays unrounded.
    if (!std::isfinite(scaled))
        return formatSvgGeneral(buffer, x, 6);
    if (std::fabs(scaled) < kExactThousandths) {
        long long m = static_cast<long long>(scaled);
        if (m == 0)
            return writeZero(buffer);
        return writeThousandths(buffer, m);
    }
    return formatSvgGeneral(buffer, scaled / 1000.0, 6);
}

}  // namespace pv
