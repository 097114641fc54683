#pragma once
// CrowdedColumns: thins the positions of point lists that are drawn
// together, one per data set and aligned position by position (a stacked
// area's bands), where the data are much denser than the pixels. It sees
// the positions as they are placed, so a dense series is never held whole.
// In a run of more than fewPoints consecutive positions on one pixel column,
// unbroken by a gap, a position stays when it is the run's first or last, or
// holds the first lowest or first highest point of any band; the others
// leave every band alike, so the bands stay aligned. Shorter runs stay
// whole, so data that fit the pixels draw as before.
//
//   1. add() each position in drawing order: its item, its pixel column and
//      the y of every band there (a stride apart);
//   2. end() where a gap follows a position, and once after the last.
// Both hand each item that stays, in drawing order, to keep(item): the
// caller places that item's points again (a few per column) into its lists.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pv {

class CrowdedColumns {
public:
    CrowdedColumns(int bands, int fewPoints)
        : bands_(static_cast<std::size_t>(std::max(bands, 0))),
          few_(std::max(fewPoints, 0)),
          held_(static_cast<std::size_t>(few_)),
          low_(bands_),
          high_(bands_)
    {
        kept_.reserve(2 + 2 * bands_);
    }

    // ys[b * stride] is band b's y; ys may be null for a position that is
    // known to lie within the run's extremes in every band (never the
    // run's first).
    template <class Keep>
    void add(int item, int x, const int* ys, std::size_t stride, Keep&& keep)
    {
        if (count_ > 0 && x != x_) end(keep);
        // Locals: the stores below could otherwise be to this object's own
        // counts, read again at every band.
        const std::size_t bands = bands_;
        const int order = count_;
        Extreme* low = low_.data();
        Extreme* high = high_.data();
        if (order == 0) {
            x_ = x;
            first_ = {0, item};
            for (std::size_t b = 0; b < bands; ++b) low[b] = high[b] = {ys[b * stride], {0, item}};
        } else if (ys) {
            // Strictly beyond: of equal extremes the first stays.
            for (std::size_t b = 0; b < bands; ++b) {
                const int y = ys[b * stride];
                if (y < low[b].y) low[b] = {y, {order, item}};
                if (y > high[b].y) high[b] = {y, {order, item}};
            }
        }
        if (order < few_) held_[static_cast<std::size_t>(order)] = item;
        last_ = {order, item};
        count_ = order + 1;
    }

    template <class Keep>
    void end(Keep&& keep)
    {
        if (count_ == 0) return;
        const int count = count_;
        count_ = 0;  // keep() may place points, never add() again
        if (count <= few_) {
            for (int k = 0; k < count; ++k) keep(held_[static_cast<std::size_t>(k)]);
            return;
        }
        kept_.clear();
        kept_.push_back(first_);
        kept_.push_back(last_);
        for (std::size_t b = 0; b < bands_; ++b) {
            kept_.push_back(low_[b].at);
            kept_.push_back(high_[b].at);
        }
        std::sort(kept_.begin(), kept_.end(), [](const At& a, const At& b) { return a.order < b.order; });
        for (std::size_t k = 0; k < kept_.size(); ++k)
            if (k == 0 || kept_[k].order != kept_[k - 1].order) keep(kept_[k].item);
    }

private:
    struct At {
        int order = 0;  // position within the run
        int item = 0;
    };
    struct Extreme {
        int y = 0;
        At at;
    };
    std::size_t bands_;
    int few_;
    int x_ = 0;
    int count_ = 0;           // positions in the current run
    std::vector<int> held_;   // the run's items while it is still short
    At first_, last_;
    std::vector<Extreme> low_, high_;  // per band
    std::vector<At> kept_;
};

}  // namespace pv
