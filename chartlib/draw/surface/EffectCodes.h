#pragma once
// Packed 32-bit effect codes (glass and soft lighting, cylinder shading, bar
// lighting, label filters, metal colours), the intensity byte they carry, and
// the brightness profile a cylinder code stands for.

#include <cstdint>

namespace pv {

// Light intensity x (1 = unchanged) in one byte: 0-100 for x <= 1,
// 101-228 above.
int encodeIntensity(double x);
double decodeIntensity(int b);

// Raised-effect code: 0x00903000 | direction << 18 | glare << 16 | width.
uint32_t glassEffect(int glareSize = 3, int glareDirection = 8, int raisedEffect = 5);
uint32_t softLighting(int direction = 8, int raisedEffect = 4);

// Cylinder code, 0x20000000-0x7FFFFFFF: orientation tag, shininess - 1 and
// the specular, diffuse and ambient intensity bytes.
uint32_t cylinderEffect(int orientation = 5, double ambientIntensity = 0.5, double diffuseIntensity = 0.5,
                        double specularIntensity = 0.75, int shininess = 8);
// True exactly for cylinder codes.
bool isEffectCode(int32_t v);
// Orientation of a cylinder code as an alignment: 4, 8 or 5.
int cylinderOrientation(int32_t code);

// 0x10000000 | end intensity << 8 | start intensity.
uint32_t barLighting(double startBrightness = 0.75, double endBrightness = 1.5);

// Label filter types of the axes.
inline constexpr int kPlotvn_StartOfHourFilterTag = 1;
inline constexpr int kPlotvn_StartOfDayFilterTag = 2;
inline constexpr int kPlotvn_StartOfWeekFilterTag = 3;
inline constexpr int kPlotvn_StartOfMonthFilterTag = 4;
inline constexpr int kPlotvn_StartOfYearFilterTag = 5;
inline constexpr int kPlotvn_RegularSpacingFilterTag = 6;
inline constexpr int kPlotvn_AllPassFilterTag = 7;
inline constexpr int kPlotvn_NonePassFilterTag = 8;
inline constexpr int kPlotvn_SelectItemFilterTag = 9;

// type << 28 | round(clamp(x, 0, 1) x 4095) << 16 | argument & 0xFFFF.
uint32_t encodeFilter(int type, int argument, double x);

// Metal colour code of colour c shaded at angle degrees (0xFF000000 for a
// fully transparent colour, which has no metal form).
uint32_t metalColor(uint32_t c, double angle = 90);

// Brightness profile: pairs (position 0-256, brightness x 1024).
struct BrightnessProfile {
    int count = 0;  // number of integers, twice the number of points
    int32_t* points = nullptr;
};

// Room the caller gives shadingProfile: 128 points always suffice.
inline constexpr int kShadingProfileStorage = 2 * 128;

// Light seen across a cylinder of the given code lit from (dx, dy); written
// into storage (kShadingProfileStorage integers). Empty for dx = dy = 0.
void shadingProfile(BrightnessProfile& result, int32_t* storage, uint32_t code, double dx, double dy);

}  // namespace pv
