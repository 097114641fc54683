/*
 * Turns a data range into axis limits and tick positions. buildScale brings the range into
 * ascending order, and a negative logarithmic one to positive values, then lets the scale kind
 * choose an extend step followed by a tick step, and finally undoes the changes. The linear and
 * logarithmic tick steps choose the spacing, round the limits where roundMin and roundMax ask for
 * it, and pass both to storeTicks, which fills majorTicks and minorTicks.
 */
#include "chartlib/chart/ScaleRecord.h"

#include "chartlib/chart/NiceStep.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/chart/TickGenerator.h"
#include "chartlib/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pv {

namespace {

constexpr double kLogTolerance = 0.000001;

// The quotient may miss a whole number by 0.0001, which absorbs rounding errors: 1 is a multiple
// of 0.2, but 0.5 is not.
bool isMultiple(double major, double step)
{
    const double q = major / step;
    return std::fabs(q - std::floor(q + 0.5)) <= 0.0001;
}

// Step for n intervals over (lo, hi); when the range straddles zero and
// rounding is on, zero falls on a tick.
StepPair chooseLinearStep(double hi, double lo, int n, int m, bool roundsToZero)
{
    double raw = (hi - lo) / n;
    if (lo < 0 && 0 < hi && roundsToZero) {
        const int intervals = std::max(n, 2);
        // k is the number of intervals above zero, held so that each side keeps at least one. For
        // -10 to 90 and 5 intervals it comes to 5 and is cut to 4, so the raw step is 90 / 4 =
        // 22.5 rather than 20.
        double k = std::floor(hi / (hi - lo) * intervals + 0.5);
        if (k == 0) k = 1;
        if (k == intervals) k = intervals - 1;
        raw = std::max(hi / k, -lo / (intervals - k));
    }
    return niceStep(raw, m);
}

// Takes a base-10 logarithm and rounds down to that of 1, 2 or 5 times a power of ten: log10(30)
// becomes log10(20). A value within the tolerance below a tick counts as on it.
double floor125(double x)
{
    const double d = std::floor(x), r = x - d;
    if (r > 1 - kLogTolerance) return d + 1;
    if (r > log10Of5() - kLogTolerance) return d + log10Of5();
    if (r > log10Of2() - kLogTolerance) return d + log10Of2();
    return d;
}

// The upward counterpart: log10(30) becomes log10(50), and a value just above a tick stays there.
double ceil125(double x)
{
    const double d = std::floor(x), r = x - d;
    if (r > log10Of5() + kLogTolerance) return d + 1;
    if (r > log10Of2() + kLogTolerance) return d + log10Of5();
    if (r > kLogTolerance) return d + log10Of2();
    return d;
}

// Rounds up to a whole multiple of the power of ten: log10(34) becomes log10(40).
double ceilLinearTick(double x)
{
    const double d = std::floor(x), r = x - d;
    return std::log10(std::ceil(std::pow(10.0, r - kLogTolerance))) + d;
}

void negateAll(std::vector<double>& values)
{
    for (double& v : values) v = -v;
}

}  // namespace

