#include "chartlib/layers/ItemHolders.h"

#include "chartlib/layers/DataSetImpl.h"

namespace pv {

void ItemHolders::build(const std::vector<std::unique_ptr<DataSetImpl>>& dataSets, int itemCount)
{
    everyItem_.clear();
    starts_.clear();
    holders_.clear();
    byItem_ = false;
    // A data set that stores fewer values than it has items is listed by
    // item: the entries never outnumber the values stored. Every other
    // layer's data sets store all their items and keep the plain walk.
    const auto isShort = [](const DataSetImpl& ds) {
        return static_cast<long long>(ds.values().size()) < ds.count();
    };
    long long items = itemCount;
    std::size_t listed = 0;
    for (const auto& ds : dataSets) {
        if (!isShort(*ds)) continue;
        byItem_ = true;
        listed += ds->values().size();
        items = std::max(items, ds->firstItem() + static_cast<long long>(ds->values().size()));
    }
    if (!byItem_) return;
    starts_.assign(static_cast<std::size_t>(items) + 1, 0);
    for (int i = 0; i < static_cast<int>(dataSets.size()); ++i) {
        const DataSetImpl& ds = *dataSets[static_cast<std::size_t>(i)];
        if (!isShort(ds)) {
            everyItem_.push_back(i);
            continue;
        }
        for (std::size_t k = 0; k < ds.values().size(); ++k) ++starts_[ds.firstItem() + k + 1];
    }
    for (std::size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
    holders_.resize(listed);
    // Filled in data-set order, so that each item's list ascends.
    std::vector<int> next(starts_.begin(), starts_.end() - 1);
    for (int i = 0; i < static_cast<int>(dataSets.size()); ++i) {
        const DataSetImpl& ds = *dataSets[static_cast<std::size_t>(i)];
        if (!isShort(ds)) continue;
        for (std::size_t k = 0; k < ds.values().size(); ++k)
            holders_[static_cast<std::size_t>(next[ds.firstItem() + k]++)] = i;
    }
}

}  // namespace pv
