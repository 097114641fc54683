#pragma once
// The inner loop of DenseColumnReducer: the points of a block that extend a
// run which holds all it may hold, scanned several at a time. Built for
// plain x86-64, AVX2 and AVX-512; the widest set the processor has is chosen
// at the first call. Every lane takes the same comparisons as a single
// point and ties go to the earliest position, so the choice never shows in
// a path.

#include "chartlib/utility/ItemLoops.h"

namespace pv::denserun {

struct Scan {
    // In: the run's column (lo <= x < hi, centre line at centre), the x of
    // the point before the block's first, the run's lowest and highest y
    // so far, and whether the centre crossing is still to be found.
    double lo = 0, hi = 0, centre = 0;
    double previousX = 0;
    double lowest = 0, highest = 0;
    bool seekCentre = false;
    // Out: the block positions of the new lowest, the new highest and the
    // first point across the centre line; -1 for none.
    int lowAt = -1, highAt = -1, centreAt = -1;
};

// Scans xs/ys from position k while the points lie on the column with a
// finite y (|y| < kNoValue) and returns the position where it stopped.
int extend(const double* xs, const double* ys, int k, int count, Scan& s);

// Makes the scan use `set` from now on (the tests run each); false when
// the processor cannot run it.
bool useInstructionSet(loops::InstructionSet set);

}  // namespace pv::denserun
