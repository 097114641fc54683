/*
 * Picks extra items for a crowded run where its kept items leave pixel rows open. fill() measures
 * the kept items with spans(), marks their rows in covered_ and stops if none is open. Otherwise
 * coverByPieces() sweeps the rows using bounds per piece, and coverByRows() takes over when the
 * scale is not known to be linear or that sweep would read too much. Bounds given to notePieces()
 * beforehand spare a pass over the values. The work vectors are members, so calls on one object
 * must not overlap.
 */
#include "chartlib/layers/RowCover.h"

#include <algorithm>
#include <utility>

namespace pv {

namespace {

// Items read at a time, and the pieces a run is bounded by: a dense series
// stays within a row or two over a piece.
constexpr int kCoverBlock = 1024;
constexpr int kPiece = RunReach::kPiece;

// Only a linear mapping counts as keeping order; its terms are not used. It may still run
// downwards, so spans() and addPiece() sort the two rows they get.
bool keepsOrder(const LayerImpl::AxisMapping& y)
{
    double origin, factor;
    return y.mapped && y.map.mapping.linearTerms(origin, factor);
}

}  // namespace

// xs and y are not copied and must outlive this object. The sizes of bounds_ and ends_ limit
// spans() to kCoverBlock items a call.
RowCover::RowCover(std::vector<const double*> values, std::vector<int> lengths, const double* xs, int xCount,
                   const LayerImpl::AxisMapping& y, int rows)
    : xs_(xs),
      xCount_(xCount),
      y_(y),
      rows_(std::max(rows, 0)),
      ordered_(keepsOrder(y)),
      reach_(std::move(values), std::move(lengths)),
      bounds_(4 * kCoverBlock),
      ends_(2 * kCoverBlock)
{
}

void RowCover::spans(int first, int count, int* tops, int* bottoms)
{
    double *highs = bounds_.data(), *lows = highs + kCoverBlock, *upper = lows + kCoverBlock, *lower = upper + kCoverBlock;
    reach_.itemReach(first, count, highs, lows);
    y_.atMany(highs, upper, count);
    y_.atMany(lows, lower, count);
    for (int k = 0; k < count; ++k) {
        // An item wholly above the rows becomes -1 .. -1 and one wholly below rows_ .. rows_, both
        // outside the rows that show.
        const int a = std::clamp(pixelOf(upper[k]), -1, rows_), b = std::clamp(pixelOf(lower[k]), -1, rows_);
        tops[k] = std::min(a, b);
        bottoms[k] = std::max(a, b);
        const int item = first + k;
        const bool placed = xs_ == nullptr || (item < xCount_ && xs_[item] != kNoValue);
        if (highs[k] == -kNoValue || !placed) tops[k] = rows_ + 1, bottoms[k] = -1;
    }
}

void RowCover::fill(int first, int last, std::vector<int>& chosen)
{
    added_.clear();
    // The kept items: their spans bound the run's, the highest and lowest
    // being among them.
    int top = rows_, bottom = -1;
    int keptTops[3], keptBottoms[3];
    const int kept = std::min(static_cast<int>(chosen.size()), 3);
    for (int k = 0; k < kept; ++k) {
        spans(chosen[static_cast<size_t>(k)], 1, keptTops + k, keptBottoms + k);
        keptTops[k] = std::max(keptTops[k], 0);
        keptBottoms[k] = std::min(keptBottoms[k], rows_ - 1);
        if (keptTops[k] > keptBottoms[k]) continue;
        top = std::min(top, keptTops[k]);
        bottom = std::max(bottom, keptBottoms[k]);
    }
    if (top > bottom) return;
    const auto rows = static_cast<size_t>(bottom - top + 1);
    covered_.assign(rows, 0);
    for (int k = 0; k < kept; ++k)
        for (int r = keptTops[k]; r <= keptBottoms[k]; ++r) covered_[static_cast<size_t>(r - top)] = 1;
    if (std::find(covered_.begin(), covered_.end(), 0) == covered_.end()) return;
    const size_t keptCount = chosen.size();
    if (!ordered_ || !coverByPieces(first, last, top, bottom, chosen)) {
        // An abandoned sweep may already have appended picks; they are dropped so that the second
        // starts from the kept items alone.
        chosen.resize(keptCount);
        coverByRows(first, last, top, bottom, chosen);
    }
    added_.assign(chosen.begin() + static_cast<std::ptrdiff_t>(keptCount), chosen.end());
}

void RowCover::notePieces(int from, int to, const double* highs, const double* lows)
{
    // A stretch that does not continue the last one starts the notes afresh. All but the final
    // stretch must hold whole pieces, since coverByPieces() takes a piece's start as first + p *
    // kPiece.
    if (notedFirst_ < 0 || from != notedEnd_) forgetPieces(), notedFirst_ = from;
    const int pieces = (to - from + kPiece - 1) / kPiece;
    notedHighs_.insert(notedHighs_.end(), highs, highs + pieces);
    notedLows_.insert(notedLows_.end(), lows, lows + pieces);
    notedEnd_ = to;
}

void RowCover::addPiece(int from, int count, double high, double low, int top, int bottom)
{
    if (high == -kNoValue) return;
    const int a = std::clamp(pixelOf(y_.at(high)), -1, rows_), b = std::clamp(pixelOf(y_.at(low)), -1, rows_);
    // The bottom is cut to the run's because reaches beyond it are equally good: ties then stay in
    // item order and reading stops sooner.
    if (std::max(a, b) >= top && std::min(a, b) <= bottom)
        pieces_.push_back({from, count, std::min(a, b), std::min(std::max(a, b), bottom)});
}

bool RowCover::coverByPieces(int first, int last, int top, int bottom, std::vector<int>& chosen)
{
    pieces_.clear();
    if (first == notedFirst_ && last + 1 == notedEnd_) {
        for (size_t p = 0; p < notedHighs_.size(); ++p) {
            const int from = first + static_cast<int>(p) * kPiece;
            addPiece(from, std::min(kPiece, last - from + 1), notedHighs_[p], notedLows_[p], top, bottom);
        }
    } else {
        // Read through once, a stretch of pieces at a time as drawing does.
        constexpr int kStretch = 32 * kPiece;
        double highs[kStretch / kPiece], lows[kStretch / kPiece];
        for (int from = first; from <= last; from += kStretch) {
            const int to = std::min(last + 1, from + kStretch);
            reach_.find(from, to, highs, lows);
            for (int at = from, p = 0; at < to; at += kPiece, ++p)
                addPiece(at, std::min(kPiece, to - at), highs[p], lows[p], top, bottom);
        }
    }
    byReach_.resize(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) byReach_[i] = static_cast<int>(i);
    std::stable_sort(byReach_.begin(), byReach_.end(), [this](int a, int b) {
        return pieces_[static_cast<size_t>(a)].bottom > pieces_[static_cast<size_t>(b)].bottom;
    });
    int* tops = ends_.data();
    int* bottoms = tops + kCoverBlock;
    // Each piece read is charged here, again if a later row rereads it, so this sweep never
    // measures more items than the run has.
    long long budget = static_cast<long long>(last) - first + 1;
    int closedTo = -1;
    for (int r = top; r <= bottom; ++r) {
        if (covered_[static_cast<size_t>(r - top)] || r <= closedTo) continue;
        // The furthest reach of a span starting at or above r, and the
        // first item reaching it in the first piece read that holds one.
        int furthest = -1, holder = -1;
        for (int i : byReach_) {
            const Piece& p = pieces_[static_cast<size_t>(i)];
            // The pieces are sorted by falling bottom, so none further on can beat furthest or
            // reach r either.
            if (p.bottom <= furthest || p.bottom < r) break;
            if (p.top > r) continue;
            if ((budget -= p.count) < 0) return false;
            spans(p.from, p.count, tops, bottoms);
            for (int k = 0; k < p.count && furthest < p.bottom; ++k) {
                const int e = std::min(bottoms[k], bottom);
                if (tops[k] <= r && e > furthest) furthest = e, holder = p.from + k;
            }
        }
        if (furthest < r) continue;  // no item spans r
        chosen.push_back(holder);
        // The pick starts at or above r, so it closes r .. furthest. With kept spans 0 .. 3 and 8
        // .. 9 and others 2 .. 5 and 5 .. 7, row 4 takes 2 .. 5 and row 6 then takes 5 .. 7.
        closedTo = furthest;
    }
    return true;
}

void RowCover::coverByRows(int first, int last, int top, int bottom, std::vector<int>& chosen)
{
    const auto rows = static_cast<size_t>(bottom - top + 1);
    furthest_.assign(rows, -1);
    holder_.assign(rows, 0);
    int* tops = ends_.data();
    int* bottoms = tops + kCoverBlock;
    for (int from = first; from <= last; from += kCoverBlock) {
        const int count = std::min(kCoverBlock, last - from + 1);
        spans(from, count, tops, bottoms);
        for (int k = 0; k < count; ++k) {
            // A span beginning above the run's top is filed under the top row, where the sweep
            // starts.
            const int s = std::max(tops[k], top), e = std::min(bottoms[k], bottom);
            if (s > e) continue;
            const auto at = static_cast<size_t>(s - top);
            if (e > furthest_[at]) furthest_[at] = e, holder_[at] = from + k;
        }
    }
    int furthest = -1, holder = 0, closedTo = -1;
    for (int r = top; r <= bottom; ++r) {
        const auto at = static_cast<size_t>(r - top);
        // Of equal reaches the first item in drawing order.
        if (furthest_[at] > furthest || (furthest_[at] == furthest && holder_[at] < holder))
            furthest = furthest_[at], holder = holder_[at];
        // furthest carries down from earlier rows, so its holder began at or above r; if it ends
        // before r, no item spans the row and the gap stays.
        if (covered_[at] || r <= closedTo || furthest < r) continue;
        chosen.push_back(holder);
        closedTo = furthest;
    }
}

}  // namespace pv
