#pragma once

#include <cstdint>

#include "chartlib/draw/surface/ColorBrush.h"

namespace pv {

class DrawArea;

// Brushed metal: the base colour lightened or darkened by noise averaged over
// the 100 pixels to the left, smooth along rows and random between them.
class MetalTextureBrush : public ColorBrush {
public:
    // surface is not owned; size is the texture size (24, 36 or 48).
    MetalTextureBrush(DrawArea* surface, uint32_t colour, int size);
    uint32_t getColor(int x, int y) override { return getColorAcross(x, y, {}); }
    uint32_t getColorAcross(int x, int y, const LineStep& step) override;

    // Noise of one pixel, 0-65535.
    static uint32_t noise(int x, int y);
    int divisor() const { return divisor_; }

private:
    static constexpr int kWindow = 100;
    static constexpr int kUnset = static_cast<int>(0x80000001u);

    int slot(int64_t x) const;
    void fillWindow(int x, int y);

    DrawArea* surface_;
    uint32_t colour_;
    int divisor_;
    int lastX_ = kUnset;
    int row_ = kUnset;
    int64_t sum_ = 0;
    uint32_t ring_[kWindow] = {};
};

}  // namespace pv
