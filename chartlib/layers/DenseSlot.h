#pragma once
// DenseSlot: the run of items that stand on one pixel position, gathered
// while a layer walks its items in drawing order. Such items paint over each
// other; of a crowd of them only those reaching highest and lowest and the
// last one (whose colours end up in front) are drawn, so the position keeps
// its outline at a cost that no longer grows with the data. A position with
// a few items draws every one of them, so data that fit the pixels draw as
// they always did. Items whose spans need not meet (a box layer's) hand the
// slot a DenseSlotCover, which adds the items that fill what those three
// leave open between them.
//
//   1. add() each item that has a position, in drawing order (or addRun()
//      the items of a stretch that share one);
//   2. finish() once after the last.
// Both hand the items to draw, in their order, to draw(item, position); a
// run drawn whole also passes the items without a position that lie inside
// it, which draw() skips.

#include <algorithm>
#include <vector>

namespace pv {

class DenseSlotCover {
public:
    virtual ~DenseSlotCover() = default;
    // Items first .. last stand crowded on one position and chosen holds the
    // items to be drawn of them: appends those needed besides.
    virtual void fill(int first, int last, std::vector<int>& chosen) = 0;
};

class DenseSlot {
public:
    // More items than this on one position are reduced.
    static constexpr int kFewItems = 3;

    DenseSlot() = default;
    explicit DenseSlot(DenseSlotCover* cover) : cover_(cover) {}

    template <class Draw>
    void add(int item, int position, double high, double low, Draw&& draw)
    {
        addRun(position, item, item, 1, item, high, item, low, draw);
    }

    // add() of a run of items on one position at once: its first and last
    // item, how many items between them have the position, and the first of
    // those reaching highest and lowest with how high and low they reach.
    template <class Draw>
    void addRun(int position, int first, int last, int count, int highest, double high, int lowest, double low,
                Draw&& draw)
    {
        if (count_ > 0 && position != position_) finish(draw);
        if (count_ == 0) {
            position_ = position;
            first_ = first;
            highest_ = highest;
            lowest_ = lowest;
            high_ = high;
            low_ = low;
        } else {
            if (high > high_) high_ = high, highest_ = highest;
            if (low < low_) low_ = low, lowest_ = lowest;
        }
        last_ = last;
        count_ += count;
    }

    template <class Draw>
    void finish(Draw&& draw)
    {
        if (count_ == 0) return;
        if (count_ <= kFewItems) {
            for (int i = first_; i <= last_; ++i) draw(i, position_);
        } else {
            chosen_.assign({highest_, lowest_, last_});
            if (cover_ != nullptr) cover_->fill(first_, last_, chosen_);
            std::sort(chosen_.begin(), chosen_.end());
            for (size_t k = 0; k < chosen_.size(); ++k)
                if (k == 0 || chosen_[k] != chosen_[k - 1]) draw(chosen_[k], position_);
        }
        count_ = 0;
    }

private:
    DenseSlotCover* cover_ = nullptr;
    std::vector<int> chosen_;
    int position_ = 0;
    int count_ = 0;
    int first_ = 0, last_ = 0, highest_ = 0, lowest_ = 0;
    double high_ = 0, low_ = 0;
};

}  // namespace pv
