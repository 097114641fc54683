// The trend layer: the pixel fit and its painting, the data fit behind the
// statistics, bands, the hot-spot band and the legend side.

#include "chartlib/layers/TrendLayerImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/draw/raster/SimplifyPolyline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/ColorSegmentedLine.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerIcon.h"
#include "chartlib/layers/LayerLegend.h"
#include "chartlib/layers/Quantiles.h"
#include "chartlib/layers/SwapXYDrawer.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

namespace {

// One band side while painting: a value per plot column.
class ErrBand : public LineObj {
public:
    // Keeps a reference, not a copy. drawBands makes one object per side and refills the same
    // vector for each band, so the vector must outlive the object and keep one entry per plot
    // column.
    explicit ErrBand(const std::vector<double>& columns) : columns_(columns) {}
    double value(double x) override
    {
        gap_ = false;
        // The negated test also turns away NaN, which would pass a plain x < 0 check. A fractional
        // x reads the column it falls in: 12.7 gives column 12.
        if (!(x >= 0) || x >= static_cast<double>(columns_.size())) return kNoValue;
        return columns_[static_cast<std::size_t>(x)];
    }

private:
    const std::vector<double>& columns_;
};

// A plain line key in the data colour.
class TrendLayerIcon : public LayerIcon {
public:
    using LayerIcon::LayerIcon;
    void draw(DrawArea* surface, int x, int y) override { drawKey(surface, x, y, dataSet_->lineWidth(), nullptr); }
};

// The clamp comes before the cast because converting a double outside int's range is undefined.
// Steep fits can reach such values, and an infinity ends at plus or minus 2147483647.
int toInt(double whole) { return static_cast<int>(std::clamp(whole, -2147483647.0, 2147483647.0)); }
// Halves round towards the higher value: 2.5 gives 3 and -2.5 gives -2.
int roundTrendPixel(double v) { return toInt(std::floor(v + 0.5)); }

}  // namespace

double TrendLayerImpl::TrendLine::value(double x)
{
    // No gap is ever reported here. A missing fit is passed on as kNoValue before the origin is
    // taken off, since subtracting from the marker would turn it into an ordinary number.
    gap_ = false;
    if (!model) return kNoValue;
    const double v = model->valueAt(x + originX);
    return v == kNoValue ? kNoValue : v - originY;
}

TrendLayerImpl::TrendLayerImpl() = default;
TrendLayerImpl::~TrendLayerImpl() = default;

// ---- bands ----

void TrendLayerImpl::addBand(bool isConfidence, double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor,
                             int upperLineWidth, uint32_t lowerFillColor, uint32_t lowerEdgeColor, int lowerLineWidth)
{
    // In the lower side's colours this value means "same as the upper side", and -1 does so for
    // its line width. The fallbacks are settled here, so painting reads complete specs.
    constexpr uint32_t kUnset = 0xFFFFFFFFu;
    ErrBandSpec spec{isConfidence,   confidence,
                     upperFillColor, upperEdgeColor,
                     upperLineWidth, lowerFillColor == kUnset ? upperFillColor : lowerFillColor,
                     lowerEdgeColor == kUnset ? upperEdgeColor : lowerEdgeColor,
                     lowerLineWidth == -1 ? upperLineWidth : lowerLineWidth};
    bandSpecs_.push_back(spec);
}

void TrendLayerImpl::addConfidenceBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor,
                                       int upperLineWidth, uint32_t lowerFillColor, uint32_t lowerEdgeColor,
                                       int lowerLineWidth)
{
    addBand(true, confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
            lowerLineWidth);
}

void TrendLayerImpl::addPredictionBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor,
                                       int upperLineWidth, uint32_t lowerFillColor, uint32_t lowerEdgeColor,
                                       int lowerLineWidth)
{
    addBand(false, confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
            lowerLineWidth);
}

// ---- fits ----

Axis* TrendLayerImpl::referenceYAxis() const
{
    // The first data set decides the axis for the whole fit. Without data sets a null axis is
    // passed on for resolveYAxis to settle.
    const DataSetImpl* first = dataSetAt(0);
    return resolveYAxis(first ? first->yAxis() : nullptr);
}

