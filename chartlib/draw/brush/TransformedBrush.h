#pragma once

#include <cstdint>

#include "chartlib/draw/surface/ColorBrush.h"

namespace pv {

class DrawArea;

// An affine map of pixel positions in 12-bit fixed point:
// x' = (x a + y b + c) >> 12, y' = (x d + y e + f) >> 12.
struct TransformCoefficients {
    int64_t a = 4096, b = 0, c = 0, d = 0, e = 4096, f = 0;
};

// Paints a colour as it would appear at the transformed position: shears the
// patterns and gradients of extruded faces.
class TransformedBrush : public ColorBrush {
public:
    // surface is not owned.
    TransformedBrush(DrawArea* surface, uint32_t colour, const TransformCoefficients& k)
        : surface_(surface), colour_(colour), k_(k)
    {
    }
    uint32_t getColor(int x, int y) override { return getColorAcross(x, y, {}); }
    uint32_t getColorAcross(int x, int y, const LineStep& step) override;

private:
    DrawArea* surface_;
    uint32_t colour_;
    TransformCoefficients k_;
};

}  // namespace pv
