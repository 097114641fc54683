/*
 * Interpolates the z values into a raster with one cell per plot pixel, colours it through the
 * colour axis and traces contour lines in the same raster. attachToChart creates the axis,
 * resolveColors builds the raster and scales the axis to the z range, and drawLayer then reads
 * both, so it must come after them. The raster is kept in layer orientation, and x and y are
 * exchanged only on output. drawOverlay draws the axis itself.
 */
#include "chartlib/layers/ContourLayerImpl.h"

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/contour/ContourTracer.h"
#include "chartlib/contour/GridRasterizer.h"
#include "chartlib/contour/Triangulation.h"
#include "chartlib/draw/raster/GridDetection.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/utility/ArrayMath.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Lies below the -2e9 limit to which xPosition and yPosition clamp, so no real position can equal
// it.
constexpr int32_t kMissingPosition = static_cast<int32_t>(0x80000001u);
// Positions handed to the interpolators are in 1/16 pixel.
constexpr int kSubPixels = 16;
// Rasters beyond this many cells are not interpolated (a plot of about
// 8000 x 8000 pixels): the memory would be wasted on a chart no one draws.
constexpr long long kMaxRasterCells = 64LL * 1000 * 1000;

// The direction comes from the two ends, and equal neighbours are allowed: 0, 16, 16, 32 passes,
// while 0, 32, 16, 48 does not.
bool isMonotonic(const std::vector<int32_t>& p)
{
    if (p.size() < 2) return true;
    const bool ascending = p.back() >= p.front();
    for (std::size_t i = 1; i < p.size(); ++i)
        if (ascending ? p[i] < p[i - 1] : p[i] > p[i - 1]) return false;
    return true;
}

bool present(double v) { return v != kNoValue && std::isfinite(v); }

}  // namespace

ContourLayerImpl::ContourLayerImpl() { setDataCombineMethod(kOverlay); }

ContourLayerImpl::~ContourLayerImpl()
{
    // The layer owns the axis and gives it up through destroy.
    if (colorAxis_) colorAxis_->destroy();
}

void ContourLayerImpl::setZData(const double* zData, int count) { setValues(zData_, zData, count); }

void ContourLayerImpl::setContourColor(uint32_t contourColor, uint32_t minorContourColor)
{
    // This must precede the tests below, so that a lone major colour reaches both. 0xFFFFFFFF as
    // major colour with a real minor one changes only the minor lines.
    if (minorContourColor == 0xFFFFFFFFu) minorContourColor = contourColor;
    if (contourColor != 0xFFFFFFFFu) contourColor_ = contourColor;
    if (minorContourColor != 0xFFFFFFFFu) minorContourColor_ = minorContourColor;
}

void ContourLayerImpl::setContourWidth(int contourWidth, int minorContourWidth)
{
    // The same scheme as for the colours: (3) sets both widths, (-1, 2) only the minor one.
    if (minorContourWidth == -1) minorContourWidth = contourWidth;
    if (contourWidth >= 0) contourWidth_ = contourWidth;
    if (minorContourWidth >= 0) minorContourWidth_ = minorContourWidth;
}

ColorAxis* ContourLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation)
{
    if (!colorAxis_) return nullptr;
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setSide(orientation);
    return colorAxis_;
}

void ContourLayerImpl::attachToChart(int layerIndex, XYChart* chart, DrawArea* drawArea,
                                     FormatSettings* formatSettings)
{
    LayerImpl::attachToChart(layerIndex, chart, drawArea, formatSettings);
    // Attaching again keeps the existing axis along with the settings made on it.
    if (!colorAxis_) {
        ColorAxis* axis = createColorAxis(dynamic_cast<BaseChartImpl*>(chart), drawArea, formatSettings);
        colorAxis_ = dynamic_cast<ColorAxisImpl*>(axis);
    }
}

// ---- raster ----------------------------------------------------------------

