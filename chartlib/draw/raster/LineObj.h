#pragma once
// Curve sources: what the curve fill reads. Layers hand their data lines,
// trend lines, confidence bands and area edges to the surface as LineObj.

#include "chartlib/engine/EngineMath.h"

namespace pv {

class LineObj {
public:
    virtual ~LineObj() = default;
    // The curve's value at a sample position, kNoValue where it has none.
    // Sets the gap flag as a side effect.
    virtual double value(double position) = 0;
    // True when the last value() lay in a gap of the data.
    bool inGap() const { return gap_; }

protected:
    bool gap_ = false;
};

}  // namespace pv
