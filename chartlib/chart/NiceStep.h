#pragma once
// Rounding of a raw tick step up to 1, 2 or 5 times a power of ten.

namespace pv {

struct StepPair {
    double major;
    double minor;
};

// The step x rounded up to 1, 2 or 5 x 10^k; the minor step splits it into
// about m parts (equal to the step for m <= 1). A step that is not a positive
// finite number is returned unchanged.
StepPair niceStep(double x, int m = 1);

}  // namespace pv
