// Rounded corners of the whole image: each corner outside a quarter disc is
// covered by the exterior colour, with an anti-aliased transition.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

namespace {

// Mask cells: 0 inside the quarter disc, kMaskOutside outside it, and on the
// anti-aliased edge the outside share in 128ths.
constexpr uint32_t kMaskOutside = 0x80;
constexpr int kMaskShift = 7;

// Corner codes in keypad layout.
constexpr int kCornerCodes[4] = {7, 9, 3, 1};

uint32_t mixMaskedCell(uint32_t v, uint32_t exterior, uint32_t cell)
{
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t e = exterior >> shift & 0xFF, c = cell >> shift & 0xFF;
        result |= ((v * e + (kMaskOutside - v) * c) >> kMaskShift) << shift;
    }
    return result;
}

}  // namespace

void DrawAreaImpl::roundedFrame(int r1, int r2, int r3, int r4, uint32_t exteriorColor)
{
    if (svg_) svg_->roundedFrame(r1, r2, r3, r4, exteriorColor);
    const int radii[4] = {r1, r2, r3, r4};
    std::copy(radii, radii + 4, frameRadii_);
    std::unique_ptr<DrawAreaImpl> masks[4];
    for (int corner = 0; corner < 4; ++corner) {
        const int r = radii[corner];
        if (r <= 0) continue;
        const int same = static_cast<int>(std::find(radii, radii + corner, r) - radii);
        if (same == corner) {
            // Only the part of the mask that lands on the image is made.
            auto mask = std::make_unique<DrawAreaImpl>();
            mask->setSize(std::min(r, width_), std::min(r, height_), kMaskOutside);
            mask->setAntiAlias(antiAlias_, antiAliasText_);
            // A disc so large that it misses the whole image leaves the
            // mask all exterior, and need not be traced.
            if (int64_t{r} <= 2 * (int64_t{width_} + height_) + 2) {
                auto shape = createShape(*mask, 3);
                shape->addEllipseEdge(r, r, r, r, -r, 0, 0, r, 0);
                shape->addLine(r, 0, r, r, 0, false);
                shape->addLine(r, r, 0, r, 0, false);
                shape->rasterize(0, false, false);
            }
            masks[corner] = std::move(mask);
        }
        applyCornerMask(*masks[same], kCornerCodes[corner], exteriorColor);
    }
}

void DrawAreaImpl::applyCornerMask(DrawAreaImpl& mask, int code, uint32_t exteriorColor)
{
    const bool mirrorX = code == 9 || code == 3;
    const bool mirrorY = code == 1 || code == 3;
    for (int my = 0; my < mask.getHeight(); ++my) {
        const int y = mirrorY ? height_ - 1 - my : my;
        if (y < 0 || y >= height_) continue;
        for (int mx = 0; mx < mask.getWidth(); ++mx) {
            const int x = mirrorX ? width_ - 1 - mx : mx;
            if (x < 0 || x >= width_) continue;
            const uint32_t v = mask.row(my)[mx];
            if (v == 0) continue;
            uint32_t& cell = row(y)[x];
            // A cell still holding a coverage record is settled first.
            if (cell >= kMetalColor) cell = resolveCoverage(cell);
            const uint32_t exterior = resolveColorAt(exteriorColor, x, y);
            // Values from the handle base up must not reach a cell (storable).
            if (v >= kMaskOutside) {
                cell = storable(exterior);
            } else if (exterior > 0xFEFFFFFF) {
                const uint32_t t = (v * 0xFF + (kMaskOutside - v) * (cell >> 24)) >> kMaskShift;
                cell = storable((cell & 0xFFFFFF) | t << 24);
            } else {
                cell = storable(mixMaskedCell(v, exterior, cell));
            }
        }
    }
}

}  // namespace pv
