#pragma once
// ViewPortManager holds the zoom and scroll state of an interactive chart:
// the view port as fractions (left, top, width, height) of the full data
// range, and where the plot area lies in the chart image. It turns mouse
// drags, clicks and rubber-band rectangles into view-port changes.
//
// Calling order:
// 1. create; set the view port or keep the full range;
// 2. draw the chart for the view port and pass its metrics text to setChartMetrics;
// 3. on mouse down startDrag, while dragging dragTo (pixel offsets from the
//    mouse-down point), on a click zoomAt, after a rectangle zoomTo;
// 4. redraw whenever one of them returns true.
//
// Directions: 0 horizontal only, 1 vertical only, anything else both.

namespace pv {

class ViewPortManager {
public:
    void setChartMetrics(const char* metrics);

    int getPlotAreaLeft() const { return plotAreaLeft_; }
    int getPlotAreaTop() const { return plotAreaTop_; }
    int getPlotAreaWidth() const { return plotAreaWidth_; }
    int getPlotAreaHeight() const { return plotAreaHeight_; }

    double getViewPortLeft() const { return left_; }
    double getViewPortTop() const { return top_; }
    double getViewPortWidth() const { return width_; }
    double getViewPortHeight() const { return height_; }
    // The setters store the value as given; validateViewPort bounds it.
    void setViewPortLeft(double v) { left_ = v; }
    void setViewPortTop(double v) { top_ = v; }
    void setViewPortWidth(double v) { width_ = v; }
    void setViewPortHeight(double v) { height_ = v; }
    void validateViewPort();

    double getZoomInWidthLimit() const { return zoomInWidthLimit_; }
    double getZoomOutWidthLimit() const { return zoomOutWidthLimit_; }
    double getZoomInHeightLimit() const { return zoomInHeightLimit_; }
    double getZoomOutHeightLimit() const { return zoomOutHeightLimit_; }
    void setZoomInWidthLimit(double v) { zoomInWidthLimit_ = v; }
    void setZoomOutWidthLimit(double v) { zoomOutWidthLimit_ = v; }
    void setZoomInHeightLimit(double v) { zoomInHeightLimit_ = v; }
    void setZoomOutHeightLimit(double v) { zoomOutHeightLimit_ = v; }

    bool inPlotArea(int x, int y) const;
    bool canZoomIn(int direction) const;
    bool canZoomOut(int direction) const;

    void startDrag();
    // x, y: pixel offsets from where startDrag was called.
    bool dragTo(int direction, int x, int y);
    // The data point under (x, y) becomes the centre; a ratio above 1 zooms in.
    bool zoomAt(int direction, int x, int y, double zoomRatio);
    bool zoomTo(int direction, int x1, int y1, int x2, int y2);

private:
    // Moves the view port to the drag origin plus the offsets, with the new
    // size held inside the zoom limits; true when anything changed.
    bool applyViewPort(int direction, double offsetLeft, double newWidth, double offsetTop, double newHeight);

    int plotAreaLeft_ = 0, plotAreaTop_ = 0, plotAreaWidth_ = 0, plotAreaHeight_ = 0;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    double zoomInWidthLimit_ = 0.01, zoomOutWidthLimit_ = 1;
    double zoomInHeightLimit_ = 0.01, zoomOutHeightLimit_ = 1;
    // Recorded by startDrag, zoomAt and zoomTo before anything reads it; zero
    // until then, so a dragTo without startDrag drags from the origin.
    double dragOriginLeft_ = 0, dragOriginTop_ = 0;
};

// x bounded by a and b, the bounds in either order: NaN gives the first
// bound when a <= b and the second otherwise, an infinity the nearer bound.
double boundedBy(double x, double a, double b);

}  // namespace pv
