#pragma once
// The edges of a shape that cross the current row, for a sweep from the top
// row down: edges enter by their top row and leave after their last one, so a
// row costs only the edges near it, not all of a long outline's pieces. Each
// edge's top and bottom are read once, not on every row.

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace pv {

template <class EdgeT>
class ActiveEdges {
public:
    // edges holds the edges themselves, owning pointers or plain pointers.
    template <class Range>
    explicit ActiveEdges(const Range& edges)
    {
        order_.reserve(edges.size());
        active_.reserve(edges.size());
        for (const auto& edge : edges) {
            const EdgeT* e = address(edge);
            order_.push_back({e, e->top(), e->bottom()});
        }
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
        // Until the next edge enters or an active one ends, every active edge
        // covers the row: most rows skip the bookkeeping below.
        if (row < nextChange_) {
            for (const Entry& e : active_) f(*e.edge);
            return;
        }
        while (next_ < order_.size() && order_[next_].top <= row) active_.push_back(order_[next_++]);
        // One pass drops the finished edges (keeping the others' order) and
        // visits the covering ones.
        std::size_t kept = 0;
        bool allCover = true;
        Bound change = next_ < order_.size() ? order_[next_].top : kNever;
        for (const Entry& e : active_) {
            if (e.bottom <= row) continue;
            active_[kept++] = e;
            change = std::min(change, e.bottom);
            if (e.top <= row && row < e.bottom)
                f(*e.edge);
            else
                allCover = false;
        }
        active_.resize(kept);
        nextChange_ = allCover ? change : std::numeric_limits<Bound>::lowest();
    }

private:
    static const EdgeT* address(const EdgeT& e) { return &e; }
    static const EdgeT* address(const EdgeT* e) { return e; }
    template <class Owner>
    static const EdgeT* address(const Owner& owner)
    {
        return owner.get();
    }

    using Bound = decltype(std::declval<const EdgeT&>().top());
    struct Entry {
        const EdgeT* edge;
        Bound top, bottom;
    };
    std::vector<Entry> order_;
    std::vector<Entry> active_;
    std::size_t next_ = 0;
    // Rows below this need no entering or leaving edges checked.
    static constexpr Bound kNever = std::numeric_limits<Bound>::max();
    Bound nextChange_ = std::numeric_limits<Bound>::lowest();
};

}  // namespace pv
