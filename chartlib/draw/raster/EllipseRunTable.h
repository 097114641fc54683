#pragma once

#include <cstddef>
#include <vector>

namespace pv {

// One row of an ellipse outline: the horizontal offsets from the centre of the
// first and the last outline pixel on the row.
struct EllipseRun {
    int inner = 0;
    int outer = 0;
};

// Outline runs of an axis-aligned ellipse, built by the integer midpoint
// method: entry d describes the row d rows above (and below) the centre. The
// surface keeps the last table it made and hands it out again for the same
// radii, so the many pieces of one ellipse that a pie or ring draws share it.
class EllipseRunTable {
public:
    // Radii below 0 count as 0.
    EllipseRunTable(int rx, int ry);
    bool describes(int rx, int ry) const { return size() == ry + 1 && runs_[0].outer == rx; }
    const EllipseRun& at(int d) const { return runs_[static_cast<std::size_t>(d)]; }
    int size() const { return static_cast<int>(runs_.size()); }

private:
    std::vector<EllipseRun> runs_;
};

}  // namespace pv
