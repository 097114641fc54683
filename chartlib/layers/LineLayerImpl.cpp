#include "chartlib/layers/LineLayerImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/layers/DenseColumnReducer.h"
#include "chartlib/layers/LayerLegend.h"
#include "chartlib/layers/PointPixels.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/SwapXYDrawer.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

// Symbol sizes beyond this many pixels are cut to it.
constexpr double kMaxSymbolPixels = 1 << 20;

int roundedSize(double r)
{
    if (!(r >= 0)) return 0;
    return static_cast<int>(std::floor(std::min(r, kMaxSymbolPixels) + 0.5));
}

bool sameXY(const int a[2], const int b[2]) { return a[0] == b[0] && a[1] == b[1]; }

bool strictlyMonotonic(int a, int p, int n) { return (a < p && p < n) || (a > p && p > n); }

}  // namespace

LineLayerImpl::LineLayerImpl() { dataCombineMethod_ = kOverlay; }

LineLayerImpl::~LineLayerImpl() = default;

// ---- settings ----

void LineLayerImpl::setSymbolScale(const double* zDataX, int countX, int scaleTypeX, const double* zDataY,
                                   int countY, int scaleTypeY)
{
    symbolScaleX_.assign(zDataX, zDataX && countX > 0 ? zDataX + countX : zDataX);
    symbolScaleY_.assign(zDataY, zDataY && countY > 0 ? zDataY + countY : zDataY);
    scaleTypeX_ = scaleTypeX;
    scaleTypeY_ = scaleTypeY;
}

void LineLayerImpl::setGapColor(uint32_t lineColor, int lineWidth)
{
    gapColor_ = lineColor;
    gapLineWidth_ = lineWidth;
}

void LineLayerImpl::setImageMapWidth(int width)
{
    // Bands wider than this cover any image; the cap keeps outlines in int.
    constexpr long long kMaxHalfWidth = 1 << 20;
    const long long half = (static_cast<long long>(width) + 1) / 2;
    hotSpotHalfWidth_ = half < 1 ? 0 : static_cast<int>(std::min(half, kMaxHalfWidth));
}

LineObj* LineLayerImpl::getLine(int dataSet)
{
    if (dataSet < 0 || dataSet >= dataSetCount()) return nullptr;
    lineHandedOut_ = true;
    // Asked for after the layer left its paths out: built now, as they
    // would have been.
    if (pathsLeftOut_) buildPaths();
    return pathAt(dataSet);
}

LinePath* LineLayerImpl::pathAt(int dataSet)
{
    while (static_cast<int>(paths_.size()) <= dataSet) paths_.emplace_back(newPath());
    return paths_[static_cast<std::size_t>(dataSet)].get();
}

int LineLayerImpl::segmentWidth(const DataSetImpl* ds, bool gap) const
{
    const int width = gap && gapLineWidth_ != -1 ? gapLineWidth_ : ds->lineWidth();
    return width <= 0 || (gap && gapColor_ == kTransparent) ? 0 : width;
}

bool LineLayerImpl::strokesAnySegment() const
{
    // A transparent stroke leaves no mark in 2-D, but a 3-D ribbon still
    // has edges.
    int shareX, shareY;
    depthShares(shareX, shareY, false);
    const bool flat = shareX == 0 && shareY == 0;
    for (int i = 0; i < dataSetCount(); ++i) {
        const DataSetImpl* ds = dataSetAt(i);
        const bool segments = segmentWidth(ds, false) > 0 && !(flat && ds->dataColor == kTransparent);
        if (segments || segmentWidth(ds, true) > 0) return true;
    }
    return false;
}

void LineLayerImpl::finishPath(int shiftX, int shiftY, LinePath* path)
{
    path->finish(plotLeft_ + shiftX, plotTop_ - shiftY, plotWidth_, plotHeight_);
}

void LineLayerImpl::depthShares(int& shareX, int& shareY, bool negateWhenSwapped) const
{
    const int n = std::max(dataSetCount(), 1);
    shareX = depthX_ / n;
    shareY = depthY_ / n;
    if (negateWhenSwapped && swapXY_) {
        shareX = -shareX;
        shareY = -shareY;
    }
}

// ---- path building ----

