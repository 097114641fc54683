/*
 * Converts between clockwise angles and centre offsets, snapping tiny offsets to 0 so that later
 * exact comparisons with the axes hold.
 */
#include "chartlib/draw/raster/ArcGeometry.h"

#include <cmath>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Offsets closer to 0 than this are 0: keeps points on the apexes exact.
constexpr double kOffsetSnap = 0.01;

double snapped(double v)
{
    return std::fabs(v) < kOffsetSnap ? 0 : v;
}

}  // namespace

double normalizeDegrees(double a)
{
    const double r = positiveFmod(a, 360);
    // A remainder rounded up to 360 becomes 0, keeping the range half-open.
    return r >= 360 ? 0 : r;
}

ArcOffset arcOffset(double rx, double ry, double degrees)
{
    const double t = degrees * kPi / 180;
    return {snapped(rx * std::sin(t)), snapped(ry * std::cos(t))};
}

ArcOffset snappedOffset(double x, double y)
{
    return {snapped(x), snapped(y)};
}

double bisectorAngle(double a, double b)
{
    if (b > a) return (a + b) / 2;
    // The sweep passes the top here, so the plain midpoint lies opposite: 270 to 90 degrees
    // averages 180, but the middle is 0.
    return normalizeRadians((a + b) / 2 + kPi);
}

double directionAngle(double x, double y)
{
    double d;
    if (y == 0)
        d = x < 0 ? 270 : 90;
    else
        d = std::atan(x / y) * 180 / kPi;
    // atan covers only the upper half; (1, -1) gives -45, then 135.
    if (y < 0) d += 180;
    return normalizeDegrees(d);
}

bool ellipseOffSurface(const DrawAreaImpl& surface, int cx, int cy, int rx, int ry)
{
    // Widened to 64 bits so that centre plus radius cannot overflow.
    return int64_t{cx} + rx < 0 || int64_t{cy} + ry < 0 || int64_t{cx} - rx >= surface.getWidth() ||
           int64_t{cy} - ry >= surface.getHeight();
}

}  // namespace pv
