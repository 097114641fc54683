#pragma once

#include <climits>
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
    void getColorsAcross(int x, int y, bool alongRow, int n, const LineStep& step, uint32_t out[]) override;
    bool plainColours() const override { return plain_; }

private:
    std::vector<uint32_t> colors_;
    bool plain_ = true;
    int height_ = 0;
    int width_ = 0;
    int startX_, startY_;
    // The last pixel asked and its tile row and column: the pixels across
    // a line's step and along a fill's row are neighbours, whose row and
    // column follow without a division.
    int64_t lastX_ = INT64_MIN, lastY_ = INT64_MIN;
    int row_ = 0, column_ = 0;
};

}  // namespace pv