int32_t ContourLayerImpl::xPosition(double x)
{
    if (!present(x)) return kMissingPosition;
    // Measured from the plot's left edge and rounded to the nearest sixteenth: 10.3 pixels become
    // 165. The clamp keeps the conversion to int32_t in range for values far outside the plot.
    const double p = std::floor((getExactXCoor(x) - plotLeft_) * kSubPixels + 0.5);
    return static_cast<int32_t>(std::clamp(p, -2e9, 2e9));
}

int32_t ContourLayerImpl::yPosition(double y, Axis* axis)
{
    if (!present(y)) return kMissingPosition;
    const double p = std::floor((getExactYCoor(y, axis) - plotTop_) * kSubPixels + 0.5);
    return static_cast<int32_t>(std::clamp(p, -2e9, 2e9));
}

bool ContourLayerImpl::rasterizeGrid(std::vector<double>& x, std::vector<double>& y, Axis* yAxis, int columns,
                                     int rows)
{
    // columns * rows must not exceed the number of z values, which buildRaster ensures; surplus z
    // values are dropped. Without x values the column index serves as x.
    std::vector<int32_t> xs(static_cast<std::size_t>(columns)), ys(static_cast<std::size_t>(rows));
    for (int i = 0; i < columns; ++i)
        xs[static_cast<std::size_t>(i)] = xPosition(x.empty() ? i : x[static_cast<std::size_t>(i)]);
    for (int j = 0; j < rows; ++j) ys[static_cast<std::size_t>(j)] = yPosition(y[static_cast<std::size_t>(j)], yAxis);
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::vector<double> z(zData_.begin(), zData_.begin() + static_cast<std::ptrdiff_t>(cells));

    const bool complete = std::none_of(xs.begin(), xs.end(), [](int32_t p) { return p == kMissingPosition; }) &&
                          std::none_of(ys.begin(), ys.end(), [](int32_t p) { return p == kMissingPosition; }) &&
                          std::all_of(z.begin(), z.end(), present);
    // The grid rasterizers are used only when each position and z is present and neither axis
    // folds back.
    if (complete && isMonotonic(xs) && isMonotonic(ys)) {
        // Both edge pixels belong to the plot, so a row has one cell more than the plot width.
        // buildRaster sizes the raster the same way.
        const int rowWidth = plotWidth_ + 1;
        auto rasterize = smooth_ ? rasterizeGridSmooth : rasterizeGridLinear;
        rasterize(columns, xs.data(), rows, ys.data(), static_cast<int>(cells), z.data(),
                  static_cast<int>(raster_.size()), raster_.data(), rowWidth, kSubPixels);
        return true;
    }
    // An incomplete or folded grid: its full cells as scattered points.
    std::vector<int32_t> px, py;
    std::vector<double> pz;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const int32_t a = xs[static_cast<std::size_t>(i)], b = ys[static_cast<std::size_t>(j)];
            // z is stored row by row: with 4 columns, row 2 and column 1 is element 9.
            const double v = z[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(i)];
            if (a == kMissingPosition || b == kMissingPosition || !present(v)) continue;
            px.push_back(a);
            py.push_back(b);
            pz.push_back(v);
        }
    }
    rasterizeScattered(px, py, pz);
    return true;
}

void ContourLayerImpl::rasterizeScattered(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys,
                                          const std::vector<double>& zs)
{
    const int n = static_cast<int>(zs.size());
    // With no points, or without a triangulation, the raster keeps the kNoValue cells that
    // buildRaster put there.
    if (n == 0) return;
    Triangulation* t = createTriangulation(n, xs.data(), n, ys.data(), n, zs.data());
    if (!t) return;
    t->interpolateGrid(static_cast<int>(raster_.size()), raster_.data(), plotWidth_ + 1, kSubPixels, smooth_);
    t->destroy();
}

