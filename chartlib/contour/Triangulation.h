#pragma once
// Triangulation: the Delaunay triangulation of scattered points, which
// interpolates their z onto the samples of a raster, linearly on each
// triangle or with a smooth cubic surface.
//
// Use in this order:
//   1. createTriangulation() with the points (integer positions);
//   2. interpolateGrid() any number of times;
//   3. destroy().

#include <cstdint>

namespace pv {

class Triangulation {
public:
    virtual ~Triangulation() = default;
    // Deletes the triangulation.
    virtual void destroy() = 0;
    // Writes interpolated z into the raster samples inside the triangles;
    // sample (k, j) is raster[j * columns + k] at position (k * step,
    // j * step). Samples outside keep their value. Returns 0 when there was
    // nothing to interpolate from (or the raster shape is unusable), else 1.
    virtual int interpolateGrid(int count, double* raster, int columns, int step, bool smooth) = 0;
};

// Builds the triangulation of the points (x[i], y[i]) with values z[i]; only
// as many points as all three arrays hold are used. Points whose z is NaN,
// infinite or kNoValue are left out; points at the same position are one
// point, whose z is the mean of theirs. Made by this factory, released by
// destroy(); null when memory runs out.
Triangulation* createTriangulation(int xCount, const int32_t* x, int yCount, const int32_t* y, int zCount,
                                   const double* z);

}  // namespace pv