// Rebuilt at every query, so the statistics always describe the current
// data, x values and regression type (a kept model would go stale when the
// chart is set up after the first query).
qtz::Regression& TrendLayerImpl::dataModel()
{
    // The assignment destroys the previous model, so a reference returned by an earlier call must
    // not be kept across another query.
    dataModel_ = qtz::createRegression(regressionType_);
    Axis* x = layerchart::xAxis(chart_);
    const bool logX = x && x->isLogScale();
    const bool logY = [&] {
        Axis* y = referenceYAxis();
        return y && y->isLogScale();
    }();
    for (int i = 0; i < dataSetCount(); ++i) {
        const DataSetImpl* ds = dataSetAt(i);
        for (int j = 0; j < ds->count(); ++j) {
            const double xv = getXValue(j), v = ds->getValue(j);
            // A point counts when both its coordinates are present. One missing value drops the
            // pair, not the data set.
            if (xv == kNoValue || v == kNoValue) continue;
            // On a logarithmic axis the fit runs on the natural logarithm of the magnitude, so an
            // axis of negative values works too: -100 enters as about 4.605. Slope and intercept
            // are then in logarithmic units.
            dataModel_->addPoint(logX ? std::log(std::fabs(xv)) : xv, logY ? std::log(std::fabs(v)) : v);
        }
    }
    return *dataModel_;
}

// Each of these getters refits from all the points. Reading slope, intercept, correlation and
// standard error walks the data four times.
double TrendLayerImpl::getCoefficient(int index) { return dataModel().coefficient(index); }
double TrendLayerImpl::getCorrelation() { return dataModel().correlation(); }
double TrendLayerImpl::getStdError() { return dataModel().stdError(); }

void TrendLayerImpl::resolveColors()
{
    LayerImpl::resolveColors();
    // Painting, bands and the hot spot all need this model and do nothing while it is null, so
    // this step has to run before them. The assignment also frees the model that trendLine_.model
    // pointed to, which is why that pointer is set again at the end.
    pixelModel_ = qtz::createRegression(regressionType_);
    Axis* x = layerchart::xAxis(chart_);
    Axis* y = referenceYAxis();
    // The origin is the data origin, or 1 (or -1) on logarithmic axes.
    const double bx = x && x->isLogScale() ? signOf(x->getMaxValue()) : 0;
    const double by = y && y->isLogScale() ? signOf(y->getMaxValue()) : 0;
    // The model gets the origin as a pixel position because its points are pixels too. It is set
    // before any point is added.
    pixelModel_->setOrigin(getExactXCoor(bx), getExactYCoor(by, y));
    const AxisMapping xMap = xMapping().forMany();
    // A block of points at a time, mapped in two plain loops and added in
    // one; missing values stay missing through the mapping, and the model
    // passes them over.
    constexpr int kBlock = 2048;
    // Three buffers of 2048 doubles take 48 KB of stack, whatever the size of the data. Raising
    // kBlock raises this with it.
    double xv[kBlock], px[kBlock], py[kBlock];
    for (int i = 0; i < dataSetCount(); ++i) {
        const DataSetImpl* ds = dataSetAt(i);
        const AxisMapping yMap = yMapping(ds->yAxis()).forMany();
        const int n = ds->count();
        const double* y = ds->values().data();
        for (int b = 0; b < n; b += kBlock) {
            // The last block takes the remainder: 5000 points go in as 2048, 2048 and 904.
            const int m = std::min(kBlock, n - b);
            const double* x = xv;
            // Stored x values are read in place when they cover the whole block. Otherwise each x
            // comes from getXValue, which the buffer collects so that both cases share the mapping
            // below.
            if (xData_.size() >= static_cast<std::size_t>(b + m)) {
                x = xData_.data() + b;
            } else {
                for (int k = 0; k < m; ++k) xv[k] = getXValue(b + k);
            }
            xMap.atMany(x, px, m);
            yMap.atMany(y + b, py, m);
            pixelModel_->addPoints(px, py, m);
        }
    }
    trendLine_.originX = plotLeft_;
    trendLine_.originY = plotTop_;
    trendLine_.model = pixelModel_.get();
}

// ---- painting ----

