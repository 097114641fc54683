// The surface chart's layout: scales the axes from the data, filters and
// sorts grid data, interpolates scattered, incomplete or resampled data
// onto an even grid of samples, and registers one 3-D point per grid node
// with a fresh projection.
#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/charttypes/SurfaceData.h"
#include "chartlib/contour/GridRasterizer.h"
#include "chartlib/contour/Triangulation.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/utility/ArrayMath.h"

namespace pv {

namespace {

constexpr double kRangeMargin = 0.0001;

double minOf(const std::vector<double>& v) { return findMinValue(static_cast<int>(v.size()), v.data()); }
double maxOf(const std::vector<double>& v) { return findMaxValue(static_cast<int>(v.size()), v.data()); }

// Values outside the axis range (widened a little) become missing.
void dropOutsideRange(std::vector<double>& values, Axis* axis)
{
    const double lo = axis->getMinValue(), hi = axis->getMaxValue();
    for (double& v : values)
        if (!isWithinMargin(lo, v, hi, kRangeMargin)) v = kNoValue;
}

// The mapping of data values to raster positions along one axis: sample k
// lies at raster position k * unit.
struct RasterAxis {
    double scale = 1, origin = 0;
    Axis* axis = nullptr;
    bool valid = false;

    RasterAxis(Axis* a, const std::vector<double>& data, int count, int unit) : axis(a)
    {
        const double lo = minOf(data), hi = maxOf(data);
        // Data without a usable value has no range, so the mapping stays invalid and
        // interpolateSurface returns without setting coordinates.
        if (hi < lo) return;
        const double p0 = axis->getExactCoor(lo), p1 = axis->getExactCoor(hi);
        // The data's pixel span is stretched over count - 1 sample steps: 5 samples of 256 units
        // across 200 pixels give 1024 / 200 = 5.12 units per pixel. Data at a single position
        // keeps scale 1, which avoids dividing by zero.
        scale = p1 == p0 ? 1 : unit * (count - 1.0) / std::fabs(p1 - p0);
        origin = std::min(p0, p1);
        valid = std::isfinite(scale) && std::isfinite(origin);
    }
    int32_t position(double value) const
    {
        return clampPixel(std::floor((axis->getExactCoor(value) - origin) * scale + 0.5));
    }
    // Pixel positions of the samples.
    std::vector<double> samples(int count, int unit) const
    {
        std::vector<double> out(static_cast<size_t>(count));
        // Inverts position(): with scale 5.12 and unit 256, sample 2 lies 2 / 5.12 * 256 = 100
        // pixels past the origin.
        for (int k = 0; k < count; ++k) out[k] = k / scale * unit + origin;
        return out;
    }
};

}  // namespace

std::vector<int> sortedValidIndices(const std::vector<double>& values)
{
    std::vector<int> indices;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != kNoValue) indices.push_back(static_cast<int>(i));
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return values[a] < values[b]; });
    return indices;
}

int countNoValues(const std::vector<double>& values)
{
    return static_cast<int>(std::count(values.begin(), values.end(), kNoValue));
}

bool isMonotonic(const std::vector<double>& values)
{
    if (values.size() < 2) return true;
    const bool ascending = values.back() >= values.front();
    for (size_t i = 1; i < values.size(); ++i)
        if (ascending ? values[i] < values[i - 1] : values[i] > values[i - 1]) return false;
    return true;
}

// Puts the grid in ascending order of x and y and removes columns and rows without a position.
// zData must hold at least one value per node, x running fastest, which prepareSurface ensures by
// calling this for grids only. Positions already monotonic are left as they are, descending ones
// included.
void SurfaceChartImpl::sortGridData()
{
    if (zData.empty()) return;
    if (countNoValues(xData) == 0 && countNoValues(yData) == 0 && isMonotonic(xData) && isMonotonic(yData)) return;
    const std::vector<int> ix = sortedValidIndices(xData), iy = sortedValidIndices(yData);
    if (ix.empty() || iy.empty()) {
        xData.clear();
        yData.clear();
        zData.clear();
        return;
    }
    const size_t n = ix.size(), m = iy.size(), n0 = xData.size();
    std::vector<double> x(n), y(m), z(n * m);
    for (size_t i = 0; i < n; ++i) x[i] = xData[ix[i]];
    for (size_t j = 0; j < m; ++j) y[j] = yData[iy[j]];
    // Old rows are n0 values long, new ones n: for x = 3, missing, 1 the indices are 2, 0, so each
    // new row takes the old columns 2 and 0.
    for (size_t j = 0; j < m; ++j)
        for (size_t i = 0; i < n; ++i) z[i + j * n] = zData[ix[i] + n0 * iy[j]];
    xData.swap(x);
    yData.swap(y);
    zData.swap(z);
}

