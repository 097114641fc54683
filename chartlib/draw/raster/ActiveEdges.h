#pragma once
// The edges of a shape that cross the current row, for a sweep from the top
// row down: edges enter by their top row and leave after their last one, so a
// row costs only the edges near it, not all of a long outline's pieces. Each
// edge's top and bottom are read once, not on every row.

#include <algorithm>
#include <utility>
#include <vector>

namespace pv {

template <class EdgeT>
class ActiveEdges {
public:
    template <class Owned>
    explicit ActiveEdges(const std::vector<Owned>& edges)
    {
        order_.reserve(edges.size());
        for (const auto& edge : edges) order_.push_back({edge.get(), edge->top(), edge->bottom()});
        std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) { return a.top < b.top; });
    }
    bool empty() const { return order_.empty(); }
    auto top() const { return order_.front().top; }
    auto bottom() const
    {
        auto b = order_.front().bottom;
        for (const Entry& e : order_) b = std::max(b, e.bottom);
        return b;
    }
    // Calls f(edge) for every edge that covers row (top <= row < bottom), in
    // the order they entered; rows must ascend.
    template <class F>
    void forEachCovering(int row, F f)
    {
        while (next_ < order_.size() && order_[next_].top <= row) active_.push_back(order_[next_++]);
        std::erase_if(active_, [row](const Entry& e) { return e.bottom <= row; });
        for (const Entry& e : active_)
            if (e.top <= row && row < e.bottom) f(*e.edge);
    }

private:
    using Bound = decltype(std::declval<const EdgeT&>().top());
    struct Entry {
        const EdgeT* edge;
        Bound top, bottom;
    };
    std::vector<Entry> order_;
    std::vector<Entry> active_;
    std::size_t next_ = 0;
};

}  // namespace pv
