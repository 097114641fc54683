#pragma once

#include <cstdint>

namespace pv {

// Anti-aliased triangles sample each pixel on a 4 x 4 grid: bits 4k..4k+3 of a
// mask describe sub-row k (k = 0 on top), bit 0 of a nibble the rightmost
// sub-sample. Sub-samples sit at -3/8, -1/8, 1/8 and 3/8 of a pixel.
constexpr int kSubSamplesPerSide = 4;
constexpr uint32_t kFullCoverageMask = 0xFFFF;

// Mask of the sub-samples on the covered (right) side of an edge. a is the
// horizontal distance of the pixel centre from the edge on the centre row,
// positive when the centre is covered; slope is the edge's dx/dy.
uint32_t edgeCoverageMask(double a, double slope);

}  // namespace pv
