#pragma once
// LineObj: the read-only view of a drawn line, shared by the line layers'
// paths, trend lines and their bands, axis marks and area borders, and read
// by the inter-line fill and the surface's curve. It is the curve source of
// the drawing surface:
//   value(x): y of the line at x, both in pixels relative to the plot
//             region's top-left corner; kNoValue where the line is not
//             defined; sets inGap();
//   inGap():  whether the last x asked lay on a segment that crosses
//             missing values.
// Implementers set the protected gap_ flag in value().

#include "chartlib/draw/raster/LineObj.h"
