#pragma once
// ExactCoorMap: an axis's arithmetic from a value to its exact coordinate,
// taken for one state of the axis, so that a loop over a long series maps
// each value inline instead of asking the axis each time.

#include "chartlib/chart/ValueMapping.h"

namespace pv {

struct ExactCoorMap {
    ValueMapping mapping;
    bool reversed = false;
    bool indented = false;
    double span = 0;    // |max - min| of an indented axis
    double length = 0;  // the usable length
    double margin = 0;  // the bottom margin

    double at(double value) const
    {
        double f = mapping.toFraction(value);
        if (reversed) f = 1 - f;
        if (indented) f = (span * f + 0.5) / (span + 1);
        return f * length + margin;
    }
};

}  // namespace pv
