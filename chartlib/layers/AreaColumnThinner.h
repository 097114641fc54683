#pragma once
// AreaColumnThinner: thins the placed positions of an area's bands where the
// data are much denser than the pixels, a block of positions at a time, so
// that a dense series is never held whole. In a run of more than fewPoints
// consecutive positions on one pixel column, unbroken by a gap, a position
// stays when it is the run's first or last, or holds the first lowest or
// first highest row of any band; the others leave every band alike, so the
// bands stay aligned. Shorter runs stay whole, so data that fit the pixels
// draw as before.
//
//   1. add() each placed block in drawing order;
//   2. end() once after the last block.
// Both hand each item that stays, in drawing order, to keep(item), and
// add() calls gap() at each gap, after the items before it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pv {

class AreaColumnThinner {
public:
    AreaColumnThinner(int bands, int fewPoints);

    // count positions: position k holds items[k] on pixel column xs[k],
    // a gap where gaps[k] is not 0, and band b's row rows[b * stride + k].
    template <class Keep, class Gap>
    void add(const int* items, const int* xs, const char* gaps, const int* rows, std::size_t stride, int count,
             Keep&& keep, Gap&& gap)
    {
        for (int k = 0; k < count;) {
            if (gaps[k]) {
                end(keep);
                gap();
                ++k;
                continue;
            }
            const int e = columnEnd(xs, gaps, k, count);
            if (count_ > 0 && xs[k] != x_) end(keep);
            take(items, xs[k], rows, stride, k, e);
            k = e;
        }
        position_ += count;
    }

    template <class Keep>
    void end(Keep&& keep)
    {
        if (count_ == 0) return;
        const std::int64_t count = count_;
        count_ = 0;
        if (count <= few_) {
            for (std::int64_t k = 0; k < count; ++k) keep(held_[static_cast<std::size_t>(k)]);
            return;
        }
        for (const int item : keptItems()) keep(item);
    }

    // The first position from `from` on (past it) off xs[from]'s column or
    // a gap; count where there is none.
    static int columnEnd(const int* xs, const char* gaps, int from, int count);

private:
    struct At {
        std::int64_t order = 0;  // position among all added
        int item = 0;
    };
    struct Extreme {
        int y = 0;
        At at;
    };
    // Positions [from, e) of the block, all on column x, into the run.
    void take(const int* items, int x, const int* rows, std::size_t stride, int from, int e);
    // The items that stay of a crowded run, in order, each once.
    const std::vector<int>& keptItems();

    std::size_t bands_;
    std::int64_t few_;
    std::int64_t position_ = 0;  // positions added in earlier blocks
    int x_ = 0;
    std::int64_t count_ = 0;  // positions in the current run
    std::vector<int> held_;   // the run's items while it is still short
    At first_, last_;
    std::vector<Extreme> low_, high_;  // per band
    std::vector<At> kept_;
    std::vector<int> keptItems_;
};

}  // namespace pv
