#pragma once

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/ColorBrush.h"

namespace pv {

// A tile of colours repeated in every direction from (startX, startY).
class PatternBrush : public ColorBrush {
public:
    // colors holds width x height colours, row after row; sizes outside
    // 1-65535 leave the brush empty (every pixel transparent).
    PatternBrush(const uint32_t colors[], int width, int height, int startX, int startY);
    uint32_t getColor(int x, int y) override;

private:
    std::vector<uint32_t> colors_;
    int height_ = 0;
    int width_ = 0;
    int startX_, startY_;
};

}  // namespace pv