void ContourLayerImpl::buildRaster()
{
    DataSetImpl* ds = dataSetAt(0);
    if (!ds || ds->count() == 0 || zData_.empty()) return;
    // Copies, because the grid detection below rewrites its arrays in place.
    std::vector<double> x = xData_;
    std::vector<double> y = ds->values();
    int nx = static_cast<int>(x.size()), ny = static_cast<int>(y.size()), nz = static_cast<int>(zData_.size());
    // Scattered points that form a full grid are rewritten as one.
    if (nx == ny && ny == nz) {
        // Updates the three counts as well, and the arrays are then cut to them: nine points over
        // three x and three y values end as 3, 3 and 9.
        detectGridData(x.data(), nx, y.data(), ny, zData_.data(), nz);
        x.resize(static_cast<std::size_t>(nx));
        y.resize(static_cast<std::size_t>(ny));
        zData_.resize(static_cast<std::size_t>(nz));
        xData_ = x;
    }

    // The 1LL makes the product 64 bits wide. A plot of 100 by 50 pixels has 101 * 51 = 5151
    // cells.
    const long long cells = (std::max(plotWidth_, 0) + 1LL) * (std::max(plotHeight_, 0) + 1LL);
    if (cells > kMaxRasterCells) return;
    // Cells that the interpolation does not reach stay without a value.
    raster_.assign(static_cast<std::size_t>(cells), kNoValue);

    Axis* yAxis = resolveYAxis(ds->yAxis());
    // A grid needs a z for every x and y (the product cannot overflow in 64 bits).
    if (static_cast<long long>(nx) * ny <= nz) {
        // Without x values the product tested above is 0, and the columns follow from the z count:
        // 12 z values over 4 y values make 3 columns and 4 rows.
        const int columns = nx > 0 ? nx : nz / ny;
        const int rows = columns > 0 ? std::min(nz / columns, ny) : 0;
        if (columns > 0 && rows > 0) rasterizeGrid(x, y, yAxis, columns, rows);
        return;
    }
    std::vector<int32_t> px, py;
    std::vector<double> pz;
    // Scattered points need all three values, so the shortest array sets the count.
    const int n = std::min({nx, ny, nz});
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Incomplete points are dropped here, so the missing marker does not reach the
        // triangulation as a coordinate.
        if (!present(x[k]) || !present(y[k]) || !present(zData_[k])) continue;
        px.push_back(xPosition(x[k]));
        py.push_back(yPosition(y[k], yAxis));
        pz.push_back(zData_[k]);
    }
    rasterizeScattered(px, py, pz);
}

void ContourLayerImpl::resolveColors()
{
    LayerImpl::resolveColors();
    // Done before drawing, since drawLayer gives up on an empty raster.
    buildRaster();
    if (zData_.empty() || !colorAxis_) return;
    const int n = static_cast<int>(zData_.size());
    // The range is kept for drawContours, which takes its tolerance and the limits for marks from
    // it.
    zMax_ = findMaxValue(n, zData_.data());
    zMin_ = findMinValue(n, zData_.data());
    // The axis must be scaled before drawLayer asks it for colours.
    colorAxis_->autoScale(zMin_, zMax_);
}

// ---- drawing ---------------------------------------------------------------

void ContourLayerImpl::drawLayer()
{
    if (!drawArea_ || !colorAxis_ || itemCount() == 0 || zData_.empty() || raster_.empty()) return;
    const int count = static_cast<int>(raster_.size());
    std::vector<uint32_t> colors(raster_.size(), kTransparent);
    // With swapped axes the colours are written in screen orientation, so for a plot of 100 by 50
    // the rows passed to drawPixels hold 51 pixels instead of 101.
    colorAxis_->mapColors(colors.data(), count, raster_.data(), plotWidth_ + 1, swapXY_);
    // On screen the plot's top left is (plotTop, plotLeft) when swapped.
    if (swapXY_) drawArea_->drawPixels(count, colors.data(), plotHeight_ + 1, plotTop_, plotLeft_);
    else drawArea_->drawPixels(count, colors.data(), plotWidth_ + 1, plotLeft_, plotTop_);
    // Comes after the pixels so that the lines lie on top of the fill.
    drawContours();
}

