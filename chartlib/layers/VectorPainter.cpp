#include "chartlib/layers/VectorPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/draw/surface/CoverageRecords.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/layers/ArrowStyle.h"
#include "chartlib/layers/RoughSinCos.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Tiles of 8 x 8 cells: small enough to fill up early at the crowd's edge
// (16 left more arrows drawn, 4 saved few), few enough that rebuilding
// their sums costs little.
constexpr int kTile = 8;
// An arrow is looked at in stretches of this many pixels along it, so that
// a long slanted arrow's box does not cover what it passes by.
constexpr double kStretch = 2 * kTile;
constexpr double kLongStretch = 8 * kStretch;
// A cell this many levels or fewer from the colour in each channel counts as
// holding it. Blending the colour over a cell only moves each channel toward
// the colour's, so skipping an arrow there leaves the cell within this of
// what drawing it gives; the integer blend leaves a channel one short for
// ever unless a fully covering pixel lands on it, which keeps nearly twice
// the arrows of a crowded layer drawn for no visible change.
constexpr int kUnseenLevels = 1;
// Below one arrow per this many clip cells the tiles do not pay.
constexpr long kCellsPerArrow = 16;
constexpr long kFewestArrows = 256;
// The sample is one run of neighbouring items in every kSampleStride runs,
// taken in kSampleRounds rounds each spread over the whole range: a layer
// whose items run along x covers its clip from all sides at once instead of
// sweeping across it. A sample that falls short costs a sixteenth of the
// items more.
constexpr long kSampleStride = 16;
constexpr long kSampleRounds = 64;
constexpr long kLongestSampleRun = 32;
constexpr long kItemsPerSampleRun = kSampleStride * 8192;
// The clip's cells are copied before a sample, to put back if it falls
// short; on a larger clip the copy would weigh more than the time saved.
constexpr long kMostSavedCells = 1L << 22;
// Drawn points are held inside +-2e9 (a little less, for rounding).
constexpr double kPixelEnd = 1.9e9;

}  // namespace

VectorPainter::VectorPainter(DrawArea* area, const ArrowStyle& style, int stemWidth, uint32_t headFill,
                             uint32_t headEdge, uint32_t stemFill, uint32_t stemEdge, long arrowCount)
    : area_(area),
      style_(style),
      stemWidth_(stemWidth),
      headFill_(headFill),
      headEdge_(headEdge),
      stemFill_(stemFill),
      stemEdge_(stemEdge)
{
    auto* cells = dynamic_cast<DrawAreaImpl*>(area);
    // Vector output keeps every arrow; patterns, gradients and translucent
    // colours change a cell each time they are drawn over it.
    if (!cells || cells->isVectorOutputEnabled() || arrowCount < kFewestArrows) return;
    const uint32_t colour = cells->getARGBColor(headFill);
    if (colour >> 24 != 0 || cells->getARGBColor(headEdge) != colour || cells->getARGBColor(stemFill) != colour ||
        cells->getARGBColor(stemEdge) != colour)
        return;
    const ClipRect clip = cells->getClipRect();
    if (clip.right < clip.left || clip.bottom < clip.top) return;
    const long clipCells = (long(clip.right) - clip.left + 1) * (long(clip.bottom) - clip.top + 1);
    if (arrowCount < clipCells / kCellsPerArrow) return;
    cells_ = cells;
    colour_ = colour;
    left_ = clip.left;
    top_ = clip.top;
    right_ = clip.right;
    bottom_ = clip.bottom;
    centreX_ = (left_ + right_) / 2.0;
    centreY_ = (top_ + bottom_) / 2.0;
    reach_ = std::hypot(right_ - left_ + 1.0, bottom_ - top_ + 1.0) / 2 + 1;
    columns_ = (right_ - left_) / kTile + 1;
    rows_ = (bottom_ - top_) / kTile + 1;
    const auto tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    progress_.full.assign(tiles, 0);
    progress_.checked.assign(tiles, 0);
    seen_.assign(tiles, 0);
    progress_.sums.assign(static_cast<std::size_t>(columns_ + 1) * static_cast<std::size_t>(rows_ + 1), 0);
    for (int ty = 0; ty < rows_; ++ty)
        for (int tx = 0; tx < columns_; ++tx) {
            const bool f = tileFull(tx, ty);
            progress_.full[static_cast<std::size_t>(ty) * columns_ + tx] = f;
            progress_.openTiles += f ? 0 : 1;
        }
}

