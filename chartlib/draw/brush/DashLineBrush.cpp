/*
 * Picks dash or gap from a position counted along the line. That position and the last pixel
 * persist between calls, so pixels must be asked for in drawing order.
 */
#include "chartlib/draw/brush/DashLineBrush.h"

#include <cstdlib>

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

namespace {

constexpr uint32_t kDefaultDash = 0x0505;

}  // namespace

DashLineBrush::DashLineBrush(uint32_t colour, uint32_t patternCode) : colour_(colour)
{
    if (patternCode == 0) patternCode = kDefaultDash;
    length_ = 0;
    for (int i = 0; i < 4; ++i) {
        // 0x0505 gives steps 0, 0, 5, 5: positions 0 to 4 are painted, 5 to 9 left out.
        steps_[i] = static_cast<int>(patternCode >> (24 - 8 * i) & 0xFF);
        length_ += steps_[i];
    }
}

uint32_t DashLineBrush::getColorAcross(int x, int y, const LineStep& step)
{
    if (step.on) {
        x = step.x;
        y = step.y;
    }
    const bool moved = x != lastX_ || y != lastY_;
    if (moved) ++position_;
    const bool jumped = std::llabs(int64_t{x} - lastX_) > 1 || std::llabs(int64_t{y} - lastY_) > 1;
    // The huge initial position_ also lands here, so the first pixel starts a dash.
    if (jumped || position_ >= length_) position_ = 0;
    lastX_ = x;
    lastY_ = y;
    int p = position_;
    for (int i = 0; i < 4; ++i) {
        if (p < steps_[i]) return i % 2 == 0 ? colour_ : kTransparent;
        p -= steps_[i];
    }
    return kTransparent;
}

}  // namespace pv
