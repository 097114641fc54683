#pragma once
// Codes the XY layers share with their callers: data-combine methods,
// legend orders, symbol shapes, symbol scales and the "automatic" markers.

#include <cstdint>

namespace pv {

// A colour of -1: automatic (the chart's next data colour, the layer's
// border colour, a half colour ... as each setting says).
inline constexpr uint32_t kAutoColor = 0xFFFFFFFFu;

// How the data sets of one layer combine.
inline constexpr int kOverlay = 0;
inline constexpr int kStack = 1;
inline constexpr int kDepth = 2;
inline constexpr int kSide = 3;
inline constexpr int kPercentage = 4;

// Order of a layer's data sets in the legend.
inline constexpr int kNormalLegend = 0;
inline constexpr int kReverseLegend = 1;
inline constexpr int kNoLegend = 2;


// Data symbol codes; bits 12 to 23 may carry a shape parameter.
inline constexpr int kNoSymbol = 0;
inline constexpr int kSquareSymbol = 1;
inline constexpr int kDiamondSymbol = 2;
inline constexpr int kTriangleSymbol = 3;
inline constexpr int kRightTriangleSymbol = 4;
inline constexpr int kLeftTriangleSymbol = 5;
inline constexpr int kInvertedTriangleSymbol = 6;
inline constexpr int kCircleSymbol = 7;
inline constexpr int kCrossSymbol = 8;
inline constexpr int kCross2Symbol = 9;
// 10 is kCircleShapeNoShading (chartlib/draw/raster/ShapeOutline.h).
inline constexpr int kPlotvn_PolygonSymbol = 11;
inline constexpr int kPlotvn_Polygon2Symbol = 12;
inline constexpr int kPlotvn_StarSymbol = 13;
inline constexpr int kPlotvn_CustomSymbol = 14;
inline constexpr int kGlassSphereShape = 15;
inline constexpr int kGlassSphere2Shape = 16;
inline constexpr int kSolidSphereShape = 17;

// How the line layer reads its symbol scale values.
inline constexpr int kPixelScale = 0;
inline constexpr int kXAxisScale = 1;
inline constexpr int kYAxisScale = 2;

// Spline constraints.
inline constexpr int kMonotonicNone = 0;
inline constexpr int kMonotonicX = 1;
inline constexpr int kMonotonicY = 2;
inline constexpr int kMonotonicXY = 3;
inline constexpr int kMonotonicAuto = 4;

// getImageCoor without an item: no coordinates.
inline constexpr int kNoDataItem = static_cast<int>(0x80000001u);

}  // namespace pv
