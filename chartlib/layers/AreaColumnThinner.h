#pragma once
// AreaColumnThinner: thins the placed positions of an area's bands where the
// data are much denser than the pixels, a block of positions at a time, as
// CrowdedColumns does position by position: of a run of positions on one
// pixel column within a block it hands on only those that can stay there
// (the run's first few, then each band's first lowest and first highest and
// the last), found by scanning the run's rows a vector at a time.
//
//   1. add() each placed block in drawing order;
//   2. end() once after the last block.
// Both hand each item that stays, in drawing order, to keep(item), and
// add() calls gap() at each gap, after the items before it.

#include <cstddef>
#include <vector>

#include "chartlib/layers/CrowdedColumns.h"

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
                crowd_.end(keep);
                runLength_ = 0;
                gap();
                ++k;
                continue;
            }
            const int e = columnEnd(xs, gaps, k, count);
            if (runLength_ > 0 && xs[k] != runX_) runLength_ = 0;
            runX_ = xs[k];
            for (const int p : candidates(rows, stride, k, e)) crowd_.add(items[p], xs[p], rows + p, stride, keep);
            k = e;
        }
    }

    template <class Keep>
    void end(Keep&& keep)
    {
        crowd_.end(keep);
        runLength_ = 0;
    }

    // The first position from `from` on (past it) off xs[from]'s column or
    // a gap; count where there is none.
    static int columnEnd(const int* xs, const char* gaps, int from, int count);

private:
    // The positions of [from, e), all on the run's column, that can stay,
    // in order, each once.
    const std::vector<int>& candidates(const int* rows, std::size_t stride, int from, int e);

    std::size_t bands_;
    long long few_;
    CrowdedColumns crowd_;
    int runX_ = 0;
    long long runLength_ = 0;  // positions of the current run seen so far
    std::vector<int> candidates_;
};

}  // namespace pv
