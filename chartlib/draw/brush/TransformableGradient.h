#pragma once

#include <cstdint>

namespace pv {

// Level values of a colour axis.
struct LevelList {
    int count = 0;
    const double* values = nullptr;
};

// The colouring of a 3-D surface chart: colour-axis levels and the current
// mapping from a pixel to a value. Its brushes are registered with the
// surface's transformedZColor.
class TransformableGradient {
public:
    virtual ~TransformableGradient() = default;
    // The colour axis's level values.
    virtual void levels(LevelList& out) = 0;
    // Colour code of a value.
    virtual uint32_t colorOf(double value) = 0;
    // True when colours run continuously between levels.
    virtual bool isContinuous() = 0;
    // The mapping pixel (x, y) -> a x + b y + c and the brightness (x 1024);
    // true once after each change of the mapping (asking clears it).
    virtual bool mapping(double& a, double& b, double& c, double& brightness) = 0;
};

}  // namespace pv
