#pragma once
// RowCover: the items a crowded run of a box layer adds to the three the
// slot keeps (the extremes and the last), so that what is drawn still shows
// every pixel row some item of the run spans. An item spans the rows from
// its highest to its lowest value. The three mostly cover the run; only
// where they leave rows open between them is the run looked through. A
// sweep down the rows takes, at each open row, an item reaching furthest
// of those begun by then: the fewest items that close every gap.
//
// The run is bounded a piece at a time first: on a scale that keeps the
// order of values a piece's items span rows between those of its highest
// and lowest value, so only pieces that may beat what was found are read
// item by item. Where that reads more than the run (or the scale may not
// keep the order), the run is read once instead, each span filed under its
// first row with the first item reaching furthest from there.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chartlib/layers/DenseSlot.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/RunReach.h"

namespace pv {

class RowCover : public DenseSlotCover {
public:
    // values[i] holds lengths[i] values of data set i, as RunReach takes
    // them. xs holds xCount x values, an item without one (kNoValue, or
    // past its end) drawing nothing; null when every item has one. Values
    // go to rows as y places them; rows 0 .. rows - 1 are those that show.
    RowCover(std::vector<const double*> values, std::vector<int> lengths, const double* xs, int xCount,
             const LayerImpl::AxisMapping& y, int rows);

    void fill(int first, int last, std::vector<int>& chosen) override;
    // Whether fill() last added item: such an item only closes a gap, and
    // carries no data label.
    bool added(int item) const { return std::find(added_.begin(), added_.end(), item) != added_.end(); }

    // How high and low each RunReach::kPiece items of from .. to - 1 reach,
    // found as the run was read: a run from where the first noted stretch
    // began on is bounded by them instead of being read again.
    void notePieces(int from, int to, const double* highs, const double* lows);
    void forgetPieces() { notedEnd_ = notedFirst_ = -1, notedHighs_.clear(), notedLows_.clear(); }

private:
    // The first and last row of the spans of count items from first, held
    // to -1 .. rows_; top > bottom for an item that draws nothing.
    void spans(int first, int count, int* tops, int* bottoms);
    // The rows of a piece bounded by high and low into pieces_, where they
    // reach into top .. bottom.
    void addPiece(int from, int count, double high, double low, int top, int bottom);
    // Extra items for the run first .. last over rows top .. bottom: by its
    // pieces, or false where they read more than the run itself.
    bool coverByPieces(int first, int last, int top, int bottom, std::vector<int>& chosen);
    void coverByRows(int first, int last, int top, int bottom, std::vector<int>& chosen);

    const double* xs_;
    int xCount_;
    const LayerImpl::AxisMapping& y_;
    int rows_;
    bool ordered_;  // y keeps the order of values
    RunReach reach_;
    struct Piece {
        int from, count;
        int top, bottom;  // the rows its items' spans lie within
    };
    std::vector<Piece> pieces_;
    std::vector<int> added_;
    int notedFirst_ = -1, notedEnd_ = -1;
    std::vector<double> notedHighs_, notedLows_;
    std::vector<int> byReach_;  // pieces_, reaching furthest first
    // Per row from the run's top: kept items over it, the furthest row a
    // span starting on it reaches and the first item doing so.
    std::vector<uint8_t> covered_;
    std::vector<int> furthest_, holder_;
    std::vector<double> bounds_;  // a block's highs, lows and their positions
    std::vector<int> ends_;       // a block's tops and bottoms
};

}  // namespace pv