bool VectorPainter::save(Saved& s) const
{
    const auto width = static_cast<std::size_t>(right_ - left_ + 1);
    if (static_cast<long>(width) * (bottom_ - top_ + 1) > kMostSavedCells) return false;
    s.cells.resize(width * static_cast<std::size_t>(bottom_ - top_ + 1));
    uint32_t* to = s.cells.data();
    for (int y = top_; y <= bottom_; ++y, to += width) {
        const uint32_t* row = cells_->row(y) + left_;
        if (std::any_of(row, row + width, CoverageRecords::isHandle)) return false;
        std::copy(row, row + width, to);
    }
    s.progress = progress_;
    return true;
}

void VectorPainter::restore(const Saved& s)
{
    const auto width = static_cast<std::size_t>(right_ - left_ + 1);
    const uint32_t* from = s.cells.data();
    for (int y = top_; y <= bottom_; ++y, from += width) std::copy(from, from + width, cells_->row(y) + left_);
    progress_ = s.progress;
}

bool VectorPainter::saturateFromSample(long count, const ArrowAt& arrowAt)
{
    Saved saved;
    if (!tracking() || count / kSampleStride < kFewestArrows || !save(saved)) return false;
    // Runs of neighbouring items share their cache lines: a long layer's
    // sample is read a run at a time, where single items spread out each
    // wait on memory (prefetching them did not help).
    const long run = std::clamp(count / kItemsPerSampleRun, 1L, kLongestSampleRun);
    const long runs = (count + kSampleStride * run - 1) / (kSampleStride * run);
    // The r-th run lies at a scrambled place in the r-th stretch, so that
    // items repeating with a period sharing a factor with the stride
    // (directions in whole degrees, say) are not sampled at one phase only.
    const auto runStart = [&](long r) {
        const auto place = static_cast<long>((static_cast<uint64_t>(r) * 0x9E3779B97F4A7C15ull) >> 60);
        return std::min((r * kSampleStride + place % kSampleStride) * run, count - 1);
    };
    Arrow a;
    for (long round = 0; round < kSampleRounds; ++round)
        for (long r = round; r < runs; r += kSampleRounds) {
            const long first = runStart(r), last = std::min(count, first + run);
            for (long item = first; item < last; ++item) {
                if (saturated()) return true;
                if (arrowAt(item, a)) draw(a.x, a.y, a.direction, a.length);
            }
        }
    if (saturated()) return true;
    restore(saved);
    return false;
}

bool VectorPainter::nearColour(uint32_t cell) const
{
    if (cell >> 24 != 0) return false;
    const auto off = [&](int shift) { return std::abs(int(cell >> shift & 0xFF) - int(colour_ >> shift & 0xFF)); };
    return off(16) <= kUnseenLevels && off(8) <= kUnseenLevels && off(0) <= kUnseenLevels;
}

bool VectorPainter::tileFull(int tx, int ty)
{
    // Cells that hold the colour keep it (the colour drawn over itself is
    // itself), so a look at a tile starts where the last one stopped.
    const std::size_t i = static_cast<std::size_t>(ty) * columns_ + tx;
    const int x0 = left_ + tx * kTile, width = std::min(kTile, right_ - x0 + 1);
    const int y0 = top_ + ty * kTile, height = std::min(kTile, bottom_ - y0 + 1);
    for (int k = progress_.checked[i]; k < width * height; ++k)
        if (!nearColour(cells_->row(y0 + k / width)[x0 + k % width])) {
            progress_.checked[i] = static_cast<uint16_t>(k);
            return false;
        }
    progress_.checked[i] = static_cast<uint16_t>(width * height);
    return true;
}

void VectorPainter::refreshSums()
{
    const int stride = columns_ + 1;
    for (int ty = progress_.staleRow; ty < rows_; ++ty) {
        int rowSum = 0;
        for (int tx = 0; tx < columns_; ++tx) {
            rowSum += progress_.full[static_cast<std::size_t>(ty) * columns_ + tx] ? 0 : 1;
            progress_.sums[static_cast<std::size_t>(ty + 1) * stride + tx + 1] =
                progress_.sums[static_cast<std::size_t>(ty) * stride + tx + 1] + rowSum;
        }
    }
    progress_.staleRow = rows_;
}

int VectorPainter::openTilesIn(const TileRange& r) const
{
    const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
    const auto at = [&](int tx, int ty) { return progress_.sums[static_cast<std::size_t>(ty) * stride + tx]; };
    return at(r.x1 + 1, r.y1 + 1) - at(r.x0, r.y1 + 1) - at(r.x1 + 1, r.y0) + at(r.x0, r.y0);
}

