#pragma once
// Built-in symbol and bar shapes. A shape code holds the shape number in bits
// 0-11 and a parameter in bits 12-23 (arm width of the crosses, side or point
// count of polygons and stars). Outlines lie in a box with x from -500 to 500
// and y from 0 (base) to 1000.

#include <cstdint>
#include <vector>

namespace pv {

inline constexpr int kSquareShape = 1;
inline constexpr int kDiamondShape = 2;
inline constexpr int kTriangleShape = 3;
inline constexpr int kRightTriangleShape = 4;
inline constexpr int kLeftTriangleShape = 5;
inline constexpr int kInvertedTriangleShape = 6;
inline constexpr int kCircleShape = 7;
inline constexpr int kCrossShape = 8;
inline constexpr int kCross2Shape = 9;
inline constexpr int kCircleShapeNoShading = 10;
inline constexpr int kPolygonShape = 11;
inline constexpr int kPolygon2Shape = 12;
inline constexpr int kStarShape = 13;

inline constexpr int kShapeParameterShift = 12;
inline constexpr int kShapeNumberMask = 0xFFF;

// Integers x0, y0, x1, y1 ...; empty for shape numbers outside 1-13.
std::vector<int32_t> shapeOutline(int code);

}  // namespace pv