void LineLayerImpl::resolveColors()
{
    LayerImpl::resolveColors();
    pathsLeftOut_ = false;
    if (dataSets_.empty()) return;
    // A layer that strokes no segment (a scatter layer) draws no path, and
    // with x out of order its path would hold every point: it is built only
    // for whoever holds the layer's line.
    if (!lineHandedOut_ && !strokesAnySegment()) {
        paths_.clear();
        pathsLeftOut_ = true;
        return;
    }
    buildPaths();
}

void LineLayerImpl::buildPaths()
{
    pathsLeftOut_ = false;
    int shareX, shareY;
    depthShares(shareX, shareY, true);
    // Every kind of path goes through the reducer: runs on a column short
    // enough to show pass unchanged, and a crowded column keeps the points
    // that shape its stroke (its first, lowest, highest and last), which a
    // spline, a step line or a 3-D ribbon through them needs as well.
    if (denseColumnRun_ > 0) {
        // Data sets of one length are walked together, item by item, so
        // that each x is mapped once; others one by one.
        const int n = dataSetAt(0)->count();
        bool sameLength = true;
        for (int i = 1; i < dataSetCount(); ++i) sameLength = sameLength && dataSetAt(i)->count() == n;
        if (sameLength) {
            buildReducedPaths(0, dataSetCount(), shareX, shareY);
        } else {
            for (int i = 0; i < dataSetCount(); ++i) buildReducedPaths(i, i + 1, shareX, shareY);
        }
        for (int i = 0; i < dataSetCount(); ++i)
            finishPath(i * shareX, i * shareY, pathAt(i));
        return;
    }
    Axis* x = layerchart::xAxis(chart_);
    const bool reversed = x && x->isReversedRange();
    const AxisMapping xMap = xMapping().forMany();
    for (int i = 0; i < dataSetCount(); ++i) {
        auto* path = pathAt(i);
        path->clear();
        const DataSetImpl* ds = dataSetAt(i);
        const AxisMapping yMap = yMapping(ds->yAxis()).forMany();
        const int n = ds->count();
        path->reserve(n);
        for (int k = 0; k < n; ++k) {
            const int j = reversed ? n - 1 - k : k;
            const double xv = getXValue(j), yv = ds->getValue(j);
            const double px = xv == kNoValue ? kNoValue : xMap.at(xv) + i * shareX;
            const double py = yv == kNoValue ? kNoValue : yMap.at(yv) - i * shareY;
            path->addPoint(px, py);
        }
        finishPath(i * shareX, i * shareY, path);
    }
}

void LineLayerImpl::buildReducedPaths(int first, int end, int shareX, int shareY)
{
    const int n = dataSetAt(first)->count();
    Axis* x = layerchart::xAxis(chart_);
    const bool reversed = x && x->isReversedRange();
    const AxisMapping xMap = xMapping().forMany();
    std::vector<DenseColumnReducer> reducers;
    std::vector<AxisMapping> yMaps;
    reducers.reserve(static_cast<std::size_t>(end - first));
    yMaps.reserve(static_cast<std::size_t>(end - first));
    for (int i = first; i < end; ++i) {
        auto* path = pathAt(i);
        path->clear();
        reducers.emplace_back(*path, denseColumnRun_);
        yMaps.push_back(yMapping(dataSetAt(i)->yAxis()).forMany());
    }
    // A block of points at a time: their x pixels once, then each series'
    // y pixels, and the block through its reducer.
    constexpr int kBlock = 2048;
    double xv[kBlock], px[kBlock], qx[kBlock], yv[kBlock], py[kBlock];
    for (int b = 0; b < n; b += kBlock) {
        const int m = std::min(kBlock, n - b);
        xMap.atMany(blockXValues(b, m, n, reversed, xv), px, m);
        for (std::size_t r = 0; r < reducers.size(); ++r) {
            const int i = first + static_cast<int>(r);
            // Every series here has n values; a reversed axis reads them
            // backwards.
            const double* y = dataSetAt(i)->values().data();
            if (reversed) {
                for (int k = 0; k < m; ++k) yv[k] = y[n - 1 - (b + k)];
                y = yv;
            } else {
                // The series' next block is asked from memory now: it is
                // read after the other series' blocks, and arrives meanwhile.
                const int ahead = std::min(kBlock, n - b - m);
                for (int k = 0; k < ahead; k += 8) __builtin_prefetch(y + b + m + k, 0, 2);
                y += b;
            }
            yMaps[r].atMany(y, py, m);
            if (shareX == 0 && shareY == 0) {
                reducers[r].addMany(px, py, m);
                continue;
            }
            for (int k = 0; k < m; ++k) {
                qx[k] = px[k] == kNoValue ? kNoValue : px[k] + i * shareX;
                py[k] = y[k] == kNoValue ? kNoValue : py[k] - i * shareY;
            }
            reducers[r].addMany(qx, py, m);
        }
    }
    for (DenseColumnReducer& r : reducers) r.finish();
}

