#pragma once
// SurfaceChart: a function z(x, y), given as data, drawn as a shaded
// surface inside a 3-D box with three walls, three axes and a colour axis
// that maps z to colours. Contours, grid lines and marks can be drawn on
// the surface with hidden-line removal.

#include <cstdint>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/utility/CountedArray.h"

namespace pv {

class Axis;
class ColorAxis;

// Shading modes.
inline constexpr int kSmoothShading = 0;
inline constexpr int kTriangularShading = 1;
inline constexpr int kRectangularShading = 2;
inline constexpr int kTriangularFrame = 3;
inline constexpr int kRectangularFrame = 4;

class SurfaceChart : public virtual BaseChart {
public:
    virtual void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) = 0;
    // Grid data (x, y and x-fastest z), scattered points (three arrays of
    // one length) or a grid with one axis omitted (an empty x or y).
    virtual void setData(CountedArray<const double> xData, CountedArray<const double> yData,
                         CountedArray<const double> zData) = 0;
    // A y count of 1 or less takes the x count.
    virtual void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) = 0;
    // kNoValue leaves an angle; the rotation turns the view clockwise.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    virtual void setPerspective(double perspective) = 0;
    // Negative values leave their setting.
    virtual void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                             double shininess) = 0;
    virtual void setShadingMode(int shadingMode, int wireWidth = 1) = 0;
    // -1 colours take the colour named before them (see the defaults).
    virtual void setSurfaceAxisGrid(uint32_t majorXGridColor, uint32_t majorYGridColor = 0xFFFFFFFFu,
                                    uint32_t minorXGridColor = 0xFFFFFFFFu,
                                    uint32_t minorYGridColor = 0xFFFFFFFFu) = 0;
    virtual void setSurfaceDataGrid(uint32_t xGridColor, uint32_t yGridColor = 0xFFFFFFFFu) = 0;
    virtual void setContourColor(uint32_t contourColor, uint32_t minorContourColor = 0xFFFFFFFFu) = 0;
    // The back side: lit as the front scaled by a brightness, one flat
    // colour, or lit by its own coefficients.
    virtual void setBackSideBrightness(double brightness) = 0;
    virtual void setBackSideColor(uint32_t color) = 0;
    virtual void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                                     double shininess) = 0;
    // The axes belong to the chart.
    virtual Axis* xAxis() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* zAxis() = 0;
    // 4 left, 6 right, 2 far, anything else (8) near.
    virtual void setZAxisPos(int pos) = 0;
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;
    virtual void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) = 0;
    virtual void setWallColor(uint32_t xyColor, uint32_t yzColor = 0xFFFFFFFFu, uint32_t zxColor = 0xFFFFFFFFu,
                              uint32_t borderColor = 0xFFFFFFFFu) = 0;
    virtual void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) = 0;
    virtual void setWallGrid(uint32_t majorXGridColor, uint32_t majorYGridColor = 0xFFFFFFFFu,
                             uint32_t majorZGridColor = 0xFFFFFFFFu, uint32_t minorXGridColor = 0xFFFFFFFFu,
                             uint32_t minorYGridColor = 0xFFFFFFFFu, uint32_t minorZGridColor = 0xFFFFFFFFu) = 0;
};

// A new chart sized and with its background set; released with destroy().
// Null when memory runs out.
SurfaceChart* createSurfaceChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect);

// Replaces every NaN of the array by value, in place; returns the array.
double* fillNaNs(double* values, int count, double value);

}  // namespace pv
