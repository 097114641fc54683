/*
 * Paints the faces of pie sectors (flat sides, curved walls and ring-shaped tops) and defines
 * their sorting order. Each paint first maps kSameAsMainColor to its own sector's colour, then
 * derives fill and edge colours through a MadeColors, then draws. The MadeColors has to live until
 * the drawing calls are done, because its destructor hands the derived colours back to the
 * surface. Top faces choose a brightness profile by shading method and finish in paintRing;
 * concave shading instead builds the face from separate parts, and one rounded style adds a glare
 * on top.
 */
#include "chartlib/charttypes/SectorSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

using namespace charttypes;

// The dynamic colours a face makes for its fill and edges, released when
// the face is painted: a pie of many sectors must not keep a brush per face.
// They are released newest first, the only order the surface accepts.
class MadeColors {
public:
    explicit MadeColors(DrawArea* surface) : surface_(surface) {}
    ~MadeColors() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) surface_->releaseDynamicColor(*it);
    }
    // A copy would release the same codes a second time.
    MadeColors(const MadeColors&) = delete;
    MadeColors& operator=(const MadeColors&) = delete;

    // code as made from the given colours: kept for release when it is a
    // new dynamic colour and not one of them.
    uint32_t operator()(uint32_t code, uint32_t from, uint32_t from2 = kTransparent) {
        // A code equal to the colour it came from belongs to the caller, whose other faces may
        // still need it. The search of made_ keeps a code that turns up twice from being released
        // twice.
        if (isDynamicCode(code) && code != from && code != from2 &&
            std::find(made_.begin(), made_.end(), code) == made_.end())
            made_.push_back(code);
        return code;
    }

private:
    DrawArea* surface_;
    std::vector<uint32_t> made_;
};

namespace {

// Brightness of a wall across its width (positions 0..256 step 4, x 1024):
// dim at the silhouettes, brightest in the middle.
constexpr int kWallHalf[33] = {205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503, 516, 528, 541, 553, 566, 580,
                               595, 611, 627, 645, 664, 684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819};

// Expands the half table into 65 pairs of position and brightness, mirrored at the middle: k = 0
// and k = 64 both take 205, at positions 0 and 256, while k = 32 takes 819 at position 128.
struct WallProfile {
    int values[130];
    WallProfile() {
        for (int k = 0; k <= 64; ++k) {
            values[2 * k] = 4 * k;
            values[2 * k + 1] = kWallHalf[k <= 32 ? k : 64 - k];
        }
    }
};
const WallProfile kWallProfile;

// Top-face gradients from the top of the pie downwards.
constexpr int kGradientProfile[8] = {0, 512, 64, 768, 192, 1440, 256, 2560};
// Used radially, so position 0 is the centre and 256 the rim: level up to 216, a bright band
// peaking at 236, then a fall to half brightness.
constexpr int kRoundedEdgeProfile[8] = {0, 1024, 216, 1024, 236, 1536, 256, 512};
constexpr int kConcaveProfile[6] = {0, 820, 128, 1024, 256, 4096};

void setMainColor(DrawArea* surface, uint32_t color) {
    surface->setColorTable(&color, 1, static_cast<int>(kSameAsMainColor));
}

// The profile position of a radius ratio, 0..256.
int radiusPosition(int inner, int outer) {
    // Guards the division for a pie without size. Otherwise a hole of 50 in a radius of 100 gives
    // 128.
    if (outer == 0) return 0;
    return static_cast<int>(int64_t{inner} * 256 / outer);
}

}  // namespace

bool compareSurfaces(const SectorSurface& a, const SectorSurface& b) {
    // Keys closer than 1e-10 count as equal, so that rounding in the angles does not settle the
    // order; the higher kind then comes first.
    if (std::fabs(a.depthKey - b.depthKey) >= 1e-10) return a.depthKey < b.depthKey;
    return a.kind > b.kind;
}

void SideSectorSurface::paint(DrawArea* surface) {
    setMainColor(surface, color);
    MadeColors made(surface);
    const uint32_t fill = made(surface->halfColor(color), color);
    // The edge is the face's fill darkened once more; its own colour only
    // says whether it differs from the fill.
    const uint32_t edge = edgeColor == kSameAsMainColor ? fill : made(surface->halfColor(fill), fill);
    surface->surface(x1, y1, x2, y2, depthX, depthY, edge, fill);
}