const double* LineLayerImpl::blockXValues(int first, int count, int n, bool reversed, double* scratch) const
{
    // x data that cover the block in order are read where they are.
    const std::vector<double>& xs = xData_;
    if (!reversed && static_cast<int>(xs.size()) >= first + count) return xs.data() + first;
    for (int k = 0; k < count; ++k) {
        const int j = reversed ? n - 1 - (first + k) : first + k;
        scratch[k] = xs.empty() ? getXValue(j) : j < static_cast<int>(xs.size()) ? xs[static_cast<std::size_t>(j)] : kNoValue;
    }
    return scratch;
}

// ---- painting ----

void LineLayerImpl::drawLayer()
{
    if (dataSets_.empty() || !drawArea_) return;
    int shareX, shareY;
    depthShares(shareX, shareY, false);
    SwapXYDrawer drawer(drawArea_, swapXY_, shareX, shareY);
    const bool flat = shareX == 0 && shareY == 0;
    const uint32_t gapShadow = flat ? gapColor_ : drawArea_->halfColor(gapColor_);
    for (int i = dataSetCount() - 1; i >= 0; --i) {
        const DataSetImpl* ds = dataSetAt(i);
        setMainColor(ds->dataColor);
        drawArea_->clearLineJoinState();
        const auto& pts = pathAt(i)->points();
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const LinePath::Point& p = pts[k - 1];
            const LinePath::Point& q = pts[k];
            const uint32_t colour = p.gapAfter ? gapColor_ : ds->dataColor;
            const int width = segmentWidth(ds, p.gapAfter);
            if (width <= 0) continue;
            if (flat) {
                drawer.joinedLine(p.x, p.y, q.x, q.y, colour, width);
                continue;
            }
            // A ribbon shows its lit side or its shaded side by the slope.
            const bool lit = ((q.x - p.x) * shareY < (p.y - q.y) * shareX) == swapXY_;
            if (lit)
                drawer.surface(p.x, p.y, q.x, q.y, ds->edgeColor, colour);
            else
                drawer.surface(p.x, p.y, q.x, q.y, ds->shadowEdgeColor, p.gapAfter ? gapShadow : ds->shadowColor);
        }
    }
    depthShares(shareX, shareY, true);
    drawSymbolsAndLabels(shareX, shareY);
}

