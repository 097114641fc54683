#pragma once
// Finds the next tick of a walk that has a value of its own. A step finer
// than the spacing of the doubles (0.1 at 1e15, where doubles are 0.125
// apart) rounds several ticks to one value, and later ticks move on again:
// a walk takes each value once and goes on past the repeats. The repeats are
// skipped by a search, not tick by tick: a step of 1e-9 at 1e300 would take
// 1e293 ticks to reach the next value.

#include "chartlib/chart/StepGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

// The first index after k whose tick lies above tick k, for ticks at(i)
// that never decrease as i grows and lie about step apart; infinity when
// none does.
template <typename TickAt>
double nextDistinctIndex(const TickAt& at, double k, double step)
{
    const double v = at(k);
    // About as many ticks round to v as the step fits into the spacing of
    // the doubles there; the search starts from that guess.
    const double spacing = std::nextafter(v, std::numeric_limits<double>::infinity()) - v;
    double guess = k + std::floor(spacing / step);
    if (!(guess > k) || !std::isfinite(guess)) guess = k + 1;
    // Doubling distances from the guess, down or up, until the first tick
    // above v lies between below and above. Past 2^53 the indices are whole
    // numbers further apart than 1; the distances start at their spacing.
    const double first = std::max(1.0, std::nextafter(guess, std::numeric_limits<double>::infinity()) - guess);
    double below = k, above = guess;
    if (guess > k && at(guess) > v) {
        for (double distance = first;; distance *= 2) {
            const double probe = guess - distance;
            if (!(probe > below)) break;
            if (!(at(probe) > v)) {
                below = probe;
                break;
            }
            above = probe;
        }
    } else {
        const double start = std::max(guess, k);
        below = start;
        for (double distance = first;; distance *= 2) {
            above = start + distance;
            if (!std::isfinite(above)) return above;
            if (above > below && at(above) > v) break;
            below = std::max(below, above);
        }
    }
    // Then halving: at(below) is v, at(above) lies above it.
    for (;;) {
        const double middle = std::floor(below + (above - below) / 2);
        if (!(middle > below && middle < above)) return above;
        (at(middle) > v ? above : below) = middle;
    }
}

inline double nextDistinctIndex(const StepGrid& grid, double k)
{
    return nextDistinctIndex([&grid](double i) { return grid.at(i); }, k, grid.step);
}

}  // namespace pv