// Resamples the data into out, xCount values per row, with the row count taken from its size.
// xCoors and yCoors are set only at the end, so coordinates still empty afterwards tell the caller
// that the data gave no usable mapping.
void SurfaceChartImpl::interpolateSurface(std::vector<double>& out, int xCount, int unit)
{
    if (xData.empty() || yData.empty() || zData.empty() || out.empty() || xCount == 0) return;
    const int yCount = static_cast<int>(out.size() / static_cast<size_t>(xCount));
    const RasterAxis rx(xAxisObj, xData, xCount, unit);
    if (!rx.valid) return;
    const RasterAxis ry(yAxisObj, yData, yCount, unit);
    if (!ry.valid) return;
    std::fill(out.begin(), out.end(), kNoValue);

    const size_t nx = xData.size(), ny = yData.size(), nz = zData.size();
    std::vector<int32_t> px, py;
    std::vector<double> pz;
    if (nz >= nx * ny) {
        const size_t rows = std::min(nz / nx, ny);
        if (nx == 0 || rows == 0) return;
        std::vector<int32_t> xs(nx), ys(rows);
        for (size_t i = 0; i < nx; ++i) xs[i] = rx.position(xData[i]);
        for (size_t j = 0; j < rows; ++j) ys[j] = ry.position(yData[j]);
        if (countNoValues(zData) == 0) {
            auto rasterize = isSmooth ? rasterizeGridSmooth : rasterizeGridLinear;
            rasterize(static_cast<int>(nx), xs.data(), static_cast<int>(rows), ys.data(), static_cast<int>(nz),
                      zData.data(), static_cast<int>(out.size()), out.data(), xCount, unit);
        } else {
            // A grid with holes goes the scattered way through its nodes.
            for (size_t j = 0; j < rows; ++j)
                for (size_t i = 0; i < nx; ++i) {
                    const double v = zData[i + j * nx];
                    if (v == kNoValue) continue;
                    px.push_back(xs[i]);
                    py.push_back(ys[j]);
                    pz.push_back(v);
                }
        }
    } else {
        const size_t n = std::min({nx, ny, nz});
        for (size_t k = 0; k < n; ++k) {
            if (xData[k] == kNoValue || yData[k] == kNoValue || zData[k] == kNoValue) continue;
            px.push_back(rx.position(xData[k]));
            py.push_back(ry.position(yData[k]));
            pz.push_back(zData[k]);
        }
    }
    if (!pz.empty()) {
        const int n = static_cast<int>(pz.size());
        // A complete grid leaves pz empty and skips this step. If no triangulation is made, out
        // keeps its missing values and the samples still get coordinates, so the grid exists
        // without points.
        if (Triangulation* t = createTriangulation(n, px.data(), n, py.data(), n, pz.data())) {
            t->interpolateGrid(static_cast<int>(out.size()), out.data(), xCount, unit, isSmooth);
            t->destroy();
        }
    }
    xCoors = rx.samples(xCount, unit);
    yCoors = ry.samples(yCount, unit);
}

void SurfaceChartImpl::layoutChart()
{
    try {
        prepareSurface();
    } catch (const std::bad_alloc&) {
        // Data too large for memory: the box is drawn empty.
        pointGrid.clear();
        gridNx = gridNy = 0;
        xCoors.clear();
        yCoors.clear();
        projection = std::make_unique<Projection3D>();
    }
}

