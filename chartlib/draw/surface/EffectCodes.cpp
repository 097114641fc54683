/*
 * Packs drawing effects (glass, soft lighting, cylinder shading, bar lighting, filters, metal
 * colours) into single 32-bit codes, and unpacks cylinder codes into a brightness profile.
 * Intensities share one byte scale, written by encodeIntensity and read back by decodeIntensity.
 * shadingProfile depends on the exact bit layout cylinderEffect writes, so the two must change
 * together. The functions keep no state, and out-of-range inputs are mostly clamped into their
 * fields.
 */
#include "chartlib/draw/surface/EffectCodes.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

namespace {

constexpr uint32_t kRaisedEffectTag = 0x903000;
constexpr int kMaxBorderWidth = 4095;
constexpr int kMaxPercentWidth = 50;
constexpr uint32_t kCylinderSideways = 0x20000000;
constexpr uint32_t kCylinderUpright = 0x40000000;
constexpr uint32_t kCylinderDefault = 0x60000000;
constexpr uint32_t kBarLightingTag = 0x10000000;
constexpr int kFilterFractionScale = 4095;

int roundToInt(double v) { return static_cast<int>(std::floor(v + 0.5)); }

int glareDirectionField(int direction)
{
    switch (direction) {
    case 4: return 1;
    case 2: return 2;
    case 6: return 3;
    default: return 0;
    }
}

// 8-bit channel to the 4-bit short form.
uint32_t nibble(uint32_t v) { return (v + 8) / 17; }

}  // namespace

// Up to 1 the scale is linear in hundredths; above that it is reciprocal, so even an infinite
// intensity fits a byte. For example, 0.5 gives 50, 2 gives 100 + 64 = 164, and the ceiling is
// 228.
int encodeIntensity(double x)
{
    if (!(x > 0)) return 0;  // negative or not a number
    if (x <= 1) return roundToInt(100 * x);
    return 100 + roundToInt(128 - 128 / x);
}

double decodeIntensity(int b)
{
    if (b <= 100) return b / 100.0;
    // The floor of 0.1 avoids dividing by zero at 228 and caps the result at 1280 for any higher
    // byte.
    return 128 / std::max(228.0 - b, 0.1);
}

uint32_t glassEffect(int glareSize, int glareDirection, int raisedEffect)
{
    // In 64 bits: r + 50 must not overflow for the largest r.
    const long long r = raisedEffect;
    // The sign of r survives as a range: positive values land in 51 to 4095, the others in 0 to
    // 50. So 5 is stored as 55 and -5 as 5.
    const long long width = r > 0 ? std::min(r + 50, static_cast<long long>(kMaxBorderWidth))
                                  : std::min(-r, static_cast<long long>(kMaxPercentWidth));
    uint32_t glare = static_cast<uint32_t>(std::clamp(glareSize, 0, 3));
    uint32_t direction = static_cast<uint32_t>(glareDirectionField(glareDirection));
    return kRaisedEffectTag | (glare + 4 * direction) << 16 | static_cast<uint32_t>(width);
}

uint32_t softLighting(int direction, int raisedEffect)
{
    // Swaps the direction for the opposite side before it is encoded as a glare.
    int d = direction == 4 ? 6 : direction == 2 ? 8 : direction == 6 ? 4 : 2;
    return glassEffect(1, d, raisedEffect);
}

uint32_t cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                        int shininess)
{
    uint32_t tag = (orientation == 4 || orientation == 6) ? kCylinderSideways
                 : (orientation == 2 || orientation == 8) ? kCylinderUpright
                                                          : kCylinderDefault;
    // Stored less one to fit 1 to 32 in five bits, just below the tag; shadingProfile adds the one
    // back.
    uint32_t field = static_cast<uint32_t>(std::clamp(static_cast<long long>(shininess) - 1, 0LL, 31LL));
    return tag | field << 24 | static_cast<uint32_t>(encodeIntensity(specularIntensity)) << 16
        | static_cast<uint32_t>(encodeIntensity(diffuseIntensity)) << 8
        | static_cast<uint32_t>(encodeIntensity(ambientIntensity));
}

// Bar lighting and glass codes lie below this bound, so they do not count as effect codes here.
bool isEffectCode(int32_t v) { return v > 0 && v >= static_cast<int32_t>(kCylinderSideways); }

