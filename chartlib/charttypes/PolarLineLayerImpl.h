#pragma once
// The polar line layers: straight segments through the plotted points, in
// the gap colour where they bridge missing items, with a closing segment;
// and the spline line layer, a cardinal spline through the same points. A
// line of more items than twice the pixels round the rim is thinned to the
// strokes that show (DensePolyline) before it is drawn.

#include "chartlib/charttypes/DensePolyline.h"
#include "chartlib/charttypes/PolarLayerImpl.h"
#include "chartlib/charttypes/PolarLineLayer.h"

#include <cstddef>

namespace pv {

class PolarLineLayerImpl : public virtual PolarLineLayer, public PolarLayerImpl {
public:
    void setCloseLoop(bool b) override { closeLoop_ = b; }
    void setGapColor(uint32_t lineColor, int lineWidth = -1) override
    {
        gapColor_ = lineColor;
        gapWidth_ = lineWidth;
    }
    void drawShape() override;

protected:
    std::size_t drawRun(std::size_t first, bool dense);
    // The width of segments across missing items: -1, the unset width,
    // is the layer's own, as the other unset widths of a chart are.
    int gapLineWidth() const { return gapWidth_ == -1 ? lineWidth() : gapWidth_; }

    bool closeLoop_ = true;
    uint32_t gapColor_ = 0xFF000000u;
    int gapWidth_ = -1;
    // The thinned runs of a dense line, kept between runs for its storage.
    DensePolyline thin_;
};

class PolarSplineLineLayerImpl : public virtual PolarSplineLineLayer, public PolarLineLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }
    void drawShape() override;

private:
    double tension_ = 0;
};

}  // namespace pv
