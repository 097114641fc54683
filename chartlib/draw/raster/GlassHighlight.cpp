/*
 * Paints a translucent white gradient band just inside one side of a box. drawGlassHighlight
 * derives a margin and a thickness from the box, asks glassCornerGeometry for the inset and radii
 * at each end, and hands them with a gradient colour to the surface's drawRoundedBox.
 */
#include "chartlib/draw/raster/GlassHighlight.h"

#include <algorithm>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

int median(int a, int b, int c)
{
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

}  // namespace

GlassCorner glassCornerGeometry(int t, int u, int along, int r)
{
    int e = r > 3 ? t + 1 : t;
    const int s = std::min(r, 3);
    // Caps the outer radius at the thickness and at half the length left after both insets; 0 when
    // none is left.
    const int x = std::max(0, std::min(u, (along - 2 * e) / 2));
    int r1 = std::min(x, std::max(r - t, s));
    int r2 = std::min(std::max(u - r1, 0), std::max(r1 / 2, s));
    int k = e - t + 1;
    // Moves pixels from the outer radius to an inner one below 3, so their sum stays within u.
    // With t = 3, u = 8, along = 100 and r = 10, the radii 7 and 1 become 5 and 3.
    while (r2 < 3 && r1 > 3) {
        --r1;
        ++r2;
        if (r1 < 5) {
            ++e;
        } else {
            --k;
            if (k < 0) ++e;
        }
    }
    return {e, r1, r2};
}

void drawGlassHighlight(DrawAreaImpl& surface, int x1, int y1, int x2, int y2, int rA, int rB,
                        bool hasEdge, int a, int size, int side)
{
    const bool horizontalSide = side == kSideTop || side == kSideBottom;
    const int across = horizontalSide ? y2 - y1 : x2 - x1;
    const int along = horizontalSide ? x2 - x1 : y2 - y1;
    const int g = std::min(along, across);
    // The radius sets the margin, held between the other two values: radii of 10 with an edge and
    // g = 100 give median(4, 1, 7) = 4.
    const int t =
        median(std::min(rA, rB) / 5 + 2, hasEdge ? 1 : 2, g > 40 ? g / 20 + 2 : (g + 5) / 10);
    const int u = std::max(across * size / 100 - t, 2);
    const GlassCorner ca = glassCornerGeometry(t, u, along, rA);
    const GlassCorner cb = glassCornerGeometry(t, u, along, rB);

    const int stops[4] = {
        0, static_cast<int>(kWhite | static_cast<uint32_t>(a) << 24), 256,
        static_cast<int>(kWhite | static_cast<uint32_t>(std::max(a + 64, 128)) << 24)};
    const double scale = u / 255.0;
    uint32_t c;
    switch (side) {
        // Going clockwise round the box, rA's corner comes before rB's: the left end here, the
        // right end at the bottom.
        case kSideTop:
            c = surface.gradientColor2(stops, 4, 0, scale, 0, y1 + t);
            surface.drawRoundedBox(x1 + ca.inset, y1 + t, x2 - cb.inset, y1 + t + u, ca.outerRadius,
                                   cb.outerRadius, cb.innerRadius, ca.innerRadius, c, c, c, c, c);
            break;
        case kSideBottom:
            c = surface.gradientColor2(stops, 4, 180, scale, 0, y2 - t);
            surface.drawRoundedBox(x1 + cb.inset, y2 - t - u, x2 - ca.inset, y2 - t, cb.innerRadius,
                                   ca.innerRadius, ca.outerRadius, cb.outerRadius, c, c, c, c, c);
            break;
        case kSideLeft:
            c = surface.gradientColor2(stops, 4, 270, scale, x1 + t, 0);
            surface.drawRoundedBox(x1 + t, y1 + cb.inset, x1 + t + u, y2 - ca.inset, cb.outerRadius,
                                   cb.innerRadius, ca.innerRadius, ca.outerRadius, c, c, c, c, c);
            break;
        // Any other code counts as the right side.
        default:
            c = surface.gradientColor2(stops, 4, 90, scale, x2 - t, 0);
            surface.drawRoundedBox(x2 - t - u, y1 + ca.inset, x2 - t, y2 - cb.inset, ca.innerRadius,
                                   ca.outerRadius, cb.outerRadius, cb.innerRadius, c, c, c, c, c);
            break;
    }
}

}  // namespace pv
