/*
 * Turns a shape code into corner points, as x, y pairs in a box with x from -500 to 500 and y from
 * 0 to 1000. shapeOutline splits the code into a shape number and a parameter, then returns a
 * fixed table or lets the polygon, star and cross helpers compute the points. Circles give only
 * the two ends of a diameter and unknown numbers an empty list, so callers must expect fewer than
 * three points.
 */
#include "chartlib/draw/raster/ShapeOutline.h"

#include <cmath>
#include <numbers>

namespace pv {

namespace {

constexpr int kHalfBox = 500;
constexpr int kStarInnerRadius = 375;

int roundToInt(double v) { return static_cast<int>(std::floor(v + 0.5)); }

using Points = std::vector<int32_t>;

const Points kSquare = {-500, 0, 500, 0, 500, 1000, -500, 1000};
const Points kDiamond = {0, 0, 500, 500, 0, 1000, -500, 500};
const Points kTriangle = {-500, 0, 500, 0, 0, 1000};
const Points kRightTriangle = {-500, 0, 500, 500, -500, 1000};
const Points kLeftTriangle = {-500, 500, 500, 0, 500, 1000};
const Points kInvertedTriangle = {0, 0, 500, 1000, -500, 1000};
const Points kVerticalDiameter = {0, 0, 0, 1000};

const Points kStar3 = {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440};
const Points kStar4 = {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625};
const Points kStar5 = {0, 1000, 118, 637, 500, 637, 191, 412, 309, 50, 0, 274, -309, 50, -191, 412, -500, 637, -118, 637};
const Points kStar6 = {0,   1000, 133, 750, 500,  750, 367,  500, 500,  250, 133,  250,
                       0,   0,    -133, 250, -500, 250, -367, 500, -500, 750, -133, 750};
const Points kStar8 = {0,    1000, 104,  750, 354,  854, 250,  604, 500,  500, 250,  396, 354,  146, 104,  250,
                       0,    0,    -104, 250, -354, 146, -250, 396, -500, 500, -250, 604, -354, 854, -104, 750};

// Angle 0 points to y = 1000 and angles grow towards positive x, so a quarter turn at radius 500
// gives (500, 500).
void addPolar(Points& p, double radius, double angle)
{
    p.push_back(roundToInt(radius * std::sin(angle)));
    p.push_back(roundToInt(radius * std::cos(angle)) + kHalfBox);
}

Points regularPolygon(int n, double start)
{
    if (n <= 2) return kVerticalDiameter;
    Points p;
    for (int k = 0; k < n; ++k) addPolar(p, kHalfBox, start + 2 * std::numbers::pi * k / n);
    return p;
}

Points star(int n)
{
    switch (n) {
    case 3: return kStar3;
    case 4: return kStar4;
    case 5: return kStar5;
    case 6: return kStar6;
    case 8: return kStar8;
    default: break;
    }
    if (n <= 2) return kVerticalDiameter;
    Points p;
    for (int k = 0; k < n; ++k) {
        double angle = 2 * std::numbers::pi * k / n;
        addPolar(p, kHalfBox, angle);
        // Inner corners lie half a step between the tips.
        addPolar(p, kStarInnerRadius, angle + std::numbers::pi / n);
    }
    return p;
}

// a is half the arm width: 100 gives an upright arm from x = -100 to 100 and a level one from y =
// 400 to 600.
Points cross(int a)
{
    return {-a, 0,   a,    0,       a,    500 - a, 500, 500 - a, 500, 500 + a, a,  500 + a,
            a,  1000, -a, 1000, -a, 500 + a, -500, 500 + a, -500, 500 - a, -a, 500 - a};
}

// Here a is the distance from the centre to each inner notch, and also how far the arm ends reach
// along the box sides from its corners.
Points diagonalCross(int a)
{
    return {a - 500, 0,    0,       500 - a, 500 - a, 0,    500,  a,       a,  500, 500,  1000 - a,
            500 - a, 1000, 0,       500 + a, a - 500, 1000, -500, 1000 - a, -a, 500, -500, a};
}

}  // namespace

std::vector<int32_t> shapeOutline(int code)
{
    const int shape = code & kShapeNumberMask;
    const int parameter = code >> kShapeParameterShift & kShapeNumberMask;
    // Scales 0-4095 to 0-500, so a parameter of 819 gives 100.
    const int armHalfWidth = parameter * kHalfBox / 4095;
    switch (shape) {
    case kSquareShape: return kSquare;
    case kDiamondShape: return kDiamond;
    case kTriangleShape: return kTriangle;
    case kRightTriangleShape: return kRightTriangle;
    case kLeftTriangleShape: return kLeftTriangle;
    case kInvertedTriangleShape: return kInvertedTriangle;
    case kCircleShape: return kVerticalDiameter;
    case kCrossShape: return cross(armHalfWidth);
    case kCross2Shape: return diagonalCross(armHalfWidth);
    case kCircleShapeNoShading: return {-500, 500, 500, 500};
    case kPolygonShape:
        // The table fills the whole box, while a computed triangle would reach only 433 to each
        // side.
        if (parameter == 3) return kTriangle;
        if (parameter == 4) return kDiamond;
        return regularPolygon(parameter, 0);
    case kPolygon2Shape:
        if (parameter == 3) return kInvertedTriangle;
        if (parameter == 4) return kSquare;
        // Half a step of turn puts a flat side, not a corner, at the y = 1000 end. A parameter of
        // 0 makes this angle infinite, but regularPolygon returns before using it.
        return regularPolygon(parameter, std::numbers::pi / parameter);
    case kStarShape: return star(parameter);
    default: return {};
    }
}

}  // namespace pv
