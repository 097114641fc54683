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
    // at() of count values, step by step over the block so that each step
    // is one plain loop.
    void atMany(const double* in, double* out, int count) const
    {
        mapping.toFractions(in, out, count);
        if (reversed)
            for (int k = 0; k < count; ++k) out[k] = 1 - out[k];
        if (indented) {
            const double s = span, d = span + 1;
            for (int k = 0; k < count; ++k) out[k] = (s * out[k] + 0.5) / d;
        }
        const double l = length, m = margin;
        for (int k = 0; k < count; ++k) out[k] = out[k] * l + m;
    }
};

}  // namespace pv
