#pragma once
// ContourTracer: finds the contour line of one level in a raster of z
// values by marching squares, and collects it as joined paths.
//
// Use in this order:
//   1. setRaster() once, with the raster (which must outlive the tracer);
//   2. traceLevel() per level, then draw() the paths it left;
//   3. release() (or let the tracer go out of scope).
// Raster units become pixels when the raster holds one sample per pixel.
// Samples holding kNoValue (or NaN) are missing: cells touching them are
// skipped.

#include <cstdint>
#include <vector>

#include "chartlib/contour/ContourPathBuilder.h"

namespace pv {

// Cells are grouped in blocks of this many columns and rows; a level is
// traced only in blocks whose value range holds it.
inline constexpr int kContourBlock = 16;

class ContourTracer : public ContourPathBuilder {
public:
    // Keeps the raster of count values, width per row, and computes the
    // value range of every block. A width below 1 leaves nothing to trace.
    void setRaster(int count, const double* values, int width);
    // Replaces the paths with the contour of the level; epsilon moves
    // samples lying exactly on the level off it.
    void traceLevel(double level, double epsilon);
    // Frees the block ranges and the paths.
    void release();

private:
    double value(int x, int y) const { return values_[static_cast<size_t>(y) * width_ + x]; }
    void traceCell(int x, int y, double level, double epsilon);

    const double* values_ = nullptr;
    int width_ = 0, height_ = 0;
    int blocksX_ = 0, blocksY_ = 0;
    std::vector<double> blockMax_, blockMin_;
};

}  // namespace pv