namespace {
constexpr double kContourLineTolerance = 0.33;
}  // namespace

void ContourLayerImpl::drawContours()
{
    struct Level {
        double value;
        uint32_t color;
        int width;
    };
    std::vector<Level> marks;
    const double low = std::min(zMin_, zMax_), high = std::max(zMin_, zMax_);
    // Collected ahead of the ticks, because a mark replaces the tick line at its value; a null
    // mark ends the list.
    for (int i = 0; Mark* m = colorAxis_->getMark(i); ++i) marks.push_back({m->getValue(), m->getMarkColor(), m->getLineWidth()});
    const bool markLines = std::any_of(marks.begin(), marks.end(), [&](const Level& m) {
        return m.color != kTransparent && m.width > 0 && m.value >= low && m.value <= high;
    });
    // Leaves before the tracer is set up when neither tick lines nor any mark would be visible.
    if (!(contourColor_ != kTransparent && contourWidth_ > 0) &&
        !(minorContourColor_ != kTransparent && minorContourWidth_ > 0) && !markLines)
        return;

    ContourTracer tracer;
    tracer.setRaster(static_cast<int>(raster_.size()), raster_.data(), plotWidth_ + 1);
    // Scales with the z range: a range of 100 gives 1e-10. The lower bound keeps it above zero
    // when all z values are equal.
    const double tolerance = std::max(std::fabs(zMax_ - zMin_) / 1e12, 1e-300);
    const ClipRect saved = drawArea_->getClipRect();
    const int left = swapXY_ ? plotTop_ : plotLeft_, top = swapXY_ ? plotLeft_ : plotTop_;
    const int right = left + (swapXY_ ? plotHeight_ : plotWidth_), bottom = top + (swapXY_ ? plotWidth_ : plotHeight_);
    // Intersected with the current clip rectangle, so a narrower one already in force still holds.
    // With swapped axes, plotTop_ is the left edge on screen and the height runs across.
    drawArea_->setClipRect(std::max(saved.left, left), std::max(saved.top, top), std::min(saved.right, right),
                           std::min(saved.bottom, bottom));
    // Tracing comes first, as draw takes no level and outputs the paths of the one traced last.
    auto trace = [&](double level, uint32_t color, int width) {
        tracer.traceLevel(level, tolerance);
        // Paths are simplified within a third of a pixel before drawing.
        tracer.draw(drawArea_, plotLeft_, plotTop_, color, width, kContourLineTolerance, swapXY_, false);
    };

    std::vector<double> ticks;
    std::vector<bool> minor;
    colorAxis_->getTickValues(ticks, minor);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double v = ticks[i];
        // The values must be exactly equal. Marks of any colour or width count here, so a
        // transparent mark removes the line at its tick.
        if (std::any_of(marks.begin(), marks.end(), [v](const Level& m) { return m.value == v; })) continue;
        const uint32_t color = minor[i] ? minorContourColor_ : contourColor_;
        const int width = minor[i] ? minorContourWidth_ : contourWidth_;
        if (color == kTransparent || width <= 0) continue;
        // kSameAsMainColor draws the line in its level's colour.
        setMainColor(colorAxis_->getColor(v));
        trace(v, color, width);
    }
    // Mark lines come last and cover the tick lines they cross. Marks outside the z range are left
    // out.
    for (const Level& m : marks)
        if (m.color != kTransparent && m.width > 0 && m.value >= low && m.value <= high) trace(m.value, m.color, m.width);

    drawArea_->setClipRect(saved.left, saved.top, saved.right, saved.bottom);
    tracer.release();
}

void ContourLayerImpl::drawOverlay()
{
    // Kept apart from drawLayer, so the axis is drawn even when there is no raster to show.
    if (colorAxis_) colorAxis_->drawAxis();
}

ContourLayer* createContourLayer() { return new ContourLayerImpl(); }

}  // namespace pv