void SurfaceChartImpl::prepareSurface()
{
    // The node pointers come from the previous projection, so both are replaced together. Clearing
    // everything first also lets each early return below leave an empty grid.
    projection = std::make_unique<Projection3D>();
    pointGrid.clear();
    gridNx = gridNy = 0;
    xCoors.clear();
    yCoors.clear();

    xAxisObj->setLength(xWidth);
    yAxisObj->setLength(yDepth);
    zAxisObj->setLength(zHeight);
    // An axis whose length was changed directly no longer matches the recorded default and keeps
    // its length.
    if (!colorAxisLengthGiven && colorAxisObj->getLength() == colorAxisDefaultLength)
        colorAxisObj->setLength(zHeight);

    int nx = static_cast<int>(xData.size()), ny = static_cast<int>(yData.size()), nz = static_cast<int>(zData.size());
    // Passing this test means that if one direction has no positions the other has at least two,
    // so the divisions below never divide by zero.
    if ((nx < 2 && ny < 2) || nz < 3) return;
    if (nx == 0) {
        nx = nz / ny;
        if (nx < 2) return;
        xData.resize(static_cast<size_t>(nx));
        std::iota(xData.begin(), xData.end(), 0.0);
    }
    if (ny == 0) {
        ny = nz / nx;
        if (ny < 2) return;
        yData.resize(static_cast<size_t>(ny));
        std::iota(yData.begin(), yData.end(), 0.0);
    }

    const double minX = minOf(xData), maxX = maxOf(xData), minY = minOf(yData), maxY = maxOf(yData);
    xAxisObj->autoScale(minX, maxX);
    yAxisObj->autoScale(minY, maxY);
    auto outside = [](Axis* axis, double lowest, double highest) {
        const double lo = axis->getMinValue(), hi = axis->getMaxValue();
        return !isWithinMargin(lo, lowest, hi, kRangeMargin) || !isWithinMargin(lo, highest, hi, kRangeMargin);
    };
    if (outside(xAxisObj, minX, maxX)) dropOutsideRange(xData, xAxisObj);
    if (outside(yAxisObj, minY, maxY)) dropOutsideRange(yData, yAxisObj);

    // 50 x, 50 y and 50 z values are 50 separate points, while 10 x, 5 y and 50 z values fill a
    // grid. The product is taken in 64 bits because two large counts could overflow int.
    const bool scattered = static_cast<int64_t>(nx) * ny > nz;
    bool holes = false;
    if (!scattered) {
        dropOutsideRange(xData, xAxisObj);
        dropOutsideRange(yData, yAxisObj);
        // Sorting comes after dropping, as it also takes out the columns and rows whose position
        // has just become missing. The counts change with it and are read again.
        sortGridData();
        nx = static_cast<int>(xData.size());
        ny = static_cast<int>(yData.size());
        nz = static_cast<int>(zData.size());
        if (nx < 2 || ny < 2 || nz < 3) return;
        holes = countNoValues(zData) > 0;
    }

    if ((xSamples > 1 && ySamples > 1) || scattered || holes) {
        auto count = [&](int samples, int pixels, int n) {
            // A requested count wins; scattered data otherwise gets one sample per 8 pixels, so
            // 360 pixels give 45 and 1000 are held at 100. A grid keeps its own node count.
            const int c = samples > 1 ? samples : scattered ? std::clamp(pixels / 8, 2, 100) : n;
            return std::min(c, kMaxSurfaceSamples);
        };
        const int xCount = count(xSamples, xWidth, nx), yCount = count(ySamples, yDepth, ny);
        std::vector<double> out(static_cast<size_t>(xCount) * yCount, 0.0);
        interpolateSurface(out, xCount, kSurfaceRasterUnit);
        // Without a surviving x or y position there is no sample grid: the
        // box is drawn empty.
        if (static_cast<int>(xCoors.size()) != xCount || static_cast<int>(yCoors.size()) != yCount) {
            xCoors.clear();
            yCoors.clear();
            return;
        }
        zData.swap(out);
        nx = xCount;
        ny = yCount;
    } else {
        xCoors.resize(static_cast<size_t>(nx));
        yCoors.resize(static_cast<size_t>(ny));
        for (int i = 0; i < nx; ++i) xCoors[i] = xAxisObj->getExactCoor(xData[i]);
        for (int j = 0; j < ny; ++j) yCoors[j] = yAxisObj->getExactCoor(yData[j]);
    }

    gridNx = nx;
    gridNy = ny;
    pointGrid.assign(static_cast<size_t>(nx) * ny, nullptr);

    const double zMin = minOf(zData), zMax = maxOf(zData);
    zAxisObj->autoScale(zMin, zMax);
    colorAxisObj->autoScale(zMin, zMax);
    xAxisObj->autoScaleSynced();
    yAxisObj->autoScaleSynced();
    zAxisObj->autoScaleSynced();

    const double lo = zAxisObj->getMinValue(), hi = zAxisObj->getMaxValue();
    if (!isWithinMargin(lo, zMin, hi, kRangeMargin) || !isWithinMargin(lo, zMax, hi, kRangeMargin)) {
        // Heights beyond the axis are flattened to its limit, not dropped like x and y positions:
        // 130 on an axis from 0 to 100 is drawn at 100. Missing values must stay missing and are
        // left out.
        const double bottom = std::min(lo, hi), top = std::max(lo, hi);
        for (double& v : zData)
            if (v != kNoValue) v = std::clamp(v, bottom, top);
    }

    // Turns y axis coordinates into model depth: with a depth of 200, 50 becomes 150. The surface
    // lines repeat this mirroring for grid values and marks, so the two must agree.
    for (double& y : yCoors) y = yDepth - y;
    // Both directions must run the same way, because the winding that facesViewer reads flips when
    // just one of them is reversed. Coordinates, data and z rows are turned together; with 5 rows,
    // 0 swaps with 4, 1 with 3, and row 2 stays.
    if ((xCoors.back() < xCoors.front()) != (yCoors.back() < yCoors.front())) {
        std::reverse(yCoors.begin(), yCoors.end());
        std::reverse(yData.begin(), yData.end());
        for (int j = 0; j < ny / 2; ++j)
            std::swap_ranges(zData.begin() + static_cast<ptrdiff_t>(j) * nx,
                             zData.begin() + static_cast<ptrdiff_t>(j + 1) * nx,
                             zData.begin() + static_cast<ptrdiff_t>(ny - 1 - j) * nx);
    }

    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double v = z(i, j);
            // The node's pointer stays null, and the line tracing skips the cells that touch it.
            if (v == kNoValue) continue;
            pointGrid[static_cast<size_t>(i) * ny + j] =
                projection->addPoint(xCoors[i], zAxisObj->getExactCoor(v), yCoors[j]);
        }
}

}  // namespace pv
