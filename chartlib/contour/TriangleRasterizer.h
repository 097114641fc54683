#pragma once
// TriangleRasterizer: one interpolation pass of a triangulation over a
// raster; fills one triangle at a time with linear or smooth values.

#include "chartlib/contour/TriangulationImpl.h"

namespace pv {

class TriangleRasterizer {
public:
    TriangleRasterizer(double* raster, int columns, int rows, int step, bool linear);
    // Writes the triangle's values into the samples inside it (nothing for
    // a degenerate triangle).
    void fillTriangle(const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex& c);

private:
    // Marker of a position outside the current triangle.
    static constexpr double kOutside = -1e100;
    // False for a degenerate triangle.
    bool prepareTriangle(const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex& c);
    void fillPrepared();
    double valueAt(double px, double py) const;

    double* raster_;
    int columns_, rows_, step_;
    bool linear_;
    const TriangulationVertex *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
    double exBC_ = 0, exCA_ = 0, exAB_ = 0, eyBC_ = 0, eyCA_ = 0, eyAB_ = 0, g_ = 0;
    double kA_ = 0, kB_ = 0, kC_ = 0;
};

}  // namespace pv