void ScaleRecord::buildScale(double& lo, double& hi, int n, int m)
{
    n = std::max(n, 1);
    m = std::max(m, 1);
    // A logarithmic range cannot cross 0, so the end of larger magnitude wins: -2 to 500 becomes
    // 0.05 to 500.
    if (scaleKind == kScaleLog && (lo < 0) != (hi < 0)) {
        if (std::fabs(lo) <= std::fabs(hi)) lo = hi / 10000;
        else hi = lo / 10000;
    }
    if (scaleKind == kScaleDate) {
        lo = std::max(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    // The steps below expect positive ascending ends. For -1000 to -10, negating gives 1000 to 10
    // and swapping 10 to 1000; both are undone at the end, and the ticks are negated too.
    const bool negated = scaleKind == kScaleLog && lo < 0 && hi < 0;
    if (negated) {
        lo = -lo;
        hi = -hi;
    }
    const bool swapped = lo > hi;
    if (swapped) std::swap(lo, hi);

    if (scaleKind == kScaleDate) {
        extendDateRange(lo, hi);
        buildDateTicks(lo, hi, n, m);
    } else if (scaleKind == kScaleLog) {
        extendLogRange(lo, hi);
        buildLogTicks(lo, hi, n, m);
    } else {
        extendLinearRange(lo, hi);
        buildLinearTicks(lo, hi, n, m);
    }

    if (swapped) std::swap(lo, hi);
    if (negated) {
        lo = -lo;
        hi = -hi;
        negateAll(majorTicks);
        negateAll(minorTicks);
    }
}

void ScaleRecord::extendLinearRange(double& lo, double& hi) const
{
    double t = top(), b = bottom();
    const double z = zero();
    // A single value needs a width: 10 becomes 5 to 15, and 0 becomes 0 to 100.
    if (lo == hi) {
        const double half = std::fabs(lo) / 2;
        hi += half;
        lo -= half;
        if (lo == 0) hi = 100;
    }
    // Zero affinity pulls in the near end: with 0.8, a range of 30 to 100 starts at 0, while 90 to
    // 100 does not. An end at 0 gets no extension.
    if (lo > 0 && lo <= z * hi) {
        lo = 0;
        b = 0;
    } else {
        if (hi < 0 && hi >= z * lo) hi = 0;
        if (lo == 0) b = 0;
    }
    if (hi == 0) t = 0;
    if ((t == 0 && b == 0) || !(t + b < 1)) return;
    const double range = hi - lo, rest = 1 - t - b;
    // The shares are of the finished length: 0 to 80 with a top share of 0.2 grows by 0.2 * 80 /
    // 0.8 = 20 to 100. Shares adding up to 1 or more were turned away above, as rest would not be
    // positive.
    const double up = t * range / rest, down = b * range / rest;
    // An extension past the double range leaves the data range as it is.
    if (!std::isfinite(hi + up) || !std::isfinite(lo - down)) return;
    if (lo >= 0) {
        hi += up;
        lo = std::max(lo - down, 0.0);
    } else if (hi > 0) {
        hi += up;
        lo -= down;
    } else {
        hi = std::min(hi + up, 0.0);
        lo -= down;
    }
}

void ScaleRecord::extendLogRange(double& lo, double& hi) const
{
    if (lo == hi) {
        const double half = std::fabs(lo) / 2;
        hi += half;
        lo -= half;
        if (lo == 0) hi = 100;
    }
    // Reached with 0 as the lower end, whose logarithm does not exist.
    if (lo <= 0) lo = hi / 10000;
    const double t = top(), b = bottom();
    if ((t == 0 && b == 0) || !(t + b < 1)) return;
    const double lh = std::log(hi), ll = std::log(lo);
    const double range = lh - ll, rest = 1 - t - b;
    const double newHi = std::exp(lh + t * range / rest), newLo = std::exp(ll - b * range / rest);
    if (!std::isfinite(newHi) || !(newLo > 0)) return;
    hi = newHi;
    lo = newLo;
}

void ScaleRecord::buildLinearTicks(double& lo, double& hi, int n, int m)
{
    const double mti = minTickInc;
    const bool roundsToZero = !(roundMin == 0 && roundMax == 0);
    double major, minor, first;
    if (n > 1) {
        StepPair steps = chooseLinearStep(hi, lo, n, m, roundsToZero);
        major = steps.major;
        minor = steps.minor;
        // No step may fall below the minimum increment; a minor step that does is replaced by one
        // that still divides the major step, or by the major step itself.
        if (major < mti) {
            major = minor = niceStep(mti).major;
        } else if (mti > minor) {
            if (isMultiple(major, mti)) {
                minor = mti;
            } else {
                const double g = niceStep(mti).major;
                minor = isMultiple(major, g) ? g : major;
            }
        }
        first = std::floor(lo / major) * major;
    } else {
        // A single interval is built from minor steps: for 3 to 47 with a minor step of 10, first
        // is 0 and the major step 50.
        minor = chooseLinearStep(hi, lo, m, 1, roundsToZero).major;
        if (minor < mti) minor = niceStep(mti).major;
        first = std::floor(lo / minor) * minor;
        major = std::ceil(hi / minor) * minor - first;
    }
    if (!std::isfinite(major) || !(major > 0) || !std::isfinite(first)) {
        // Nothing to walk: the ends stand as the only ticks.
        majorTicks = {lo, hi};
        minorTicks.clear();
        return;
    }
    if (roundMin != 0) lo = first;
    if (roundMax != 0) {
        // The small deduction keeps an upper end that is already on a tick, apart from rounding
        // error, from moving a whole step further.
        const double rounded = std::ceil((hi - first) / major - 1e-10) * major + first;
        if (std::isfinite(rounded)) hi = rounded;
    }
    LinearTickGenerator generator;
    storeTicks(generator, lo, hi, first, major, minor);
}

void ScaleRecord::buildLogTicks(double& lo, double& hi, int n, int m)
{
    if (!(lo > 0) || !(hi > 0) || !std::isfinite(hi)) {
        majorTicks = {lo, hi};
        minorTicks.clear();
        return;
    }
    double L = std::log10(lo), H = std::log10(hi);
    const double decades = H - L;
    // Short ranges get linear ticks, tried on copies: if the lower end rounds to 0, which a
    // logarithmic scale cannot show, lo and hi are still intact and the ticks are stored anew
    // below.
    if (decades < 0.8) {
        double linearLo = lo, linearHi = hi;
        buildLinearTicks(linearLo, linearHi, n, m);
        if (linearLo != 0) {
            lo = linearLo;
            hi = linearHi;
            return;
        }
    }
    const double mti = minTickInc;
    // Decades per interval decide how dense the ticks are, from every digit through 1-2-5 to whole
    // decades.
    const double p = decades / n;
    double first, major, minor, l = 1;
    if (p < 0.05) {
        first = std::log10(std::floor(std::pow(10.0, L - std::floor(L) + kLogTolerance))) + std::floor(L);
        if (mti > 0 && std::log10(mti) > first) first = ceilLinearTick(std::log10(mti));
        major = kLinearTick;
        minor = 0;
    } else if (p < 0.3) {
        first = floor125(L);
        if (mti > 0 && std::log10(mti) > first) first = ceil125(std::log10(mti));
        major = kLogTick;
        minor = m * 0.3 / p >= 6 ? kLinearTick : 0;
    } else {
        first = std::floor(L);
        if (mti > 0) first = std::max(first, std::ceil(std::log10(mti) - kLogTolerance));
        l = std::ceil(p);
        major = l;
        if (l > 1) {
            minor = l;
            for (int i = 1; i < l / 2; ++i) {
                const double u = l / i;
                if (std::fabs(u - std::floor(u + 0.5)) <= 0.00001 && u < m) {
                    minor = u;
                    break;
                }
            }
        } else if (m / p >= 20) {
            minor = kLinearTick;
        } else if (m / p >= 3 && m > 1) {
            minor = kLogTick;
        } else {
            minor = 1;
        }
    }
    if (roundMin != 0) {
        L = first;
        lo = std::pow(10.0, first);
    }
    if (roundMax != 0) {
        if (major == kLogTick) H = ceil125(H);
        else if (major == kLinearTick) H = ceilLinearTick(H);
        else H = std::ceil((H - first) / l) * l + first;
        hi = std::pow(10.0, H);
    }
    // Ticks are enumerated in logarithms and turned back into values afterwards.
    LogTickGenerator generator;
    storeTicks(generator, L, H, first, major, minor);
    for (double& t : majorTicks) t = std::pow(10.0, t);
    for (double& t : minorTicks) t = std::pow(10.0, t);
}

void ScaleRecord::storeTicks(TickGenerator& generator, double lo, double hi, double reference, double step, double minor)
{
    generator.enumerate(lo, hi, reference, step, minor);
    // Fewer than two major ticks and no minor ones would leave the axis almost bare, so the ends
    // serve as ticks.
    if (generator.major().size() >= 2 || !generator.minor().empty()) majorTicks = generator.major();
    else majorTicks = {lo, hi};
    minorTicks = generator.minor();
}

}  // namespace pv
