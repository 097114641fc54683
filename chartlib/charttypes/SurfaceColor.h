#pragma once
// SurfaceColor: the one brush with which a surface chart fills its
// triangles and shaded lines. Each primitive reprograms it with a plane
// z = a x + b y + c over the pixels, the z range of the primitive and a
// brightness, and the surface asks it for the colour of every pixel: the
// colour axis's colour of the plane's z, clamped to the range.

#include <cstdint>
#include <vector>

#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/surface/ColorBrush.h"

namespace pv {

class ColorAxis;

class SurfaceColor : public ColorBrush, public TransformableGradient {
public:
    explicit SurfaceColor(ColorAxis* axis) : axis_(axis) {}
    uint32_t getColor(int x, int y) override;
    // The colour axis's levels, colours and scale kind (for vector output).
    void levels(LevelList& out) override;
    uint32_t colorOf(double value) override;
    bool isContinuous() override;
    // Reports the plane once after each change.
    bool mapping(double& a, double& b, double& c, double& brightness) override;
    // The brightness is stored in 1/1024 steps.
    void setPlane(double a, double b, double c, double zMin, double zMax, double brightness);

private:
    ColorAxis* axis_;
    double a_ = 0, b_ = 0, c_ = 14540253;  // 0xDDDDDD read as a number
    double zMin_ = 0, zMax_ = 0;
    int brightness_ = 1024;
    bool changed_ = false;
    std::vector<double> levels_;
};

}  // namespace pv
