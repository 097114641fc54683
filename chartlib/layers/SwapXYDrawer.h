#pragma once
// SwapXYDrawer: lets a layer draw in its own orientation (x along the x
// axis, y along the y axis) whether or not the chart swaps its axes. Every
// call goes to the chart's drawing surface, with x and y of each point (and
// the x and y arrays, and the two depths) exchanged when the chart is
// swapped. A plain value made for one drawing pass; it owns nothing.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

class LineObj;

class SwapXYDrawer {
public:
    SwapXYDrawer() = default;
    SwapXYDrawer(DrawArea* target, bool swap, int depthX = 0, int depthY = 0) { init(target, swap, depthX, depthY); }
    void init(DrawArea* target, bool swap, int depthX, int depthY)
    {
        target_ = target;
        swap_ = swap;
        depthX_ = depthX;
        depthY_ = depthY;
    }

    void pixel(int x, int y, uint32_t colour);
    void blendPixel(int x, int y, uint32_t colour, double alpha);
    // A line at x from y1 to y2 in layer orientation: vline, or hline when swapped.
    void axisLine(int y1, int y2, int x, uint32_t colour);
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width = 1);
    void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width);
    void clearLineJoinState() { target_->clearLineJoinState(); }
    void rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raisedEffect = 0);
    void polygon(const std::vector<double>& x, const std::vector<double>& y, uint32_t edge, uint32_t fill);
    // The segment extruded by the drawer's depths.
    void surface(double x1, double y1, double x2, double y2, uint32_t edge, uint32_t fill);
    // The band between two lines over the plot region (left, top, width, height).
    void curve(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21, uint32_t gapColor12,
               uint32_t gapColor21, int left, int top, int width, int height);
    void setClipRect(int left, int top, int right, int bottom) { target_->setClipRect(left, top, right, bottom); }
    // Intersects the clip with (x, y, width, height) in layer orientation;
    // returns the previous clip for a later setClipRect.
    ClipRect pushClipRect(int x, int y, int width, int height);

    void swapIfSwapped(int& a, int& b) const;
    void swapIfSwapped(double& a, double& b) const;

    DrawArea* target() const { return target_; }
    bool swapped() const { return swap_; }

private:
    DrawArea* target_ = nullptr;
    bool swap_ = false;
    int depthX_ = 0, depthY_ = 0;
};

}  // namespace pv