bool TrendLayerImpl::straightEnds(int& x0, int& y0, int& x1, int& y1)
{
    // Works on the line y = a * x + b in pixels: takes its height at both sides of the plot, then
    // pulls an end that lies above or below back to the border along the line. drawLayer and
    // getItemOutline share the result, so the hot spot follows the drawn line.
    if (!pixelModel_) return false;
    const double L = plotLeft_, T = plotTop_, W = plotWidth_, H = plotHeight_;
    const double a = pixelModel_->coefficient(1), b = pixelModel_->coefficient(0);
    if (b == kNoValue) return false;
    // A missing slope beside a present intercept marks the vertical case. The plot's left edge
    // counts as inside, its right edge does not.
    if (a == kNoValue) {
        // A vertical fit: b holds its x.
        if (b < L || b >= L + W) return false;
        x0 = x1 = roundTrendPixel(b);
        y0 = plotTop_;
        y1 = plotTop_ + plotHeight_;
        return true;
    }
    const double ya = std::floor(b + a * L + 0.5), yb = std::floor(a * (L + W) + b + 0.5);
    // With both ends above the plot, or both below, the line never enters it. This also protects
    // the divisions by a below: a level line has equal ends, so it either leaves here or needs no
    // clipping.
    if ((ya < T && yb < T) || (ya >= T + H && yb >= T + H)) return false;
    double ends[2][2] = {{L, ya}, {L + W, yb}};
    // With the plot at (50, 20), 400 wide and 200 high, a = 1 and b = -50 give heights 0 and 400.
    // The first end moves to y 20 at x 20 + 50 = 70, the second to y 220 at x 220 + 50 = 270.
    for (auto& e : ends) {
        if (e[1] < T) {
            e[1] = T;
            e[0] = std::floor((T - b) / a + 0.5);
        } else if (e[1] > T + H) {
            e[1] = T + H;
            e[0] = std::floor((T + H - b) / a + 0.5);
        }
    }
    x0 = roundTrendPixel(ends[0][0]);
    y0 = roundTrendPixel(ends[0][1]);
    x1 = roundTrendPixel(ends[1][0]);
    y1 = roundTrendPixel(ends[1][1]);
    return true;
}

void TrendLayerImpl::drawBands(SwapXYDrawer& drawer, int X0, int Y0)
{
    Axis* y = referenceYAxis();
    // The pixel row of the value origin, matching the one given to the model in resolveColors.
    // Exponential bands are scaled about it.
    const double base = getExactYCoor(y && y->isLogScale() ? signOf(y->getMaxValue()) : 0, y);
    const int dof = pixelModel_->degreesOfFreedom();
    const std::size_t columns = static_cast<std::size_t>(std::max(plotWidth_, 0));
    std::vector<double> upper(columns), lower(columns);
    ErrBand upperBand(upper), lowerBand(lower);
    // Bands are painted from the last added to the first, so the first one added ends up on top.
    for (auto spec = bandSpecs_.rbegin(); spec != bandSpecs_.rend(); ++spec) {
        // The quantile depends on the band and the degrees of freedom, not on the column, so it is
        // taken once per band. Multiplied by the model's half width at a column, it gives the
        // band's reach there.
        const double t = qtz::bandQuantile(spec->confidence, dof);
        for (std::size_t i = 0; i < columns; ++i) {
            const double X = plotLeft_ + static_cast<double>(i);
            const double m = pixelModel_->valueAt(X);
            const double w =
                spec->isConfidence ? pixelModel_->confidenceHalfWidth(X) : pixelModel_->predictionHalfWidth(X);
            // Columns without a fitted value stay empty.
            if (m == kNoValue || w == kNoValue) {
                upper[i] = lower[i] = kNoValue;
                continue;
            }
            const double h = t * w;
            // An exponential fit has its error in the logarithm, so the band multiplies the
            // distance from the origin instead of adding to it. With base 300, m 200 and e = 2,
            // the sides lie at 300 - 200 = 100 and 300 - 50 = 250, before Y0 is taken off.
            if (regressionType_ == qtz::kExponentialRegression) {
                const double e = std::exp(h);
                upper[i] = base + (m - base) * e - Y0;
                lower[i] = base + (m - base) / e - Y0;
            } else {
                // Pixel rows grow downwards, so the upper side is the one with h subtracted.
                upper[i] = m - h - Y0;
                lower[i] = m + h - Y0;
            }
        }
        // Fills the area between one side and the trend line, then strokes the side's edge over
        // the fill. A transparent edge colour or a width of -1 leaves the edge out.
        const auto side = [&](ErrBand& band, uint32_t fill, uint32_t edge, int width) {
            drawer.curve(&band, &trendLine_, fill, fill, fill, fill, X0, Y0, plotWidth_, plotHeight_);
            if (edge != kTransparent && width != -1)
                drawColorSegmentedLine(drawer, &band, edge, width, X0, Y0, plotWidth_, plotHeight_);
        };
        side(upperBand, spec->upperFillColor, spec->upperEdgeColor, spec->upperLineWidth);
        side(lowerBand, spec->lowerFillColor, spec->lowerEdgeColor, spec->lowerLineWidth);
    }
}

