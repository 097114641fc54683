#pragma once
// ZColor: the per-pixel colour of a colour axis's bar, registered on the
// drawing surface as a dynamic colour (which then owns it). Each pixel takes
// the colour of the value the axis places there; the SVG writer reads the
// same scale as a gradient.

#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/surface/ColorBrush.h"

#include <vector>

namespace pv {

class ColorAxisImpl;

class ZColor : public ColorBrush, public DynamicGradient {
public:
    // start: the pixel coordinate of the axis start (x of a horizontal
    // axis, y of a vertical one).
    ZColor(ColorAxisImpl& axis, bool horizontal, int start) : axis_(axis), horizontal_(horizontal), start_(start) {}

    uint32_t getColor(int x, int y) override;
    void levels(LevelList& out) override;
    double coordinateOf(double value) override;
    double valueAt(double coordinate) override;
    uint32_t colorOf(double value) override;
    bool isHorizontal() override { return horizontal_; }
    bool isContinuous() override;
    int axisStart() override { return start_; }

private:
    ColorAxisImpl& axis_;
    bool horizontal_;
    int start_;
    std::vector<double> levels_;
};

}  // namespace pv
