#pragma once
// StepLine: the step layer's path. When finished it rounds its points to
// whole pixels and rebuilds them as horizontal and vertical steps, the
// value of a point holding from its x to the next (left alignment), from
// the previous point (right), or between the midpoints (centre).

#include "chartlib/layers/LinePath.h"

namespace pv {

class StepLine : public LinePath {
public:
    void finish(int originX, int originY, int width, int height) override;

    int alignment = 4;
};

// Column of a keypad alignment code: -1 left (1, 4, 7), 0 centre (2, 5, 8),
// 1 right (any other).
int stepColumn(int alignment);

}  // namespace pv
