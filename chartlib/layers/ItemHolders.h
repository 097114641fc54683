#pragma once
// ItemHolders: which data sets of a layer may hold a value at an item. A
// data set that stores every item is listed once and visited at every item;
// one that stores fewer (the one-item data sets of a bar per item) is listed
// under the items it stores, so that a walk over the data sets of every item
// costs what there is to visit, not items times data sets.
//
// 1. build(data sets, item count) after the data sets change;
// 2. forEach(from, to, item, f) and forEachIn(...) as often as needed.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace pv {

class DataSetImpl;

class ItemHolders {
public:
    void build(const std::vector<std::unique_ptr<DataSetImpl>>& dataSets, int itemCount);

    // Whether some data set is listed under its items.
    bool byItem() const { return byItem_; }

    // Calls f(i) for every data set i in [from, to) that may hold a value at
    // item, in ascending order; a data set skipped holds none there.
    template <class F>
    void forEach(int from, int to, int item, F f) const
    {
        if (!byItem()) {
            for (int i = from; i < to; ++i) f(i);
            return;
        }
        const int* held = holders_.data();
        std::size_t begin = 0, end = 0;
        if (item >= 0 && static_cast<std::size_t>(item) + 1 < starts_.size()) {
            begin = static_cast<std::size_t>(starts_[static_cast<std::size_t>(item)]);
            end = static_cast<std::size_t>(starts_[static_cast<std::size_t>(item) + 1]);
        }
        merge(held + begin, held + end, from, to, f);
    }

    // Calls f(i) once for every data set i in [from, to) that may hold a
    // value at some item in [firstItem, endItem), in ascending order.
    template <class F>
    void forEachIn(int from, int to, int firstItem, int endItem, F f) const
    {
        if (!byItem()) {
            for (int i = from; i < to; ++i) f(i);
            return;
        }
        std::vector<int> listed;
        const long long first = std::max(firstItem, 0);
        const long long end = std::min<long long>(endItem, static_cast<long long>(starts_.size()) - 1);
        if (first < end)
            listed.assign(holders_.begin() + starts_[static_cast<std::size_t>(first)],
                          holders_.begin() + starts_[static_cast<std::size_t>(end)]);
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        merge(listed.data(), listed.data() + listed.size(), from, to, f);
    }

private:
    // f(i) for the data sets in [from, to) visited at every item or in the
    // ascending list [b, bEnd), in ascending order.
    template <class F>
    void merge(const int* b, const int* bEnd, int from, int to, F f) const
    {
        const int* a = std::lower_bound(everyItem_.data(), everyItem_.data() + everyItem_.size(), from);
        const int* aEnd = everyItem_.data() + everyItem_.size();
        b = std::lower_bound(b, bEnd, from);
        while (true) {
            const int next = std::min(a != aEnd ? *a : to, b != bEnd ? *b : to);
            if (next >= to) return;
            if (a != aEnd && *a == next) ++a;
            else ++b;
            f(next);
        }
    }

    bool byItem_ = false;
    std::vector<int> everyItem_;  // visited at every item, ascending
    // Data sets by item: those of item k are holders_[starts_[k] ..
    // starts_[k + 1]), ascending.
    std::vector<int> starts_;
    std::vector<int> holders_;
};

}  // namespace pv
