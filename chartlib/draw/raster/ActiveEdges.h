#pragma once
// The edges of a shape that cross the current row, for a sweep from the top
// row down: edges enter by their top row and leave after their last one, so a
// row costs only the edges near it, not all of a long outline's pieces.

#include <algorithm>
#include <vector>

namespace pv {

template <class EdgeT>
class ActiveEdges {
public:
    template <class Owned>
    explicit ActiveEdges(const std::vector<Owned>& edges)
    {
        order_.reserve(edges.size());
        for (const auto& edge : edges) order_.push_back(edge.get());
        std::sort(order_.begin(), order_.end(),
                  [](const EdgeT* a, const EdgeT* b) { return a->top() < b->top(); });
    }
    bool empty() const { return order_.empty(); }
    auto top() const { return order_.front()->top(); }
    auto bottom() const
    {
        auto b = order_.front()->bottom();
        for (const EdgeT* edge : order_) b = std::max(b, edge->bottom());
        return b;
    }
    // Calls f(edge) for every edge that covers row; rows must ascend.
    template <class F>
    void forEachCovering(int row, F f)
    {
        while (next_ < order_.size() && order_[next_]->top() <= row)
            active_.push_back(order_[next_++]);
        std::erase_if(active_, [row](const EdgeT* e) { return e->bottom() <= row; });
        for (const EdgeT* edge : active_)
            if (edge->covers(row)) f(*edge);
    }

private:
    std::vector<const EdgeT*> order_;
    std::vector<const EdgeT*> active_;
    std::size_t next_ = 0;
};

}  // namespace pv
