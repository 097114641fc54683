#pragma once
// Gradient brushes: a table of 256 colours looked up by a ramp.

#include <algorithm>
#include <cstdint>

#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/brush/GradientRamp.h"
#include "chartlib/draw/brush/GradientTable.h"

namespace pv {

template <class Ramp>
class TableBrush : public ColorBrush {
public:
    TableBrush(const GradientTable& table, Ramp ramp)
        : table_(table),
          ramp_(ramp),
          plain_(std::all_of(table.begin(), table.end(), resolvesToItself))
    {
    }
    uint32_t getColor(int x, int y) override
    {
        return table_[static_cast<std::size_t>(ramp_.entry(x, y))];
    }
    // Without a call through the brush for each pixel of the run; a ramp
    // that can follows its entries along the run.
    void getColorsAcross(int x, int y, bool alongRow, int n, const LineStep&, uint32_t out[]) override
    {
        if constexpr (requires { ramp_.entries(x, y, alongRow, n, out); })
            ramp_.entries(x, y, alongRow, n, out);
        else
            for (int i = 0; i < n; ++i) out[i] = static_cast<uint32_t>(alongRow ? ramp_.entry(x + i, y) : ramp_.entry(x, y + i));
        for (int i = 0; i < n; ++i) out[i] = table_[out[i]];
    }
    bool plainColours() const override { return plain_; }
    bool alikeAcrossStep(bool alongRow) const override { return plain_ && ramp_.flatAlong(alongRow); }

private:
    GradientTable table_;
    Ramp ramp_;
    // Every entry is a colour as it is, not a code to resolve further.
    bool plain_;
};

// Linear gradient, periodic or not.
class GradientBrush : public TableBrush<LinearRamp> {
public:
    using TableBrush::TableBrush;
};

// Periodic gradient across the whole surface, made by lightingColor when no
// start point is given.
class RGradientBrush : public TableBrush<SurfaceRamp> {
public:
    using TableBrush::TableBrush;
};

class RadialGradientBrush : public TableBrush<RadialRamp> {
public:
    using TableBrush::TableBrush;
};

}  // namespace pv
