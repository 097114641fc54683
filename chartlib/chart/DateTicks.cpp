// The date branch of automatic scaling: ticks on calendar boundaries.

#include "chartlib/chart/CalendarStep.h"
#include "chartlib/chart/ScaleRecord.h"
#include "chartlib/chart/StepGrid.h"
#include "chartlib/chart/TickGenerator.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

bool isWholeMultiple(double c, double step)
{
    const double q = c / step;
    return std::fabs(q - std::floor(q + 0.5)) <= 0.0001;
}

// The loops below step by calendar units; a step lost in the precision of a
// date ends them.
constexpr int kMaxCalendarSteps = TickGenerator::kMaxTicks;

}  // namespace

void ScaleRecord::extendDateRange(double& lo, double& hi) const
{
    if (lo == hi) {
        if (lo - 60 < 0) {
            lo = 0;
            hi = 120;
        } else {
            lo -= 60;
            hi += 60;
        }
    }
    // Dates take only the user's extensions, never the defaults.
    const double t = topExtension != kNoValue ? topExtension : 0;
    const double b = bottomExtension != kNoValue ? bottomExtension : 0;
    if ((t == 0 && b == 0) || !(t + b < 1)) return;
    const double rest = 1 - t - b;
    hi += t * (hi - lo) / rest;
    lo -= b * (hi - lo) / rest;
    lo = std::max(lo, 0.0);
}

void ScaleRecord::buildDateTicks(double& lo, double& hi, int n, int m)
{
    const double range = hi - lo;
    StepPair steps = chooseDateStep(range / n, m);
    double c = steps.major, minor = steps.minor;
    if (c == 180 * kAxisDay && range >= 3 * kAxisYear) c = kAxisYear;
    else if ((c == 10 * kAxisDay || c == 15 * kAxisDay) && range >= 90 * kAxisDay) c = kAxisMonth;
    else if (c == 12 * 3600 && range >= 2 * kAxisDay) c = kAxisDay;
    if (!(c > 0)) c = range;

    const double mti = minTickInc;
    if (c < mti) {
        c = minor = chooseDateStep(mti, 1).major;
    } else if (mti > minor) {
        if (isWholeMultiple(c, mti)) {
            minor = mti;
        } else {
            const double g = chooseDateStep(mti, 1).major;
            minor = isWholeMultiple(c, g) ? g : c;
        }
    }
    if (!(c > 0) || !std::isfinite(c)) {
        majorTicks = {lo, hi};
        minorTicks.clear();
        return;
    }

    // A step of fixed length (below 29 days) counts its ticks from the
    // anchor, so that each lies on its multiple of the step (StepGrid); a
    // calendar step is walked a month or year at a time.
    const bool fixed = isFixedDuration(c);
    DateAlignment aligned = alignDateTick(lo, c, range);
    StepGrid grid{aligned.start, c};
    double kStart = 0;
    double start = aligned.start;
    if (fixed) {
        // A step too small to count from the anchor leaves the anchor.
        kStart = grid.indexAtOrBelow(lo);
        if (!(kStart > 0) || !std::isfinite(grid.at(kStart))) kStart = 0;
        start = grid.at(kStart);
    } else {
        for (int i = 0; i < kMaxCalendarSteps; ++i) {
            const double next = addCalendarDuration(start, c);
            if (!(next <= lo) || !(next > start)) break;
            start = next;
        }
    }
    const bool userBottom = bottomExtension != kNoValue && bottomExtension != 0;
    const bool userTop = topExtension != kNoValue && topExtension != 0;
    if (roundMin == 1 || (roundMin == -1 && userBottom)) lo = start;
    // Move the anchor back by whole units while its grid still reaches lo, so
    // that the first tick inside the range is the first unit boundary after lo.
    if (start != lo && aligned.unit < c) {
        double t = addCalendarDuration(start, -aligned.unit);
        for (int i = 0; i < kMaxCalendarSteps && t < start && addCalendarDuration(t, c) >= lo; ++i) {
            start = t;
            t = addCalendarDuration(t, -aligned.unit);
        }
        grid.origin = start;
        kStart = 0;
    }
    if (roundMax == 1 || (roundMax == -1 && userTop)) {
        if (fixed) {
            const double x = grid.at(std::max(grid.indexAtOrAbove(hi), kStart));
            if (std::isfinite(x)) hi = x;
        } else {
            double x = start;
            for (int i = 0; i < kMaxCalendarSteps && x < hi; ++i) {
                const double next = addCalendarDuration(x, c);
                if (!(next > x)) break;
                x = next;
            }
            hi = x;
        }
    }
    TimeTickGenerator generator;
    storeTicks(generator, lo, hi, fixed ? grid.origin : start, c, minor);
}

}  // namespace pv
