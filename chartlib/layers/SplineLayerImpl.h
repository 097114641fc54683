#pragma once
// SplineLayerImpl: a line layer whose paths are cardinal splines. Gaps are
// joined in the data set's own colour by default.

#include "chartlib/layers/LineLayerImpl.h"
#include "chartlib/layers/SplineLayer.h"

namespace pv {

class SplineLayerImpl : public virtual SplineLayer, public LineLayerImpl {
public:
    SplineLayerImpl();

    void setTension(double tension) override { tension_ = tension; }
    void setMonotonicity(int m) override { monotonicity_ = m; }
    int monotonicity() const { return monotonicity_; }

    LinePath* newPath() override;
    // Resolves kMonotonicAuto from the first path of more than two points.
    void finishPath(int shiftX, int shiftY, LinePath* path) override;

private:
    double tension_ = 0.0;
    int monotonicity_ = 4;
};

}  // namespace pv
