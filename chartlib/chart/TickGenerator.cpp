#include "chartlib/chart/TickGenerator.h"

#include "chartlib/chart/CalendarStep.h"
#include "chartlib/chart/DistinctTickIndex.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/chart/StepGrid.h"
#include "chartlib/engine/Engine.h"

#include <cmath>

namespace pv {

double TickGenerator::firstTick(double value, double reference, double step) const
{
    return reference - step * std::ceil((reference - value) / step);
}

bool TickGenerator::enumerate(double lo, double hi, double reference, double step, double minorStep)
{
    major_.clear();
    minor_.clear();
    if (step == 0 || (lo > hi && step > 0) || (lo < hi && step < 0)) return false;
    if (!(lo == lo) || !(hi == hi) || !(step == step)) return false;
    const bool fixed = hasFixedLength(step);
    if (lo > hi) {
        step = -step;
        minorStep = -minorStep;
        // A fixed step's grid runs through the reference either way.
        if (!fixed) reference = firstTick(hi, reference, step);
        double t = lo;
        lo = hi;
        hi = t;
    }
    const bool walkMinors = isLogStepCode(minorStep) || (minorStep > 0 && minorStep < step);
    const bool fixedMinors = hasFixedLength(minorStep);
    const double tol = (hi - lo) * 1e-7;
    // Values this close to zero are accumulated rounding noise.
    auto store = [&](std::vector<double>& list, double v) {
        if (v < lo - tol || v > hi + tol) return;
        list.push_back(std::fabs(v) < tol * 0.001 ? 0.0 : v);
    };

    // Major tick k of a fixed step is grid.at(k), counted from the
    // reference, and minor tick j lies j minor steps from its major tick.
    // Ticks that round to the value of the one before are passed over, and
    // the walk goes on (nextDistinctIndex).
    const StepGrid grid{reference, step};
    double k = fixed ? grid.indexAtOrBelow(lo) : 0;
    double v = fixed ? grid.at(k) : lo < reference ? firstTick(lo, reference, step) : reference;
    if (!std::isfinite(v) || v > hi + tol) return true;
    int visited = 0;
    while (v <= hi + tol && visited < kMaxTicks) {
        ++visited;
        store(major_, v);
        const double nextK = fixed ? nextDistinctIndex(grid, k) : 0;
        const double w = fixed ? grid.at(nextK) : nextTick(v, step);
        if (walkMinors) {
            const StepGrid minors{v, minorStep};
            double previous = v;
            double j = 0;
            while (visited < kMaxTicks) {
                double c;
                if (fixedMinors) {
                    j = nextDistinctIndex(minors, j);
                    c = minors.at(j);
                } else {
                    c = nextTick(previous, minorStep);
                    // A step that no longer moves the value never will.
                    if (!(c > previous)) break;
                }
                if (!(w > c && (w - c) * 2 > c - previous)) break;
                ++visited;
                store(minor_, c);
                previous = c;
            }
        }
        // A step of no fixed length that no longer moves v never will.
        if (!(w > v)) break;
        v = w;
        k = nextK;
    }
    return true;
}

double LinearTickGenerator::nextTick(double value, double step) const { return value + step; }

double LogTickGenerator::nextTick(double value, double step) const
{
    const double d = std::floor(value);
    const double r = value - d;
    if (step == kLogTick) {
        if (r < log10Of2() - 0.0001) return d + log10Of2();
        if (r < log10Of5() - 0.0001) return d + log10Of5();
        return std::ceil(value) > value ? std::ceil(value) : value + 1;
    }
    if (step == kLinearTick) {
        const double k = std::floor(std::pow(10.0, r) + 0.5);
        if (k < 9) return std::log10(k + 1) + d;
        return std::ceil(value) > value ? std::ceil(value) : value + 1;
    }
    return value + step;
}

double LogTickGenerator::firstTick(double value, double reference, double step) const
{
    if (isLogStepCode(step)) return std::floor(value);
    return TickGenerator::firstTick(value, reference, step);
}

bool LogTickGenerator::hasFixedLength(double step) const { return !isLogStepCode(step); }

double TimeTickGenerator::nextTick(double value, double step) const { return addCalendarDuration(value, step); }

bool TimeTickGenerator::hasFixedLength(double step) const { return isFixedDuration(step); }

// Calendar steps have no fixed length, so the grid is walked from the
// reference one step at a time; the walk is bounded like the tick walk.
double TimeTickGenerator::firstTick(double value, double reference, double step) const
{
    double t = reference;
    for (int i = 0; i < kMaxTicks; ++i) {
        double next = addCalendarDuration(t, t > value ? -step : step);
        if (t > value) {
            if (!(next < t)) break;
            t = next;
        } else {
            if (!(next > t) || next > value) break;
            t = next;
        }
    }
    return t;
}

}  // namespace pv
