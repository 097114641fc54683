#include "chartlib/draw/raster/ShapeOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace pv {
namespace {

using P = std::vector<int32_t>;

int code(int shape, int parameter) { return shape | parameter << kShapeParameterShift; }

TEST(ShapeOutline, FixedShapes)
{
    EXPECT_EQ(shapeOutline(kSquareShape), (P{-500, 0, 500, 0, 500, 1000, -500, 1000}));
    EXPECT_EQ(shapeOutline(kDiamondShape), (P{0, 0, 500, 500, 0, 1000, -500, 500}));
    EXPECT_EQ(shapeOutline(kTriangleShape), (P{-500, 0, 500, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(kRightTriangleShape), (P{-500, 0, 500, 500, -500, 1000}));
    EXPECT_EQ(shapeOutline(kLeftTriangleShape), (P{-500, 500, 500, 0, 500, 1000}));
    EXPECT_EQ(shapeOutline(kInvertedTriangleShape), (P{0, 0, 500, 1000, -500, 1000}));
    EXPECT_EQ(shapeOutline(kCircleShape), (P{0, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(kCircleShapeNoShading), (P{-500, 500, 500, 500}));
    EXPECT_TRUE(shapeOutline(0).empty());
    EXPECT_TRUE(shapeOutline(14).empty());
}

TEST(ShapeOutline, Crosses)
{
    EXPECT_EQ(shapeOutline(code(kCrossShape, 2048)),
              (P{-250, 0, 250, 0, 250, 250, 500, 250, 500, 750, 250, 750, 250, 1000, -250, 1000, -250, 750, -500, 750,
                 -500, 250, -250, 250}));
    EXPECT_EQ(shapeOutline(code(kCross2Shape, 819)),  // a = 100
              (P{-400, 0, 0, 400, 400, 0, 500, 100, 100, 500, 500, 900, 400, 1000, 0, 600, -400, 1000, -500, 900, -100,
                 500, -500, 100}));
}

TEST(ShapeOutline, PolygonsAndStars)
{
    P hexagon = shapeOutline(code(kPolygonShape, 6));
    ASSERT_EQ(hexagon.size(), 12u);
    EXPECT_EQ((P{hexagon[0], hexagon[1], hexagon[2], hexagon[3]}), (P{0, 1000, 433, 750}));
    P flat = shapeOutline(code(kPolygon2Shape, 6));
    EXPECT_EQ((P{flat[0], flat[1]}), (P{250, 933}));
    EXPECT_EQ(shapeOutline(code(kPolygonShape, 3)), shapeOutline(kTriangleShape));
    EXPECT_EQ(shapeOutline(code(kPolygonShape, 4)), shapeOutline(kDiamondShape));
    EXPECT_EQ(shapeOutline(code(kPolygon2Shape, 3)), shapeOutline(kInvertedTriangleShape));
    EXPECT_EQ(shapeOutline(code(kPolygon2Shape, 4)), shapeOutline(kSquareShape));
    EXPECT_EQ(shapeOutline(code(kPolygonShape, 0)), (P{0, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(code(kPolygon2Shape, 0)), (P{0, 0, 0, 1000}));

    P star7 = shapeOutline(code(kStarShape, 7));
    ASSERT_EQ(star7.size(), 28u);
    EXPECT_EQ((P{star7[0], star7[1], star7[2], star7[3]}), (P{0, 1000, 163, 838}));
    EXPECT_EQ(shapeOutline(code(kStarShape, 2)), (P{0, 0, 0, 1000}));
    EXPECT_EQ(shapeOutline(code(kStarShape, 5)),
              (P{0, 1000, 118, 637, 500, 637, 191, 412, 309, 50, 0, 274, -309, 50, -191, 412, -500, 637, -118, 637}));
    EXPECT_EQ(shapeOutline(code(kStarShape, 8)).size(), 32u);
}

}  // namespace
}  // namespace pv
