/*
 * Colours a pixel by evaluating a plane set beforehand, clamping it to the primitive's z range,
 * asking the colour axis and scaling the brightness. Each setPlane call replaces the plane and
 * raises a flag, which the next mapping call reports and clears.
 */
#include "chartlib/charttypes/SurfaceColor.h"

#include <cmath>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/text/TTFText.h"

namespace pv {

uint32_t SurfaceColor::getColor(int x, int y)
{
    double v = a_ * x + b_ * y + c_;
    if (v < zMin_) v = zMin_;
    else if (v > zMax_) v = zMax_;
    const uint32_t colour = axis_->getColor(v);
    return brightness_ != 1024 ? scaleBrightness(colour, brightness_) : colour;
}

void SurfaceColor::levels(LevelList& out)
{
    levels_ = axis_->getLevels();
    out.count = static_cast<int>(levels_.size());
    out.values = levels_.data();
}

uint32_t SurfaceColor::colorOf(double value) { return axis_->getColor(value); }

bool SurfaceColor::isContinuous() { return axis_->isContinuousScale(); }

bool SurfaceColor::mapping(double& a, double& b, double& c, double& brightness)
{
    a = a_;
    b = b_;
    c = c_;
    brightness = brightness_;
    const bool was = changed_;
    changed_ = false;
    return was;
}

void SurfaceColor::setPlane(double a, double b, double c, double zMin, double zMax, double brightness)
{
    a_ = a;
    b_ = b;
    c_ = c;
    zMin_ = zMin;
    zMax_ = zMax;
    const double steps = std::floor(brightness * 1024 + 0.5);
    // Fixed point with 1024 as full brightness: 0.75 becomes 768, and whatever rounds to 1024 lets
    // getColor skip the scaling.
    brightness_ = clampPixel(steps);
    changed_ = true;
}

}  // namespace pv
