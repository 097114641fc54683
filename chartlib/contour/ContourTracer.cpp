#include "chartlib/contour/ContourTracer.h"

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {
constexpr double kEmptyMin = 1.7e300;
constexpr double kEmptyMax = -1.7e300;

bool isMissing(double v) { return v == kNoValue || std::isnan(v); }
}  // namespace

void ContourTracer::setRaster(int count, const double* values, int width)
{
    clear();
    release();
    if (count <= 0 || !values || width <= 0) return;
    values_ = values;
    width_ = width;
    height_ = count / width;
    blocksX_ = (width_ + kContourBlock - 1) / kContourBlock;
    blocksY_ = (height_ + kContourBlock - 1) / kContourBlock;
    blockMax_.assign(static_cast<size_t>(blocksX_) * blocksY_, kEmptyMax);
    blockMin_.assign(static_cast<size_t>(blocksX_) * blocksY_, kEmptyMin);
    // Neighbouring blocks share a row and a column of samples, so that every
    // cell's four corners are inside its block's range.
    for (int r = 0; r < blocksY_; ++r) {
        for (int c = 0; c < blocksX_; ++c) {
            double lo = kEmptyMin, hi = kEmptyMax;
            int yEnd = std::min(kContourBlock * r + kContourBlock + 1, height_);
            int xEnd = std::min(kContourBlock * c + kContourBlock + 1, width_);
            for (int y = kContourBlock * r; y < yEnd; ++y) {
                for (int x = kContourBlock * c; x < xEnd; ++x) {
                    double v = value(x, y);
                    if (isMissing(v)) continue;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
            blockMin_[static_cast<size_t>(r) * blocksX_ + c] = lo;
            blockMax_[static_cast<size_t>(r) * blocksX_ + c] = hi;
        }
    }
}

void ContourTracer::release()
{
    blockMax_.clear();
    blockMin_.clear();
    blocksX_ = blocksY_ = 0;
    values_ = nullptr;
    width_ = height_ = 0;
    clear();
}

void ContourTracer::traceLevel(double level, double epsilon)
{
    clear();
    if (std::isnan(level)) return;
    for (int r = 0; r < blocksY_; ++r) {
        for (int c = 0; c < blocksX_; ++c) {
            size_t b = static_cast<size_t>(r) * blocksX_ + c;
            if (!(blockMin_[b] <= level && level <= blockMax_[b])) continue;
            int yEnd = std::min(kContourBlock * r + kContourBlock + 1, height_);
            int xEnd = std::min(kContourBlock * c + kContourBlock + 1, width_);
            for (int y = kContourBlock * r + 1; y < yEnd; ++y)
                for (int x = kContourBlock * c + 1; x < xEnd; ++x) traceCell(x, y, level, epsilon);
        }
    }
}

// Cell (x, y) is named by its lower-right sample; A top-left, C top-right,
// B bottom-left, D bottom-right.
void ContourTracer::traceCell(int x, int y, double level, double epsilon)
{
    double a = value(x - 1, y - 1), c = value(x, y - 1), b = value(x - 1, y), d = value(x, y);
    if (isMissing(a) || isMissing(b) || isMissing(c) || isMissing(d)) return;
    // A corner on the level is moved off it by a fixed checkerboard, so that
    // the contour never runs through a sample and cells always agree.
    auto offLevel = [&](double v, int col, int row) {
        if (v != level) return v;
        return (col + row) % 2 == 0 ? level + epsilon : level - epsilon;
    };
    a = offLevel(a, x - 1, y - 1);
    c = offLevel(c, x, y - 1);
    b = offLevel(b, x - 1, y);
    d = offLevel(d, x, y);
    auto crossed = [&](double p, double q) { return std::min(p, q) <= level && level <= std::max(p, q); };
    bool top = crossed(c, a), right = crossed(d, c), bottom = crossed(d, b);
    // Where along an edge from p to q the level lies. An edge lying wholly on
    // the level (an epsilon too small to move it) is crossed in its middle.
    auto at = [&](double p, double q) { return p == q ? 0.5 : (level - p) / (q - p); };
    double topX = top ? x - at(c, a) : 0, topY = y - 1;
    double rightX = x, rightY = right ? y - at(d, c) : 0;
    double bottomX = bottom ? x - at(d, b) : 0, bottomY = y;
    double leftX = x - 1, leftY = crossed(b, a) ? y - at(b, a) : 0;
    if (top && right && bottom) {
        // A saddle: the two crossings pair up across the cell's middle.
        addSegment(bottomX, bottomY, topX, topY);
        addSegment(leftX, leftY, rightX, rightY);
    } else if (top && right) {
        addSegment(rightX, rightY, topX, topY);
    } else if (top && bottom) {
        addSegment(bottomX, bottomY, topX, topY);
    } else if (top) {
        addSegment(leftX, leftY, topX, topY);
    } else if (right && bottom) {
        addSegment(rightX, rightY, bottomX, bottomY);
    } else if (right) {
        addSegment(leftX, leftY, rightX, rightY);
    } else if (bottom) {
        addSegment(leftX, leftY, bottomX, bottomY);
    }
}

}  // namespace pv
