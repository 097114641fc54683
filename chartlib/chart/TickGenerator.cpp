#include "chartlib/chart/TickGenerator.h"

#include "chartlib/chart/CalendarStep.h"
#include "chartlib/chart/ScaleCodes.h"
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
    if (lo > hi) {
        step = -step;
        minorStep = -minorStep;
        reference = firstTick(hi, reference, step);
        double t = lo;
        lo = hi;
        hi = t;
    }
    const bool walkMinors = isLogStepCode(minorStep) || (minorStep > 0 && minorStep < step);
    const double tol = (hi - lo) * 1e-7;
    // Values this close to zero are accumulated rounding noise.
    auto store = [&](std::vector<double>& list, double v) {
        if (v < lo - tol || v > hi + tol) return;
        list.push_back(std::fabs(v) < tol * 0.001 ? 0.0 : v);
    };

    double v = lo < reference ? firstTick(lo, reference, step) : reference;
    if (v > hi + tol) return true;
    int visited = 0;
    while (v <= hi + tol && visited < kMaxTicks) {
        ++visited;
        store(major_, v);
        const double w = nextTick(v, step);
        if (walkMinors) {
            double previous = v;
            double c = nextTick(v, minorStep);
            while (visited < kMaxTicks && w > c && (w - c) * 2 > c - previous) {
                ++visited;
                store(minor_, c);
                previous = c;
                double next = nextTick(c, minorStep);
                if (!(next > c)) break;
                c = next;
            }
        }
        // A step lost in the precision of v would never end the walk.
        if (!(w > v)) break;
        v = w;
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

double TimeTickGenerator::nextTick(double value, double step) const { return addCalendarDuration(value, step); }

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