inline bool VectorPainter::tilesUnder(double minX, double minY, double maxX, double maxY, TileRange& r) const
{
    // In doubles until inside the clip: boxes of huge arrows reach far off.
    // The cells from floor(min) to ceil(max) meet the clip when these hold
    // (NaN fails them); then the clip's edges hold both ends to where
    // floor and ceil are plain integer steps (the clip starts at 0 or more).
    if (!(minX < right_ + 1.0 && maxX > left_ - 1.0 && minY < bottom_ + 1.0 && maxY > top_ - 1.0)) return false;
    const auto up = [](double v) {
        const int i = static_cast<int>(v);
        return i < v ? i + 1 : i;
    };
    const int x0 = static_cast<int>(std::max(minX, double(left_))), x1 = up(std::min(maxX, double(right_)));
    const int y0 = static_cast<int>(std::max(minY, double(top_))), y1 = up(std::min(maxY, double(bottom_)));
    r = {(x0 - left_) / kTile, (y0 - top_) / kTile, (x1 - left_) / kTile, (y1 - top_) / kTile};
    return true;
}

inline VectorPainter::Box VectorPainter::boxOf(const Frame& f, double from, double to, double acrossMin, double acrossMax)
{
    Box b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (double t : {from, to})
        for (double s : {acrossMin, acrossMax}) {
            const double px = f.x + f.ux * t + f.vx * s, py = f.y + f.uy * t + f.vy * s;
            b.minX = std::min(b.minX, px);
            b.maxX = std::max(b.maxX, px);
            b.minY = std::min(b.minY, py);
            b.maxY = std::max(b.maxY, py);
        }
    return b;
}

bool VectorPainter::surelyCovered(int x, int y, double direction, const ArrowStyle::Extent& e)
{
    if (!(std::fabs(direction) <= kRoughDegrees)) return false;
    double sine, cosine;
    roughSinCos(direction, sine, cosine);
    const Frame rough{double(x), double(y), sine, -cosine, cosine, sine, e.acrossMin, e.acrossMax, 0, 0};
    // The exact frame's corners lie within the rough ones' error of these,
    // and its stretch over the clip within alongMin .. alongMax.
    const double along = std::max(std::fabs(e.alongMin), std::fabs(e.alongMax));
    const double across = std::max(std::fabs(e.acrossMin), std::fabs(e.acrossMax));
    const double margin = 1 + 4 * kRoughSineError * (along + across);
    // The frame's box, each screen axis the sum of its along and across
    // terms' ranges: fewer steps than its four corners, and the same box
    // but for rounding far inside the margin.
    const auto span = [](double k, double lo, double hi, double& from, double& to) {
        const double a = k * lo, b = k * hi;
        from += std::min(a, b);
        to += std::max(a, b);
    };
    Box b{rough.x - margin, rough.y - margin, rough.x + margin, rough.y + margin};
    span(rough.ux, e.alongMin, e.alongMax, b.minX, b.maxX);
    span(rough.vx, e.acrossMin, e.acrossMax, b.minX, b.maxX);
    span(rough.uy, e.alongMin, e.alongMax, b.minY, b.maxY);
    span(rough.vy, e.acrossMin, e.acrossMax, b.minY, b.maxY);
    TileRange r;
    if (!tilesUnder(b.minX, b.minY, b.maxX, b.maxY, r)) return true;
    if (progress_.staleRow < rows_) refreshSums();
    return openTilesIn(r) == 0;
}

bool VectorPainter::frameOf(int x, int y, double direction, const ArrowStyle::Extent& e, Frame& f) const
{
    const double a = direction * kDegrees;
    f = {double(x), double(y), std::sin(a), -std::cos(a), std::cos(a), std::sin(a), e.acrossMin, e.acrossMax, 0, 0};
    // Only the part of the arrow within the clip's circumcircle can paint.
    const double centre = (centreX_ - x) * f.ux + (centreY_ - y) * f.uy;
    f.from = std::max(e.alongMin, centre - reach_);
    f.to = std::min(e.alongMax, centre + reach_);
    return f.from <= f.to;
}

bool VectorPainter::stretchTiles(const Frame& f, double from, double to, TileRange& r) const
{
    const Box b = boxOf(f, from, to, f.acrossMin, f.acrossMax);
    return tilesUnder(b.minX, b.minY, b.maxX, b.maxY, r);
}

template <typename F>
void VectorPainter::eachStretch(const Frame& f, double from, double to, double stretch, F visit) const
{
    const int stretches = std::max(1, static_cast<int>(std::ceil((to - from) / stretch)));
    const double step = (to - from) / stretches;
    for (int k = 0; k < stretches; ++k) {
        Stretch s{from + k * step, k + 1 == stretches ? to : from + (k + 1) * step, {}};
        if (stretchTiles(f, s.from, s.to, s.tiles)) visit(s);
    }
}