int cylinderOrientation(int32_t code)
{
    uint32_t c = static_cast<uint32_t>(code);
    if (c >= kCylinderSideways && c < kCylinderUpright) return 4;
    if (c >= kCylinderUpright && c < kCylinderDefault) return 8;
    return 5;
}

uint32_t barLighting(double startBrightness, double endBrightness)
{
    return kBarLightingTag | static_cast<uint32_t>(encodeIntensity(endBrightness)) << 8
        | static_cast<uint32_t>(encodeIntensity(startBrightness));
}

uint32_t encodeFilter(int type, int argument, double x)
{
    double fraction = x >= 0 ? std::min(x, 1.0) : 0.0;  // NaN gives 0
    uint32_t scaled = static_cast<uint32_t>(roundToInt(fraction * kFilterFractionScale));
    return ((static_cast<uint32_t>(type) << 12) | scaled) << 16 | (static_cast<uint32_t>(argument) & 0xFFFF);
}

uint32_t metalColor(uint32_t c, double angle)
{
    double a = std::fmod(angle, 180.0);
    if (a < 0) a += 180;
    if (!(a >= 0)) a = 0;  // not a number
    // Rounds to the nearest of four 45-degree steps; the modulo wraps angles near 180 to step 0,
    // as 170 gives 192 / 45 = 4, then 0.
    uint32_t step = static_cast<uint32_t>((static_cast<int>(a) + 22) / 45 % 4);
    if (isDynamicCode(c)) return 0xFF80F000 | step << 16 | (c & 0x7FF);
    if (isPaletteCode(c)) {
        uint32_t n = c & 0xFFFF;
        if (n == 0xFFFF) return kTransparent;
        if (n < kPaletteLimit) return 0xFF80F800 | step << 16 | (n & 0x7FF);
        // Past the palette range, the low 16 bits go on as a plain colour with zero alpha and red.
        c = n;
    }
    uint32_t alpha = nibble(c >> 24), red = nibble(c >> 16 & 0xFF), green = nibble(c >> 8 & 0xFF),
             blue = nibble(c & 0xFF);
    if (alpha == 15) return kTransparent;
    return kMetalColor | step << 16 | alpha << 12 | red << 8 | green << 4 | blue;
}

// The caller provides storage, which must hold up to 256 values and outlive the use of result,
// since result only points into it. A zero direction or null storage leaves the profile empty.
void shadingProfile(BrightnessProfile& result, int32_t* storage, uint32_t code, double dx, double dy)
{
    result = {};
    if (dx == 0 && dy == 0) return;
    double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0) || !storage) return;
    // Any resolution past 2^20 gives the same n after the reduction below.
    long long n = std::max(16LL, 2 * static_cast<long long>(std::ceil(std::min(len, 1048576.0))));
    // Keeps n between 16 and 127: a length of 100 gives 200, halved to 100.
    n = n / (n / 128 + 1);
    double ambient = decodeIntensity(static_cast<int>(code & 0xFF));
    double diffuse = decodeIntensity(static_cast<int>(code >> 8 & 0xFF));
    double specular = decodeIntensity(static_cast<int>(code >> 16 & 0xFF));
    int k = static_cast<int>(code >> 24 & 0x1F) + 1;
    for (long long i = 0; i <= n; ++i) {
        double l = 1 - 2.0 * i / n;
        double m = 1 - l * l <= 0 ? 0 : std::sqrt(1 - l * l);
        // Cosine between the light direction and the cylinder's normal at this point, l running
        // from 1 to -1 across it.
        double t = m * dx / len + l * dy / len;
        double u = ambient;
        if (t > 0) {
            u += diffuse * t;
            // 2t² - 1 is the cosine of the doubled angle, near zero at this threshold, so the
            // highlight fades in without a step.
            if (t > 0.707) u += specular * std::pow(2 * t * t - 1, k);
        }
        storage[2 * i] = static_cast<int32_t>(256 * i / n);
        storage[2 * i + 1] = roundToInt(u * 1024);
    }
    // Counts stored integers, two per point, not points.
    result.count = static_cast<int>(2 * (n + 1));
    result.points = storage;
}

}  // namespace pv