void TrendLayerImpl::drawLayer()
{
    if (itemCount_ <= 0 || dataSets_.empty() || !drawArea_ || !pixelModel_) return;
    const DataSetImpl* first = dataSetAt(0);
    setMainColor(first->dataColor);
    SwapXYDrawer drawer(drawArea_, swapXY_, depthX_, depthY_);
    // The depth shift changes sign on both axes when x and y are swapped.
    const int X0 = swapXY_ ? plotLeft_ - depthX_ : plotLeft_ + depthX_;
    const int Y0 = swapXY_ ? plotTop_ + depthY_ : plotTop_ - depthY_;
    // The trend line reads relative to the drawing origin.
    trendLine_.originX = plotLeft_;
    trendLine_.originY = plotTop_;
    // Without a spare degree of freedom there is no scatter to estimate a band from. The bands go
    // down before the line, which then lies over them.
    if (pixelModel_->degreesOfFreedom() >= 1 && !bandSpecs_.empty()) drawBands(drawer, X0, Y0);

    if (isStraight()) {
        int x0, y0, x1, y1;
        // A straight fit that misses the plot ends the painting here; its bands are already drawn.
        if (!straightEnds(x0, y0, x1, y1)) return;
        if (depthX_ != 0 || depthY_ != 0) {
            drawer.surface(x0, y0, x1, y1, first->edgeColor, first->dataColor);
        } else {
            // The ends lie within the plot, but a thick line reaches beyond them, so it is
            // clipped. The former rectangle is put back afterwards, or later drawing would be cut
            // to this plot as well.
            const ClipRect previous = drawer.pushClipRect(X0, Y0, plotWidth_, plotHeight_);
            drawer.line(x0, y0, x1, y1, first->dataColor, first->lineWidth());
            drawer.setClipRect(previous.left, previous.top, previous.right, previous.bottom);
        }
        return;
    }
    drawColorSegmentedLine(drawer, &trendLine_, first->dataColor, first->lineWidth(), X0, Y0, plotWidth_,
                           plotHeight_);
}

// ---- hot spot ----

AreaOutline TrendLayerImpl::curveOutline(int R)
{
    // Samples the curve once per plot column, thins the samples to a few points, and offsets each
    // by R to both sides along the local normal. The two rows of offset points form one closed
    // band.
    const int W = plotWidth_;
    if (W <= 0) return {};
    std::vector<double> xs(static_cast<std::size_t>(W)), ys(static_cast<std::size_t>(W));
    const double top = plotTop_, bottom = plotTop_ + plotHeight_ - 1;
    for (int i = 0; i < W; ++i) {
        xs[static_cast<std::size_t>(i)] = i;
        const double v = pixelModel_->valueAt(plotLeft_ + i);
        // Rows outside the plot are held to its border, so the band runs along the edge there.
        // Missing values bypass the clamp and stay marked.
        ys[static_cast<std::size_t>(i)] = v == kNoValue ? kNoValue : std::clamp(v, top, bottom);
    }
    // The kept points are moved to the front of both arrays, and n counts them. The tolerance
    // grows with the band: 3.75 pixels for R = 5, but never under 2.
    const int n = simplifyPolyline(xs.data(), ys.data(), 0, W - 1, std::max(0.75 * R, 2.0));
    if (n < 2) return {};
    // Each kept point gives one point on either side, each with x and y, hence four ints per
    // point.
    outlineBuffer_.assign(static_cast<std::size_t>(4 * n), 0);
    // Unit direction of the segment from point k to k + 1.
    const auto direction = [&](int k, double& ux, double& uy) {
        const double dx = xs[static_cast<std::size_t>(k + 1)] - xs[static_cast<std::size_t>(k)];
        const double dy = ys[static_cast<std::size_t>(k + 1)] - ys[static_cast<std::size_t>(k)];
        const double len = std::hypot(dx, dy);
        ux = len > 0 ? dx / len : 0;
        uy = len > 0 ? dy / len : 0;
    };
    for (int i = 0; i < n; ++i) {
        double ux1 = 0, uy1 = 0, ux2 = 0, uy2 = 0;  // n >= 2: one of each pair is always set
        if (i > 0) direction(i - 1, ux1, uy1);
        if (i + 1 < n) direction(i, ux2, uy2);
        // At the ends the missing segment mirrors the existing one in the x
        // axis, which makes the offset there vertical.
        if (i == 0) ux1 = ux2, uy1 = -uy2;
        if (i + 1 == n) ux2 = ux1, uy2 = -uy1;
        // Adding the two unit directions and turning the sum by a quarter gives the normal that
        // halves the corner. If the directions cancel out, the offset falls back to vertical.
        double nx = -(uy1 + uy2), ny = ux1 + ux2;
        const double len = std::hypot(nx, ny);
        nx = len > 0 ? nx / len : 0;
        ny = len > 0 ? ny / len : 1;
        const double px = plotLeft_ + xs[static_cast<std::size_t>(i)], py = ys[static_cast<std::size_t>(i)];
        int* a = &outlineBuffer_[static_cast<std::size_t>(2 * i)];
        // One side fills the buffer from the front, the other from the back, so the outline runs
        // out along one side and returns along the other. With n = 3 the last point writes at 4
        // and 6, next to each other.
        int* b = &outlineBuffer_[static_cast<std::size_t>(4 * n - 2 - 2 * i)];
        a[0] = toInt(std::ceil(px + R * nx));
        a[1] = toInt(std::ceil(py + R * ny));
        b[0] = toInt(std::ceil(px - R * nx));
        b[1] = toInt(std::ceil(py - R * ny));
    }
    return {4 * n, outlineBuffer_.data()};
}

