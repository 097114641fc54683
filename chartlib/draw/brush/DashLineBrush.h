#pragma once

#include <cstdint>

#include "chartlib/draw/surface/ColorBrush.h"

namespace pv {

// Dashes a line along its own pixels: the colour on on-steps, nothing on
// off-steps. The position advances once per new pixel and restarts at every
// jump of more than one pixel, so each separate line starts with a dash.
// Across a line's step, a pixel counts as the step's centre.
class DashLineBrush : public ColorBrush {
public:
    // Bytes of patternCode from the top: on, off, on, off steps (0 = 0x0505).
    DashLineBrush(uint32_t colour, uint32_t patternCode);
    uint32_t getColor(int x, int y) override { return getColorAcross(x, y, {}); }
    uint32_t getColorAcross(int x, int y, const LineStep& step) override;
    bool plainColours() const override { return resolvesToItself(colour_); }
    // Every pixel of a step counts as its centre: a colour as it is paints
    // the step whole or leaves it.
    bool alikeAcrossStep(bool) const override { return plainColours(); }

private:
    uint32_t colour_;
    int steps_[4];
    int length_;
    int position_ = 0x7FFF0000;
    int lastX_ = 0, lastY_ = 0;
};

}  // namespace pv
