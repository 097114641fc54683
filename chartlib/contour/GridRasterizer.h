#pragma once
// Resampling of z values given on a rectangular data grid onto a raster of
// one sample per step, bilinearly or with piecewise cubic curves. Each grid
// row is first interpolated along x into a row buffer, then consecutive row
// buffers are interpolated along y into the raster's columns.
//
// A grid: xCount x positions, yCount y positions (integers in the caller's
// unit, each axis monotonic), and yCount rows of xCount z values. Raster
// sample (k, j) is raster[j * outWidth + k] at position (k * step, j * step);
// the raster has outCount / outWidth rows. Only samples the grid covers are
// written. Both functions reorder the caller's grid arrays in place so that
// x ascends and y descends.

#include <cstdint>

namespace pv {

// True when z holds the whole grid: xCount * yCount <= zCount, with every
// count positive (the product taken without overflow).
bool isCompleteGrid(int xCount, int yCount, int zCount);

// Bilinear resampling. Nothing is written for an incomplete grid or an
// empty raster.
void rasterizeGridLinear(int xCount, int32_t* x, int yCount, int32_t* y, int zCount, double* z, int outCount,
                         double* raster, int outWidth, int step);

// Piecewise cubic resampling: each curve passes through the grid values and
// takes its end slopes from the neighbouring grid lines; an end without a
// neighbour has no curvature there.
void rasterizeGridSmooth(int xCount, int32_t* x, int yCount, int32_t* y, int zCount, double* z, int outCount,
                         double* raster, int outWidth, int step);

// Puts the grid into ascending x and descending y order, comparing only the
// first and last positions of each axis.
void normalizeGridOrder(int xCount, int32_t* x, int yCount, int32_t* y, double* z);

}  // namespace pv