AreaOutline TrendLayerImpl::getItemOutline(int dataSet, int item)
{
    const int R = hotSpotHalfWidth_;
    // The layer has a single hot spot, asked for with a negative data set and item 0. A half width
    // of 0 turns it off.
    if (dataSet >= 0 || item != 0 || R <= 0 || !pixelModel_) return {};
    AreaOutline outline;
    if (isStraight()) {
        int x0, y0, x1, y1;
        if (!straightEnds(x0, y0, x1, y1)) return {};
        outlineBuffer_.assign(kThickLineCapacity, 0);
        // The band is 2 R wide, held to int for a half width near its limit.
        const int width = static_cast<int>(std::min<int64_t>(2 * int64_t{R}, INT_MAX));
        outline = thickLinePolygon(outlineBuffer_.data(), x0, y0, x1, y1, width);
    } else {
        outline = curveOutline(R);
    }
    // The fit and both outlines are built in unswapped coordinates, so the swap comes last and
    // once for either kind.
    if (swapXY_) outline = swapXYCoords(outline.count, outline.values);
    return outline;
}

// ---- template fields ----

bool TrendLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                       double value)
{
    // A null field becomes an empty name, which matches none of the statistics and goes on to the
    // base layer.
    const std::string_view name = field ? field : "";
    double v;
    if (name == "slope") v = getSlope();
    else if (name == "intercept") v = getIntercept();
    else if (name == "corr") v = getCorrelation();
    else if (name == "stderr") v = getStdError();
    else if (const int n = parseIndexedName(name, "coeff"); n >= 0) v = getCoefficient(n);
    else return LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
    expander.appendFormatted(formatSettings_, v);
    return true;
}

// ---- legend ----

void TrendLayerImpl::addDataSetLegend(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    legend->addDrawAreaEntry(getLegendOrder(dataSet), new LayerLegend(this, dataSet), ds->dataColor,
                             ds->lineWidth(), nullptr);
}

void TrendLayerImpl::addUnnamedLegendEntry(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    // Registers the data colour and line width under the hidden order, with no legend object,
    // where a named data set gets a LayerLegend.
    legend->addLegendEntry(kHiddenLegendOrder, nullptr, ds->dataColor, ds->lineWidth(), nullptr);
}

int TrendLayerImpl::makeLegendIcon(int dataSet)
{
    return registerLegendIcon(dataSet, std::make_unique<TrendLayerIcon>(dataSetAt(dataSet)));
}

TrendLayer* createTrendLayer() { return new TrendLayerImpl(); }

}  // namespace pv