void LineLayerImpl::drawSymbolsAndLabels(int shareX, int shareY)
{
    Axis* x = layerchart::xAxis(chart_);
    const bool reversed = x && x->isReversedRange();
    const AxisMapping xMap = xMapping().forMany();
    // Points are placed a block at a time: x and y mapped in one pass each,
    // then their whole pixels.
    constexpr int kBlock = 2048;
    double xv[kBlock], yv[kBlock], exact[kBlock];
    int pxs[kBlock], pys[kBlock];
    for (int i = dataSetCount() - 1; i >= 0; --i) {
        DataSetImpl* ds = dataSetAt(i);
        const AxisMapping yMap = yMapping(ds->yAxis()).forMany();
        setMainColor(ds->dataColor);
        const bool hasSymbol = ds->getSymbolImage() != nullptr || ds->symbol().imageWidth() > 0;
        const int n = ds->count();
        // Without custom labels every item has the same label box: with no
        // symbol and no label there is nothing to visit a million items for.
        TextBoxImpl2* const commonBox = customLabels_.empty() && n > 0 ? getDataLabelBox(i, 0) : nullptr;
        if (!hasSymbol && n > 0 && customLabels_.empty() && !commonBox) continue;
        // Unscaled symbols have one size for the whole data set.
        const bool scaled = !symbolScaleX_.empty() || !symbolScaleY_.empty();
        const SymbolSize commonSize = scaled || n == 0 ? SymbolSize{} : symbolSize(i, 0);
        // A symbol just drawn on the same pixel in the same size is not
        // drawn again: a series denser than the pixels then costs what its
        // pixels show. (Data that fit the pixels never repeat a pixel.)
        // Symbols of one size without labels pass over such a run by its
        // pixels before shifting and swapping, which are the same for all.
        const bool symbolsOnly = !scaled && customLabels_.empty() && !commonBox;
        int last[4] = {};
        int runX = 0, runY = 0;
        bool haveLast = false;
        const double* values = ds->values().data();
        for (int b = 0; b < n; b += kBlock) {
            const int m = std::min(kBlock, n - b);
            xMap.atMany(blockXValues(b, m, n, reversed, xv), exact, m);
            pointpixels::wholePixels(exact, pxs, m);
            const double* y = values + b;
            if (reversed) {
                for (int k = 0; k < m; ++k) yv[k] = values[n - 1 - (b + k)];
                y = yv;
            }
            yMap.atMany(y, exact, m);
            pointpixels::wholePixels(exact, pys, m);
            for (int k = 0; k < m; ++k) {
                if (symbolsOnly && haveLast) {
                    k = pointpixels::endOfRun(pxs, pys, k, m, runX, runY);
                    if (k == m) break;
                }
                const int j = reversed ? n - 1 - (b + k) : b + k;
                TextBoxImpl2* box = customLabels_.empty() ? commonBox : getDataLabelBox(i, j);
                if ((!hasSymbol && !box) || pxs[k] == pointpixels::kMissing || pys[k] == pointpixels::kMissing)
                    continue;
                int px = pxs[k] + i * shareX;
                int py = pys[k] - i * shareY;
                if (swapXY_) std::swap(px, py);
                const SymbolSize size = scaled ? symbolSize(i, j) : commonSize;
                const int here[4] = {px, py, size.w, size.h};
                if (!box && haveLast && std::equal(here, here + 4, last)) continue;
                if (size.ok) ds->symbol().draw(drawArea_, px, py, size.w, size.h);
                haveLast = !box;
                std::copy(here, here + 4, last);
                runX = pxs[k];
                runY = pys[k];
                if (!box) continue;
                int a = box->getAlignment();
                if (hasSymbol) {
                    // Labels sit beside the symbol, not on it.
                    if (a >= 1 && a <= 3) py -= size.h / 2;
                    else if (a >= 7 && a <= 9) py += size.h / 2;
                    else if (a == 4) px += size.w / 2;
                    else if (a == 6) px -= size.w / 2;
                }
                if (px <= plotLeft_ + 1) {
                    if (a == 2 || a == 3) a = 1;
                    else if (a == 8 || a == 9) a = 7;
                } else if (px >= plotLeft_ + plotWidth_ - 2) {
                    if (a == 1 || a == 2) a = 3;
                    else if (a == 7 || a == 8) a = 9;
                }
                drawDataLabel(i, j, values[j], box, px, py, a, -1, -1);
            }
        }
    }
}

// ---- symbol sizes ----

int LineLayerImpl::scaledSize(double z, int type, int dataSet, int item)
{
    if (z == kNoValue) return 0;
    double r;
    if (type == kXAxisScale) {
        const double x = getXValue(item);
        r = std::fabs(static_cast<double>(getXCoor(x + z / 2)) - getXCoor(x - z / 2));
    } else if (type == kYAxisScale) {
        const DataSetImpl* ds = dataSetAt(dataSet);
        const double v = ds ? ds->getValue(item) : kNoValue;
        Axis* axis = ds ? ds->yAxis() : nullptr;
        r = std::fabs(static_cast<double>(getYCoor2(v + z / 2, axis)) - getYCoor2(v - z / 2, axis));
    } else {
        r = std::fabs(z);
    }
    return roundedSize(r);
}

