/*
 * Checks the vertex lists that shapeOutline returns for a shape code, as alternating x and y
 * values in a box running from -500 to 500 across and 0 to 1000 up. Shapes without a parameter are
 * compared directly, while crosses, polygons and stars first get their parameter packed into the
 * code. Comparisons are exact, so the starting vertex, the direction round the outline and the
 * rounding are all part of what is held fixed.
 */
#include "chartlib/draw/raster/ShapeOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace pv {
namespace {

using P = std::vector<int32_t>;

// Shifts only the parameter, since << binds tighter than |, so the shape must fit in the bits
// below kShapeParameterShift.
int code(int shape, int parameter) { return shape | parameter << kShapeParameterShift; }

TEST(ShapeOutline, FixedShapes)
{
    // The parentheses around P{...} keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(shapeOutline(kSquareShape), (P{-500, 0, 500, 0, 500, 1000, -500, 1000}));
    EXPECT_EQ(shapeOutline(kDiamondShape), (P{0, 0, 500, 500, 0, 1000, -500, 500}));
    EXPECT_EQ(shapeOutline(kTriangleShape), (P{-500, 0, 500, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(kRightTriangleShape), (P{-500, 0, 500, 500, -500, 1000}));
    EXPECT_EQ(shapeOutline(kLeftTriangleShape), (P{-500, 500, 500, 0, 500, 1000}));
    EXPECT_EQ(shapeOutline(kInvertedTriangleShape), (P{0, 0, 500, 1000, -500, 1000}));
    // Circles yield just the two ends of a diameter, vertical here and horizontal for the next
    // one.
    EXPECT_EQ(shapeOutline(kCircleShape), (P{0, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(kCircleShapeNoShading), (P{-500, 500, 500, 500}));
    EXPECT_TRUE(shapeOutline(0).empty());
    EXPECT_TRUE(shapeOutline(14).empty());
}

TEST(ShapeOutline, Crosses)
{
    // Half the arm width is 250 here and 100 below, which fits 500 x parameter / 4096, rounded:
    // 819 gives 99.98.
    EXPECT_EQ(shapeOutline(code(kCrossShape, 2048)),
              (P{-250, 0, 250, 0, 250, 250, 500, 250, 500, 750, 250, 750, 250, 1000, -250, 1000, -250, 750, -500, 750,
                 -500, 250, -250, 250}));
    EXPECT_EQ(shapeOutline(code(kCross2Shape, 819)),  // a = 100
              (P{-400, 0, 0, 400, 400, 0, 500, 100, 100, 500, 500, 900, 400, 1000, 0, 600, -400, 1000, -500, 900, -100,
                 500, -500, 100}));
}

// Computed outlines: vertex lists worked out separately (Python, with
// round = floor(v + 0.5)): regular polygons at start angle 0 and pi / n,
// computed stars with the inner radius 375.
TEST(ShapeOutline, PolygonsAndComputedStars)
{
    struct Case {
        int shape, parameter;
        P points;
    };
    // For n = 5 the second vertex is 500 sin 72° = 475.5 and 500 + 500 cos 72° = 654.5, hence 476,
    // 655. The nine-pointed star has 688 on one side and 687 on the other because both stand for
    // 687.5, where floating-point error decides the rounding.
    const Case cases[] = {
        {kPolygonShape, 5, {0, 1000, 476, 655, 294, 95, -294, 95, -476, 655}},
        {kPolygonShape, 6, {0, 1000, 433, 750, 433, 250, 0, 0, -433, 250, -433, 750}},
        {kPolygonShape, 7, {0, 1000, 391, 812, 487, 389, 217, 50, -217, 50, -487, 389, -391, 812}},
        {kPolygon2Shape, 5, {294, 905, 476, 345, 0, 0, -476, 345, -294, 905}},
        {kPolygon2Shape, 6, {250, 933, 500, 500, 250, 67, -250, 67, -500, 500, -250, 933}},
        {kPolygon2Shape, 7, {217, 950, 487, 611, 391, 188, 0, 0, -391, 188, -487, 611, -217, 950}},
        {kStarShape, 7, {0, 1000, 163, 838, 391, 812, 366, 583, 487, 389, 293, 266, 217, 50,
                         0, 125, -217, 50, -293, 266, -487, 389, -366, 583, -391, 812, -163, 838}},
        {kStarShape, 9, {0, 1000, 128, 852, 321, 883, 325, 688, 492, 587, 369, 435, 433, 250, 241, 213, 171, 30,
                         0, 125, -171, 30, -241, 213, -433, 250, -369, 435, -492, 587, -325, 687, -321, 883, -128, 852}},
        // Small counts: the fixed shapes, or the vertical diameter.
        {kPolygonShape, 3, {-500, 0, 500, 0, 0, 1000}},
        {kPolygonShape, 4, {0, 0, 500, 500, 0, 1000, -500, 500}},
        {kPolygon2Shape, 3, {0, 0, 500, 1000, -500, 1000}},
        {kPolygon2Shape, 4, {-500, 0, 500, 0, 500, 1000, -500, 1000}},
        {kPolygonShape, 0, {0, 0, 0, 1000}},
        {kPolygon2Shape, 2, {0, 0, 0, 1000}},
        {kStarShape, 2, {0, 0, 0, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shapeOutline(code(c.shape, c.parameter)), c.points) << c.shape << " with " << c.parameter;
}

TEST(ShapeOutline, FixedStars)
{
    struct Case {
        int points;
        P outline;
    };
    // These point counts have outlines of their own, not the inner radius 375 of the computed
    // stars.
    const Case cases[] = {
        {3, {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440}},
        {4, {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625}},
        {5, {0, 1000, 118, 637, 500, 637, 191, 412, 309, 50, 0, 274, -309, 50, -191, 412, -500, 637, -118, 637}},
        {6, {0, 1000, 133, 750, 500, 750, 367, 500, 500, 250, 133, 250, 0, 0, -133, 250, -500, 250, -367, 500,
             -500, 750, -133, 750}},
        {8, {0, 1000, 104, 750, 354, 854, 250, 604, 500, 500, 250, 396, 354, 146, 104, 250, 0, 0, -104, 250,
             -354, 146, -250, 396, -500, 500, -250, 604, -354, 854, -104, 750}},
    };
    for (const Case& c : cases) EXPECT_EQ(shapeOutline(code(kStarShape, c.points)), c.outline) << c.points;
}

}  // namespace
}  // namespace pv
