// Rectangles and rounded rectangles with their raised, sunken, glass and
// lighting effects: the backgrounds of charts, plot areas, legends and bars.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/draw/raster/GlassHighlight.h"
#include "chartlib/draw/raster/ShapeGeometry.h"

namespace pv {

namespace {

// Raised-effect values from here on are cylinder effect codes.
constexpr int kCylinderEffectBase = 0x20000000;

// Fields of a raised-effect flag word.
constexpr int64_t kBorderWidthMask = 0xFFF;
// With this bit set, low-bit values up to 50 are a percentage of the shorter side, and larger ones
// are pixels plus 50.
constexpr int64_t kWidthInPercent = 0x1000;
constexpr int64_t kFadingBevel = 0x2000;
constexpr int64_t kNoTopBevel = 0x100000;
constexpr int64_t kRightHighlight = 0x200000;
constexpr int64_t kBottomHighlight = 0x400000;
constexpr int64_t kLeftShadow = 0x800000;

// Light across a lit box: bright at the lit side, dimmer at the far one.
constexpr int kLightingProfile[6] = {0, 2048, 128, 1024, 256, 768};

constexpr uint32_t kHighlight = 0xFFFFFF;
constexpr uint32_t kShadow = 0x000000;

uint32_t withTransparency(uint32_t c, int t)
{
    // The old top byte is replaced by t. The transparent marker passes through untouched, so a
    // bevel side that is left out stays left out.
    return c == kTransparent ? c : (c & 0xFFFFFF) | static_cast<uint32_t>(t) << 24;
}

// Transparency of bevel ring i of n: constant, or fading along four points.
int ringTransparency(int i, int n, bool fading)
{
    static constexpr int kFade[4] = {184, 216, 240, 250};
    // This also keeps n - 1 from being a zero divisor below.
    if (!fading || n <= 1) return fading ? kFade[0] : 96;
    // Ring numbers are spread over 0 to 3 along the table and interpolated. For i = 1 of n = 7, q
    // is 0.5 and the result lies midway between 184 and 216, at 200.
    const double q = i * 3.0 / (n - 1);
    const int k = static_cast<int>(q);
    // The last ring has q = 3, and kFade[k + 1] would then read past the table.
    if (k >= 3) return kFade[3];
    return static_cast<int>(std::floor((q - k) * kFade[k + 1] + (k + 1 - q) * kFade[k] + 0.5));
}

// Bevel rings inside the border: highlight on the left and top, shadow on the
// right and bottom (exchanged when sunken), each ring one pixel further in.
void drawBevelRings(DrawAreaImpl& s, int x1, int y1, int x2, int y2, const int radii[4], int64_t m,
                    bool sunken)
{
    const int w = x2 - x1, h = y2 - y1;
    int n = static_cast<int>(m & kBorderWidthMask);
    // In percent mode a 200 x 80 box with n = 10 gets (800 + 50) / 100 = 8 rings, while n = 60
    // means 10 pixels.
    if (m & kWidthInPercent) n = n <= 50 ? std::max(0, (n * std::min(w, h) + 50) / 100) : n - 50;
    const uint32_t highlight = sunken ? kShadow : kHighlight;
    const uint32_t shadow = sunken ? kHighlight : kShadow;
    // The side flags choose among colours already exchanged for sunken boxes, so kLeftShadow on a
    // sunken box gives a white left side.
    const uint32_t left = m & kLeftShadow ? shadow : highlight;
    const uint32_t top = m & kNoTopBevel ? kTransparent : highlight;
    const uint32_t right = m & kRightHighlight ? highlight : shadow;
    const uint32_t bottom = m & kBottomHighlight ? highlight : shadow;
    for (int i = 0; i < n; ++i) {
        const int d = i + 1;
        // Rings stop where opposite sides would meet, which bounds the loop however large n is: a
        // box 10 wide gets at most 4.
        if (x1 + d >= x2 - d || y1 + d >= y2 - d) break;
        const int t = ringTransparency(i, n, (m & kFadingBevel) != 0);
        // Radii shrink with the inset to keep the curves concentric. They may go negative here,
        // because drawRoundedBox raises them to 0.
        s.drawRoundedBox(x1 + d, y1 + d, x2 - d, y2 - d, radii[0] - d, radii[1] - d, radii[2] - d,
                         radii[3] - d, withTransparency(left, t), withTransparency(top, t),
                         withTransparency(right, t), withTransparency(bottom, t), kTransparent);
    }
}

}  // namespace

void limitCornerRadii(int w, int h, int radii[4])
{
    // A side is halved only if the neighbour on it is rounded. In a 100 x 40 box a lone radius of
    // 30 stays 30, but four of 30 become 20 each. The inner max keeps the upper bound of clamp
    // from falling below its lower one.
    auto limit = [&](int r, int neighbourX, int neighbourY) {
        const int a = neighbourX > 0 ? w / 2 : w;
        const int b = neighbourY > 0 ? h / 2 : h;
        return std::clamp(r, 0, std::max(std::min(a, b), 0));
    };
    int& r1 = radii[0];
    int& r2 = radii[1];
    int& r3 = radii[2];
    int& r4 = radii[3];
    const int given3 = r3, given4 = r4;
    // The order matters: corners already done count with their limited radii, later ones with the
    // radii given.
    r1 = limit(r1, r2, given4);
    r2 = limit(r2, r1, given3);
    r3 = limit(r3, given4, r2);
    r4 = limit(r4, r3, r1);
}

void DrawAreaImpl::rect(int x1, int y1, int x2, int y2, uint32_t edgeColor, uint32_t fillColor,
                        int raisedEffect)
{
    roundRect(x1, y1, x2, y2, 0, 0, 0, 0, edgeColor, fillColor, raisedEffect);
}

void DrawAreaImpl::roundRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                             uint32_t edgeColor, uint32_t fillColor, int raisedEffect)
{
    // The radii are not exchanged along with the coordinates, so r1 belongs to the top-left corner
    // of the ordered box.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < clipLeft_ || x1 > clipRight_ || y2 < clipTop_ || y1 > clipBottom_) return;
    // This must come before the size is taken: it keeps the subtraction in range, and the radii
    // are then limited by the cut-back box.
    clampBoxToSurface(x1, y1, x2, y2);

    const int w = x2 - x1, h = y2 - y1;
    int radii[4] = {r1, r2, r3, r4};
    limitCornerRadii(w, h, radii);
    r1 = radii[0];
    r2 = radii[1];
    r3 = radii[2];
    r4 = radii[3];

    const uint32_t edge = getARGBColor(edgeColor);
    uint32_t fill = getARGBColor(fillColor);
    if (raisedEffect >= kCylinderEffectBase) {
        drawEffectBox(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill, raisedEffect);
        return;
    }
    // Widening first matters because the lowest int has no positive counterpart in 32 bits.
    const int64_t m = std::llabs(static_cast<int64_t>(raisedEffect));
    const bool sunken = raisedEffect < 0;
    // Bits 16-17 hold the light and bits 18-19 its direction. For m = 0x60003 the light is 2, the
    // direction 1 and the bevel 3 rings wide.
    const int light = static_cast<int>(m >> 16 & 3);
    const int direction = static_cast<int>(m >> 18 & 3);

    // The lighting below replaces fill, but the luminance test further down needs the colour as it
    // was.
    const uint32_t plainFill = fill;
    if (edge != kTransparent || fill != kTransparent) {
        if (fill != kTransparent && light != 0) {
            static constexpr double kAngles[4] = {180, 270, 0, 90};
            // The 256 units of the profile are stretched over the box along the light: with h =
            // 127 a unit is half a pixel.
            const double scale = (direction == 0 || direction == 2 ? h + 1 : w + 1) / 256.0;
            const int startX = direction == 1 ? x2 : direction == 3 ? x1 : 0;
            const int startY = direction == 0 ? y2 : direction == 2 ? y1 : 0;
            fill = lightingColor(kLightingProfile, 6, nullptr, 0, fill, kAngles[direction], scale,
                                 startX, startY);
        }
        drawRoundedBox1(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill);
    }
    if (m == 0) return;

    // Light 1 ends with the shaded fill, while 2 and 3 add a glass highlight.
    if (light >= 2) {
        int a = 96;
        if (!isDynamicCode(plainFill)) {
            // The weights add up to 16, so the shift brings the sum back to 0-255. White gives 255
            // and a = 32, a grey of 200 gives a = 64. Dynamic codes are not read as channels and
            // keep 96.
            const uint32_t luminance = (5 * (plainFill >> 16 & 0xFF) + 9 * (plainFill >> 8 & 0xFF) +
                                        2 * (plainFill & 0xFF)) >>
                                       4;
            if (luminance >= 204)
                a = 32;
            else if (luminance >= 187)
                a = 64;
        }
        static constexpr int kSides[4] = {kSideTop, kSideLeft, kSideBottom, kSideRight};
        // For each direction, the radii at the two ends of its lit side.
        const int litRadii[4][2] = {{r1, r2}, {r4, r1}, {r3, r4}, {r2, r3}};
        drawGlassHighlight(*this, x1, y1, x2, y2, litRadii[direction][0], litRadii[direction][1],
                           edge != kTransparent, a, light == 2 ? 35 : 48, kSides[direction]);
    }

    drawBevelRings(*this, x1, y1, x2, y2, radii, m, sunken);
}

void DrawAreaImpl::drawEffectBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                                 uint32_t edge, uint32_t fill, int code)
{
    if (edge == kTransparent && fill == kTransparent) return;
    if (fill != kTransparent) {
        // Codes from 0x60000000 up follow the shape of the box: one at least as wide as high is
        // shaded from top to bottom. Codes between 0x40000000 and there run from left to right.
        const bool vertical = code < 0x40000000 || (code >= 0x60000000 && x2 - x1 >= y2 - y1);
        const int lightLength = vertical ? (y2 - y1) / 2 + 1 : (x2 - x1) / 2 + 1;
        int32_t storage[kShadingProfileStorage];
        BrightnessProfile profile;
        shadingProfile(profile, storage, static_cast<uint32_t>(code), lightLength, 0);
        fill = vertical ? linearLightingColor(profile.points, profile.count, nullptr, 0, fill, 0,
                                              y1, 0, y2)
                        : linearLightingColor(profile.points, profile.count, nullptr, 0, fill, x1,
                                              0, x2, 0);
    }
    drawRoundedBox1(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill);
}

}  // namespace pv
