#pragma once
// Box: a drawable rectangle with a position, a size, a background, rounded
// corners and a link to the chart it belongs to.

#include <cstdint>

#include "chartlib/text/ChartFrameMetrics.h"
#include "chartlib/draw/surface/DrawObj.h"

namespace pv {

class Box : public DrawObj {
public:
    // Copies the parent-chart link and the four corner radii.
    virtual void copyCorners(Box* other) {
        if (!other) return;
        parentChart_ = other->parentChart_;
        for (int i = 0; i < 4; ++i) radii_[i] = other->radii_[i];
    }
    virtual void setPos(int x, int y) = 0;
    virtual void setSize(int width, int height) = 0;
    // An edge colour of -1 means the background colour.
    virtual void setBackground(uint32_t color, uint32_t edgeColor = 0xFFFFFFFFu, int raisedEffect = 0) = 0;
    // Radii top left, top right, bottom right, bottom left; -1 after the
    // first means the same as the first.
    virtual void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) {
        radii_[0] = r1;
        radii_[1] = r2 == -1 ? r1 : r2;
        radii_[2] = r3 == -1 ? r1 : r3;
        radii_[3] = r4 == -1 ? r1 : r4;
    }
    virtual void setParentChart(ChartFrameMetrics* chart) { parentChart_ = chart; }
    virtual int getLeftX() = 0;
    virtual int getTopY() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    // The image-map area text; valid until the next call.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;

    ChartFrameMetrics* parentChart() const { return parentChart_; }
    // -1: not set.
    int radius(int corner) const { return radii_[corner]; }

private:
    ChartFrameMetrics* parentChart_ = nullptr;
    int radii_[4] = {-1, -1, -1, -1};
};

}  // namespace pv