LineLayerImpl::SymbolSize LineLayerImpl::symbolSize(int dataSet, int item)
{
    const auto inList = [item](const std::vector<double>& list) {
        return item >= 0 && item < static_cast<int>(list.size());
    };
    int w = inList(symbolScaleX_) ? scaledSize(symbolScaleX_[static_cast<std::size_t>(item)], scaleTypeX_, dataSet,
                                               item)
                                  : -1;
    int h = inList(symbolScaleY_) ? scaledSize(symbolScaleY_[static_cast<std::size_t>(item)], scaleTypeY_, dataSet,
                                               item)
                                  : -1;
    if (swapXY_) std::swap(w, h);
    if (w < 0) w = h;
    if (h < 0) h = w;
    if (w < 0) {
        const DataSetImpl* ds = dataSetAt(dataSet);
        DataSymbol* symbol = ds ? &const_cast<DataSetImpl*>(ds)->symbol() : nullptr;
        w = symbol ? symbol->imageWidth() : 0;
        h = symbol ? symbol->imageHeight() : 0;
    }
    return {w, h, w > 0 && h > 0};
}

// ---- hot spots ----

AreaOutline LineLayerImpl::band(const int a[2], const int b[2])
{
    const int r = hotSpotHalfWidth_;
    int* o = outlineScratch_;
    if (std::abs(a[0] - b[0]) < std::abs(a[1] - b[1])) {
        const int pts[8] = {a[0] - r, a[1], b[0] - r, b[1], b[0] + r, b[1], a[0] + r, a[1]};
        std::copy(pts, pts + 8, o);
    } else {
        const int pts[8] = {a[0], a[1] - r, b[0], b[1] - r, b[0], b[1] + r, a[0], a[1] + r};
        std::copy(pts, pts + 8, o);
    }
    return {8, o};
}

AreaOutline LineLayerImpl::hexagon(const int a[2], const int p[2], const int n[2], bool widenAcrossX)
{
    const int r = hotSpotHalfWidth_;
    int* o = outlineScratch_;
    if (!widenAcrossX) {
        const int pts[12] = {a[0], a[1] - r, p[0], p[1] - r, n[0], n[1] - r,
                             n[0], n[1] + r, p[0], p[1] + r, a[0], a[1] + r};
        std::copy(pts, pts + 12, o);
    } else {
        const int pts[12] = {a[0] - r, a[1], p[0] - r, p[1], n[0] - r, n[1],
                             n[0] + r, n[1], p[0] + r, p[1], a[0] + r, a[1]};
        std::copy(pts, pts + 12, o);
    }
    return {12, o};
}

AreaOutline LineLayerImpl::segmentOutline(const int prevMid[2], const int p[2], const int nextMid[2])
{
    if (sameXY(nextMid, p) || sameXY(prevMid, p)) return band(prevMid, nextMid);
    int a[2] = {prevMid[0], prevMid[1]};
    int n[2] = {nextMid[0], nextMid[1]};
    if (a[0] == p[0]) a[0] -= 1;
    if (n[0] == p[0]) n[0] += 1;
    if (strictlyMonotonic(a[0], p[0], n[0])) return hexagon(a, p, n, false);
    if (strictlyMonotonic(a[1], p[1], n[1])) return hexagon(a, p, n, true);
    // The line turns at p: follow the longer arm, closed off behind p.
    const int r = hotSpotHalfWidth_;
    const int* f = std::abs(p[0] - a[0]) + std::abs(p[1] - a[1]) >= std::abs(p[0] - n[0]) + std::abs(p[1] - n[1])
                       ? a
                       : n;
    if (std::abs(f[1] - p[1]) < std::abs(f[0] - p[0])) {
        const int back[2] = {f[0] < p[0] ? p[0] + r : p[0] - r, p[1]};
        return hexagon(back, p, f, false);
    }
    const int back[2] = {p[0], f[1] < p[1] ? p[1] + r : p[1] - r};
    return hexagon(back, p, f, true);
}

