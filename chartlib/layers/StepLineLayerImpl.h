#pragma once
// StepLineLayerImpl: a line layer whose paths are steps, with step-shaped
// hot spots.

#include "chartlib/layers/LineLayerImpl.h"
#include "chartlib/layers/StepLineLayer.h"

namespace pv {

class StepLineLayerImpl : public virtual StepLineLayer, public LineLayerImpl {
public:
    void setAlignment(int a) override { alignment_ = a; }

    LinePath* newPath() override;
    void finishPath(int shiftX, int shiftY, LinePath* path) override;
    AreaOutline segmentOutline(const int prevMid[2], const int p[2], const int nextMid[2]) override;

private:
    int alignment_ = 4;
};

}  // namespace pv
