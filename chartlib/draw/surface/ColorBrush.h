#pragma once
// ColorBrush: the source of a dynamic colour; a surface asks it for the colour
// of every pixel it paints. A brush registered with addDynamicColor belongs to
// that surface and is deleted with it.

#include <cstdint>

#include "chartlib/draw/brush/LineStep.h"
#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

// True when a surface resolves colour code c to c itself, at any pixel.
inline constexpr bool resolvesToItself(uint32_t c)
{
    return !isMetalCode(c) && !isPaletteCode(c) && !isDynamicCode(c);
}

class ColorBrush {
public:
    virtual ~ColorBrush() = default;
    // Colour code of pixel (x, y); may be another dynamic or palette code.
    virtual uint32_t getColor(int x, int y) = 0;
    // Colour code of pixel (x, y) across the line step `step` (LineStep).
    virtual uint32_t getColorAcross(int x, int y, const LineStep& /*step*/) { return getColor(x, y); }
    // The colours of the n pixels from (x, y) on along a row (alongRow) or
    // down a column, across the line step `step`, into out: what
    // getColorAcross gives each. A line whose colour changes across its
    // steps asks once a step for the whole run, not once a pixel.
    virtual void getColorsAcross(int x, int y, bool alongRow, int n, const LineStep& step, uint32_t out[])
    {
        for (int i = 0; i < n; ++i) out[i] = getColorAcross(alongRow ? x + i : x, alongRow ? y : y + i, step);
    }
    // True when every colour the brush gives is a colour as it is, never a
    // code to resolve further: a line may then ask the brush itself.
    virtual bool plainColours() const { return false; }
    // True when its colours are plain and every pixel across a line's step
    // takes one colour from this brush: the step's pixels lie along a row
    // (alongRow) or down a column. A line then asks once a step, not once a
    // pixel.
    virtual bool alikeAcrossStep(bool /*alongRow*/) const { return false; }
};

}  // namespace pv