void VectorPainter::draw(int x, int y, double direction, double length)
{
    const ArrowStyle::Extent e = style_.extent(length, stemWidth_);
    // A point of the arrow that may lie past the pixel range is held at its
    // end, off the direction the tiles are found along: such an arrow is
    // drawn whole (NaN too). Drawing only adds the tracked colour, so tiles
    // counted full stay full.
    const double reach = std::max(std::fabs(e.alongMin), std::fabs(e.alongMax)) +
                         std::max(std::fabs(e.acrossMin), std::fabs(e.acrossMax)) +
                         std::max(std::abs(double(x)), std::abs(double(y)));
    if (!tracking() || !(reach < kPixelEnd)) {
        style_.drawArrow(area_, x, y, direction, length, stemWidth_, headFill_, headEdge_, stemFill_, stemEdge_);
        return;
    }
    Frame f;
    TileRange whole;
    // The whole arrow's box first: in a full area most arrows end there.
    if (progress_.openTiles == 0 || surelyCovered(x, y, direction, e) || !frameOf(x, y, direction, e, f) ||
        !stretchTiles(f, f.from, f.to, whole)) {
        ++progress_.skipped;
        return;
    }
    if (progress_.staleRow < rows_) refreshSums();
    if (openTilesIn(whole) == 0) {
        ++progress_.skipped;
        return;
    }
    // Then long stretches, and short ones within those over open tiles.
    double from = HUGE_VAL, to = -HUGE_VAL;
    openStretches_.clear();
    eachStretch(f, f.from, f.to, kLongStretch, [&](const Stretch& rough) {
        if (openTilesIn(rough.tiles) == 0) return;
        eachStretch(f, rough.from, rough.to, kStretch, [&](const Stretch& s) {
            if (openTilesIn(s.tiles) == 0) return;
            from = std::min(from, s.from);
            to = std::max(to, s.to);
            openStretches_.push_back(s.tiles);
        });
    });
    if (from > to) {
        ++progress_.skipped;
        return;
    }
    // Clipped to the box of the open stretches: inside it every pixel is
    // the whole arrow's, outside it lie full tiles only.
    TileRange open;
    if (stretchTiles(f, from, to, open)) {
        const int x0 = left_ + open.x0 * kTile, y0 = top_ + open.y0 * kTile;
        const int x1 = std::min(right_, x0 + (open.x1 - open.x0 + 1) * kTile - 1);
        const int y1 = std::min(bottom_, y0 + (open.y1 - open.y0 + 1) * kTile - 1);
        cells_->setClipRect(x0, y0, x1, y1);
        // The head's polygon costs more to set up than a look at its cells.
        if (headShows(f, length, x0, y0, x1, y1))
            style_.drawArrow(area_, x, y, direction, length, stemWidth_, headFill_, headEdge_, stemFill_, stemEdge_);
        else
            style_.drawStem(area_, x, y, direction, length, stemWidth_, stemFill_, stemEdge_);
        cells_->setClipRect(left_, top_, right_, bottom_);
    }
    recheckTiles();
}

void VectorPainter::recheckTiles()
{
    if (++seenMark_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        seenMark_ = 1;
    }
    // Full tiles stay full, and whatever the arrow drew outside its open
    // stretches lies on full tiles.
    for (const TileRange& r : openStretches_)
        for (int ty = r.y0; ty <= r.y1; ++ty)
            for (int tx = r.x0; tx <= r.x1; ++tx) {
                const std::size_t i = static_cast<std::size_t>(ty) * columns_ + tx;
                if (progress_.full[i] || seen_[i] == seenMark_) continue;
                seen_[i] = seenMark_;
                if (!tileFull(tx, ty)) continue;
                progress_.full[i] = 1;
                --progress_.openTiles;
                progress_.staleRow = std::min(progress_.staleRow, ty);
            }
}

bool VectorPainter::headShows(const Frame& f, double length, int x0, int y0, int x1, int y1) const
{
    ArrowStyle::Extent h;
    if (!style_.headExtent(length, h)) return false;
    const Box b = boxOf(f, h.alongMin, h.alongMax, h.acrossMin, h.acrossMax);
    // A pixel more all round, for the outline's anti-aliased lines. Within
    // the clip's box the bounds are plain small numbers (NaN fails).
    if (!(b.minX - 1 <= x1 && b.maxX + 1 >= x0 && b.minY - 1 <= y1 && b.maxY + 1 >= y0)) return false;
    const int left = std::max(x0, static_cast<int>(std::floor(b.minX)) - 1);
    const int right = std::min(x1, static_cast<int>(std::ceil(b.maxX)) + 1);
    const int top = std::max(y0, static_cast<int>(std::floor(b.minY)) - 1);
    const int bottom = std::min(y1, static_cast<int>(std::ceil(b.maxY)) + 1);
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* row = cells_->row(y);
        for (int x = left; x <= right; ++x)
            if (row[x] != colour_) return true;
    }
    return false;
}

}  // namespace pv
