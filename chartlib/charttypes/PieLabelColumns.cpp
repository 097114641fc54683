// Side-layout labels of a pie: the labels of the right half and of the left
// half each stand in a column beside the pie, top to bottom, and labels
// that overlap are pushed apart, half up and half down, within the chart's
// top and bottom bounds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

using namespace charttypes;

namespace {

class LabelColumn {
public:
    LabelColumn(std::vector<SectorImpl*> labels, int top, int bottom)
        : labels_(std::move(labels)), top_(top), bottom_(bottom) {}

    // Pushes overlapping labels apart, from the top down.
    void stack() {
        for (int i = 1; i < static_cast<int>(labels_.size()); ++i) {
            const int64_t overlap = int64_t{y(i - 1)} + h(i - 1) - y(i);
            if (overlap > 0) {
                int64_t down = overlap / 2;
                if (int64_t{y(i)} + h(i) + down > bottom_) down = int64_t{bottom_} - h(i) - y(i);
                const int64_t room = int64_t{bottom_} - h(i) - y(i);
                const int64_t up = pushUp(i - 1, overlap - down, down, room);
                // The move down is not held by the bottom bound.
                move(i, overlap - up);
            }
            extendPacked(i);
        }
    }

private:
    int y(int i) const { return labels_[static_cast<size_t>(i)]->labelBox.getTopY(); }
    int h(int i) const { return labels_[static_cast<size_t>(i)]->labelBox.getHeight(); }
    int64_t gapAbove(int j) const { return j == 0 ? int64_t{y(0)} - top_ : int64_t{y(j)} - y(j - 1) - h(j - 1); }
    void move(int i, int64_t dy) {
        SectorImpl& s = *labels_[static_cast<size_t>(i)];
        s.labelBox.setPos(s.labelBox.getLeftX(), addPx(s.labelBox.getTopY(), dy));
        s.labelShift = addPx(s.labelShift, dy);
    }

    // Moves label j (and, where it lacks room, the labels above it) up by
    // as much of need as fits; extra and room say how much the label below
    // has moved down and may still move. Returns how far label j moved.
    // Written as a walk up the column and back instead of a recursion, so
    // that a long column cannot exhaust the stack.
    int64_t pushUp(int j, int64_t need, int64_t extra, int64_t room) {
        levels_.clear();
        while (j > packed_) {
            const int64_t d = (int64_t{labels_[static_cast<size_t>(j)]->labelShift} + need + extra + 1) / 2;
            int64_t u = need, v = extra;
            if (need > d) {
                v = extra + (need - d);
                u = d;
                if (v > room) {
                    u = d + v - room;
                    v = room;
                }
            }
            const int64_t gap = gapAbove(j);
            const bool deeper = j > 0 && gap < u;
            levels_.push_back({j, u, gap, deeper});
            if (!deeper) break;
            need = u - gap;
            extra = v;
            --j;
        }
        // A label packed against the top moves by nothing.
        int64_t moved = 0;
        for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
            const int64_t available = it->deeper ? it->gap + moved : it->gap;
            moved = std::min(available, it->u);
            if (moved <= 0)
                moved = 0;
            else
                move(it->j, -moved);
        }
        return moved;
    }

    // Labels 0..packed_ sit against the top bound without gaps: no push
    // can move them, so the walk up stops there.
    void extendPacked(int limit) {
        while (packed_ < limit && gapAbove(packed_ + 1) <= 0) ++packed_;
    }

    std::vector<SectorImpl*> labels_;
    int top_, bottom_;
    int packed_ = -1;
    struct Level {
        int j;
        int64_t u, gap;
        bool deeper;
    };
    std::vector<Level> levels_;
};

}  // namespace

void stackLabels(std::vector<SectorImpl*> column, int topBound, int bottomBound) {
    LabelColumn(std::move(column), topBound, bottomBound).stack();
}

void PieChartImpl::arrangeSideLabels() {
    const int n = static_cast<int>(sectors.size());
    if (n == 0) return;
    auto onRight = [&](int i) { return sectors[static_cast<size_t>(i)]->middleAngle <= kPi; };
    // The first sector of the right half in clockwise order.
    int start;
    if (onRight(0)) {
        int k = n - 1;
        while (k >= 0 && onRight(k)) --k;
        start = k < 0 ? 0 : (k + 1) % n;
    } else {
        start = 1;
        while (start < n && !onRight(start)) ++start;
    }
    auto joins = [&](SectorImpl& s) { return s.value != kNoValue && s.labelLayout == kSideLayout && s.rimX >= 0; };
    std::vector<SectorImpl*> right, left;
    int k = 0;
    for (; k < n && onRight((start + k) % n); ++k) {
        SectorImpl& s = *sectors[static_cast<size_t>((start + k) % n)];
        if (!joins(s)) continue;
        s.labelBox.setPos(addPx(centerX, radius, s.labelPos), s.labelBox.getTopY());
        right.push_back(&s);
    }
    for (; k < n; ++k) {
        SectorImpl& s = *sectors[static_cast<size_t>((start + k) % n)];
        if (!joins(s)) continue;
        const int64_t x = int64_t{centerX} - radius - s.labelPos - s.labelBox.getWidth();
        s.labelBox.setPos(clampPixel(static_cast<double>(x)), s.labelBox.getTopY());
        left.push_back(&s);
    }
    // Both columns are stacked from the top down.
    if (startAngle < 0) std::reverse(right.begin(), right.end());
    if (startAngle >= 0) std::reverse(left.begin(), left.end());
    stackLabels(std::move(right), topBound, bottomBound);
    stackLabels(std::move(left), topBound, bottomBound);
}

}  // namespace pv