void CylinderSectorSurface::paint(DrawArea* surface) {
    setMainColor(surface, color);
    MadeColors made(surface);
    uint32_t fill, edge;
    // These shadings, and a depth with a sideways part, get one halved colour over the whole wall.
    // The gradient below is for walls whose depth is purely vertical.
    if (shading == kFlatShading || shading == kRoundedEdgeNoGlareShading || shading == kRoundedEdgeShading ||
        shading == kRingShading || depthX != 0) {
        fill = made(surface->halfColor(color), color);
        edge = edgeColor == kSameAsMainColor ? fill : made(surface->halfColor(edgeColor), edgeColor);
    } else {
        // Lit across its width from the side the wall starts on.
        const double a = positiveFmod(radiansToDegrees(start), 360);
        const bool fromRight = a < 90 || a >= 270;
        const double angle = fromRight ? 270 : 90;
        // The 256 profile positions cover 2 * rx + 4 pixels, slightly more than the wall, starting
        // a pixel outside its silhouette: rx 126 gives a scale of 1.
        const double scale = (static_cast<double>(rx) + 2) / 128;
        const int x = fromRight ? addPx(cx, int64_t{rx} + 1) : addPx(cx, -(int64_t{rx} + 1));
        auto lit = [&](uint32_t base) {
            return made(surface->lightingColor(kWallProfile.values, 130, nullptr, 0, base, angle, scale, x, cy),
                        base);
        };
        fill = lit(color);
        edge = edgeColor == kSameAsMainColor ? fill : lit(edgeColor);
    }
    // The surface takes the vertical depth with the opposite sign. Negating INT32_MIN would
    // overflow an int, so it becomes INT32_MAX.
    surface->cylinder(cx, cy, rx, ry, radiansToDegrees(start), radiansToDegrees(end), depthX,
                      depthY == INT32_MIN ? INT32_MAX : -depthY, edge, fill);
}

// The exact comparison holds because buildFullCircleSurfaces passes 0 and kTwoPi as they stand.
bool TopSectorSurface::isFullCircle() const { return start == 0 && end == kTwoPi; }

void TopSectorSurface::paintRing(DrawArea* surface, int orx, int ory, int irx, int iry, uint32_t startEdge,
                                 uint32_t endEdge, uint32_t outerEdge, uint32_t innerEdge, int width,
                                 uint32_t fill) const {
    // An edge meant to match the face takes the fill itself; left as kSameAsMainColor it would
    // come out in the plain colour and show against a gradient.
    if (outerEdge == kSameAsMainColor) outerEdge = fill;
    if (innerEdge == kSameAsMainColor) innerEdge = fill;
    if (isFullCircle()) {
        surface->borderedRing(cx, cy, orx, ory, irx, iry, outerEdge, innerEdge, width, fill, false);
        return;
    }
    // A half of a cut sector gets no line along the cut, so the two halves look like one face.
    if (split == kNoStartEdge) startEdge = kTransparent;
    if (split == kNoEndEdge) endEdge = kTransparent;
    if (startEdge == kSameAsMainColor) startEdge = fill;
    if (endEdge == kSameAsMainColor) endEdge = fill;
    surface->borderedRingSector(cx, cy, orx, ory, irx, iry, radiansToDegrees(start), radiansToDegrees(end), startEdge,
                                endEdge, outerEdge, innerEdge, width, fill);
}

// Fills without borders, for layers that lie under or over another ring.
void TopSectorSurface::paintPlain(DrawArea* surface, int orx, int ory, int irx, int iry, uint32_t fill) const {
    if (isFullCircle())
        surface->borderedRing(cx, cy, orx, ory, irx, iry, kTransparent, kTransparent, 1, fill, false);
    else
        surface->borderedRingSector(cx, cy, orx, ory, irx, iry, radiansToDegrees(start), radiansToDegrees(end),
                                    kTransparent, kTransparent, kTransparent, kTransparent, 1, fill);
}

void TopSectorSurface::verticalExtent(int& top, int& bottom) const {
    // The extent reaches at least to the centre row, even with a hole. With cy 100, vr 50 and an
    // arc from 45 to 135 degrees, both ends lie 35 rows off, giving 65 and 135.
    const double cs = vr * std::cos(start), ce = vr * std::cos(end);
    top = std::min(addPx(cy, -int64_t{truncPx(std::max(cs, ce))}), cy);
    bottom = std::max(addPx(cy, truncPx(std::max(-cs, -ce))), cy);
    const bool full = start == 0 && end == kTwoPi;
    // The ends alone miss the extreme when the arc passes 12 or 6 o'clock. Past 12 the end is
    // smaller than the start; turning both by pi makes the same test work for 6, as 135 to 225
    // degrees becomes 315 to 45.
    if (end < start || full) top = addPx(cy, -int64_t{vr});
    if (std::fmod(end + kPi, kTwoPi) < std::fmod(start + kPi, kTwoPi) || full) bottom = addPx(cy, vr);
}

