#pragma once
// Lighting brushes: shade whatever colour the base code has at a pixel by a
// brightness profile that runs along a ramp.

#include <cstdint>

#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/brush/GradientRamp.h"
#include "chartlib/draw/brush/LightingTable.h"

namespace pv {

// startX of lightingColor when the brush spans the whole surface: a
// surface-wide shading without a start point.
inline constexpr int kUnsetStart = static_cast<int>(0x80000001u);

template <class Ramp>
class ShadingBrush : public ColorBrush {
public:
    // surface is not owned.
    ShadingBrush(DrawArea* surface, uint32_t base, const LightingTable& table, Ramp ramp)
        : surface_(surface), base_(base), table_(table), ramp_(ramp)
    {
    }
    uint32_t getColor(int x, int y) override { return getColorAcross(x, y, {}); }
    uint32_t getColorAcross(int x, int y, const LineStep& step) override
    {
        return shadeWithLighting(surface_->resolveColorAcross(base_, x, y, step), table_, ramp_.entry(x, y));
    }

private:
    DrawArea* surface_;
    uint32_t base_;
    LightingTable table_;
    Ramp ramp_;
};

class LightingBrush : public ShadingBrush<LinearRamp> {
public:
    using ShadingBrush::ShadingBrush;
};

class RLightingBrush : public ShadingBrush<SurfaceRamp> {
public:
    using ShadingBrush::ShadingBrush;
};

class RadialLightingBrush : public ShadingBrush<RadialRamp> {
public:
    using ShadingBrush::ShadingBrush;
};

}  // namespace pv
