#pragma once
// ExactCoorMap: an axis's arithmetic from a value to its exact coordinate,
// taken for one state of the axis, so that a loop over a long series maps
// each value inline instead of asking the axis each time.

#include "chartlib/chart/ValueMapping.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

struct ExactCoorMap {
    ValueMapping mapping;
    bool reversed = false;
    bool indented = false;
    double span = 0;    // |max - min| of an indented axis
    double length = 0;  // the usable length
    double margin = 0;  // the bottom margin

    double at(double value) const { return place(mapping.toFraction(value)); }
    // The coordinate of a fraction of the value range.
    double place(double f) const
    {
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
    // offset + sign * at() of count values, kNoValue kept as it is. A linear
    // scale takes every step in one loop, with the same operations in the
    // same order as at(), so the results are the same to the bit.
    void placeMany(const double* in, double* out, int count, double offset, double sign) const
    {
        double origin, factor;
        if (!mapping.linearTerms(origin, factor)) {
            atMany(in, out, count);
            for (int k = 0; k < count; ++k) out[k] = offset + sign * out[k];
        } else if (reversed) {
            indented ? placeLinear<true, true>(in, out, count, origin, factor, offset, sign)
                     : placeLinear<true, false>(in, out, count, origin, factor, offset, sign);
        } else {
            indented ? placeLinear<false, true>(in, out, count, origin, factor, offset, sign)
                     : placeLinear<false, false>(in, out, count, origin, factor, offset, sign);
        }
        // Apart, so that both loops stay free of branches and vectorise.
        for (int k = 0; k < count; ++k) out[k] = in[k] == kNoValue ? kNoValue : out[k];
    }

private:
    template <bool Reversed, bool Indented>
    void placeLinear(const double* in, double* out, int count, double origin, double factor, double offset,
                     double sign) const
    {
        const double s = span, d = span + 1, l = length, m = margin;
        for (int k = 0; k < count; ++k) {
            double f = (in[k] - origin) * factor;
            if constexpr (Reversed) f = 1 - f;
            if constexpr (Indented) f = (s * f + 0.5) / d;
            out[k] = offset + sign * (f * l + m);
        }
    }
};

}  // namespace pv