void TopSectorSurface::paint(DrawArea* surface) {
    setMainColor(surface, color);
    MadeColors made(surface);
    const uint32_t edge = edgeColor;
    uint32_t fill = color;
    switch (shading) {
        case kLocalGradientShading: {
            int top, bottom;
            verticalExtent(top, bottom);
            // Fits the whole gradient to this sector, with a small margin: rows 65 to 135 spread
            // 256 positions over 73 pixels, starting at row 64.
            const double scale = (static_cast<double>(bottom) - top + 3) / 256;
            fill = made(surface->lightingColor(kGradientProfile, 8, nullptr, 0, color, 0, scale, 0, addPx(top, -1)),
                        color);
            break;
        }
        case kGlobalGradientShading: {
            // Spans the height of the full ellipse, not of the sector, so sectors with the same
            // centre and radius share one run of shades.
            const double scale = (2.0 * vr + 2) / 256;
            fill = made(surface->lightingColor(kGradientProfile, 8, nullptr, 0, color, 0, scale, 0,
                                               addPx(cy, -(int64_t{vr} + 1))),
                        color);
            break;
        }
        case kConcaveShading:
            paintConcave(surface, edge, made);
            return;
        case kRoundedEdgeNoGlareShading:
        case kRoundedEdgeShading:
            fill = made(surface->radialLightingColor(kRoundedEdgeProfile, 8, nullptr, 0, color, cx, cy, r, vr), color);
            break;
        case kRadialShading: {
            const int profile[6] = {0, 1536, radiusPosition(ir, r), 1536, 256, 720};
            fill = made(surface->radialLightingColor(profile, 6, nullptr, 0, color, cx, cy, r, vr), color);
            break;
        }
        case kRingShading: {
            const int a = radiusPosition(ir, r);
            // Dim at the hole and the rim, brightest midway: a hole of 50 in a radius of 100 puts
            // a at 128 and the peak at 192.
            const int profile[8] = {0, 512, a, 512, (a + 256) / 2, 1280, 256, 512};
            fill = made(surface->radialLightingColor(profile, 8, nullptr, 0, color, cx, cy, r, vr), color);
            break;
        }
        default:
            break;
    }
    paintRing(surface, r, vr, ir, vir, edge, edge, edge, edge, edgeWidth, fill);
    // The glare is translucent and has to go over the finished face.
    if (shading == kRoundedEdgeShading) paintGlare(surface, made);
}

void TopSectorSurface::paintConcave(DrawArea* surface, uint32_t edge, MadeColors& made) const {
    const int rx9 = static_cast<int>(int64_t{r} * 9 / 10), ry9 = static_cast<int>(int64_t{vr} * 9 / 10);
    // A hole this wide leaves no inner part to shade, so the face is one plain ring.
    if (ir >= rx9) {
        paintRing(surface, r, vr, ir, vir, edge, edge, edge, edge, edgeWidth, color);
        return;
    }
    // The gradient covers the inner part's full height: vr 50 gives ry9 45, so it runs from cy -
    // 45 to cy + 45.
    const uint32_t shade = made(surface->lightingColor(kConcaveProfile, 6, nullptr, 0, color, 0,
                                                       static_cast<double>(ry9) / 128, 0, addPx(cy, -int64_t{ry9})),
                                color);
    // Here each part can draw its own edges. At the seam the inner part is edged in shade and the
    // outer in color, so no line shows between them.
    if (edge == kSameAsMainColor || edgeWidth <= 1) {
        paintRing(surface, rx9, ry9, ir, vir, edge, edge, shade, edge, 1, shade);
        paintRing(surface, r, vr, rx9, ry9, edge, edge, edge, color, 1, color);
        return;
    }
    // A wide edge is drawn once, round the whole face, over both parts.
    paintPlain(surface, rx9, ry9, std::min(addPx(ir, 1), rx9), std::min(addPx(vir, 1), ry9), shade);
    // The outer part stops a pixel short of the rim, and the inner one starts a pixel outside the
    // hole, which keeps both beneath the wide edge. The max keeps the ring from turning inside out
    // on a tiny pie.
    paintRing(surface, std::max(addPx(r, -1), rx9), std::max(addPx(vr, -1), ry9), rx9, ry9, kTransparent,
              kTransparent, kTransparent, color, 1, color);
    // The fill is transparent, so this pass adds just the border; drawn earlier, the parts would
    // cover it.
    paintRing(surface, r, vr, ir, vir, edge, edge, edge, edge, edgeWidth, kTransparent);
}

void TopSectorSurface::paintGlare(DrawArea* surface, MadeColors& made) const {
    // The glare ends at 236 / 256 of the radius, where kRoundedEdgeProfile peaks. Adding 128
    // rounds to the nearest pixel: vr 100 gives 92, so g is 8.
    const int64_t g = vr - (int64_t{vr} * 236 + 128) / 256;
    const int gx = static_cast<int>((int64_t{r} * 236 + 128) / 256);
    // A hole that reaches the glare's outline leaves nothing to cover.
    if (ir >= gx || vir >= vr - g) return;
    const int gy = static_cast<int>(vr - g);
    // Translucent white at the top of the glare fades out completely by the centre row.
    const uint32_t glare = made(surface->linearGradientColor(0, addPx(cy, g - vr), 0, cy, 0x80FFFFFFu, kTransparent,
                                                              false),
                                kTransparent);
    paintPlain(surface, gx, gy, ir, vir, glare);
}

}  // namespace pv
