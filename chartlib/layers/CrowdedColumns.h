#pragma once
// keepColumnExtremes: thins point lists that are drawn together, one per
// data set and aligned point by point (a stacked area's bands), where the
// data are much denser than the pixels. In a run of more than fewPoints
// consecutive points on one pixel column, unbroken by a gap, a point stays
// when it is the run's first or last, or the first lowest or first highest
// of any list's run; the others leave every list alike, so the lists stay
// aligned. Shorter runs are left whole, so data that fit the pixels draw as
// before. P has int x and y and bool gapAfter (a gap follows the point);
// every list has the same x and gapAfter at each position.

#include <cstddef>
#include <vector>

namespace pv {

template <class P>
void keepColumnExtremes(std::vector<std::vector<P>>& lists, int fewPoints)
{
    if (lists.empty()) return;
    const std::size_t count = lists.front().size();
    for (const std::vector<P>& list : lists)
        if (list.size() != count) return;  // not aligned: nothing to thin by
    const std::vector<P>& lead = lists.front();
    std::vector<char> keep(count, 1);
    bool thinned = false;
    for (std::size_t start = 0, end; start < count; start = end) {
        end = start + 1;
        while (end < count && lead[end].x == lead[start].x && !lead[end - 1].gapAfter) ++end;
        if (end - start <= static_cast<std::size_t>(fewPoints < 0 ? 0 : fewPoints)) continue;
        thinned = true;
        for (std::size_t p = start + 1; p + 1 < end; ++p) keep[p] = 0;
        for (const std::vector<P>& list : lists) {
            std::size_t low = start, high = start;
            for (std::size_t p = start + 1; p < end; ++p) {
                if (list[p].y < list[low].y) low = p;
                if (list[p].y > list[high].y) high = p;
            }
            keep[low] = keep[high] = 1;
        }
    }
    if (!thinned) return;
    for (std::vector<P>& list : lists) {
        std::size_t out = 0;
        for (std::size_t p = 0; p < count; ++p)
            if (keep[p]) list[out++] = list[p];
        list.resize(out);
    }
}

}  // namespace pv
