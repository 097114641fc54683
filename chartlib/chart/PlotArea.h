#pragma once
// The public face of an XY chart's plot area: the rectangle the layers draw
// in, its background (one colour, alternating bands, quadrants or an image),
// its grid and the layers' order relative to the grid. Owned by its chart.

#include <cstdint>
#include <string>

namespace pv {

class Axis;
class Layer;

class PlotArea {
public:
    virtual ~PlotArea() = default;

    // Background image; align 1 to 9 places it, any other value tiles it.
    virtual void setBackground2(const char* file, int align = 5) = 0;
    virtual void setBackground(uint32_t color, uint32_t altBgColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    // One colour per quadrant around the axis values 0 (1 top right, then
    // counter-clockwise).
    virtual void set4QBgColor(uint32_t q1Color, uint32_t q2Color, uint32_t q3Color, uint32_t q4Color,
                              uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    // Bands along the y axis' ticks when horizontal, else along the x axis'.
    virtual void setAltBgColor(bool horizontal, uint32_t color1, uint32_t color2, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void setGridColor(uint32_t hGridColor, uint32_t vGridColor = 0xFF000000u,
                              uint32_t minorHGridColor = 0xFFFFFFFFu, uint32_t minorVGridColor = 0xFFFFFFFFu) = 0;
    virtual void setGridWidth(int hGridWidth, int vGridWidth = -1, int minorHGridWidth = -1,
                              int minorVGridWidth = -1) = 0;
    // Axes whose ticks give the grid lines; a null argument keeps the old one.
    virtual void setGridAxis(Axis* xGridAxis, Axis* yGridAxis) = 0;
    // The layer and those after it in the list are drawn before the grid.
    virtual void moveGridBefore(Layer* layer = nullptr) = 0;
    virtual void moveLayerFront(Layer* layer, Layer* reference) = 0;
    virtual void moveLayerBack(Layer* layer, Layer* reference) = 0;
    // The plot rectangle as stored, without the 3-D depth.
    virtual int getLeftX() = 0;
    virtual int getTopY() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
};

}  // namespace pv
