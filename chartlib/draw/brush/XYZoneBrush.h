#pragma once

#include <cstdint>
#include <memory>

#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/raster/SplitLine.h"

namespace pv {

// Two colours split at an axis position: colour A beyond the boundary (right
// of it, or below it for a vertical axis), colour B before it. The boundary is
// asked once, at the first pixel.
class XYZoneBrush : public ColorBrush {
public:
    XYZoneBrush(std::unique_ptr<SplitLine> boundary, uint32_t colorA, uint32_t colorB)
        : boundary_(std::move(boundary)), colorB_(colorB), colorA_(colorA)
    {
    }
    uint32_t getColor(int x, int y) override;

private:
    std::unique_ptr<SplitLine> boundary_;
    uint32_t colorB_;
    uint32_t colorA_;
    bool initialised_ = false;
    bool vertical_ = false;
    double coordinate_ = 0;
};

}  // namespace pv