AreaOutline LineLayerImpl::getItemOutline(int dataSet, int item)
{
    if (dataSet < 0) {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        bool any = false;
        for (int d = 0; d < dataSetCount(); ++d) {
            if (item < 0 || item >= dataSetAt(d)->count()) continue;
            const AreaOutline o = getItemOutline(d, item);
            for (int k = 0; k + 1 < o.count; k += 2) {
                minX = std::min(minX, o.values[k]);
                maxX = std::max(maxX, o.values[k]);
                minY = std::min(minY, o.values[k + 1]);
                maxY = std::max(maxY, o.values[k + 1]);
                any = true;
            }
        }
        if (!any) return {};
        const int box[4] = {std::max(minX, 0), std::max(minY, 0), std::max(maxX, 0), std::max(maxY, 0)};
        std::copy(box, box + 4, outlineScratch_);
        return {4, outlineScratch_};
    }
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!ds || item < 0 || item >= ds->count()) return {};
    const double xv = getXValue(item), value = ds->getValue(item);
    if (xv == kNoValue || value == kNoValue) return {};
    const int p[2] = {getXCoor(xv), getYCoor2(value, ds->yAxis())};
    int prevMid[2] = {p[0], p[1]}, nextMid[2] = {p[0], p[1]};
    const auto midTowards = [&](int other, int mid[2]) {
        const double ox = getXValue(other), ov = ds->getValue(other);
        if (ox == kNoValue || ov == kNoValue) return;
        mid[0] = (p[0] + getXCoor(ox)) / 2;
        mid[1] = (p[1] + getYCoor2(ov, ds->yAxis())) / 2;
    };
    if (item > 0) midTowards(item - 1, prevMid);
    if (item + 1 < ds->count()) midTowards(item + 1, nextMid);
    int shareX, shareY;
    depthShares(shareX, shareY, true);
    const int dx = dataSet * shareX, dy = -dataSet * shareY;
    const int P[2] = {p[0] + dx, p[1] + dy};
    prevMid[0] += dx;
    prevMid[1] += dy;
    nextMid[0] += dx;
    nextMid[1] += dy;
    AreaOutline o;
    if (hotSpotHalfWidth_ != 0 && (!sameXY(prevMid, P) || !sameXY(nextMid, P))) {
        o = segmentOutline(prevMid, P, nextMid);
    } else {
        SymbolSize s = symbolSize(dataSet, item);
        if (s.w <= 0) s.w = 2 * hotSpotHalfWidth_;
        if (s.h <= 0) s.h = 2 * hotSpotHalfWidth_;
        const int box[4] = {P[0] - s.w / 2, P[1] - s.h / 2, P[0] + (s.w + 1) / 2, P[1] + (s.h + 1) / 2};
        std::copy(box, box + 4, outlineScratch_);
        o = {4, outlineScratch_};
    }
    for (int k = 0; k < o.count; ++k) o.values[k] = std::max(o.values[k], 0);
    if (swapXY_)
        for (int k = 0; k + 1 < o.count; k += 2) std::swap(o.values[k], o.values[k + 1]);
    return o;
}

// ---- template fields ----

bool LineLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                      double value)
{
    const std::string_view name = field ? field : "";
    if (item >= 0 && (name == "zx" || name == "zy" || name == "z")) {
        const auto at = [item](const std::vector<double>& list, bool& found) {
            found = item < static_cast<int>(list.size());
            return found ? list[static_cast<std::size_t>(item)] : 0.0;
        };
        bool found = false;
        double z;
        if (name == "zx") {
            z = at(symbolScaleX_, found);
        } else if (name == "zy") {
            z = at(symbolScaleY_, found);
        } else {
            z = at(symbolScaleX_, found);
            if (!found) z = at(symbolScaleY_, found);
        }
        expander.appendFormatted(formatSettings_, z);
        return true;
    }
    return LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
}

// ---- legend ----

// The key is a line of the data set's width with its symbol.
void LineLayerImpl::addDataSetLegend(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    legend->addDrawAreaEntry(getLegendOrder(dataSet), new LayerLegend(this, dataSet), ds->dataColor,
                             ds->lineWidth(), ds->getSymbolImage());
}

// A hidden entry: it only gives the legend the key style of the icon.
void LineLayerImpl::addUnnamedLegendEntry(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    legend->addDrawAreaEntry(kHiddenLegendOrder, nullptr, ds->dataColor, ds->lineWidth(), ds->getSymbolImage());
}

int LineLayerImpl::makeLegendIcon(int dataSet)
{
    return registerLegendIcon(dataSet, std::make_unique<LineLayerIcon>(dataSetAt(dataSet)));
}

LineLayer* createLineLayer() { return new LineLayerImpl(); }

}  // namespace pv
