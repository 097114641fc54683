/*
 * Plugs step-shaped paths into the line layer and gives hot spots that follow the same steps.
 * Drawing and hot spots both go through stepColumn, so they agree on the alignment.
 */
#include "chartlib/layers/StepLineLayerImpl.h"

#include <algorithm>
#include <climits>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/StepLine.h"

namespace pv {

LinePath* StepLineLayerImpl::newPath() { return new StepLine(); }

void StepLineLayerImpl::finishPath(int shiftX, int shiftY, LinePath* path)
{
    // The cast relies on newPath making the path; the alignment must be there before
    // StepLine::finish reads it.
    static_cast<StepLine*>(path)->alignment = alignment_;
    LineLayerImpl::finishPath(shiftX, shiftY, path);
}

AreaOutline StepLineLayerImpl::segmentOutline(const int prevMid[2], const int p[2], const int nextMid[2])
{
    const int w = drawArea_ ? drawArea_->getWidth() - 1 : INT_MAX;
    // The inner max keeps the bounds in order for a surface of zero width.
    const auto clampX = [w](int x) { return std::clamp(x, 0, std::max(w, 0)); };
    int x1, x2;
    switch (stepColumn(alignment_)) {
    case -1:
        x1 = p[0];
        // Mirroring the point in the midpoint gives the next point's x: 10 with midpoint 15
        // reaches 20.
        x2 = clampX(2 * nextMid[0] - p[0]);
        break;
    case 0:
        x1 = prevMid[0];
        x2 = nextMid[0];
        break;
    default:
        x1 = clampX(2 * prevMid[0] - p[0]);
        x2 = p[0];
        break;
    }
    const int a[2] = {x1, p[1]}, b[2] = {x2, p[1]};
    // A horizontal band: widen across y whatever its length.
    const int r = hotSpotHalfWidth_;
    const int pts[8] = {a[0], a[1] - r, b[0], b[1] - r, b[0], b[1] + r, a[0], a[1] + r};
    std::copy(pts, pts + 8, outlineScratch_);
    return {8, outlineScratch_};
}

StepLineLayer* createStepLineLayer() { return new StepLineLayerImpl(); }

}  // namespace pv
